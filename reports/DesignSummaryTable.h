#pragma once
// The design summary of a composite slab report: every check's critical value against its
// capacity, with their ratio and a "*" against the governing check. The rows are worked out
// once here, so every report that shows the summary shows the same items.

#include <string>
#include <vector>

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// Design check numbers, as the verdict names the governing check.
enum DesignCheck : int {
    kNoCheck = 0,
    kConstructionCheck = 1,
    kMomentCheck = 2,
    kShearBondCheck = 3,
    kVerticalShearCheck = 4,
    kPunchingCheck = 5,
    kSuperLoadDeflectionCheck = 6,
    kTotalLoadDeflectionCheck = 7,
    kFireCheck = 8,
};

struct DesignSummaryRow {
    int check = kNoCheck; // kNoCheck for the fire insulation row, which has no ratio
    std::string caption;
    std::string unit;
    float criticalValue = 0;
    float capacity = 0;
    float ratio = 0;        // the verdict's ratio of this check; 0 where there is none
    bool governing = false; // the verdict's governing check
};

// "VX60 x 0.90 mm for 150 mm slab": the profile, the selected gauge and the slab depth.
std::string DesignSummaryText();
// The verdict of a failed design as the results window shows it ("Failed Construction Stage",
// "Failed Design"); empty for a design that passed, or before any verdict.
std::string FailedDesignVerdict();
// The design summary text, followed for a failed design by " - " and its verdict, so that no
// report presents a failure as a success.
std::string DesignSummaryHeading();
// "Design Summary: " and the design summary heading.
std::string DesignSummaryTitle();

// The construction stage's row: judged on span for ratio mode "N", else on deflection.
DesignSummaryRow ConstructionCheckRow();

// The check rows of the last design, in their printed order (4 to 9 rows).
std::vector<DesignSummaryRow> DesignSummaryRows();

// The design summary table (6 columns, title and heading rows, then the check rows).
void PrintDesignSummaryTable(vx::printview::PrintCanvas &canvas);

} // namespace reports
