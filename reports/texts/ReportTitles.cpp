/*
 * Builds the report titles from two flags, and names a report's own document from the design
 * file's trimmed base name and the procedure name. An unsaved design falls back to "Untitled", and
 * an unknown procedure name is used as it stands.
 */
#include "reports/texts/ReportTitles.h"

#include "common/clsCommon.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace reports {

std::string ReportKindTitle(bool composite, bool detailed) {
    return std::string(composite ? "Composite Slab Design" : "Permanent Shuttering") +
           (detailed ? " Detail Report" : " Summary Report");
}

std::string ReportDocumentName(const std::string &designFileName, const std::string &procName) {
    const clsCommon common;
    std::string design =
        vx::Trim(common.ExtractFileNameWithoutExtension(common.ExtractFileName(designFileName)));
    // A design whose extracted name trims to nothing, such as one never saved, is named
    // "Untitled".
    if (design.empty())
        design = "Untitled";
    const bool known = procName == "repSummary" || procName == "repDetailed";
    return design + " - " +
           (known ? ReportKindTitle(deck::CompositeDesign() == "Y", procName == "repDetailed")
                  : procName);
}

} // namespace reports
