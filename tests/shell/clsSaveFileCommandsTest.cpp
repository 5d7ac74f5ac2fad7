// The document controller's state, its events in order, and the New, Open and Save commands
// with their dialogs.

#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/clsSaveFile.h"
#include "tests/shell/ShellFixture.h"

namespace {

// ControllerTest gives each test a fresh controller, temporary folder, message recorder and
// scripted file dialogs. The tests read what was shown through dialogs.shown and messages, and
// read the order of signals through events.
class ControllerTest : public ::testing::Test {
protected:
    // The dialog titles and filter are built from the extension and description, as later tests
    // show with "Open Design" and "Design Files (*.VXF)". Every signal is connected to a lambda
    // that appends a readable string to events, so a test can compare whole sequences.
    void SetUp() override {
        controller.PathToApplicationINI((dir / "VXDesign.INI").string());
        controller.FileExtension("VXF");
        controller.FileDescription("Design");
        QObject::connect(&controller, &clsSaveFile::BlankUpdated,
                         [this](bool b) { events.push_back(b ? "Blank(True)" : "Blank(False)"); });
        QObject::connect(&controller, &clsSaveFile::DirtyUpdated,
                         [this](bool d) { events.push_back(d ? "Dirty(True)" : "Dirty(False)"); });
        QObject::connect(&controller, &clsSaveFile::FileNameUpdated,
                         [this](const std::string &f) { events.push_back("FileName(" + f + ")"); });
        // NewFile is both a command method and a signal, so qOverload picks the signal by its
        // bool& signature. The handler writes cancelCommands into the by-reference flag, which
        // lets a test veto the command.
        QObject::connect(&controller, qOverload<bool &>(&clsSaveFile::NewFile),
                         [this](bool &cancel) {
                             events.push_back("NewFile");
                             cancel = cancelCommands;
                         });
        // The OpenFile and SaveFile signals pass the file name before the cancel flag, so events
        // also record which path the controller settled on.
        QObject::connect(&controller,
                         qOverload<const std::string &, bool &>(&clsSaveFile::OpenFile),
                         [this](const std::string &f, bool &cancel) {
                             events.push_back("OpenFile(" + f + ")");
                             cancel = cancelCommands;
                         });
        QObject::connect(&controller,
                         qOverload<const std::string &, bool &>(&clsSaveFile::SaveFile),
                         [this](const std::string &f, bool &cancel) {
                             events.push_back("SaveFile(" + f + ")");
                             cancel = cancelCommands;
                         });
    }

    // Existing writes a one-byte file, so OpenFile's existence check passes for the returned full
    // path.
    std::string Existing(const std::string &name) {
        const auto path = dir / name;
        shelltest::WriteBytes(path, "x");
        return path.string();
    }

    // Members are constructed in declaration order, so dir exists before SetUp uses it, and it is
    // destroyed after controller.
    vxtest::TempDir dir;
    clsSaveFile controller;
    vx::ui::MessageRecorder messages;
    vx::ui::ScriptedFileDialogs dialogs;
    std::vector<std::string> events;
    // cancelCommands starts false, so commands go ahead unless a test sets it.
    bool cancelCommands = false;
};

using Events = std::vector<std::string>;

} // namespace

// Setting either flag true clears the other. The set flag's event comes first, then the cleared
// one's.
TEST_F(ControllerTest, BlankAndDirtyExcludeEachOtherWithEventsInOrder) {
    controller.Blank(true);
    EXPECT_EQ(events, (Events{"Blank(True)", "Dirty(False)"}));
    events.clear();
    controller.Dirty(true);
    EXPECT_EQ(events, (Events{"Dirty(True)", "Blank(False)"}));
    EXPECT_FALSE(controller.Blank());
    events.clear();
    controller.Blank(true);
    EXPECT_EQ(events, (Events{"Blank(True)", "Dirty(False)"}));
    EXPECT_FALSE(controller.Dirty());
    events.clear();
    // False changes nothing else, and events come even when the value stays.
    controller.Dirty(false);
    controller.Dirty(false);
    EXPECT_EQ(events, (Events{"Dirty(False)", "Dirty(False)"}));
    EXPECT_TRUE(controller.Blank());
}

TEST_F(ControllerTest, TheApplicationObjectSeesTheSameFlags) {
    // The controller converts to a shell::DocumentFlags reference, and reading through it reports
    // the same live state.
    const shell::DocumentFlags &flags = controller;
    controller.Dirty(true);
    EXPECT_TRUE(flags.Dirty());
    EXPECT_FALSE(flags.Blank());
    controller.Blank(true);
    EXPECT_TRUE(flags.Blank());
    EXPECT_FALSE(flags.Dirty());
}

TEST_F(ControllerTest, NewMakesABlankUnnamedDocumentUnlessCancelled) {
    controller.FileName("/designs/a.VXF");
    controller.Dirty(true);
    cancelCommands = true;
    events.clear();
    // With the handler cancelling, NewFile returns false after emitting only NewFile, and the
    // dirty flag and name stay as they were.
    EXPECT_FALSE(controller.NewFile());
    EXPECT_EQ(events, (Events{"NewFile"}));
    EXPECT_TRUE(controller.Dirty());
    EXPECT_EQ(controller.FileName(), "/designs/a.VXF");

    cancelCommands = false;
    events.clear();
    EXPECT_TRUE(controller.NewFile());
    // Blank(True) brings its own Dirty(False), and a second Dirty(False) follows before the name
    // is cleared to empty.
    EXPECT_EQ(events,
              (Events{"NewFile", "Blank(True)", "Dirty(False)", "Dirty(False)", "FileName()"}));
    EXPECT_TRUE(controller.Blank());
    EXPECT_EQ(controller.FileName(), "");
}

