#pragma once
// The word reports' design summary: each check row has a line of bookmarks in the composite
// templates' loads page, named after the row ("ShearBond_CriticalValue", ...).

#include <string>

#include "reports/texts/DesignSummaryTexts.h"

namespace reports {

// The stem of the bookmarks of the row's line. A row the templates have no line for is a
// mistake in the program, never a line to borrow: std::logic_error.
std::string DesignSummaryBookmarkStem(const DesignSummaryRow &row);

// Whether the template's line holds the row's caption and unit as text, so only its numbers are
// filled.
bool CaptionInTemplate(const DesignSummaryRow &row);

} // namespace reports
