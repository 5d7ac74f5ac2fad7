#pragma once
// The design forms' host in the running program: the main window (its document controller,
// help line, menus and document area) and the open design document.

#include "forms/common/DesignFormHost.h"

namespace forms {

// The host every design form of the program shares; it asks the main window and the design
// document in place at the time of each call.
DesignFormHost &MainWindowDesignHost();

} // namespace forms
