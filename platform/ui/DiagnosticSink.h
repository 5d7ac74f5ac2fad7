#pragma once
#include <functional>
#include <string>

// Where the stand-ins report what they refused or could not do. The program points it at its
// log file; until then the lines go to Qt's warning output.
namespace vx::ui {

void SetDiagnosticSink(std::function<void(const std::string &)> sink);
void ReportDiagnostic(const std::string &line);

} // namespace vx::ui
