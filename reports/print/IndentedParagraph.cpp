/*
 * Moves the pen in from the left margin before printing, so the paragraph starts indented.
 */
#include "reports/print/IndentedParagraph.h"

#include "platform/printview/PrintCanvas.h"

namespace reports {

void PrintIndentedParagraph(vx::printview::PrintCanvas &canvas, const std::string &line) {
    canvas.CurrentX(canvas.MarginLeft() + kParagraphIndent_twips);
    canvas.PrintParagraph(line + "\r\n");
}

} // namespace reports
