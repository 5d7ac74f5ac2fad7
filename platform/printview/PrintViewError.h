#pragma once
#include <stdexcept>
#include <string>

namespace vx::printview {

// Raised by every canvas operation that cannot do what it was asked (an unreadable length, a
// cell outside the table, an overlay on a page that does not exist). Report procedures let it
// pass to the command that started the report, which logs it and tells the user.
class PrintViewError : public std::runtime_error {
public:
    explicit PrintViewError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace vx::printview
