#pragma once
// The firm's fixed texts: the three companies of the group selected by the one-letter firm
// code, the disclaimer paragraphs and the About box's legal notice.
//
// PLACEHOLDERS: the firm has not supplied its long company names, addresses, disclaimer
// wording, legal notice or title picture (Logo.BMP). Every such text lives in FirmTexts.cpp and
// is a neutral placeholder of the right shape; replace them there with the approved wording.

#include <array>
#include <string>

namespace firm_texts {

struct Firm {
    const char *code;
    const char *nameShort;
    const char *nameLong;
    const char *addressShort; // one line
};

// The firm of a code, compared exactly (case and all); nullptr for any other code.
const Firm *FirmOf(const std::string &code);

// The five disclaimer paragraphs for a firm's long name. Paragraphs 1 and 2 begin with the
// long name followed by " Ltd", so an unknown firm gives paragraphs that begin " Ltd".
std::array<std::string, 5> DisclaimerParagraphs(const std::string &longName);

// The second text of the About box.
std::string LegalNotice();

} // namespace firm_texts
