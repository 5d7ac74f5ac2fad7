#pragma once
// A failure that ends a command inside an event handler, caught by the handler's guard: it goes
// to the program's log with its own text, and the user is told once. A button that does nothing
// leaves the user to guess whether anything was done.
//
// Every guard (the main window's and the print preview's commands, the document controller's
// New, Open and Save, the dialogs' buttons, the design forms' handlers) asks one classifier. A
// failure the program has put into words for the user (vx::ForTheUser: a command's own message,
// an application error, a damaged or missing reference data file, a printer or PDF file that
// cannot be written) is shown in those words. Anything else says nothing to an engineer: a
// library's exception ("vector::_M_range_check: ...", "std::bad_alloc"), the bare text of a
// run-time error ("Overflow"), an exception of unknown type; the user reads that the command
// could not be completed and where the log with the details is. A failure whose message the
// user has already seen (vxerr::AlreadyReported) is logged and shown nowhere again.

#include <exception>
#include <functional>
#include <string>

namespace shell {

// The first line of the words shown for a failure without words of its own for the user.
inline constexpr const char *kCommandNotCompleted = "The command could not be completed.";

enum class FailureKind {
    ForTheUser,      // shown in its own words
    Unforeseen,      // shown in the plain words of CommandFailureText
    AlreadyReported, // shown nowhere again
};

// nullptr stands for an exception of unknown type.
FailureKind ClassifyFailure(const std::exception *failure);

// The words the user is shown for a failure that is not already reported.
std::string CommandFailureText(const std::exception *failure);

// Logs "<what> failed: <the failure's own text>" and, unless the failure is already reported,
// shows its words in an OK box with the critical icon titled "Cannot Proceed". A failure met
// while such a box is open (in an event the box's own loop runs) is only logged, so one fault
// never stacks message upon message.
void ReportCommandFailure(const std::string &what, const std::exception *failure);

// Runs a command of a window's menus, buttons or keys; whatever it throws is reported by
// ReportCommandFailure. True when the command ran to its end.
bool RunWindowCommand(const std::string &what, const std::function<void()> &command);

} // namespace shell
