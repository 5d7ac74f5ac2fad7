/*
 * Sends failure lines to one process-wide sink set by SetFailureLogSink, or to standard error with
 * a newline while none is set.
 */
#include "platform/FailureLog.h"

#include <cstdio>

namespace vx {

namespace {

std::function<void(const std::string &)> &Sink() {
    static std::function<void(const std::string &)> sink;
    return sink;
}

} // namespace

void SetFailureLogSink(std::function<void(const std::string &)> sink) {
    Sink() = std::move(sink);
}

void LogPlatformFailure(const std::string &line) {
    if (Sink())
        Sink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace vx
