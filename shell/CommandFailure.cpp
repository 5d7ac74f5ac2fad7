#include "shell/CommandFailure.h"

#include "common/Globals.h"
#include "common/clsErrorLog.h"
#include "enginedata/VbErrors.h"
#include "platform/UserMessage.h"
#include "platform/ui/MessageService.h"
#include "shell/ShellLog.h"

namespace shell {

namespace {

// While a failure's message is open its own event loop runs, and the same fault may well strike
// again in the events it delivers.
bool g_failureShown = false;

} // namespace

FailureKind ClassifyFailure(const std::exception *failure) {
    // An already reported failure is an application error too: it is asked first.
    if (dynamic_cast<const vxerr::AlreadyReported *>(failure))
        return FailureKind::AlreadyReported;
    if (dynamic_cast<const vx::ForTheUser *>(failure))
        return FailureKind::ForTheUser;
    return FailureKind::Unforeseen;
}

std::string CommandFailureText(const std::exception *failure) {
    if (ClassifyFailure(failure) == FailureKind::ForTheUser)
        return failure->what();
    std::string text = std::string(kCommandNotCompleted) + "\rThe details are in the program's log";
    if (g_objErrorLog && !g_objErrorLog->PathToErrorLog().empty())
        return text + ":\r" + g_objErrorLog->PathToErrorLog();
    return text + ".";
}

void ReportCommandFailure(const std::string &what, const std::exception *failure) {
    LogFailure(what + " failed: " +
               (failure ? std::string(failure->what()) : "an exception of unknown type"));
    if (ClassifyFailure(failure) == FailureKind::AlreadyReported || g_failureShown)
        return;
    vx::ui::MessageRequest message;
    message.prompt = CommandFailureText(failure);
    message.style = vx::ui::vbOKOnly | vx::ui::vbCritical;
    message.title = "Cannot Proceed";
    g_failureShown = true;
    vx::ui::ShowMessage(message); // answers 0 rather than fail
    g_failureShown = false;
}

bool RunWindowCommand(const std::string &what, const std::function<void()> &command) {
    try {
        command();
        return true;
    } catch (const std::exception &e) {
        ReportCommandFailure(what, &e);
    } catch (...) {
        ReportCommandFailure(what, nullptr);
    }
    return false;
}

} // namespace shell
