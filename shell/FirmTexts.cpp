/*
 * Builds the firm's display texts from its details: a one-line address for the group's codes, the
 * disclaimer paragraphs and the About text. Each text joins only the details that hold text.
 */
#include "shell/FirmTexts.h"

namespace firm_texts {

namespace {

// "text" followed by the caption and the value, when there is a value.
void Append(std::string &text, const std::string &separator, const std::string &caption,
            const std::string &value) {
    // A value that firm::HasText rejects adds neither its caption nor a separator.
    if (!firm::HasText(value))
        return;
    // The separator goes only between parts, so the first part present starts the text; with no
    // address lines, for example, the line begins with "Tel.: ".
    if (!text.empty())
        text += separator;
    text += caption + value;
}

} // namespace

bool IsFirmCode(const std::string &code) {
    return code == "T" || code == "Q" || code == "X";
}

std::string AddressLine(const std::string &code, const firm::FirmDetails &details) {
    // Any other code gets an empty line.
    if (!IsFirmCode(code))
        return {};
    std::string line;
    for (const std::string &address : details.addressLines)
        Append(line, ", ", "", address);
    // The firm itself writes "Tel.:"; the group's other companies "Tel:" and a fax number.
    Append(line, "  ", code == "T" ? "Tel.: " : "Tel: ", details.telephone);
    // Only "T" leaves out the fax.
    if (code != "T")
        Append(line, "  ", "Fax: ", details.fax);
    return line;
}

std::array<std::string, 5> DisclaimerParagraphs() {
    return {
        "Velantrix Design Software is a design aid for composite floor slabs and permanent "
        "shuttering on Velantrix profiled steel decking, to BS 5950: Part 4 and BS 8110.",
        "Its results are not a design in themselves: a qualified structural engineer must check "
        "every input and every result, and remains responsible for the design.",
        "The results hold only for the Velantrix deck profiles, and only as far as the reference "
        "data the program reads: the profile properties, minimum depths and fire tables.",
        "The reference data shipped with this version are illustrative. They were derived from "
        "drawn profile geometry and published ranges, not from the deck maker's certified test "
        "data, and must be replaced by the deck maker's certified data before any design is used "
        "for construction.",
        "",
    };
}

// Example: a name and a telephone number with nothing else give the name, a carriage return, then
// "Tel: " and the number.
std::string AboutText(const firm::FirmDetails &details) {
    std::string text;
    // Lines are separated by a carriage return alone, with none after the last line.
    Append(text, "\r", "", details.name);
    for (const std::string &address : details.addressLines)
        Append(text, "\r", "", address);
    Append(text, "\r", "Tel: ", details.telephone);
    Append(text, "\r", "Fax: ", details.fax);
    Append(text, "\r", "Email: ", details.email);
    Append(text, "\r", "Web: ", details.web);
    return text;
}

} // namespace firm_texts
