/*
 * Maps a design summary row to the stem that its word-template line's bookmarks start with, and
 * tells which rows' lines already carry caption and unit text. The insulation row is recognised by
 * having no check and the insulation row number. Every other row is named by its check, and a row
 * with no check elsewhere throws.
 */
#include "reports/word/DesignSummaryBookmarks.h"

#include <stdexcept>

namespace reports {

std::string DesignSummaryBookmarkStem(const DesignSummaryRow &row) {
    // The insulation row, the only row without a check, closes the table.
    if (row.check == results::kNoCheck && row.row == results::kInsulationRow)
        return "FireInsulation";
    // Each check has exactly one stem. kNoCheck on any row other than the insulation row falls
    // through to the throw below.
    switch (static_cast<results::DesignCheck>(row.check)) {
    case results::kConstructionCheck:
        return "ConstructionEffective";
    case results::kMomentCheck:
        return "UltimateMoment";
    case results::kShearBondCheck:
        return "ShearBond";
    case results::kVerticalShearCheck:
        return "VerticalShear";
    case results::kPunchingCheck:
        return "PunchingShear";
    case results::kSuperLoadDeflectionCheck:
        return "SuperLoadDeflection";
    case results::kTotalLoadDeflectionCheck:
        return "TotalLoadDeflection";
    case results::kFireCheck:
        return "FireLoadDeflection";
    case results::kNoCheck:
        break;
    }
    throw std::logic_error("The design summary has no line for check row " +
                           std::to_string(row.row) + " (check " + std::to_string(row.check) + ")");
}

bool CaptionInTemplate(const DesignSummaryRow &row) {
    return row.check == results::kMomentCheck || row.check == results::kShearBondCheck ||
           row.check == results::kVerticalShearCheck;
}

} // namespace reports
