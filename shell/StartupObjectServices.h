#pragma once
// The main window's view of the objects start-up makes after the window exists: the print
// dialog and help are served by the print-dialog object, looked up when a command runs. A
// command whose object was not created says that the feature is not available.

#include <memory>

#include "shell/MainWindowServices.h"

class WordOutput;

namespace shell {

// The word output object made at start-up; null when it could not be created.
extern std::unique_ptr<::WordOutput> g_objWordOutput;

std::unique_ptr<PrintDialogService> StartupPrintDialog();
std::unique_ptr<HelpService> StartupHelp();

} // namespace shell
