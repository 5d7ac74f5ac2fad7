#pragma once
#include <stdexcept>
#include <string>

#include "platform/UserMessage.h"

namespace reports {

// A report procedure was asked for by a name the report object does not have. The command that
// started the report reports it; nothing was drawn.
class UnknownReportProcedure : public std::runtime_error {
public:
    explicit UnknownReportProcedure(const std::string &name)
        : std::runtime_error("There is no report procedure named \"" + name + "\""), name_(name) {}
    const std::string &Name() const { return name_; }

private:
    std::string name_;
};

// A report was asked for on a design that has not been run: there are no results to show.
class NoDesignResults : public vx::UserMessage {
public:
    NoDesignResults()
        : vx::UserMessage("The design has not been run: there are no results to report.") {}
};

// An embedded resource of the reports (the logo or the firm's texts) cannot be read.
class ReportResourceError : public std::runtime_error {
public:
    explicit ReportResourceError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace reports
