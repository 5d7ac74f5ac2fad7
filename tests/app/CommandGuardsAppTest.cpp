// A command of the real program that fails part way: the user is told once, in the program's own
// words where it has them and otherwise in plain words that say where the log is, and the log
// keeps the failure's own text. The design forms are told through their host when New or Open
// has replaced the design document; a failure there fails the command inside the document
// controller's event.
#include "tests/app/AppFixture.h"

#include <vector>

#include "forms/common/DesignFormConventions.h"
#include "tests/support/CommandFailureCases.h"

namespace apptest {
namespace {

class CommandGuardsApp : public MainWindowApp {
protected:
    void SetUp() override {
        MainWindowApp::SetUp();
        g_objErrorLog->PathToErrorLog(log().string());
    }
    std::filesystem::path log() const { return dir / "VXDesign.LOG"; }
};

// File, New and File, Open run inside the document controller's events, the design forms'
// handlers inside their own guard: each failure of the table is told once.
TEST_F(CommandGuardsApp, TheDocumentCommandsAndTheFormsTellEachFailureOnce) {
    const std::vector<vxtest::CommandFailureCase> cases = vxtest::CommandFailureCases();
    const vxtest::CommandFailureCase *failing = nullptr;
    shell::MainWindowServices services;
    services.designDocumentReplaced = [&] {
        if (failing)
            failing->raise();
    };
    mdiMain &w = open(std::move(services));
    ASSERT_TRUE(g_objMain->SaveFile(path("Slab.VXF")));
    // A design that is no longer blank offers New; unchanged, neither command asks a question.
    w.SaveFile().Blank(false);

    for (const vxtest::CommandFailureCase &failure : cases) {
        SCOPED_TRACE(failure.name);
        failing = &failure;

        messages.clear();
        file(mdiMain::FileNew)->trigger();
        vxtest::ExpectToldOnce(failure, "New Design", messages, log());

        messages.clear();
        dialogs.answer(path("Slab.VXF"));
        file(mdiMain::FileOpen)->trigger();
        vxtest::ExpectToldOnce(failure, "Open Design", messages, log());
        // The failed Open is no Open: the design keeps its name and the recent files their list.
        EXPECT_EQ(w.SaveFile().FileName(), "");
        EXPECT_EQ(w.SaveFile().RecentFileCount(), 0);

        messages.clear();
        forms::DesignFormConventions::Guarded("Zero Loads", failure.raise);
        vxtest::ExpectToldOnce(failure, "Zero Loads", messages, log());
    }
}

// A changed design, File, New, Yes to losing it; then the design forms, told of the new design,
// fail with the standard library's own words. The user reads the question and one message in
// plain words naming the log, which has those words.
TEST_F(CommandGuardsApp, ALibraryFailureInFileNewIsToldInPlainWordsOnce) {
    std::string libraryText;
    shell::MainWindowServices services;
    services.designDocumentReplaced = [&] {
        const std::vector<int> loads(5);
        try {
            (void)loads.at(5);
        } catch (const std::out_of_range &e) {
            libraryText = e.what();
            throw;
        }
    };
    mdiMain &w = open(std::move(services));
    w.mnuDesign()(0)->trigger();
    w.SaveFile().Dirty(true);
    messages.clear();
    messages.answer(vx::ui::vbYes);

    file(mdiMain::FileNew)->trigger();
    QApplication::processEvents();

    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.messages()[0].prompt, "Current Design Information Will Be Lost - Proceed?");
    EXPECT_EQ(messages.messages()[1].title, "Cannot Proceed");
    EXPECT_EQ(messages.messages()[1].prompt,
              "The command could not be completed.\rThe details are in the program's log:\r" +
                  log().string());
    ASSERT_FALSE(libraryText.empty());
    EXPECT_TRUE(vxtest::LogLineEndsWith(log(), "New Design failed: " + libraryText));
}

} // namespace
} // namespace apptest
