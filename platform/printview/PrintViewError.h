#pragma once
#include <stdexcept>
#include <string>

#include "platform/UserMessage.h"

namespace vx::printview {

// Raised by every canvas operation that cannot do what it was asked (an unreadable length, a
// cell outside the table, an overlay on a page that does not exist). Report procedures let it
// pass to the command that started the report, which logs it and tells the user.
class PrintViewError : public std::runtime_error {
public:
    explicit PrintViewError(const std::string &what) : std::runtime_error(what) {}
};

// The printer or the PDF file would not take the pages: a fault of the machine the user can put
// right (a folder that may not be written, a printer that went away), told in words for the user.
class PrintOutputError : public PrintViewError, public vx::ForTheUser {
public:
    explicit PrintOutputError(const std::string &words) : PrintViewError(words) {}
};

} // namespace vx::printview
