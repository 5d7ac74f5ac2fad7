#pragma once
// Where the platform layer writes what it would not do when its caller hears no more than "no"
// (a settings file it would have damaged, say), so that the program's log says why a setting
// was not kept. Start-up points it at that log; until then, and in tools and tests that set
// nothing, the lines go to the standard error.

#include <functional>
#include <string>

namespace vx {

void SetFailureLogSink(std::function<void(const std::string &)> sink);
void LogPlatformFailure(const std::string &line);

} // namespace vx
