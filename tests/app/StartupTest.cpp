// Start-up from the first log line to the first design window.
#include "tests/app/StartupFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "controls/support/HandlerGuard.h"
#include "enginedata/DeckProfileRecord.h"
#include "forms/expert/ExpertFormsApp.h"
#include "forms/expert/frmDeckMain.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "platform/VbDate.h"
#include "platform/VbText.h"
#include "shell/clsTovrin.h"

#include <sys/stat.h>
#include <unistd.h>

namespace apptest {
namespace {

namespace fs = std::filesystem;
using basMain::Outcome;
using vx::ui::MessageIcon;
using vx::ui::vbNo;
using vx::ui::vbYes;

const std::vector<std::string> kEveryObjectLine = {"Instantiating: Main",
                                                   "Instantiated: Main",
                                                   "Instantiating: WordReports",
                                                   "Instantiating: WordOutput",
                                                   "Instantiated: WordOutput",
                                                   "Instantiating: FireTable",
                                                   "Instantiated: FireTable",
                                                   "Instantiating: StrovaneFireTable",
                                                   "Instantiated: StrovaneFireTable",
                                                   "Instantiating: Reports",
                                                   "Instantiated: Reports",
                                                   "Instantiating: CommonDialog",
                                                   "Instantiated: CommonDialog"};

TEST_F(StartupTest, LogHeadAndObjectsInOrderThenTheFirstDesignWindow) {
    vx::ScopedClock date(std::make_shared<vx::FixedClock>(vx::LocalDateTime{2024, 3, 5, 14, 7, 9}));
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);

    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 3u + kEveryObjectLine.size());
    EXPECT_EQ(lines[0], "Program: Velantrix Design Software v1.0.0");
    EXPECT_EQ(lines[1], "Started: 5 March 2024, 14:07:09");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + 13),
              kEveryObjectLine);
    // The word-processor report provider is not part of this version.
    EXPECT_FALSE(basMain::StartupObjectCreated.WordReports);
    EXPECT_TRUE(basMain::StartupObjectCreated.Reports);
    EXPECT_TRUE(basMain::StartupObjectCreated.CommonDialog);

    mdiMain *window = MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->mnuMain()(mdiMain::TopFile)->isEnabled());
    EXPECT_TRUE(window->tbrMain()->isEnabled());
    EXPECT_EQ(window->hlpMain()->Text().toStdString(), g_objTovrin->CompanyAddress());
    EXPECT_EQ(window->hlpMain()->DefaultText().toStdString(), g_objTovrin->CompanyAddress());
    // With DefaultToWizard missing the wizard opens.
    EXPECT_EQ(events, (std::vector<std::string>{"disclaimer", "frmFDWizard1"}));
    EXPECT_EQ(titleWindow(), nullptr);
}

// Notes the windows that have begun to paint.
class PaintedWindows : public QObject {
public:
    PaintedWindows() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType())
            names.insert(static_cast<QWidget *>(object)->window()->objectName().toStdString());
        return false;
    }
    std::set<std::string> names;
};

TEST_F(StartupTest, TheMainWindowAndTitleArePaintedBeforeTheStartupObjectsLoad) {
    PaintedWindows painted;
    std::set<std::string> paintedBeforeObjects;
    bool titleUp = false;
    services.wordReports = [&] {
        paintedBeforeObjects = painted.names;
        titleUp = titleWindow() && titleWindow()->isVisible();
    };
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_TRUE(titleUp);
    EXPECT_EQ(paintedBeforeObjects, (std::set<std::string>{"mdiMain", "frmTitle"}));
    // The log is as before: the first object's lines right after the design document's.
    const std::vector<std::string> lines = instantiationLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Instantiating: WordReports");
    EXPECT_EQ(lines[3], "Instantiated: WordReports");
}

TEST_F(StartupTest, ATitleClosedWhileTheObjectsLoadIsGoneAfterTheWait) {
    // A close from the window system is no input: it can arrive while the windows paint.
    services.wordReports = [] { titleWindow()->close(); };
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(titleWindow(), nullptr);
}

TEST_F(StartupTest, StartUpEndsInTheRealExpertForm) {
    services.window.expertForm = &forms::CreateExpertForm;
    writeUserFile("VXDesign.INI", "[Velantrix Design Software]\r\nDefaultToWizard=False\r\n");
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    QApplication::processEvents();
    EXPECT_NE(MainWindow()->findChild<frmDeckMain *>(), nullptr);
    // The client question only: the form opened without a message.
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_FALSE(MainWindow()->SaveFile().Dirty());
}

