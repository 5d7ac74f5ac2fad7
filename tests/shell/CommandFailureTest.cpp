// The guards of the main window's and the preview's commands and of the handlers that report
// what they caught: each failure of the table told once, in the right words, and logged.
#include "shell/CommandFailure.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Globals.h"
#include "tests/support/CommandFailureCases.h"
#include "tests/support/TestEnv.h"

namespace {

class CommandFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateGlobalObjects();
        previousLog_ = g_objErrorLog->PathToErrorLog();
        g_objErrorLog->PathToErrorLog(log().string());
    }
    void TearDown() override { g_objErrorLog->PathToErrorLog(previousLog_); }
    std::filesystem::path log() const { return dir / "VXDesign.LOG"; }

    vxtest::TempDir dir;
    vx::ui::MessageRecorder messages;

private:
    std::string previousLog_;
};

TEST_F(CommandFailureTest, AWindowCommandsGuardTellsEachFailureOnce) {
    for (const vxtest::CommandFailureCase &failure : vxtest::CommandFailureCases()) {
        SCOPED_TRACE(failure.name);
        messages.clear();
        EXPECT_FALSE(shell::RunWindowCommand("Print preview", failure.raise));
        vxtest::ExpectToldOnce(failure, "Print preview", messages, log());
    }
    messages.clear();
    EXPECT_TRUE(shell::RunWindowCommand("Print preview", [] {}));
    EXPECT_EQ(messages.count(), 0u);
}

// As a design form's handler, the dialogs' buttons and Select hand on what they caught.
TEST_F(CommandFailureTest, AFailureReportedWhereItWasCaughtIsToldOnce) {
    for (const vxtest::CommandFailureCase &failure : vxtest::CommandFailureCases()) {
        SCOPED_TRACE(failure.name);
        messages.clear();
        try {
            failure.raise();
        } catch (const std::exception &e) {
            shell::ReportCommandFailure("Select", &e);
        } catch (...) {
            shell::ReportCommandFailure("Select", nullptr);
        }
        vxtest::ExpectToldOnce(failure, "Select", messages, log());
    }
}

// A failure's message runs an event loop of its own, in which a command may fail again: the user
// still closes one message, whatever words it has, and the log keeps both failures.
TEST_F(CommandFailureTest, AFailureWhileAFailureIsShownIsOnlyLogged) {
    const auto cases = vxtest::CommandFailureCases();
    for (const vxtest::CommandFailureCase &first : cases) {
        if (first.told == vxtest::Told::NotAgain)
            continue;
        SCOPED_TRACE(first.name);
        messages.clear();
        messages.onShow([&](const vx::ui::MessageRequest &) {
            shell::RunWindowCommand("Zoom", cases.front().raise);
        });
        shell::RunWindowCommand("Print preview", first.raise);
        messages.onShow({});
        vxtest::ExpectToldOnce(first, "Print preview", messages, log());
        EXPECT_TRUE(vxtest::LogLineEndsWith(log(), "Zoom failed: " + cases.front().text));
    }
}

} // namespace
