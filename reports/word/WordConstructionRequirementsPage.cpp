// The last page of a composite slab design's word-processor reports: the construction
// requirements, with the paragraphs the design needs. A value of one carriage return makes an
// empty paragraph between two filled ones; paragraphs left unfilled go with their lines.
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "reports/texts/ConstructionRequirements.h"
#include "reports/word/clsWordReports.h"

namespace {

constexpr const char *kCarriageReturn = "\r";

std::string Requirement(int n) {
    return "ConstructionRequirements" + std::to_string(n);
}

} // namespace

void clsWordReports::repLastPage(const results::DesignResults &results) {
    const reports::ConstructionRequirementTexts t =
        reports::CurrentConstructionRequirementTexts(results, application_.CompanyNameLong());
    if (!t.supportHeading.empty()) {
        Fill(Requirement(1), t.supportHeading);
        Fill(Requirement(2), kCarriageReturn);
        Fill(Requirement(3), t.supportReinforcement);
        Fill(Requirement(4), kCarriageReturn);
        if (!t.proppedSupports.empty()) {
            Fill(Requirement(5), t.proppedSupports);
            Fill(Requirement(6), kCarriageReturn);
        }
        Fill(Requirement(7), t.otherExposure);
    }
    Fill(Requirement(8), t.transverse);
    if (!t.concentratedHeading.empty()) {
        Fill(Requirement(9), t.concentratedHeading);
        Fill(Requirement(10), t.concentratedReinforcement);
        if (!t.fibreAlternative.empty()) {
            Fill(Requirement(11), kCarriageReturn);
            Fill(Requirement(12), t.fibreAlternative);
        }
    }
    if (Diagnostics()) {
        TraceLine("");
        TraceLine("QS: deck.qs_profile [" + deck::qs_profile() + "]");
    }
    if (!t.barHeading.empty()) {
        Fill("BarReinforcementHeading", t.barHeading);
        std::string notes;
        for (const std::string &note : t.barNotes)
            notes += (notes.empty() ? "" : "\r\n\r\n") + note;
        Fill("BarReinforcementNotes", notes);
    }
}
