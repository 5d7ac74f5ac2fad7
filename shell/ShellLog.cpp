/*
 * Sends a failure line to the program's error log, or to the platform's failure output before that
 * log exists.
 */
#include "shell/ShellLog.h"

#include "common/Globals.h"
#include "platform/FailureLog.h"

namespace shell {

void LogFailure(const std::string &text) {
    if (g_objErrorLog)
        g_objErrorLog->LogError(text);
    else
        vx::LogPlatformFailure(text);
}

} // namespace shell
