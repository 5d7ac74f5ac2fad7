#pragma once
// The expert input form in the running program.

class QWidget;

namespace forms {

// The main window's factory of the expert input form, with its Select command wired.
QWidget *CreateExpertForm();

} // namespace forms
