#pragma once
// The design summary of the reports: its heading, the verdict of a failed design, and every
// check's critical value against its capacity, with their ratio and a "*" against the governing
// check. Worked out once here, so every report that shows the summary shows the same items.

#include <string>
#include <vector>

#include "engine/DesignResultRows.h"

namespace reports {

// Design check numbers, as the verdict names the governing check.
using results::DesignCheck;
using results::kConstructionCheck;
using results::kFireCheck;
using results::kMomentCheck;
using results::kNoCheck;
using results::kPunchingCheck;
using results::kShearBondCheck;
using results::kSuperLoadDeflectionCheck;
using results::kTotalLoadDeflectionCheck;
using results::kVerticalShearCheck;

using DesignSummaryRow = results::CheckRow;

// "VX60 x 0.90 mm for 150 mm slab": the profile, the selected gauge and the slab depth.
std::string DesignSummaryText(const results::DesignResults &results);
// The verdict of a failed design as the results window shows it ("Failed Construction Stage",
// "Failed Design"); empty for a design that passed.
std::string FailedDesignVerdict(const results::DesignResults &results);
// The design summary text, followed for a failed design by " - " and its verdict, so that no
// report presents a failure as a success.
std::string DesignSummaryHeading(const results::DesignResults &results);
// "Design Summary: " and the design summary heading.
std::string DesignSummaryTitle(const results::DesignResults &results);

// The construction stage's row: judged on span for ratio mode "N", else on deflection.
DesignSummaryRow ConstructionCheckRow(const results::DesignResults &results);

// The check rows of the design that a report shows, in their printed order (4 to 9 rows).
std::vector<DesignSummaryRow> DesignSummaryRows(const results::DesignResults &results);

} // namespace reports
