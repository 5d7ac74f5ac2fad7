#pragma once
// The design trace. The data model and the engine ask Diagnostics() before every trace line or
// block and write each line with TraceLine(). Whether the trace is on belongs to the open
// design document, which installs itself as the source; until then the trace is off.

#include <functional>
#include <string>

// True while the open design document says the trace is on; false when no source is installed.
bool Diagnostics();

// The design document installs its Diagnostics setting here (an empty function uninstalls).
void SetDiagnosticsSource(std::function<bool()> source);

// Writes one line of the trace to the program's log.
void TraceLine(const std::string &line);

// Where trace lines go. By default they go to the program's log object; tests may redirect
// them (an empty function restores the default).
void SetTraceSink(std::function<void(const std::string &)> sink);
