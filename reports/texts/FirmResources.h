#pragma once
// The firm's logo and fixed texts for the report header, embedded in the program. Both are
// PLACEHOLDERS until the firm supplies its own: resources/BasicLogo.png and
// resources/FirmTexts.txt are the one place to replace them.

#include <QImage>
#include <string>

namespace reports {

struct FirmTexts {
    std::string legalFormSuffix; // follows the long firm name, as it stands (" Ltd")
    std::string addressLines[4];
    std::string telephone;
    std::string fax;
};

// The logo "BasicLogo" (800 x 400 pixels), read afresh on each call. Raises ReportResourceError
// when the resource cannot be read.
QImage BasicLogo();

// The firm's texts. Raises ReportResourceError when the resource cannot be read or lacks a text.
FirmTexts ReportFirmTexts();

} // namespace reports
