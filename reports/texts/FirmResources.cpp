/*
 * Checks the program's logo before handing it out, and builds the firm block lines from the
 * caller's firm name plus the address, telephone and fax read from firm::ProgramFirmDetails on
 * each call.
 */
#include "reports/texts/FirmResources.h"

#include "reports/texts/ReportErrors.h"

#include "model/FirmDetails.h"
#include "pictures/ProgramPictures.h"

namespace reports {

const QImage &BasicLogo() {
    const QImage &logo = pictures::BasicLogo();
    if (logo.isNull())
        throw ReportResourceError("The report logo BasicLogo cannot be read");
    return logo;
}

std::vector<FirmBlockLine> FirmBlockLines(const std::string &firmName,
                                          const std::string &captionSeparator) {
    const firm::FirmDetails details = firm::ProgramFirmDetails();
    std::vector<FirmBlockLine> lines;
    const auto add = [&lines](std::string name, const std::string &caption,
                              const std::string &value) {
        // A caption such as "Tel:" is never written alone when the number is empty.
        if (firm::HasText(value))
            lines.push_back({std::move(name), caption + value});
    };
    add("FirmName", "", firmName);
    for (std::size_t n = 0; n < details.addressLines.size(); ++n)
        add("FirmAdd" + std::to_string(n + 1), "", details.addressLines[n]);
    add("FirmTel", "Tel:" + captionSeparator, details.telephone);
    add("FirmFax", "Fax:" + captionSeparator, details.fax);
    return lines;
}

} // namespace reports
