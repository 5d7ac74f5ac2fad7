#pragma once
// Event handlers of the controls run host code (the host's Click, KeyDown ... handlers). A
// failure there must not unwind through Qt's event dispatch: it is reported on the diagnostic
// log and the control goes on.

#include <exception>
#include <string>

#include "Diagnostics.h"

namespace controls {

template <typename Handler> void runGuarded(const char *where, Handler &&handler) noexcept {
    try {
        handler();
    } catch (const std::exception &e) {
        vx::ui::ReportDiagnostic(std::string(where) + ": " + e.what());
    } catch (...) {
        vx::ui::ReportDiagnostic(std::string(where) + ": unknown failure");
    }
}

} // namespace controls
