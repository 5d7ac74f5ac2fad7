#pragma once
// Rows that the composite slab summary and the permanent shuttering summary print alike, each
// in a table of seven columns whose widths the page chooses: the product and analysis row,
// the span and width rows, the profile table's thirteen rows, the concrete type, the
// construction-stage deflection limits and the wet slab's self weight; and the slab depth note
// that ends both input pages.

#include <string>
#include <vector>

#include "engine/DesignResults.h"
#include "reports/print/ReportTableRow.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

class ReportTable;

// "Use of Product", the product, "Analysis Type" and the analysis text.
std::vector<RowCell> ProductRow(const std::string &product);
// "Span:" with the input span, "Type:" with the span type and its props.
std::vector<RowCell> SpanRow(const results::DesignResults &results);
// "Width:" with the slab width, and the span equality under the span type.
std::vector<RowCell> WidthRow(const results::DesignResults &results);
// "Profile Details" and "Profile Data": rows 1 to 13 of the profile table.
void WriteProfileRows(ReportTable &table, const results::DesignResults &results);
// "Concrete Details" and the concrete type with the wet density: rows 1 and 2.
void WriteConcreteTypeRows(ReportTable &table, const results::DesignResults &results);
// "Construction Stage Limits:", the span/n ratio and the absolute limit.
std::vector<RowCell> ConstructionStageLimitsRow(const results::DesignResults &results);
// "Construction Stage Slab Self Weight:" in kN/m².
std::vector<RowCell> ConstructionSelfWeightRow(const results::DesignResults &results);

// A line end, the bold heading "Slab Depth" and the note below it that the wet concrete must
// be placed to the depth designed for.
void PrintSlabDepthNote(vx::printview::PrintCanvas &canvas);

} // namespace reports