TEST_F(ControllerTest, OpenAsksWithTheDialogSetUpForDesignFiles) {
    controller.FileName("/designs/Level 2 slab.VXF");
    const std::string last = (dir / "last").string() + "/";
    std::filesystem::create_directory(last);
    controller.PathToSaveFiles(last);
    const std::string chosen = Existing("Level 3.VXF");
    // answer scripts the next dialog's result. With nothing scripted, a dialog counts as
    // cancelled.
    dialogs.answer(chosen);
    controller.Dirty(true);
    events.clear();
    // An empty name makes the controller ask through the open dialog.
    EXPECT_TRUE(controller.OpenFile(""));

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto &[kind, options] = dialogs.shown[0];
    EXPECT_EQ(kind, "open");
    EXPECT_EQ(options.title, "Open Design");
    EXPECT_EQ(options.filter, "Design Files (*.VXF)|*.VXF|All Files (*.*)|*.*");
    EXPECT_EQ(options.flags, 6144);
    EXPECT_EQ(options.defaultExt, "VXF");
    EXPECT_EQ(options.initialDir, last);
    // The suggested name is the current FileName without folder and extension: "/designs/Level 2
    // slab.VXF" becomes "Level 2 slab".
    EXPECT_EQ(options.fileName, "Level 2 slab"); // no folder, no extension

    EXPECT_EQ(events, (Events{"OpenFile(" + chosen + ")", "Blank(False)", "Dirty(False)",
                              "FileName(" + chosen + ")"}));
    // The remembered folder becomes the folder of the opened file.
    EXPECT_EQ(controller.PathToSaveFiles(), dir.path().string() + "/");
}

TEST_F(ControllerTest, SaveAsAsksWithTheSaveDialogAndAGivenNameSavesDirectly) {
    const std::string chosen = (dir / "new.VXF").string();
    dialogs.answer(chosen);
    // A name of only spaces is treated as empty and brings up the save dialog.
    EXPECT_TRUE(controller.SaveFile("  "));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].first, "save");
    EXPECT_EQ(dialogs.shown[0].second.title, "Save Design As");
    EXPECT_EQ(dialogs.shown[0].second.flags, 2050);
    // Nothing opened or saved yet: the user's documents folder, never the program's own.
    EXPECT_EQ(dialogs.shown[0].second.initialDir, vx::ui::DocumentsFolder());
    EXPECT_NE(dialogs.shown[0].second.initialDir, vx::ProgramFolder().string());
    EXPECT_EQ(controller.FileName(), chosen);

    // A given name needs no dialog and no existing folder.
    events.clear();
    // A given name skips the dialog, and its folder need not exist.
    EXPECT_TRUE(controller.SaveFile("/no/such/folder/x.VXF"));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(events.front(), "SaveFile(/no/such/folder/x.VXF)");
    EXPECT_EQ(controller.PathToSaveFiles(), "/no/such/folder/");
    // A remembered folder that is gone is not offered.
    controller.SaveFile("");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].second.initialDir, vx::ui::DocumentsFolder());
}

TEST_F(ControllerTest, WithoutADescriptionTheDialogsUseGenericWords) {
    controller.FileDescription("");
    controller.OpenFile("");
    controller.SaveFile("");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].second.title, "Open");
    // Without a description the filter falls back to "Save Files".
    EXPECT_EQ(dialogs.shown[0].second.filter, "Save Files (*.VXF)|*.VXF|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs.shown[1].second.title, "Save As");
}

TEST_F(ControllerTest, CancelledOrRefusedCommandsChangeNothing) {
    controller.FileName("/designs/a.VXF");
    controller.Dirty(true);
    events.clear();
    // The dialogs are cancelled (nothing scripted).
    EXPECT_FALSE(controller.OpenFile(""));
    EXPECT_FALSE(controller.SaveFile(""));
    // The handler cancels.
    cancelCommands = true;
    // The file exists, so only the handler's cancel refuses it.
    EXPECT_FALSE(controller.OpenFile(Existing("b.VXF")));
    EXPECT_FALSE(controller.SaveFile((dir / "c.VXF").string()));

    EXPECT_TRUE(controller.Dirty());
    EXPECT_EQ(controller.FileName(), "/designs/a.VXF");
    // No FileName event at all shows the name was never touched, not merely restored.
    for (const std::string &e : events)
        EXPECT_EQ(e.find("FileName"), std::string::npos) << e;
}

TEST_F(ControllerTest, AMissingFileIsReportedAndNotOpened) {
    const std::string missing = (dir / "gone.VXF").string();
    // The trailing space is trimmed before the existence check, and the message names the trimmed
    // path.
    EXPECT_FALSE(controller.OpenFile(missing + " "));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Continue");
    EXPECT_EQ(messages.last().text, "Unable to Access Save File: " + missing);
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    // A missing file stops the command before the OpenFile signal is emitted.
    EXPECT_TRUE(events.empty());
    // The folder is remembered all the same.
    EXPECT_EQ(controller.PathToSaveFiles(), dir.path().string() + "/");
}
