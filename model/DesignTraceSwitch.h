#pragma once
// The design trace. The data model and the engine ask Diagnostics() before every trace line or
// block and write each line with TraceLine(). Whether the trace is on belongs to the open
// design document, which installs itself as the source; until then the trace is off.
//
// A design run asks the source once, at its start, and hands the answer to the trace for the
// whole run (DesignRunTrace): every line of one run is written, or none. Trace lines outside a
// run (a fire table lookup, a report) ask the source each time.

#include <functional>
#include <optional>
#include <string>

// The switch of the design run in progress, else the source's answer now; false when no source
// is installed.
bool Diagnostics();

// The design document installs its Diagnostics setting here (an empty function uninstalls).
void SetDiagnosticsSource(std::function<bool()> source);

// While it lives, Diagnostics() answers the switch it was given: a design run reads the setting
// once and passes the answer here. The switch in force before it comes back when it ends.
class DesignRunTrace {
public:
    explicit DesignRunTrace(bool on);
    ~DesignRunTrace();
    DesignRunTrace(const DesignRunTrace &) = delete;
    DesignRunTrace &operator=(const DesignRunTrace &) = delete;

private:
    std::optional<bool> outer_;
};

// Writes one line of the trace to the program's log.
void TraceLine(const std::string &line);

// Where trace lines go. By default they go to the program's log object; tests may redirect
// them (an empty function restores the default).
void SetTraceSink(std::function<void(const std::string &)> sink);
