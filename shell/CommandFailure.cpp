#include "shell/CommandFailure.h"

#include "common/Globals.h"
#include "common/clsCommon.h"
#include "common/clsErrorLog.h"
#include "enginedata/VbErrors.h"
#include "platform/Variant.h"
#include "platform/ui/MessageService.h"
#include "shell/ShellLog.h"

namespace shell {

namespace {

bool DescribedForTheUser(const std::exception &failure) {
    return dynamic_cast<const vxerr::ApplicationError *>(&failure) != nullptr ||
           dynamic_cast<const vxerr::DataFileError *>(&failure) != nullptr;
}

// While a failure's message is open its own event loop runs, and the same fault may well strike
// again in the events it delivers.
bool g_failureShown = false;

} // namespace

bool HasWordsForTheUser(const std::exception &failure) {
    return dynamic_cast<const vx::VbError *>(&failure) == nullptr || DescribedForTheUser(failure);
}

std::string CommandFailureText(const std::exception *failure) {
    if (failure && DescribedForTheUser(*failure))
        return failure->what();
    std::string text = std::string(kCommandNotCompleted) + "\rThe details are in the program's log";
    if (g_objErrorLog && !g_objErrorLog->PathToErrorLog().empty())
        return text + ":\r" + g_objErrorLog->PathToErrorLog();
    return text + ".";
}

void ReportCommandFailure(const std::string &what, const std::exception *failure) {
    LogFailure(what + " failed" + (failure ? std::string(": ") + failure->what() : std::string()));
    if (dynamic_cast<const vxerr::AlreadyReported *>(failure) || g_failureShown)
        return;
    vx::ui::MessageRequest message;
    message.prompt = CommandFailureText(failure);
    message.style = vx::ui::vbOKOnly | vx::ui::vbCritical;
    message.title = "Cannot Proceed";
    g_failureShown = true;
    vx::ui::ShowMessage(message); // answers 0 rather than fail
    g_failureShown = false;
}

void RunWindowCommand(const char *what, const std::function<void()> &command) {
    try {
        command();
    } catch (const std::exception &e) {
        if (!HasWordsForTheUser(e)) {
            ReportCommandFailure(what, &e);
            return;
        }
        LogFailure(std::string(what) + ": " + e.what());
        clsCommon().MsgBox(e.what(), vx::ui::vbCritical, "Cannot Proceed");
    } catch (...) {
        ReportCommandFailure(what, nullptr);
    }
}

} // namespace shell