TEST_F(StartupTest, WithoutMinimumDepthFileOnlyItsMessageNoWindowNoFile) {
    vxtest::TempDir data;
    fs::copy_file(vx::ProgramFolder() / "DECKPROP.BIN", data / "DECKPROP.BIN");
    SetReferenceDataFolder(data.path());
    EXPECT_EQ(start(), Outcome::Failed);
    EXPECT_NE(basMain::ExitStatus(Outcome::Failed), 0);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Unable to Access File: MINDEPTH.BIN!");
    EXPECT_EQ(messages.last().title, "Cannot Continue");
    EXPECT_EQ(messages.last().icon, MessageIcon::Exclamation);
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_FALSE(fs::exists(data / "MINDEPTH.BIN"));
    EXPECT_EQ(instantiationLines(), std::vector<std::string>{"Instantiating: Main"});
    EXPECT_TRUE(events.empty());
}

// The reference files of a program folder, the named one replaced by `bytes`.
void CopyReferenceData(const fs::path &folder, const std::string &damaged,
                       const std::string &bytes) {
    for (const char *name :
         {"DECKPROP.BIN", "MINDEPTH.BIN", "FIRE-TAB.DAT", "StrovaneFireTable.xml"}) {
        if (damaged == name)
            std::ofstream(folder / name, std::ios::binary) << bytes;
        else
            fs::copy_file(vx::ProgramFolder() / name, folder / name);
    }
}

std::string ShippedFile(const char *name) {
    std::ifstream in(vx::ProgramFolder() / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string FirstHalfOf(const char *name) {
    const std::string bytes = ShippedFile(name);
    return bytes.substr(0, bytes.size() / 2);
}

// The texts of the warnings shown, in order.
std::vector<std::string> Warnings(const vx::ui::MessageRecorder &messages) {
    std::vector<std::string> warned;
    for (const auto &message : messages.messages())
        if (message.title == "Warning")
            warned.push_back(message.prompt);
    return warned;
}

// Whether a line of the log holds a warning as it was shown, its line breaks as blanks.
bool Logged(const std::vector<std::string> &log, std::string warning) {
    std::replace(warning.begin(), warning.end(), '\r', ' ');
    return std::any_of(log.begin(), log.end(), [&warning](const std::string &line) {
        return line.find("Warning: " + warning) != std::string::npos;
    });
}

TEST_F(StartupTest, AnEmptyProfileFileGivesItsOneMessageAndNoWindow) {
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "DECKPROP.BIN", "");
    SetReferenceDataFolder(data.path());
    EXPECT_EQ(start(), Outcome::Failed);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Unable to Access File: DECKPROP.BIN!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(StartupTest, AHalfMinimumDepthFileEndsStartUpWithOneMessageNamingIt) {
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "MINDEPTH.BIN", FirstHalfOf("MINDEPTH.BIN"));
    SetReferenceDataFolder(data.path());
    EXPECT_EQ(start(), Outcome::Failed);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt.rfind(
                  "The program's data file MINDEPTH.BIN is damaged or incomplete: ", 0),
              0u)
        << messages.last().prompt;
    EXPECT_NE(messages.last().prompt.find("reinstall the program"), std::string::npos);
    EXPECT_EQ(messages.last().title, "Cannot Continue");
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(StartupTest, HalfFireTablesWarnOnceEachAndStartUpGoesOnWithEmptyTables) {
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "FIRE-TAB.DAT", FirstHalfOf("FIRE-TAB.DAT"));
    std::ofstream(data / "StrovaneFireTable.xml", std::ios::binary | std::ios::trunc)
        << FirstHalfOf("StrovaneFireTable.xml");
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    std::vector<std::string> warned;
    for (const std::string &warning : Warnings(messages))
        warned.push_back(warning.substr(0, 62));
    EXPECT_EQ(warned, (std::vector<std::string>{
                          "The program's data file FIRE-TAB.DAT is damaged or incomplete:",
                          "The program's data file StrovaneFireTable.xml is damaged or in"}));
    ASSERT_TRUE(g_objFireTable && g_objStrovaneFireTable);
    EXPECT_EQ(g_objFireTable->RecCount(), 0);
    EXPECT_EQ(g_objStrovaneFireTable->RowCount(), 0);
}

