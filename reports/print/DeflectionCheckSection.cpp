/*
 * Prints the super-load or total-load deflection section. SectionOf gathers the heading, check and
 * output values for the chosen load, and the heading table then takes the critical-load block. A
 * limits table follows, either from the caller's deflectionRows or, when the design used
 * span/depth ratios, from three rows written here.
 */
#include "reports/print/DeflectionCheckSection.h"

#include <vector>

#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CriticalLoadBlock.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/texts/CalculationTexts.h"

namespace reports {

namespace {

struct Section {
    const char *heading = "";
    CriticalLoadCheck check = CriticalLoadCheck::SuperLoadDeflection;
    bool follows = false; // a blank line first, and a blank row under the heading
    std::vector<std::string> limitColumns;
    const char *maximumCaption = "";
    float deflection_mm = 0;
    bool byRatio = false;
    float spanDepth = 0;
    float allowedRatio = 0;
};

Section SectionOf(const results::DesignResults &results, DeflectionLoad load) {
    const basVxDsn::DeckOut &out = results.out;
    const bool super = load == DeflectionLoad::Super;
    Section s;
    s.heading = super ? "Super Load Deflection" : "Total Load Deflection";
    s.check =
        super ? CriticalLoadCheck::SuperLoadDeflection : CriticalLoadCheck::TotalLoadDeflection;
    // This matches the block layouts: after the blank row 2, the super-load block starts at row 3,
    // while the total-load block starts at row 2.
    s.follows = super;
    // The last column is wider than the values need: the limit texts end in their unit, and a
    // span of five digits with a ratio of four still keeps "mm" on the line of its value.
    s.limitColumns = {super ? "5.5cm" : "5.7cm", "1.5cm", "1cm", "4.5cm"};
    s.maximumCaption =
        super ? kMaximumSuperLoadDeflectionCaption : kMaximumTotalLoadDeflectionCaption;
    s.deflection_mm = super ? out.sl_defl : out.tl_defl;
    // Any nonzero flag selects the ratio rows in place of the caller's limit rows.
    s.byRatio = (super ? out.sl_use_ratio : out.tl_use_ratio) != 0;
    s.spanDepth = super ? out.sl_span_depth : out.tl_span_depth;
    s.allowedRatio = super ? out.sl_allow : out.tl_allow;
    return s;
}

} // namespace

void PrintDeflectionCheckSection(vx::printview::PrintCanvas &canvas,
                                 const results::DesignResults &results, DeflectionLoad load,
                                 const DeflectionLimitRows &deflectionRows) {
    const Section section = SectionOf(results, load);
    if (section.follows)
        canvas.PrintParagraph("\r\n");

    ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    WriteRow(heading, 1, {RowCell(section.heading).Bold()});
    if (section.follows)
        WriteRow(heading, 2, {});
    PrintCriticalLoadBlock(canvas, heading, results, section.check);
    canvas.PrintParagraph("\r\n");

    ReportTable limits(canvas, 20, section.limitColumns);
    const auto value = [](std::string text) { return RowCell(std::move(text)).Align(kAlignRight); };
    // Three decimals, for example 12.3456 prints as "12.346"; the same text goes to either kind of
    // limit rows.
    const std::string maximum = vx::Format(section.deflection_mm, "#0.000");
    if (!section.byRatio) {
        // The callback writes its own rows into the open limits table, using the formatted maximum
        // deflection.
        deflectionRows(limits, maximum);
    } else {
        WriteRow(limits, 1, {section.maximumCaption, value(maximum), "mm"});
        WriteRow(limits, 2,
                 {kActualSpanDepthRatioCaption, value(vx::Format(section.spanDepth, "##0.00"))});
        WriteRow(
            limits, 3,
            {kAllowableSpanDepthRatioCaption, value(vx::Format(section.allowedRatio, "##0.00"))});
    }
    limits.TrimToRowsWritten();
    // The super-load limits table is left open. It is the last section of page 3, and the page
    // loop in PrintCompositeDetail ends the open table before the new page.
    if (load == DeflectionLoad::Total)
        limits.End();
}

} // namespace reports
