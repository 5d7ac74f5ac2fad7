#pragma once
// Where the shell writes the failures it does not show the user: the program's log when it
// exists, else the diagnostic output.

#include <string>

namespace shell {

void LogFailure(const std::string &text);

} // namespace shell
