// The whole program from start-up to a saved design: a design entered and selected in the
// expert form is saved, opened again, selected again and saved under a new name; the second
// file holds exactly the bytes of the first. A selected composite design is written into its
// summary and its detailed word-processor documents, on a machine with no word processor.
#include "tests/app/ExpertFormTyping.h"
#include "tests/app/StartupFixture.h"

#include "platform/docx/Document.h"
#include "reports/texts/DesignSummaryTexts.h"
#include "reports/ui/WordReportServices.h"
#include "tests/app/ModalScript.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/FirmDetailsFixture.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ReportDesigns.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/expert/ExpertFormsApp.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/FileDialogs.h"
#include "shell/DesignDocumentObject.h"
#include "shell/clsMain.h"

namespace apptest {
namespace {

using vx::ui::vbNo;

std::string Bytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EndToEnd : public StartupTest {
protected:
    // Presses Select and answers for the results window it opens.
    frmDeckRes *select(mdiMain &main) {
        auto *form = main.findChild<frmDeckMain *>();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
        QApplication::processEvents();
        return main.findChild<frmDeckRes *>();
    }
    void drain() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Starts the program in the expert mode, answering No to the company details question.
    void startExpert() {
        services.window.expertForm = &forms::CreateExpertForm;
        writeUserFile("VXDesign.INI", "[Velantrix Design Software]\r\nDefaultToWizard=False\r\n");
        messages.answer(vbNo);
        ASSERT_EQ(start(), basMain::Outcome::Running);
    }
    // The expert form once the started program has settled, its messages so far cleared.
    frmDeckMain *settledExpertForm(mdiMain &main) {
        main.activateWindow();
        drain();
        messages.clear();
        return main.findChild<frmDeckMain *>();
    }
    vx::ui::ScriptedFileDialogs dialogs;
    vxtest::TempDir files;
};

TEST_F(EndToEnd, StartSelectSaveOpenSelectSaveAsGivesTheSameBytes) {
    ASSERT_NO_FATAL_FAILURE(startExpert());
    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Program: Velantrix Design Software v1.0.0");
    EXPECT_EQ(lines[1].rfind("Started: ", 0), 0u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Instantiating: Main");

    mdiMain &main = *MainWindow();
    auto *form = settledExpertForm(main);
    ASSERT_NE(form, nullptr);

    EnterOfficeSlab(*form);
    frmDeckRes *results = select(main);
    ASSERT_NE(results, nullptr);
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    const std::string verdict = results->lblLabel(2)->Caption().toStdString();
    ASSERT_NE(g_objMain->LastResults(), nullptr);
    EXPECT_EQ(verdict, g_objMain->LastResults()->resultText);

    // The design as the program writes it after a Select.
    const auto first = files.path() / "Office.VXF";
    dialogs.answer(first.string());
    main.mnuFile()(mdiMain::FileSaveAs)->trigger();
    drain();
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(std::filesystem::file_size(first), 352u);
    // The first Save As offered the user's documents folder, not the program's own.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].second.initialDir, vx::ui::DocumentsFolder());

    // Open it into a fresh document; the expert form comes back with its values.
    main.mnuFile()(mdiMain::FileNew)->trigger();
    drain();
    dialogs.answer(first.string());
    main.mnuFile()(mdiMain::FileOpen)->trigger();
    drain();
    // Then the folder used last.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].second.initialDir, files.path().string() + "/");
    form = main.findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(main.SaveFile().FileName(), first.string());

    results = select(main);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->lblLabel(2)->Caption().toStdString(), verdict);

    const auto second = files.path() / "Office copy.VXF";
    dialogs.answer(second.string());
    main.mnuFile()(mdiMain::FileSaveAs)->trigger();
    drain();
    ASSERT_TRUE(std::filesystem::exists(second));

    // Reopened, the copy is the design that was saved; byte for byte the first file.
    dialogs.answer(second.string());
    main.mnuFile()(mdiMain::FileOpen)->trigger();
    drain();
    EXPECT_EQ(main.SaveFile().FileName(), second.string());
    EXPECT_EQ(Bytes(second), Bytes(first));
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
}

// A fresh machine has no program registered for .docx files; word output is still offered and
// works: a document file is written where the user says, and a document to be shown is written
// into the cache folder, with a message naming it since nothing can show it.
TEST_F(EndToEnd, SelectedCompositeDesignGoesIntoWordDocumentsWithoutAWordProcessor) {
    const vxtest::ScopedDesktop freshMachine;
    const vxtest::TempDir cache;
    const vxtest::ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path().string());
    reports_ui::InstallWordReportServices(services);
    ASSERT_NO_FATAL_FAILURE(startExpert());
    mdiMain &main = *MainWindow();
    auto *form = settledExpertForm(main);
    ASSERT_NE(form, nullptr);

