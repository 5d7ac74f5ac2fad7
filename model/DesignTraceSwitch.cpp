#include "model/DesignTraceSwitch.h"

#include <utility>

#include "common/Globals.h"

namespace {

std::function<bool()> &Source() {
    static std::function<bool()> source;
    return source;
}

std::function<void(const std::string &)> &Sink() {
    static std::function<void(const std::string &)> sink;
    return sink;
}

void WriteToProgramLog(const std::string &line) {
    // The log object exists from the first step of start-up; before that there is no log.
    if (g_objErrorLog)
        g_objErrorLog->Output(line);
}

} // namespace

bool Diagnostics() {
    const auto &source = Source();
    return source ? source() : false;
}

void SetDiagnosticsSource(std::function<bool()> source) {
    Source() = std::move(source);
}

void TraceLine(const std::string &line) {
    const auto &sink = Sink();
    if (sink)
        sink(line);
    else
        WriteToProgramLog(line);
}

void SetTraceSink(std::function<void(const std::string &)> sink) {
    Sink() = std::move(sink);
}
