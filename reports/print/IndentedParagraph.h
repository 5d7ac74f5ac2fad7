#pragma once
// A line of the calculation pages set in a little from the left margin, so that it reads as
// belonging to the table above it rather than as a heading.

#include <string>

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// How far the line stands in from the left margin, twips.
inline constexpr double kParagraphIndent_twips = 80.0;

// Prints the line, ended by "\r\n", as one paragraph starting kParagraphIndent_twips in from the
// left margin.
void PrintIndentedParagraph(vx::printview::PrintCanvas &canvas, const std::string &line);

} // namespace reports