    EnterOfficeSlab(*form);
    ASSERT_NE(select(main), nullptr);
    drain();
    // The results window is active: both word commands, and the toolbar buttons sharing them.
    QAction *toWord = main.mnuFile()(mdiMain::FileOutputToWord);
    QAction *toDocument = main.mnuFile()(mdiMain::FileOutputToWordDocument);
    EXPECT_TRUE(toWord->isEnabled());
    EXPECT_TRUE(toDocument->isEnabled());

    // File, Output to Word Document File: the report of that place in the chooser's list (0 the
    // summary, 1 the detailed report), saved where the user says; its text.
    auto write = [&](const char *name, int report) -> std::string {
        const auto saved = files.path() / name;
        dialogs.answer(saved.string());
        ModalScript script;
        script.ConfirmReportChooser(report);
        script.start();
        toDocument->trigger();
        drain();
        EXPECT_TRUE(script.done()) << name;
        for (const auto &m : messages.messages())
            ADD_FAILURE() << name << ": " << m.title << ": " << m.prompt;
        std::string error;
        const auto document = vx::docx::Document::LoadFile(saved, error);
        if (!document) {
            ADD_FAILURE() << name << ": " << error;
            return {};
        }
        EXPECT_TRUE(document->BookmarkNames().empty()) << name;
        return document->BodyText();
    };

    const std::string summary = write("Office floor.docx", 0);
    EXPECT_NE(summary.find("Composite Slab Design\tAnalysis Type\tAnalysis & Design"),
              std::string::npos)
        << summary;
    EXPECT_NE(
        summary.find("Design Summary\t" + reports::DesignSummaryText(*g_objMain->LastResults())),
        std::string::npos)
        << summary;
    EXPECT_NE(summary.find("Composite Slab Construction Requirements"), std::string::npos);
    EXPECT_EQ(summary.find("Construction Stage – Zeduzovez Design"), std::string::npos);

    const std::string detailed = write("Office floor detailed.docx", 1);
    for (const char *heading :
         {"Design Summary", "Construction Stage – Zeduzovez Design", "Ultimate Moment",
          "Shear Bond", "Vertical Shear", "Deflections", "Total Load Deflection",
          "Composite Slab Construction Requirements"})
        EXPECT_NE(detailed.find(heading), std::string::npos) << heading;
    // No partial loads: every critical load is the uniform load, and nothing punches.
    EXPECT_NE(detailed.find("Critical Load: UDL"), std::string::npos);
    EXPECT_EQ(detailed.find("Punching Shear"), std::string::npos);

    // File, Output to Word: the summary of the unsaved design, under a name a user knows, in
    // the cache folder; the message names it.
    ModalScript script;
    script.ConfirmReportChooser(0);
    script.start();
    toWord->trigger();
    drain();
    EXPECT_TRUE(script.done());
    const auto shown =
        cache.path() / "VXDesign" / "Untitled - Composite Slab Design Summary Report.docx";
    EXPECT_TRUE(std::filesystem::exists(shown));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Velantrix Design Software");
    EXPECT_NE(messages.messages()[0].prompt.find(shown.string()), std::string::npos)
        << messages.messages()[0].prompt;
    EXPECT_FALSE(std::filesystem::exists(perUser.path() / "VXDesign" / "Word Documents"));

