#pragma once
// A failure that ends a command inside an event handler, caught by the handler's guard: it goes
// to the program's log, and the user is told in plain words that the command could not be
// completed and where the details are. A button that does nothing leaves the user to guess
// whether anything was done.
//
// A failure the program describes for the user (an application error, a damaged or missing
// reference data file) is shown with its own description. The bare text of a run-time error
// ("Overflow", "Subscript out of range") or of a library's exception says nothing to an engineer
// and goes to the log only. A failure whose message the user has already seen
// (vxerr::AlreadyReported) is logged and not shown again.

#include <exception>
#include <functional>
#include <string>

namespace shell {

// The first line of the words shown for a failure without a description for the user.
inline constexpr const char *kCommandNotCompleted = "The command could not be completed.";

// Whether a failure's own text means something to the user: false for the bare text of a
// run-time error, which only CommandFailureText puts into words.
bool HasWordsForTheUser(const std::exception &failure);

// The words the user is shown for a failure (nullptr: a failure of unknown kind).
std::string CommandFailureText(const std::exception *failure);

// Logs "<what> failed: <reason>" and shows the failure's words in an OK box with the critical
// icon titled "Cannot Proceed". A failure met while such a box is open (in an event the box's
// own loop runs) is only logged, so one fault never stacks message upon message.
void ReportCommandFailure(const std::string &what, const std::exception *failure);

// Runs a command of the main window's or the print preview's menus and buttons. A failure whose
// own text means something to the user (HasWordsForTheUser) is logged as "<what>: <text>" and
// shown as it stands under "Cannot Proceed"; any other is reported by ReportCommandFailure.
void RunWindowCommand(const char *what, const std::function<void()> &command);

} // namespace shell
