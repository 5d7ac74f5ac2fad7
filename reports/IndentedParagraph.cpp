/*
 * Prints one line as its own paragraph, starting a fixed indent in from the left margin.
 */
#include "IndentedParagraph.h"

#include "PrintCanvas.h"

namespace reports {

void PrintIndentedParagraph(vx::printview::PrintCanvas &canvas, const std::string &line) {
    canvas.CurrentX(canvas.MarginLeft() + kParagraphIndent_twips);
    canvas.PrintParagraph(line + "\r\n");
}

} // namespace reports
