#pragma once
// Word-processor output as start-up makes it: the report provider (g_objWordReports) made
// before the word output object and handed to it, and the main window's word-processor
// commands served by the word output object.

#include "shell/basMain.h"

namespace reports_ui {

// Adds the provider's start-up step, gives it to the word output object that start-up makes,
// and serves the main window's word output from that object, looked up when a command runs.
// The provider reads the job and client details from the application object, the design's file
// name from the main window's document controller and the last design results from the design
// document, as they stand when a report runs. A run that makes no document although nobody
// cancelled it tells the user why.
void InstallWordReportServices(basMain::StartupServices &services);

} // namespace reports_ui
