// The firm's details with any content of FirmDetails.txt, which an installer replaces with the
// firm's own. Reading raises nothing; every detail it gives is UTF-8 text of at most 200
// characters, without control characters and without blanks at its ends, so it fits a line of
// the page header; and the details written back as a file of "Key=value" lines read as the same
// details.
// Input: the file's bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/FirmDetails.h"
#include "platform/BinaryRecord.h"
#include "platform/VbText.h"

namespace {

// A page header's line, as the reader keeps it.
constexpr std::size_t kMostDetailChars = 200;

[[noreturn]] void Fail(const char *what, const std::string &detail) {
    std::fprintf(stderr, "fuzz_firm_details: %s [%s]\n", what, detail.c_str());
    std::abort();
}

void CheckDetail(const std::string &detail) {
    if (!vx::IsValidUtf8(detail))
        Fail("a detail that is not UTF-8", detail);
    if (vx::Utf8Length(detail) > kMostDetailChars)
        Fail("a detail longer than a header line takes", detail);
    for (const char c : detail)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            Fail("a control character in a detail", detail);
    if (!detail.empty() && (detail.front() == ' ' || detail.back() == ' '))
        Fail("a detail with blanks at its ends", detail);
    if (firm::HasText(detail) != !detail.empty())
        Fail("a detail of blanks alone", detail);
}

std::string FileOf(const firm::FirmDetails &d) {
    std::string text = "Name=" + d.name + "\n";
    for (std::size_t n = 0; n < d.addressLines.size(); ++n)
        text += "AddressLine" + std::to_string(n + 1) + "=" + d.addressLines[n] + "\n";
    text += "Telephone=" + d.telephone + "\nFax=" + d.fax + "\nEmail=" + d.email +
            "\nWeb=" + d.web + "\n";
    return text;
}

bool Same(const firm::FirmDetails &a, const firm::FirmDetails &b) {
    return a.name == b.name && a.addressLines == b.addressLines && a.telephone == b.telephone &&
           a.fax == b.fax && a.email == b.email && a.web == b.web;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const firm::FirmDetails details = firm::ParseFirmDetails(text);
        for (const std::string *detail :
             {&details.name, &details.addressLines[0], &details.addressLines[1],
              &details.addressLines[2], &details.addressLines[3], &details.telephone, &details.fax,
              &details.email, &details.web})
            CheckDetail(*detail);
        if (!Same(firm::ParseFirmDetails(FileOf(details)), details))
            Fail("the details written back read differently", details.name);
    } catch (const std::exception &e) {
        Fail("an exception", e.what());
    } catch (...) {
        Fail("an exception of no known type", "");
    }
    return 0;
}
