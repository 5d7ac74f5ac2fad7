#pragma once
// The program's loaded forms as the common library's form members see them: every window of
// the program (menus and tooltips aside) and every form shown in the main window's document
// area, named by its object name.

#include <vector>

class QWidget;

namespace common_ui {

std::vector<QWidget *> LoadedForms();

} // namespace common_ui