    // A real word processor reads what was written.
    const auto texts =
        docxtest::PdfTextsViaLibreOffice({files.path() / "Office floor.docx", shown});
    if (!texts)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    for (const std::string &text : *texts)
        EXPECT_NE(text.find("Composite Slab Construction Requirements"), std::string::npos) << text;
}

// The firm's details as an installer fills them in, and a job title of a paragraph typed into
// the report chooser: the printed report (to PDF, no printer installed) and the word document of
// the same job show every character of both on every page, the firm's block beside the job
// table.
TEST_F(EndToEnd, AnInstalledFirmAndAParagraphJobTitleShowWholeInBothReports) {
    const vxtest::ScopedDesktop freshMachine;
    const vxtest::TempDir cache;
    const vxtest::ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path().string());
    const vxtest::ScopedInstalledFirmDetails installed(vxtest::kFullFirmDetails);
    services.window.printer = [] {
        auto printer = std::make_unique<vx::printview::CanvasPrinter>();
        printer->Canvas().DeviceName(vx::printview::kPdfDeviceName);
        return printer;
    };
    reports_ui::InstallWordReportServices(services);
    ASSERT_NO_FATAL_FAILURE(startExpert());
    mdiMain &main = *MainWindow();
    auto *form = settledExpertForm(main);
    ASSERT_NE(form, nullptr);
    EnterOfficeSlab(*form);
    ASSERT_NE(select(main), nullptr);
    drain();

    const std::string title = vxtest::ParagraphJobTitle();
    // The detailed report chosen and the job title typed into the chooser, then OK.
    auto chooseAndType = [&title](ModalScript &script) {
        script.then([&title](QWidget *modal) {
            auto *chooser = dynamic_cast<frmReport *>(modal);
            if (!chooser)
                return false;
            chooser->cboChosenReport()->ListIndex(1);
            QLineEdit *line = chooser->txtDescription()->txtSingleLine();
            line->setFocus(Qt::TabFocusReason);
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, QString::fromStdString(title));
            QTest::mouseClick(chooser->cmdOK(), Qt::LeftButton);
            return true;
        });
    };
    // The File menu's command, its file named in the save dialog.
    const auto output = [&](int command, const std::filesystem::path &file) {
        dialogs.answer(file.string());
        ModalScript script;
        chooseAndType(script);
        script.start();
        main.mnuFile()(command)->trigger();
        drain();
        EXPECT_TRUE(script.done());
    };
    const auto pdf = files.path() / "Office floor.pdf";
    output(mdiMain::FilePrint, pdf);
    const auto document = files.path() / "Office floor.docx";
    output(mdiMain::FileOutputToWordDocument, document);
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;

    const auto checkPages = [&title](const std::vector<vxtest::PdfWord> &words, const char *what) {
        SCOPED_TRACE(what);
        const int pages = vxtest::PageCountOf(words);
        // The detailed report: input, loads and summary, four calculation pages, requirements.
        EXPECT_GE(pages, 7);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const vxtest::HeaderBlocks header =
                vxtest::HeaderBlocksOf(vxtest::PageWords(words, page), "Harrowgate");
            ASSERT_TRUE(header.found);
            const std::string job = vxtest::ReadingOrder(header.job);
            EXPECT_NE(job.find(title), std::string::npos) << job;
            EXPECT_EQ(vxtest::ReadingOrder(header.firm),
                      "Harrowgate Deck Systems Ltd Unit 14, Riverside Business Park Old Wharf "
                      "Road Eastbridge, Northamptonshire NN17 4QX Tel: +44 (0)1536 555 0142 Fax: "
                      "+44 (0)1536 555 0143");
        }
    };
    checkPages(vxtest::PdfWords(pdf), "printed");
    const auto words = docxtest::PdfWordsViaLibreOffice({document});
    if (!words)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    checkPages(words->front(), "word");
}

} // namespace
} // namespace apptest
