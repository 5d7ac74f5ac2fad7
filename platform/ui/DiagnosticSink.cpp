/*
 * Sends diagnostic lines to one process-wide callback set by SetDiagnosticSink; while none is set,
 * or after an empty one is set, they go to qWarning.
 */
#include "platform/ui/DiagnosticSink.h"

#include <QtGlobal>

namespace vx::ui {

namespace {
std::function<void(const std::string &)> &Sink() {
    static std::function<void(const std::string &)> sink;
    return sink;
}
} // namespace

void SetDiagnosticSink(std::function<void(const std::string &)> sink) {
    Sink() = std::move(sink);
}

void ReportDiagnostic(const std::string &line) {
    if (Sink())
        Sink()(line);
    else
        qWarning("%s", line.c_str());
}

} // namespace vx::ui
