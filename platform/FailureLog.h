#pragma once
// Where the stand-ins write what they would not do, or what failed, when their caller hears no
// more than "no" or nothing at all: a settings file they would have damaged, a document the
// desktop was not asked to open, a failure caught inside an event handler. Start-up points it at
// the program's log; until then, and in tools and tests that set nothing, the lines go to the
// standard error.

#include <functional>
#include <string>

namespace vx {

void SetFailureLogSink(std::function<void(const std::string &)> sink);
void LogPlatformFailure(const std::string &line);

} // namespace vx
