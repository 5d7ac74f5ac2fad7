#pragma once
// The Select command of the expert input form: under the hourglass it closes the last results,
// stores every field into the data model, loads the chosen profile and gauge, runs the checks
// (showing their messages and questions, ticking the design-defaults box and moving the focus)
// and, when they all pass, runs the design and shows the results window.
//
// Nothing the lookup, the engine or the results window raise leaves the command: it is logged
// and shown as "Cannot Proceed" (shell::ReportCommandFailure), and no results window is left
// open.

#include "forms/expert/SelectEntries.h"

class frmDeckMain;

namespace forms {
class DesignFormHost;
}

namespace expert_select {

// Runs Select on the form. host: the program around the form, for the results window.
void Select(frmDeckMain &form, forms::DesignFormHost &host);

// What Select reads of the form.
ExpertEntries ReadEntries(const frmDeckMain &form);

// Wires the form's Select button to the command.
void ConnectSelect(frmDeckMain &form, forms::DesignFormHost &host);

} // namespace expert_select
