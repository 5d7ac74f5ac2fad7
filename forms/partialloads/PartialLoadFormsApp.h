#pragma once
// The partial-load entry form in the running program.

class QWidget;

namespace shell {
struct MainWindowServices;
}

namespace forms {

// The main window's factory of the partial-load entry form: a new form over the loaded expert
// form, or nullptr when no expert form is loaded.
QWidget *CreatePartialLoadForm();

// Puts the partial-load module into the program: the entry form as the main window's factory,
// and its checks of the stored loads into the design gate every design run passes.
void InstallPartialLoadForms(shell::MainWindowServices &services);

} // namespace forms
