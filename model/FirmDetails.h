#pragma once
// The details of the firm whose program this is, as the help line, the About box and the page
// header of every printed and word report show them. They are read from FirmDetails.txt beside
// the reference data, which an installer replaces with the firm's own; a detail the file leaves
// empty is left out wherever the details are shown.
//
// The file is text, one "Key=value" a line (keys without regard to case; blanks around the
// value are dropped; lines beginning with "#" are comments): Name, AddressLine1 to
// AddressLine4, Telephone, Fax, Email and Web. UTF-8, or Windows-1252 when it is not valid
// UTF-8.

#include <array>
#include <string>
#include <string_view>

namespace firm {

inline constexpr const char *kFirmDetailsFile = "FirmDetails.txt";

struct FirmDetails {
    std::string name;
    std::array<std::string, 4> addressLines;
    std::string telephone;
    std::string fax;
    std::string email;
    std::string web;
};

// The details a file's text gives; unknown keys are ignored, a key given twice keeps its first
// value.
FirmDetails ParseFirmDetails(std::string_view text);

// The details of FirmDetails.txt in the reference data folder, read once (the program folder
// does not change under a running program); all empty when the file is missing or cannot be
// read.
FirmDetails ProgramFirmDetails();
// Forgets the details read, so that the next call reads them again (the reference data folder
// has changed).
void ForgetFirmDetailsRead();

// True when the text holds more than blanks: an empty detail is left out.
bool HasText(const std::string &text);

} // namespace firm
