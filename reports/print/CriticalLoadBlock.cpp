/*
 * Prints the critical-load block of each check from a fixed table of layouts.
 * PrintCriticalLoadBlock looks up the check's layout and writes the governing load and its
 * slab-width range into three rows of the caller's heading table. It then trims and ends that
 * table, and for a non-uniform critical load prints a second table with each contributing load's
 * unfactored contributions. CriticalLoadFirstRow exposes the start row so that sections can place
 * their own rows above the block.
 */
#include "reports/print/CriticalLoadBlock.h"

#include "platform/VbText.h"
#include "reports/print/ReportTable.h"

#include <array>
#include <stdexcept>

namespace reports {

namespace {

// The printed form of each check's block. The value columns pair in order with the check's
// contribution columns.
struct BlockLayout {
    CriticalLoadCheck check;
    int firstRow; // in the section's heading table
    std::vector<std::string> widths;
    int headingSpan; // of "Unfactored load contributions"
    // These are 1-based table columns; the i-th is paired with the i-th column that
    // ContributionColumnsOf returns. Any other column from 4 on prints empty.
    std::vector<int> valueColumns;
    int valueHeadingAlign;
    const char *valuePattern;
    int firstLoadRow; // rows between the headings and it are printed empty
};

// Eight blanks after the number keep the values clear of the right edge of their column.
constexpr const char *kValuePattern = "#0.000        ";
// Used by the four-column deflection layout, whose single value column is 5cm wide.
constexpr const char *kWideValuePattern = "#0.000                     ";

// Built once on first call. The fire-moment layout has eight columns with a zero-width third
// column; its heading spans columns 4 to 8 and values fill columns 4, 6 and 8.
const std::array<BlockLayout, 6> &Layouts() {
    static const std::vector<std::string> sixColumns = {"5.2cm", "2cm",  "2cm",
                                                        "2.8cm", ".5cm", "2.8cm"};
    static const std::array<BlockLayout, 6> layouts = {{
        {CriticalLoadCheck::UltimateMoment,
         5,
         sixColumns,
         3,
         {4, 6},
         kAlignRight,
         kValuePattern,
         4},
        {CriticalLoadCheck::ShearBond, 2, sixColumns, 3, {4, 6}, kAlignRight, kValuePattern, 3},
        {CriticalLoadCheck::VerticalShear, 2, sixColumns, 3, {4, 6}, kAlignRight, kValuePattern, 3},
        {CriticalLoadCheck::SuperLoadDeflection,
         3,
         {"5.2cm", "2cm", "2cm", "5cm"},
         3,
         {4},
         kAlignCentre,
         kWideValuePattern,
         3},
        {CriticalLoadCheck::TotalLoadDeflection,
         2,
         sixColumns,
         3,
         {4, 6},
         kAlignRight,
         kValuePattern,
         3},
        {CriticalLoadCheck::FireMoment,
         2,
         {"5.2cm", "2cm", "0cm", "3cm", ".1cm", "3cm", ".1cm", "3cm"},
         5,
         {4, 6, 8},
         kAlignRight,
         kValuePattern,
         3},
    }};
    return layouts;
}

// A linear search over the six layouts; a check without a layout throws logic_error.
const BlockLayout &LayoutOf(CriticalLoadCheck check) {
    for (const BlockLayout &layout : Layouts())
        if (layout.check == check)
            return layout;
    throw std::logic_error("a critical-load check without its block layout");
}

void PrintContributionTable(vx::printview::PrintCanvas &canvas, const BlockLayout &layout,
                            const results::DesignResults &results, const CriticalLoad &critical) {
    const std::vector<ContributionColumn> columns = ContributionColumnsOf(results, layout.check);
    ReportTable table(canvas, 20, layout.widths);

    // Which contribution, if any, a column shows.
    auto valueIndex = [&](int column) -> int {
        for (std::size_t i = 0; i < layout.valueColumns.size(); ++i)
            if (layout.valueColumns[i] == column)
                return static_cast<int>(i);
        return -1;
    };

    // Row 1 takes headings 0, 2 and 4, and row 2 takes 1 and 3. Heading 4 spans headingSpan
    // columns from column 4, and the rest of row 1 from column 5 is filled empty.
    table.Text(1, 1, kContributionHeadings[0]);
    table.Text(1, 2, kContributionHeadings[2]).Align(kAlignCentre);
    table.Text(1, 3, "");
    table.Text(1, 4, kContributionHeadings[4]).Span(layout.headingSpan).Align(kAlignCentre);
    table.EmptyCells(1, 5);

    table.Text(2, 1, kContributionHeadings[1]);
    table.Text(2, 2, kContributionHeadings[3]).Align(kAlignCentre);
    table.Text(2, 3, "");
    for (int column = 4; column <= table.Columns(); ++column) {
        const int value = valueIndex(column);
        if (value < 0)
            table.Text(2, column, "");
        else
            table.Text(2, column, columns[static_cast<std::size_t>(value)].heading)
                .Align(layout.valueHeadingAlign);
    }

    // Only the ultimate-moment layout starts its loads at row 4, so only it prints an empty row 3.
    for (int row = 3; row < layout.firstLoadRow; ++row)
        table.EmptyCells(row);

    int row = layout.firstLoadRow;
    for (const int n : ContributingLoads(results, layout.check, critical)) {
        table.Text(row, 1, "");
        table.Text(row, 2, LoadNumberText(n)).Align(kAlignCentre);
        table.Text(row, 3, "");
        for (int column = 4; column <= table.Columns(); ++column) {
            const int value = valueIndex(column);
            if (value < 0) {
                table.Text(row, column, "");
                continue;
            }
            // The value is read from the table that the paired contribution column points to, for
            // load n of the critical load.
            const float kN =
                Contribution(*columns[static_cast<std::size_t>(value)].table, critical, n);
            table.Text(row, column, vx::Format(kN, layout.valuePattern)).Align(kAlignRight);
        }
        ++row;
    }
    table.TrimToRowsWritten();
    table.End();
}

} // namespace

int CriticalLoadFirstRow(CriticalLoadCheck check) {
    return LayoutOf(check).firstRow;
}

void PrintCriticalLoadBlock(vx::printview::PrintCanvas &canvas, ReportTable &sectionTable,
                            const results::DesignResults &results, CriticalLoadCheck check) {
    const BlockLayout &layout = LayoutOf(check);
    const CriticalLoad critical = CriticalLoadOf(results, check);
    // The block takes rows r, r + 1 and r + 2: the "from" width, the "to" width and a blank row.
    // For shear bond, r is 2, so the heading table is trimmed to rows 1 to 4.
    const int r = layout.firstRow;

    sectionTable.Text(r, 1, CriticalLoadCaption(critical));
    sectionTable.Text(r, 2, kEffectiveSlabWidthFromCaption).Span(3).Align(kAlignRight);
    sectionTable.Text(r, 3, "");
    sectionTable.Text(r, 4, "");
    sectionTable.Text(r, 5, CriticalLoadWidthText(critical.from_m)).Align(kAlignRight);
    sectionTable.Text(r, 6, "m");

    sectionTable.Text(r + 1, 1, "");
    sectionTable.Text(r + 1, 2, kEffectiveSlabWidthToCaption).Span(3).Align(kAlignRight);
    sectionTable.Text(r + 1, 3, "");
    sectionTable.Text(r + 1, 4, "");
    sectionTable.Text(r + 1, 5, CriticalLoadWidthText(critical.to_m)).Align(kAlignRight);
    sectionTable.Text(r + 1, 6, "m");

    sectionTable.EmptyCells(r + 2);
    sectionTable.TrimToRowsWritten();
    // The caller's table is ended here, so the caller must not write to it after this call.
    sectionTable.End();

    // A uniform critical load has no per-load breakdown, so nothing more is printed.
    if (!critical.uniform)
        PrintContributionTable(canvas, layout, results, critical);
}

} // namespace reports