// A number too large for its field in either fire table is damage: each table warns once,
// naming its file, and start-up creates both objects with the tables empty, as without the files.
TEST_F(StartupTest, FireTablesWithANumberTooLargeWarnOnceEachAndStartUpGoesOnWithEmptyTables) {
    // The first mesh row's span (columns 19 to 23) and the first fibre row's span capacity.
    std::string mesh = ShippedFile("FIRE-TAB.DAT");
    mesh.replace(18, 5, "9E999");
    std::string xml = ShippedFile("StrovaneFireTable.xml");
    const std::size_t value = xml.find("<Value>") + 7;
    xml.replace(value, xml.find("</Value>", value) - value, "9E999");
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "FIRE-TAB.DAT", mesh);
    std::ofstream(data / "StrovaneFireTable.xml", std::ios::binary | std::ios::trunc) << xml;
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    const std::vector<std::string> warned = Warnings(messages);
    ASSERT_EQ(warned.size(), 2u);
    EXPECT_EQ(warned[0].rfind("The program's data file FIRE-TAB.DAT is damaged or incomplete: ", 0),
              0u)
        << warned[0];
    EXPECT_EQ(warned[1].rfind(
                  "The program's data file StrovaneFireTable.xml is damaged or incomplete: ", 0),
              0u)
        << warned[1];
    EXPECT_EQ(instantiationLines(), kEveryObjectLine);
    ASSERT_TRUE(g_objFireTable && g_objStrovaneFireTable);
    EXPECT_EQ(g_objFireTable->RecCount(), 0);
    EXPECT_EQ(g_objStrovaneFireTable->RowCount(), 0);
}

// Fire tables as an editor or a copy under DOS leaves them: a byte-order mark, blank lines and
// the end-of-file mark after the mesh table's last row, attributes on the fibre table's root
// element. Start-up reads them as the files they are, without a word.
TEST_F(StartupTest, FireTablesWithAnEditorsMarksStartWithoutAWordAndWhole) {
    const std::string bom = "\xEF\xBB\xBF";
    std::string xml = ShippedFile("StrovaneFireTable.xml");
    const std::string root = "<StrovaneFireTable>";
    xml.replace(xml.find(root), root.size(),
                "<StrovaneFireTable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "FIRE-TAB.DAT", bom + ShippedFile("FIRE-TAB.DAT") + "\r\n\x1A");
    std::ofstream(data / "StrovaneFireTable.xml", std::ios::binary | std::ios::trunc) << bom + xml;
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(Warnings(messages), std::vector<std::string>{});
    ASSERT_TRUE(g_objFireTable && g_objStrovaneFireTable);
    EXPECT_EQ(g_objFireTable->RecCount(), clsFireTable::Load(vx::ProgramFolder())->RecCount());
    EXPECT_EQ(g_objStrovaneFireTable->RowCount(),
              StrovaneFireTable::Load(vx::ProgramFolder())->RowCount());
    EXPECT_GT(g_objStrovaneFireTable->RowCount(), 0);
}

// A fire table that is there but cannot be read warns as a missing or damaged one does, and
// start-up goes on with the table empty. Root reads any file whatever its mode, so where the
// tests run as root a folder stands in the file's place.
TEST_F(StartupTest, UnreadableFireTablesWarnAsMissingOrDamagedOnesDo) {
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "", "");
    for (const char *name : {"FIRE-TAB.DAT", "StrovaneFireTable.xml"}) {
        if (::geteuid() == 0) {
            fs::remove(data / name);
            fs::create_directory(data / name);
        } else {
            fs::permissions(data / name, fs::perms::none);
        }
    }
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    const std::vector<std::string> warned = Warnings(messages);
    ASSERT_EQ(warned.size(), 2u);
    EXPECT_EQ(warned[0], "Unable to Access File: " + (data / "FIRE-TAB.DAT").string());
    EXPECT_EQ(warned[1].rfind(
                  "The program's data file StrovaneFireTable.xml is damaged or incomplete: ", 0),
              0u)
        << warned[1];
    EXPECT_EQ(instantiationLines(), kEveryObjectLine);
    ASSERT_TRUE(g_objFireTable && g_objStrovaneFireTable);
    EXPECT_EQ(g_objFireTable->RecCount(), 0);
    EXPECT_EQ(g_objStrovaneFireTable->RowCount(), 0);
}

