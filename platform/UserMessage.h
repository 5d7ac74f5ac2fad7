#pragma once
// The failures the program has put into words for the user. A command's guard shows the text of
// such a failure as it stands; any other failure (a library's exception, the bare text of a
// run-time error) says nothing to an engineer, so the guard logs it and tells the user in plain
// words that the command could not be completed.
//
// ForTheUser marks the whole family: the program's own command messages below, the application
// and reference-data errors of enginedata/VbErrors.h, a printer or PDF file that cannot be
// written (platform/printview/PrintViewError.h). It is a base of its own, beside the standard
// exception each of them is, so an error can be both a numbered run-time error and a message
// for the user without deriving twice from std::exception.

#include <stdexcept>
#include <string>

namespace vx {

class ForTheUser {
public:
    virtual ~ForTheUser() = default;

protected:
    ForTheUser() = default;
    ForTheUser(const ForTheUser &) = default;
    ForTheUser &operator=(const ForTheUser &) = default;
};

// A command that cannot go on, in the words the user is to read.
class UserMessage : public std::runtime_error, public ForTheUser {
public:
    explicit UserMessage(const std::string &words) : std::runtime_error(words) {}
};

} // namespace vx
