#pragma once
// Event handlers of the controls run host code (the host's Click, KeyDown ... handlers) and the
// program's own rules. A failure there must not unwind through Qt's event dispatch, which
// cannot carry it and would end the program: it is reported on the diagnostic log and the
// control goes on.

#include <exception>
#include <string>
#include <utility>

#include "platform/FailureLog.h"

namespace controls {

template <typename Handler> void runGuarded(const char *where, Handler &&handler) noexcept {
    try {
        handler();
    } catch (const std::exception &e) {
        vx::LogPlatformFailure(std::string(where) + ": " + e.what());
    } catch (...) {
        vx::LogPlatformFailure(std::string(where) + ": unknown failure");
    }
}

// The same for a handler with an answer (an event filter's "handled"): what the handler
// answers, or fallback when it failed.
template <typename Result, typename Handler>
Result runGuarded(const char *where, Result fallback, Handler &&handler) noexcept {
    Result answer = fallback;
    runGuarded(where, [&] { answer = std::forward<Handler>(handler)(); });
    return answer;
}

} // namespace controls
