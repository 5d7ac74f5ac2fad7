#pragma once
// The firm's logo for the report header (the program's own picture, pictures/ProgramPictures.h),
// and the lines of the firm's block beside it, from the firm's details file.

#include <QImage>
#include <string>
#include <vector>

namespace reports {

// The logo "BasicLogo" (800 x 400 pixels), the process's one decoded copy. Raises
// ReportResourceError when the embedded picture cannot be read: a report never goes out without
// its logo.
const QImage &BasicLogo();

// One line of the firm's block in a report header, named as the word templates name its place:
// "FirmName", "FirmAdd1" to "FirmAdd4", "FirmTel" and "FirmFax".
struct FirmBlockLine {
    std::string name;
    std::string text;
};

// The firm's block: the firm's name, its address lines, then "Tel:" and "Fax:" with the caption
// separator between caption and number. A detail the firm's details file leaves empty gives no
// line.
std::vector<FirmBlockLine> FirmBlockLines(const std::string &firmName,
                                          const std::string &captionSeparator);

} // namespace reports
