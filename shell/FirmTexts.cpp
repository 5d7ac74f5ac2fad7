#include "shell/FirmTexts.h"

namespace firm_texts {

namespace {

// PLACEHOLDER names and addresses: each keeps the structure of its row (the group word and
// two words or a legal-form suffix; town, region or post-office box, telephone and fax) with
// neutral stand-in values.
constexpr Firm kFirms[] = {
    {"T", "Quorvane", "Quorvane Decking", "Town, Region.  Tel.: (00000) 000000"},
    {"Q", "Quorvane", "Quorvane Building Products",
     "Town, County.  Tel: 00000 000000  Fax: 00000 000000"},
    {"X", "Quorvane", "Quorvane Plc",
     "PO Box 0, AB0 0CD Town  Tel: 00000 000000  Fax: 00000 000000"},
};

} // namespace

const Firm *FirmOf(const std::string &code) {
    for (const Firm &firm : kFirms)
        if (code == firm.code)
            return &firm;
    return nullptr;
}

std::array<std::string, 5> DisclaimerParagraphs(const std::string &longName) {
    // PLACEHOLDER wording until the firm supplies its own; paragraph 5 says so on screen.
    return {
        longName + " Ltd supplies this program to help qualified engineers design composite "
                   "floor slabs on its profiled steel decking.",
        longName + " Ltd accepts no responsibility for the use of this program or of its "
                   "results; every design must be checked by a qualified engineer, who remains "
                   "responsible for it.",
        "The results are valid only for the deck profiles and the reference data supplied "
        "with this program.",
        "The reference data supplied with this build are illustrative and must be replaced by "
        "the deck manufacturer's certified data before any design is used for construction.",
        "(Placeholder text: the firm's approved disclaimer wording has not been supplied.)",
    };
}

std::string LegalNotice() {
    // PLACEHOLDER until the firm supplies its legal notice.
    return "(Placeholder: the firm's legal notice has not been supplied.)";
}

} // namespace firm_texts
