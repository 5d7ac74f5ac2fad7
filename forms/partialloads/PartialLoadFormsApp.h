#pragma once
// The partial-load entry form in the running program.

class QWidget;

namespace forms {

// The main window's factory of the partial-load entry form: a new form over the loaded expert
// form, or nullptr when no expert form is loaded.
QWidget *CreatePartialLoadForm();

} // namespace forms
