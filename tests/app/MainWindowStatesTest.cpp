// The main window as it starts: caption, menu and toolbar states, tooltips, the commands that
// do not touch design files, the close question and a picture of the window.
#include "tests/app/AppFixture.h"

#include <QHelpEvent>
#include <QImage>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <fstream>

#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/DocumentOpener.h"
#include "shell/CommandFailure.h"

namespace apptest {
namespace {

using vx::ui::vbCancel;
using vx::ui::vbNo;
using vx::ui::vbYes;

TEST_F(MainWindowApp, FreshWindowCaptionStatesAndTooltips) {
    mdiMain &w = open();
    EXPECT_EQ(caption(), "Velantrix Design Software v1.0.0 - New Design");

    // One File menu entry as it stands at start: its index, its caption with the & mnemonic,
    // whether it is enabled and its shortcut text; for Exit the empty text gives an empty key
    // sequence, its Alt+F4 being only in the caption.
    struct Entry {
        int index;
        const char *caption;
        bool enabled;
        const char *shortcut;
    };
    const Entry fileEntries[] = {
        {0, "&New Design", false, "Ctrl+N"},
        {1, "&Open Design...", true, "Ctrl+O"},
        {3, "&Save Design", false, "Ctrl+S"},
        {4, "Save Design &As...", false, "Ctrl+A"},
        {6, "Print Set&up...", true, "Ctrl+U"},
        {7, "&Print...", false, "Ctrl+P"},
        {8, "Print Pre&view", false, "Ctrl+V"},
        {11, "Output to &Word", false, "Ctrl+W"},
        {12, "Output to Word &Document File", false, "Ctrl+D"},
        {19, "E&xit\tAlt+F4", true, ""},
    };
    for (const Entry &e : fileEntries) {
        SCOPED_TRACE(e.index);
        ASSERT_NE(file(e.index), nullptr);
        EXPECT_EQ(file(e.index)->text(), e.caption);
        EXPECT_EQ(file(e.index)->isEnabled(), e.enabled);
        EXPECT_EQ(file(e.index)->shortcut(), QKeySequence(e.shortcut));
    }
    // Indexes 2, 5, 10 and 13 are separators and 14 to 18 answer nullptr, so Exit at 19 is also
    // FileMenuUBound, the index the close test uses to reach it.
    for (int separator : {2, 5, 10, 13})
        EXPECT_TRUE(file(separator)->isSeparator());
    for (int gap = 14; gap <= 18; ++gap)
        EXPECT_EQ(file(gap), nullptr);
    EXPECT_FALSE(file(9)->isVisible());
    EXPECT_EQ(w.FileMenuUBound(), 19);

    EXPECT_TRUE(w.mnuMain()(mdiMain::TopDesign)->isVisible());
    EXPECT_FALSE(w.mnuMain()(mdiMain::TopWindow)->isVisible());
    EXPECT_EQ(w.mnuDesign()(0)->text(), "&Velantrix (Expert Mode)...");
    EXPECT_EQ(w.mnuDesign()(1)->text(), "Velantrix (Wizard Mode)...");
    EXPECT_FALSE(w.mnuOptions()(6)->isEnabled());
    EXPECT_EQ(w.mnuOptions()(6)->text(), "Reset Current Window &Entry");
    EXPECT_EQ(w.mnuHelp()(0)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.mnuHelp()(3), nullptr);
    EXPECT_EQ(w.mnuHelp()(7)->text(), "About Velantrix Design Software...");

    // Toolbar positions: the File entry each runs and its tooltip. The Print button's names the
    // current printer once the pointer rests on it.
    QWidget *printButton = w.tbrMain()->widgetForAction(w.tbrButton(5));
    ASSERT_NE(printButton, nullptr);
    // The ToolTip help event sent straight to the button runs its tooltip handling as a hover
    // would, without moving the real pointer; the printer is read afterwards so the expected tip
    // names the same device.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), printButton->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(printButton, &hover);
    const std::string printer = w.vspMain().Device();
    const std::pair<int, std::string> buttons[] = {
        {1, "New Design (Ctrl+N)"},     {2, "Open Design (Ctrl+O)"},
        {3, "Save Design (Ctrl+S)"},    {5, "Print (Ctrl+P) [" + printer + "]"},
        {6, "Print Preview (Ctrl+V)"},  {7, "Printer Setup (Ctrl+U)"},
        {9, "Output to Word (Ctrl+W)"}, {10, "Output to Word Document File (Ctrl+D)"},
    };
    for (const auto &[position, tip] : buttons) {
        SCOPED_TRACE(position);
        ASSERT_NE(w.tbrButton(position), nullptr);
        // Each button is the very action of its File entry, found through FileEntryOfButton, so
        // enabling the entry enables the button, as the caption test sees with entry 3 and button
        // 3.
        EXPECT_EQ(w.tbrButton(position), file(mdiMain::FileEntryOfButton(position)));
        EXPECT_EQ(w.tbrButton(position)->toolTip().toStdString(), tip);
    }
    EXPECT_EQ(w.tbrButton(4), nullptr);
    EXPECT_EQ(w.tbrButton(8), nullptr);
}

TEST_F(MainWindowApp, CaptionFollowsChangesAndTheFileName) {
    mdiMain &w = open();
    g_objTovrin->AllowSave(false); // as an input form's activation does
    w.SaveFile().Dirty(true);
    // A changed design with no name is captioned Unsaved Design, and Save stays disabled while
    // AllowSave is false even though the design is dirty.
    EXPECT_EQ(caption(), "Velantrix Design Software v1.0.0 - Unsaved Design");
    EXPECT_TRUE(file(0)->isEnabled()) << "a changed design can be replaced by a new one";
    EXPECT_FALSE(file(3)->isEnabled()) << "saving waits for a results window";
    g_objTovrin->AllowSave(true);
    EXPECT_TRUE(file(3)->isEnabled());
    EXPECT_TRUE(w.tbrButton(3)->isEnabled());

    // Queues the name the save dialog will return: the design has none yet, so Save asks for one,
    // and the caption then shows the full path; marking it dirty again leaves that caption as it
    // is.
    dialogs.answer(path("Slab.VXF"));
    file(mdiMain::FileSave)->trigger();
    EXPECT_EQ(caption().toStdString(), "Velantrix Design Software v1.0.0 - " + path("Slab.VXF"));
    w.SaveFile().Dirty(true);
    EXPECT_EQ(caption().toStdString(), "Velantrix Design Software v1.0.0 - " + path("Slab.VXF"));
}

TEST_F(MainWindowApp, CloseQuestionTable) {
    // One exit case: the design's state before Exit, the answer queued for the question, the
    // question's text and buttons expected, and whether the window ends closed.
    struct Row {
        bool dirty, allowSave, named;
        int answer;
        const char *text; // nullptr: no question
        std::vector<int32_t> buttons;
        bool closes;
    };
    const std::vector<int32_t> ync = {vbYes, vbNo, vbCancel};
    const std::vector<int32_t> yn = {vbYes, vbNo};
    const char *namedSave = "Design Changes Are Not Saved Automatically - Do You Want To Save The "
                            "Changes You've Made To This Design?";
    const char *unnamedSave =
        "Entered Design Details Are Not Saved Automatically - Do You Want To Save This Design?";
    const char *namedSure = "Design Changes Are Not Saved Automatically - Are You Sure?";
    const char *unnamedSure = "Entered Design Details Are Not Saved Automatically - Are You Sure?";
    // A clean design closes with no question; with saving allowed the question offers Yes, No and
    // Cancel and Yes saves, otherwise it offers Yes and No and Yes closes unsaved; having a name
    // picks the named wording.
    const Row rows[] = {
        {false, true, true, 0, nullptr, {}, true},
        {true, true, true, vbYes, namedSave, ync, true},
        {true, true, true, vbNo, namedSave, ync, true},
        {true, true, true, vbCancel, namedSave, ync, false},
        {true, true, false, vbYes, unnamedSave, ync, false}, // the save dialog is cancelled
        {true, true, false, vbNo, unnamedSave, ync, true},
        {true, false, true, vbYes, namedSure, yn, true},
        {true, false, true, vbNo, namedSure, yn, false},
        {true, false, false, vbYes, unnamedSure, yn, true},
        {true, false, false, vbNo, unnamedSure, yn, false},
    };
    int n = 0;
    for (const Row &row : rows) {
        // n is raised here, before the name below is built, so row 0 uses Named1.VXF and the check
        // after Exit looks for that same file, which exists only where saving was allowed, Yes
        // answered and the window closed.
        SCOPED_TRACE(n++);
        mdiMain &w = open();
        if (row.named)
            w.SaveFile().FileName(path("Named" + std::to_string(n) + ".VXF"));
        w.SaveFile().Dirty(row.dirty);
        g_objTovrin->AllowSave(row.allowSave);
        messages.clear();
        // An answer of 0 queues nothing: only the clean row uses it, and it expects no question at
        // all.
        if (row.answer)
            messages.answer(row.answer);
        file(w.FileMenuUBound())->trigger(); // Exit, below any recent files
        QApplication::processEvents();
        if (!row.text) {
            EXPECT_EQ(messages.count(), 0u);
        } else {
            ASSERT_GE(messages.count(), 1u);
            EXPECT_EQ(messages.messages()[0].prompt, row.text);
            EXPECT_EQ(messages.messages()[0].title, "Exit Design");
            EXPECT_EQ(messages.messages()[0].icon, vx::ui::MessageIcon::Exclamation);
            EXPECT_EQ(messages.messages()[0].buttons, row.buttons);
        }
        // window is a guarded pointer: it is null once the closed window was deleted, so a close
        // counts as deleted or hidden.
        EXPECT_EQ(window.isNull() || !window->isVisible(), row.closes);
        if (row.closes && row.answer == vbYes && row.allowSave)
            EXPECT_TRUE(std::filesystem::exists(path("Named" + std::to_string(n) + ".VXF")));
        // The window is deleted when still there and AllowSave restored, so each row starts from a
        // fresh window and the default setting.
        if (window)
            delete window.data();
        g_objTovrin->AllowSave(true);
    }
}

TEST_F(MainWindowApp, AFailedSaveAtCloseKeepsTheWindowOpenAndTheDesignChanged) {
    mdiMain &w = open();
    // The name points into a folder that does not exist, so the save after Yes fails; the queued
    // OK answers the error message, after which the close is abandoned and the design stays
    // changed.
    w.SaveFile().FileName(path("no such folder/Slab.VXF"));
    w.SaveFile().Dirty(true);
    g_objTovrin->AllowSave(true);
    messages.answer(vbYes).answer(vx::ui::vbOK);
    w.close();
    QApplication::processEvents();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(w.SaveFile().Dirty());
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
}

TEST_F(MainWindowApp, ExpertEntryOnAFibreDesignUsesMeshAndBars) {
    struct Case {
        int16_t concrete;
        float wet, dry;
    };
    // Concrete type 0 gives wet and dry densities of 2400 and 2350, type 1 gives 1900 and 1800;
    // each case starts a fibre design (reinforcement 1) and expects expert entry to set it to 0
    // and store False as the wizard default.
    for (const Case c : {Case{0, 2400.0f, 2350.0f}, Case{1, 1900.0f, 1800.0f}}) {
        SCOPED_TRACE(c.concrete);
        mdiMain &w = open();
        basWizard::SetDefaultToWizardTrue();
        fire::ReinforcementType(1);
        deck::ConcreteType(c.concrete);
        w.mnuDesign()(0)->trigger();
        EXPECT_EQ(fire::ReinforcementType(), 0);
        EXPECT_EQ(deck::qs_wc_wet(), c.wet);
        EXPECT_EQ(deck::qs_wc_dry(), c.dry);
        EXPECT_EQ(basWizard::DefaultToWizard(), "False");
        EXPECT_EQ(designWindows(), 1);
        delete window.data();
    }
}

TEST_F(MainWindowApp, WizardEntryStoresTrueAndOpensTheWizardOnce) {
    mdiMain &w = open();
    w.mnuDesign()(1)->trigger();
    EXPECT_EQ(basWizard::DefaultToWizard(), "True");
    EXPECT_EQ(wizardShown, 1);
    EXPECT_EQ(expertShown, 0) << "the expert form no longer stands in for the wizard";
    EXPECT_EQ(designWindows(), 1);
    w.mnuDesign()(1)->trigger();
    EXPECT_EQ(wizardShown, 1) << "an open wizard is brought forward, not opened twice";
}

TEST_F(MainWindowApp, FeaturesNotYetBuiltSayTheyAreNotAvailable) {
    shell::MainWindowServices none;
    // With both form factories answering nullptr, each of the eight commands must show exactly one
    // critical Cannot Proceed message with the feature text, and no design window may open.
    none.expertForm = [] { return static_cast<QWidget *>(nullptr); };
    none.wizard = [] { return static_cast<QWidget *>(nullptr); };
    mdiMain &w = open(none);
    const std::vector<std::function<void()>> commands = {
        [&] { w.mnuDesign_Click(0); },
        [&] { w.mnuDesign_Click(1); },
        [&] { w.mnuHelp_Click(0); },
        [&] { w.mnuHelp_Click(1); },
        [&] { w.mnuFile_Click(mdiMain::FilePrint); },
        [&] { w.mnuFile_Click(mdiMain::FilePrintPreview); },
        [&] { w.mnuFile_Click(mdiMain::FileOutputToWord); },
        [&] { w.mnuFile_Click(mdiMain::FileOutputToWordDocument); },
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        messages.clear();
        commands[i]();
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
        EXPECT_EQ(messages.last().prompt, mdiMain::FeatureNotAvailable);
    }
    EXPECT_EQ(designWindows(), 0);
}

// The text of an exception the program did not write for the user goes to the log only.
TEST_F(MainWindowApp, AFailingCommandIsShownAsCannotProceed) {
    shell::MainWindowServices services;
    services.expertForm = []() -> QWidget * { throw std::runtime_error("form failed to load"); };
    mdiMain &w = open(services);
    w.mnuDesign()(0)->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    // rfind from position 0 can only match at the start, so this checks that the prompt begins
    // with the common text; the exception's own words must not appear in it.
    EXPECT_EQ(messages.last().prompt.rfind(shell::kCommandNotCompleted, 0), 0u)
        << messages.last().prompt;
    EXPECT_EQ(messages.last().prompt.find("form failed to load"), std::string::npos);
}

TEST_F(MainWindowApp, ResetCurrentWindowEntryUsesTheFormsOwnResetElseTheGenericOne) {
    FakeDesignForm *withOwn = nullptr;
    QSTextBox *box = nullptr;
    shell::MainWindowServices services;
    // The expert factory gives a plain widget holding one box with 12 in it, the wizard factory a
    // FakeDesignForm that counts its own resets.
    services.expertForm = [&] {
        auto *form = new QWidget;
        box = new QSTextBox(form);
        box->Text("12");
        return form;
    };
    services.wizard = [&] {
        withOwn = new FakeDesignForm;
        return withOwn;
    };
    mdiMain &w = open(services);
    w.mnuDesign()(1)->trigger();
    // Option 6 acts on the active design window: the wizard's own reset runs once here, and after
    // the expert form opens, the generic reset empties its box while the wizard's count stays 1.
    w.mnuOptions_Click(6);
    EXPECT_EQ(withOwn->ownResets, 1);

    w.mnuDesign()(0)->trigger();
    w.mnuOptions_Click(6);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(withOwn->ownResets, 1);
}

TEST_F(MainWindowApp, HandbookEntryIsEnabledExactlyWhenADocumentIsRegistered) {
    mdiMain &w = open();
    g_objTovrin->PathToTechnicalHandbook(path("Handbook.pdf"));
    // Opening the Help menu through mnuMain_Click refreshes the handbook entry, so it is checked
    // after each opening: disabled while the registered path names no file, enabled once the file
    // exists.
    w.mnuMain_Click(mdiMain::TopHelp);
    EXPECT_FALSE(w.mnuHelp()(2)->isEnabled());
    std::ofstream(path("Handbook.pdf")) << "%PDF-1.4\n";
    w.mnuMain_Click(mdiMain::TopHelp);
    EXPECT_TRUE(w.mnuHelp()(2)->isEnabled());
    // The recording opener collects each URL it is asked to open; exactly one, the handbook's
    // local path, is expected.
    vx::ui::RecordingDocumentOpener opener;
    w.mnuHelp()(2)->trigger();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toLocalFile().toStdString(), path("Handbook.pdf"));
}

TEST_F(MainWindowApp, OptionsEntryTogglesSaveWindowPositions) {
    mdiMain &w = open();
    w.mnuMain_Click(mdiMain::TopOptions);
    // The entry starts checked, and each trigger flips both the check mark and the stored setting.
    EXPECT_TRUE(w.mnuOptions()(0)->isChecked());
    w.mnuOptions()(0)->trigger();
    EXPECT_FALSE(w.mnuOptions()(0)->isChecked());
    EXPECT_FALSE(g_objTovrin->SaveWindowPositions());
    w.mnuOptions()(0)->trigger();
    EXPECT_TRUE(g_objTovrin->SaveWindowPositions());
}

TEST_F(MainWindowApp, DesignAndWindowMenusAndDisabledTopMenus) {
    mdiMain &w = open();
    // With MdiParentMenus false the Design menu hides and the Window menu shows; it is set back to
    // true before the toolbar part.
    g_objMain->MdiParentMenus(false);
    EXPECT_FALSE(w.mnuMain()(mdiMain::TopDesign)->isVisible());
    EXPECT_TRUE(w.mnuMain()(mdiMain::TopWindow)->isVisible());
    g_objMain->MdiParentMenus(true);
    EXPECT_TRUE(g_objMain->MdiParentMenus());

    g_objMain->MenusAndToolbarEnabled(false);
    EXPECT_FALSE(w.tbrMain()->isEnabled());
    messages.clear();
    // Ctrl+O is the Open shortcut: while menus and toolbar are disabled it opens no dialog, and
    // once they are enabled it opens the Open Design dialog exactly once.
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.empty()) << "no command runs while the menus are disabled";
    g_objMain->MenusAndToolbarEnabled(true);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].second.title, "Open Design");
}

