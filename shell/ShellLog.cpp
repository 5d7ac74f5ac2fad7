#include "shell/ShellLog.h"

#include "platform/ui/DiagnosticSink.h"
#include "common/Globals.h"

namespace shell {

void LogFailure(const std::string &text) {
    if (g_objErrorLog)
        g_objErrorLog->LogError(text);
    else
        vx::ui::ReportDiagnostic(text);
}

} // namespace shell