// Profile data cut at their last record (VX146 1.20) read as whole records holding every
// profile; nothing shipped beside them can tell the lost gauge from one the deck offer never
// held (the fibre table is the fibre maker's). Start-up goes on without a word, the log says the
// fibre table's VX146 1.20 rows are not used, and the expert form offers VX146 at 1.00 mm alone.
TEST_F(StartupTest, ProfileDataCutAtTheirLastRecordStartWithoutTheLostGauge) {
    const std::string deckprop = ShippedFile("DECKPROP.BIN");
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "DECKPROP.BIN",
                      deckprop.substr(0, deckprop.size() - DeckProfileRecord::kRecordSize));
    SetReferenceDataFolder(data.path());
    services.window.expertForm = &forms::CreateExpertForm;
    writeUserFile("VXDesign.INI", "[Velantrix Design Software]\r\nDefaultToWizard=False\r\n");
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(Warnings(messages), std::vector<std::string>{});
    const std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string &line) {
                                return line.find("The steel-fibre fire table lists VX146 1.20, "
                                                 "which the profile data do not hold") !=
                                       std::string::npos;
                            }),
              1);
    QApplication::processEvents();
    auto *form = MainWindow()->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    const QList<QListWidgetItem *> deep =
        form->DeckListBox->findItems(QStringLiteral("VX146"), Qt::MatchStartsWith);
    ASSERT_EQ(deep.size(), 1);
    form->DeckListBox->setCurrentItem(deep.front());
    QStringList gauges;
    for (int row = 0; row < form->GaugeListBox->count(); ++row)
        gauges << form->GaugeListBox->item(row)->text();
    EXPECT_EQ(gauges, QStringList{QStringLiteral("1.00 mm")});
}

// A mesh fire table cut short at the end of a row, in the middle of the last profile's rows:
// its one warning, also in the log, and start-up goes on with the table empty.
TEST_F(StartupTest, AMeshFireTableCutAtARowEndWarnsOnceInTheLogTooAndStartUpGoesOn) {
    const std::string mesh = ShippedFile("FIRE-TAB.DAT");
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "FIRE-TAB.DAT",
                      mesh.substr(0, mesh.size() - 42 * clsFireTable::kRecordLength));
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    const std::vector<std::string> warned = Warnings(messages);
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].rfind("The program's data file FIRE-TAB.DAT is damaged or incomplete: ", 0),
              0u)
        << warned[0];
    ASSERT_TRUE(g_objFireTable);
    EXPECT_EQ(g_objFireTable->RecCount(), 0);
    EXPECT_TRUE(Logged(logLines(), warned[0]));
}

// The steel-fibre table as an XML writer without indentation leaves it: the declaration on its
// line, the root and every element on the next, no line end after them. The scanner would lose
// the first profile behind the root: one warning naming the file and that element, also in the
// log, and start-up goes on with the table empty, never with a table that fails every fibre
// design without a word.
TEST_F(StartupTest, AFibreFireTableWrittenOnOneLineWarnsOnceInTheLogTooAndStartUpGoesOn) {
    const std::string xml = ShippedFile("StrovaneFireTable.xml");
    std::string oneLine = xml.substr(0, xml.find("\r\n") + 2);
    for (std::size_t at = xml.find("<StrovaneFireTable>"), end; at < xml.size(); at = end + 2) {
        end = xml.find("\r\n", at);
        const std::string line = xml.substr(at, end - at);
        oneLine += line.substr(line.find_first_not_of(' '));
    }
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "StrovaneFireTable.xml", oneLine);
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    const std::vector<std::string> warned = Warnings(messages);
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].rfind(
                  "The program's data file StrovaneFireTable.xml is damaged or incomplete: its "
                  "element <Profile> before row 1 stands after <StrovaneFireTable> on one line",
                  0),
              0u)
        << warned[0];
    ASSERT_TRUE(g_objStrovaneFireTable);
    EXPECT_EQ(g_objStrovaneFireTable->RowCount(), 0);
    EXPECT_TRUE(Logged(logLines(), warned[0]));
}

