#pragma once
// The printed reports as the main window's services: the application's report catalogue with
// the report chooser and the report runs, and a new print preview window for each preview.

#include "shell/MainWindowServices.h"

namespace reports_ui {

// Fills the reports and preview factories and the main window's printer. The report objects
// read the job and client details from the application object, the design's file name from the
// main window's document controller and the last design results from the design document, as
// they stand when a report runs. Printed into a PDF file (no printer installed), a report is
// proposed under the design's and the report's name in the folder used last for a PDF.
void InstallReportServices(shell::MainWindowServices &services);

} // namespace reports_ui
