#pragma once
// The firm's texts the application object shows: which firm codes name a company of the group,
// the one-line address of the help line, the disclaimer and the About box. The firm's own
// details come from its details file (model/FirmDetails.h); a detail it leaves empty is left
// out here too.

#include <array>
#include <string>

#include "model/FirmDetails.h"

namespace firm_texts {

// The group's name, the short name of each of its three companies.
inline constexpr const char *kGroupName = "Quorvane";

// True for the codes of the group's companies ("T", "Q" and "X"), compared exactly.
bool IsFirmCode(const std::string &code);

// The firm's address on one line: the address lines, then its telephone and, for the codes
// "Q" and "X", its fax number, each left out when empty.
std::string AddressLine(const std::string &code, const firm::FirmDetails &details);

// The five disclaimer paragraphs.
std::array<std::string, 5> DisclaimerParagraphs();

// The About box's text below the program's name and version: the firm's name and the details
// of it that the file gives, one a line.
std::string AboutText(const firm::FirmDetails &details);

} // namespace firm_texts
