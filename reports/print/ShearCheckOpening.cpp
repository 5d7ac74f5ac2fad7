/*
 * Prints the opening the shear checks share: a heading table whose title row is written here and
 * whose other rows the critical-load block fills, then the indented maximum-shear sentence, each
 * followed by a blank line.
 */
#include "reports/print/ShearCheckOpening.h"

#include "platform/printview/PrintCanvas.h"
#include "reports/print/CriticalLoadBlock.h"
#include "reports/print/IndentedParagraph.h"
#include "reports/print/ReportTable.h"
#include "reports/texts/CalculationTexts.h"

namespace reports {

void PrintShearCheckOpening(vx::printview::PrintCanvas &canvas,
                            const results::DesignResults &results, const std::string &title,
                            CriticalLoadCheck check, const std::string &support) {
    ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    heading.Text(1, 1, title).Bold();
    // Columns 2 to 6 of row 1 get empty text beside the bold title.
    heading.EmptyCells(1, 2);
    PrintCriticalLoadBlock(canvas, heading, results, check);
    canvas.PrintParagraph("\r\n");

    PrintIndentedParagraph(canvas, MaximumShearSentence(support));
    canvas.PrintParagraph("\r\n");
}

} // namespace reports