// A fibre maker's own table: the declaration on the root's line, a note that names the tags, and
// rows for VX60 0.80 and VX146 1.50 (heavier than the profile data's last record), gauges the
// profile data do not hold. Start-up reads every row without a word, says in its log that no
// design uses the rows of either gauge, and goes on to the disclaimer.
TEST_F(StartupTest, AFibreMakersOwnTableStartsWithoutAWordAndWhole) {
    const std::string xml = ShippedFile("StrovaneFireTable.xml");
    const std::string rootLine = "<StrovaneFireTable>\r\n";
    const std::size_t declarationEnd = xml.find("\r\n") + 2, root = xml.find(rootLine);
    const std::size_t firstGroup = xml.find("  <Profile>", root);
    const std::size_t secondGroup = xml.find("  <Profile>", firstGroup + 1);
    std::string lighter = xml.substr(firstGroup, secondGroup - firstGroup);
    const std::string gauge = "<DeckGauge>0.90</DeckGauge>";
    ASSERT_NE(lighter.find("<Profile>VX60</Profile>"), std::string::npos);
    lighter.replace(lighter.find(gauge), gauge.size(), "<DeckGauge>0.80</DeckGauge>");
    // The first VX146 1.20 group, its spans a twentieth longer, as VX146 1.50.
    std::size_t deep = xml.find("  <Profile>VX146</Profile>");
    while (deep != std::string::npos &&
           xml.substr(deep, xml.find("<Depth>", deep) - deep).find("<DeckGauge>1.20<") ==
               std::string::npos)
        deep = xml.find("  <Profile>VX146</Profile>", deep + 1);
    ASSERT_NE(deep, std::string::npos);
    const std::size_t deepEnd = std::min(xml.find("  <Profile>", deep + 1), xml.rfind("</"));
    std::string heavier = xml.substr(deep, deepEnd - deep);
    heavier.replace(heavier.find("<DeckGauge>1.20<"), 16, "<DeckGauge>1.50<");
    for (std::size_t at = heavier.find("<Value>"); at != std::string::npos;
         at = heavier.find("<Value>", at + 1)) {
        const std::size_t from = at + 7, to = heavier.find("</Value>", from);
        heavier.replace(from, to - from,
                        vx::Format(std::stod(heavier.substr(from, to - from)) * 1.05, "0.00"));
    }
    lighter += heavier;
    const std::size_t rootEnd = xml.rfind("</StrovaneFireTable>");
    const std::string table =
        xml.substr(0, declarationEnd - 2) + rootLine +
        "  <!-- each <Value> is the span in m at the <Depth> and <Load> above it -->\r\n" +
        xml.substr(declarationEnd, root - declarationEnd) +
        xml.substr(root + rootLine.size(), rootEnd - root - rootLine.size()) + lighter +
        xml.substr(rootEnd);
    vxtest::TempDir data;
    CopyReferenceData(data.path(), "StrovaneFireTable.xml", table);
    SetReferenceDataFolder(data.path());
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(Warnings(messages), std::vector<std::string>{});
    EXPECT_NE(std::find(events.begin(), events.end(), "disclaimer"), events.end());
    ASSERT_TRUE(g_objStrovaneFireTable);
    int lighterRows = 0;
    for (std::size_t at = lighter.find("<Value>"); at != std::string::npos;
         at = lighter.find("<Value>", at + 1))
        ++lighterRows;
    EXPECT_GT(lighterRows, 0);
    EXPECT_EQ(g_objStrovaneFireTable->RowCount(),
              StrovaneFireTable::Load(vx::ProgramFolder())->RowCount() + lighterRows);
    const std::vector<std::string> lines = logLines();
    for (const std::string named : {"VX60 0.80", "VX146 1.50"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&named](const std::string &line) {
                                    return line.find("The steel-fibre fire table lists " + named +
                                                     ", which the profile data do not hold") !=
                                           std::string::npos;
                                }),
                  1)
            << named;
}