TEST_F(MainWindowApp, PictureShowsMenusToolbarAndHelpLine) {
    mdiMain &w = open();
    w.resize(900, 600);
    w.hlpMain()->DefaultText("Software developed by Pendrel Rodedeze Systems Ltd");
    w.hlpMain()->Text("Software developed by Pendrel Rodedeze Systems Ltd");
    QApplication::processEvents();
    // The window is grabbed as drawn and saved as a file, which must come to more than 1000 bytes.
    const QImage picture = w.grab().toImage();
    const std::string file = path("mdiMain.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // Each band has more than one colour: something is drawn on it.
    const auto varied = [&](const QRect &band) {
        // A band counts as drawn on when any pixel differs from its top-left one; the scan goes
        // row by row and stops at the first difference, answering false only when the whole band
        // is one colour.
        const QRgb first = picture.pixel(band.topLeft());
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (picture.pixel(x, y) != first)
                    return true;
        return false;
    };
    EXPECT_TRUE(varied(w.menuBar()->geometry()));
    EXPECT_TRUE(varied(w.tbrMain()->geometry()));
    EXPECT_TRUE(varied(w.statusBar()->geometry()));
    // The help line is only checked to have a height, not scanned for colour.
    EXPECT_GT(w.hlpMain()->height(), 0);
}

} // namespace
} // namespace apptest
