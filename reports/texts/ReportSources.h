#pragma once
// What a report takes from the program around it: the job and client details, the firm's long
// name and the settings file (the application object answers them), and the open design's file
// name and last design results (the document controller and the design document answer them). The
// shell adapts its objects to these interfaces; tests fill them directly. The clock is the
// platform's (vx::Clock).

#include <string>

#include "engine/DesignResults.h"

namespace reports {

// The user's own company as it heads the first page of a report.
struct ClientDetails {
    std::string name;
    std::string add1;
    std::string add2;
    std::string add3;
    std::string add4;
    std::string tel;
    std::string fax;
    std::string email;
};

class ReportApplication {
public:
    virtual ~ReportApplication() = default;
    virtual std::string JobNumber() const = 0;
    virtual std::string JobDescription() const = 0;
    // The long firm name of the configured company ("" for an unknown code).
    virtual std::string CompanyNameLong() const = 0;
    virtual ClientDetails Client() const = 0;
    // The application settings file, where the chosen report is remembered.
    virtual std::string PathToApplicationINI() const = 0;
};

class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    // The full path of the design file; "" for a design that was never saved.
    virtual std::string FileName() const = 0;
    // The results of the last design run of the open design, which its reports show. Raises
    // reports::NoDesignResults while the design has not been run.
    virtual const results::DesignResults &Results() const = 0;
};

} // namespace reports