// Whatever ends start-up with a message, the log ends with that message, so a log sent in by a
// user says why the program did not start.
TEST_F(StartupTest, TheMessageThatEndsStartUpIsTheLastLineOfTheLog) {
    struct Case {
        const char *what;
        std::string damaged, bytes;
        std::function<void()> afterPaths;
    };
    const std::vector<Case> cases = {
        {"a damaged minimum-depth file", "MINDEPTH.BIN", FirstHalfOf("MINDEPTH.BIN"), {}},
        {"a damaged profile file", "DECKPROP.BIN", FirstHalfOf("DECKPROP.BIN"), {}},
        {"an empty profile file", "DECKPROP.BIN", "", {}},
        {"a run-time error", "", "", [] { throw vx::VbError(vx::VbErrorCode::FileNotFound); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::TempDir data;
        CopyReferenceData(data.path(), c.damaged, c.bytes);
        SetReferenceDataFolder(data.path());
        services.afterPaths = c.afterPaths;
        messages.clear();
        EXPECT_EQ(start(), Outcome::Failed);
        ASSERT_GE(messages.count(), 1u);
        std::string shown = messages.last().prompt;
        std::replace(shown.begin(), shown.end(), '\r', ' ');
        const std::vector<std::string> lines = logLines();
        ASSERT_FALSE(lines.empty());
        const std::string ending = " - Start-up failed: " + shown;
        ASSERT_GE(lines.back().size(), ending.size()) << lines.back();
        EXPECT_EQ(lines.back().substr(lines.back().size() - ending.size()), ending);
        basMain::ReleaseStartupObjects();
    }
}

TEST_F(StartupTest, NoTitlePictureWarnsAndSkipsTheWait) {
    services.afterPaths = [] { g_objTovrin->PathToLogoBMP("/nonexistent/Logo.BMP"); };
    messages.answer(vbYes).answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    ASSERT_GE(messages.count(), 1u);
    EXPECT_EQ(messages.messages()[0].prompt, "Unable to Access Image File: /nonexistent/Logo.BMP");
    EXPECT_EQ(messages.messages()[0].title, "Warning");
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(events.front(), "disclaimer");
}

TEST_F(StartupTest, AClickedTitleEndsTheWaitAtOnce) {
    clock->now_ms = 5'000;
    duringWait = [](QWidget *title) {
        QTest::mouseClick(static_cast<frmTitle *>(title)->imgTitle(), Qt::LeftButton);
    };
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_EQ(clock->now_ms, 5'000);
    EXPECT_EQ(titleWindow(), nullptr);
}

TEST_F(StartupTest, AnUntouchedTitleGoesAfterMoreThanThreeAndAtMostFourSeconds) {
    struct Case {
        int64_t shown_ms;
        int64_t creating_ms; // time the six objects take while the title shows
    };
    for (const Case c : {Case{10'000, 0}, Case{10'250, 0}, Case{10'999, 0}, Case{10'400, 2'500},
                         Case{10'400, 5'000}}) {
        SCOPED_TRACE(c.shown_ms);
        clock->now_ms = c.shown_ms;
        waits.clear();
        services.reports = [&] { clock->now_ms += c.creating_ms; };
        messages.clear();
        messages.answer(vbNo);
        ASSERT_EQ(start(), Outcome::Running);
        // The title is timed in whole seconds: it goes once the fourth whole second has begun,
        // or at once when creating the objects took longer than that.
        const int64_t gone_ms = std::max<int64_t>(c.shown_ms + c.creating_ms, 14'000);
        EXPECT_EQ(clock->now_ms, gone_ms);
        EXPECT_GT(clock->now_ms - c.shown_ms, 3'000);
        if (c.creating_ms < 3'000) {
            EXPECT_LE(clock->now_ms - c.shown_ms, 4'000);
        }
        EXPECT_EQ(titleWindow(), nullptr);
        basMain::ReleaseStartupObjects();
    }
}

TEST_F(StartupTest, TheRealWaitSleepsInTheEventLoopUntilTheTitleIsClicked) {
    services.clock = nullptr; // the steady clock
    services.wait = nullptr;  // the event loop
    QTimer::singleShot(100, [] {
        if (frmTitle *title = titleWindow())
            QTest::mouseClick(title->imgTitle(), Qt::LeftButton);
    });
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(titleWindow(), nullptr);
}

TEST_F(StartupTest, MainWindowClosedDuringTheTitleEndsStartUpCleanly) {
    duringWait = [](QWidget *) { MainWindow()->close(); };
    EXPECT_EQ(start(), Outcome::Stopped);
    EXPECT_EQ(basMain::ExitStatus(Outcome::Stopped), 0);
    EXPECT_TRUE(events.empty()); // no disclaimer, no design window
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(titleWindow(), nullptr);
}

TEST_F(StartupTest, WithoutClientDetailsTheQuestionIsAskedOnce) {
    messages.answer(vbYes);
    ASSERT_EQ(start(), Outcome::Running);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Include Your Company Name And Address On Each Report?");
    EXPECT_EQ(messages.last().title, "Client Details");
    EXPECT_EQ(messages.last().icon, MessageIcon::Question);
    EXPECT_EQ(messages.last().buttons, (std::vector<int32_t>{vbYes, vbNo}));
    EXPECT_EQ(events, (std::vector<std::string>{"disclaimer", "client", "frmFDWizard1"}));

    // The empty client file now exists: the next start asks nothing.
    basMain::ReleaseStartupObjects();
    messages.clear();
    events.clear();
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"disclaimer", "frmFDWizard1"}));
}

TEST_F(StartupTest, DefaultToWizardChoosesTheFirstDesignWindowExactly) {
    for (const auto &[setting, opened] : std::vector<std::pair<std::string, std::string>>{
             {"True", "frmFDWizard1"}, {"true", "frmDeckMain"}, {"False", "frmDeckMain"}}) {
        SCOPED_TRACE(setting);
        writeUserFile("Client.DAT", std::string(8, '\n'));
        writeUserFile("VXDesign.INI",
                      "[Velantrix Design Software]\r\nDefaultToWizard=" + setting + "\r\n");
        events.clear();
        ASSERT_EQ(start(), Outcome::Running);
        EXPECT_EQ(events.back(), opened);
        basMain::ReleaseStartupObjects();
    }
}

// A settings file an editor on another system wrote, with a UTF-8 byte-order mark and CR LF
// lines, or saved as UTF-16 ("Unicode"): start-up reads its section, a change of start mode
// writes into that same section in the file's own form, and the next start reads the change.
TEST_F(StartupTest, SettingsWrittenWithAByteOrderMarkAreReadAndKeptInOneSection) {
    const std::string design = (perUser.path() / "Level 1.VXF").string();
    std::ofstream(design, std::ios::binary) << std::string(352, '\0');
    writeUserFile("Client.DAT", std::string(8, '\n'));
    // The texts here are ASCII, so UTF-16 LE is each byte followed by a zero byte.
    const auto utf16 = [](const std::string &ascii) {
        std::string bytes = "\xFF\xFE";
        for (const char c : ascii)
            bytes += std::string{c, '\0'};
        return bytes;
    };
    const auto utf8WithMark = [](const std::string &text) { return "\xEF\xBB\xBF" + text; };
    const std::vector<std::pair<const char *, std::function<std::string(const std::string &)>>>
        forms = {{"UTF-8 with a byte-order mark", utf8WithMark}, {"UTF-16", utf16}};
    for (const auto &[form, file] : forms) {
        SCOPED_TRACE(form);
        events.clear();
        writeUserFile("VXDesign.INI", file("[Velantrix Design Software]\r\n"
                                           "DefaultToWizard=False\r\n"
                                           "RecentFile1=" +
                                           design + "\r\n"));
        ASSERT_EQ(start(), Outcome::Running);
        EXPECT_EQ(events.back(), "frmDeckMain");
        EXPECT_EQ(MainWindow()->mnuFile()(19)->text().toStdString(), "&1 " + design);

        MainWindow()->mnuDesign()(1)->trigger(); // Design, Velantrix (Wizard Mode)
        EXPECT_EQ(events.back(), "frmFDWizard1");
        basMain::ReleaseStartupObjects();
        std::ifstream in(userFile("VXDesign.INI"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        EXPECT_EQ(text, file("[Velantrix Design Software]\r\n"
                             "DefaultToWizard=True\r\n"
                             "RecentFile1=" +
                             design + "\r\n"));

        events.clear();
        ASSERT_EQ(start(), Outcome::Running);
        EXPECT_EQ(events.back(), "frmFDWizard1");
        basMain::ReleaseStartupObjects();
    }
}

// A FIFO in place of the settings file is never opened, so nothing waits for a writer that never
// comes: start-up reads the defaults, as from a settings file it cannot read, and reaches the
// first design window; a change of start mode is not kept, the FIFO stays, and the log says why.
TEST_F(StartupTest, AFifoInPlaceOfTheSettingsFileStartsWithTheDefaults) {
    writeUserFile("Client.DAT", std::string(8, '\n'));
    ASSERT_EQ(::mkfifo(userFile("VXDesign.INI").c_str(), 0600), 0);
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(events.back(), "frmFDWizard1");

    MainWindow()->mnuDesign()(0)->trigger(); // Design, Velantrix (Expert Mode)
    EXPECT_EQ(events.back(), "frmDeckMain");
    basMain::ReleaseStartupObjects();
    EXPECT_TRUE(fs::is_fifo(userFile("VXDesign.INI")));
    const std::vector<std::string> log = logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string &line) {
        return line.find("not kept in " + userFile("VXDesign.INI")) != std::string::npos;
    })) << "no line says why the start mode was not kept";
}

// A settings file with one NUL byte in the program's own recent-file list (and one in another
// program's value) is still UTF-8 text: the start mode chosen is kept, every other byte stays as
// it was, the recent files are still listed and the log has nothing to say.
TEST_F(StartupTest, AStartModeChangeIsKeptInASettingsFileHoldingANulByte) {
    using namespace std::string_literals;
    writeUserFile("Client.DAT", std::string(8, '\n'));
    const auto settings = [](const std::string &startMode) {
        return "[Other Program]\r\nBlob=\x01\0\x02\r\n\r\n"
               "[Velantrix Design Software]\r\n"
               "DefaultToWizard="s +
               startMode +
               "\r\n"
               "RecentFile1=/d/Level 1.VXF\r\n"
               "RecentFile2=/d/Level 2.VXF\r\n"
               "RecentFile3=/d/Level\0 3.VXF\r\n"s;
    };
    writeUserFile("VXDesign.INI", settings("True"));
    ASSERT_EQ(start(), Outcome::Running);
    EXPECT_EQ(events.back(), "frmFDWizard1");

    MainWindow()->mnuDesign()(0)->trigger(); // Design, Velantrix (Expert Mode)
    EXPECT_EQ(events.back(), "frmDeckMain");
    std::ifstream in(userFile("VXDesign.INI"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), settings("False"));
    EXPECT_EQ(MainWindow()->SaveFile().RecentFileCount(), 3);
    const std::vector<std::string> log = logLines();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string &line) {
        return line.find("not kept") != std::string::npos;
    }));
}

