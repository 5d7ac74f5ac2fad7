#include "model/DesignTraceSwitch.h"

#include <utility>

#include "common/Globals.h"

namespace {

std::function<bool()> &Source() {
    static std::function<bool()> source;
    return source;
}

// The switch of the design run in progress. The program runs its designs on one thread.
std::optional<bool> &RunSwitch() {
    static std::optional<bool> on;
    return on;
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
    if (const std::optional<bool> &run = RunSwitch())
        return *run;
    const auto &source = Source();
    return source ? source() : false;
}

void SetDiagnosticsSource(std::function<bool()> source) {
    Source() = std::move(source);
}

DesignRunTrace::DesignRunTrace(bool on) : outer_(RunSwitch()) {
    RunSwitch() = on;
}

DesignRunTrace::~DesignRunTrace() {
    RunSwitch() = outer_;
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
