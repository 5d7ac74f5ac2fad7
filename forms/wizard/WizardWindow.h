#pragma once
// The main window's factory of the design wizard: its first page over the running program.

class QWidget;

namespace wizard {

QWidget *CreateWizard();

} // namespace wizard
