#pragma once
// The job, client and design file that the report benchmarks' reports name, and the results of
// the design they report on.

#include <string>

#include "engine/DesignResults.h"
#include "reports/texts/ReportSources.h"

namespace benchsupport {

// The results of the designed office floor (DesignOfficeFloor keeps them here).
inline results::DesignResults &ReportedResults() {
    static results::DesignResults kept;
    return kept;
}

class BenchApplication : public reports::ReportApplication {
public:
    std::string JobNumber() const override { return "J-1042"; }
    std::string JobDescription() const override { return "Office floor, level 2"; }
    std::string CompanyNameLong() const override { return "Quorvane Deck Systems"; }
    reports::ClientDetails Client() const override {
        return {"Hartfield Consulting Engineers",
                "1 High Street",
                "Town",
                "",
                "AB1 2CD",
                "01234 567890",
                "01234 567891",
                "design@hartfield.example"};
    }
    // A report run reads no setting.
    std::string PathToApplicationINI() const override { return {}; }
};

class BenchDocument : public reports::ReportDocument {
public:
    std::string FileName() const override { return "/home/eng/jobs/Level 2 slab.VXF"; }
    const results::DesignResults &Results() const override { return ReportedResults(); }
};

} // namespace benchsupport