// A failure caught inside a control's event handler lets the program go on; the log is where
// the user's support finds out what went wrong.
TEST_F(StartupTest, AFailureCaughtInAnEventHandlerIsWrittenToTheLog) {
    writeUserFile("Client.DAT", std::string(8, '\n'));
    ASSERT_EQ(start(), Outcome::Running);
    controls::runGuarded("Click", [] { throw std::runtime_error("the handler failed"); });
    const std::vector<std::string> log = logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string &line) {
        return line.find("Click: the handler failed") != std::string::npos;
    })) << "the handler's failure is not in the log";
}

TEST_F(StartupTest, FailingOptionalObjectsAreSkippedAndStartUpCompletes) {
    services.fireTable = [] { throw std::runtime_error("FIRE-TAB.DAT unreadable"); };
    services.commonDialog = [] { throw std::runtime_error("no printing system"); };
    messages.answer(vbNo);
    ASSERT_EQ(start(), Outcome::Running);
    std::vector<std::string> expected = kEveryObjectLine;
    std::erase(expected, "Instantiated: FireTable");
    std::erase(expected, "Instantiated: CommonDialog");
    EXPECT_EQ(instantiationLines(), expected);
    EXPECT_FALSE(basMain::StartupObjectCreated.FireTable);
    EXPECT_FALSE(basMain::StartupObjectCreated.CommonDialog);
    EXPECT_TRUE(basMain::StartupObjectCreated.StrovaneFireTable);
    EXPECT_EQ(events.back(), "frmFDWizard1");

    // Help needs the print-dialog object: without it the command says so.
    messages.clear();
    MainWindow()->mnuHelp_Click(0);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, mdiMain::FeatureNotAvailable);
}

TEST_F(StartupTest, AnyOtherStartUpErrorGivesItsNumberAndEndsWithFailure) {
    services.afterPaths = [] { throw vx::VbError(vx::VbErrorCode::FileNotFound); };
    EXPECT_EQ(start(), Outcome::Failed);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt.rfind("Run-time error '53':", 0), 0u);
    EXPECT_EQ(MainWindow(), nullptr);
}

} // namespace
} // namespace apptest
