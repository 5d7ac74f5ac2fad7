#pragma once
// The application object, the main window's document controller and the design document as the
// reports see them: the job, client and firm details and the settings file, and the design's
// file name and last design results. Each answer is read when a report asks for it.

#include "reports/texts/ReportSources.h"

namespace reports_ui {

// Answers from g_objTovrin; empty texts while there is none.
class TovrinReportApplication : public reports::ReportApplication {
public:
    std::string JobNumber() const override;
    std::string JobDescription() const override;
    std::string CompanyNameLong() const override;
    reports::ClientDetails Client() const override;
    std::string PathToApplicationINI() const override;
};

// The main window's open design: its file name ("" while there is no main window) and the
// design document's last results.
class MainWindowReportDocument : public reports::ReportDocument {
public:
    std::string FileName() const override;
    const results::DesignResults &Results() const override;
};

} // namespace reports_ui
