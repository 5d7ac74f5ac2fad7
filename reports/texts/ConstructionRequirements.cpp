/*
 * Builds the construction requirements page in two steps: CurrentConstructionRequirementTexts
 * picks and fills the design-dependent paragraphs from the deck, fire and partial-load settings
 * and the areas in results.out, and ConstructionRequirementsText lays them out among fixed bearing
 * text as a flat list of writes. A field the first step leaves empty tells the second step to skip
 * its whole block, so the two must agree on which field guards which heading. The local Writes
 * helper holds the spacing rules.
 */
#include "reports/texts/ConstructionRequirements.h"

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "platform/VbText.h"

namespace reports {

namespace {

// A carriage return and line feed pair, so every break in the writes is a Windows-style line end.
constexpr const char *kLine = "\r\n";

// Collects writes in order and hands them over at the end; only headings are marked bold.
class Writes {
public:
    // The heading on a line of its own, then an empty line.
    void Heading(const std::string &text) {
        writes_.push_back({text, true});
        // The first break ends the heading's own line; the second leaves the empty line beneath
        // it.
        Line();
        Line();
    }
    // The paragraph, then an empty line.
    void Paragraph(const std::string &text) {
        Text(text + kLine);
        Line();
    }
    void Text(const std::string &text) { writes_.push_back({text, false}); }
    void Line() { Text(kLine); }
    // Moves the collected writes out, leaving the helper's vector in a moved-from state, so call
    // it once and last.
    std::vector<TextWrite> Take() { return std::move(writes_); }

private:
    std::vector<TextWrite> writes_;
};

} // namespace

// RTrim drops any trailing blanks of the formatted number, so it sits directly before the unit in
// the sentences below.
std::string RequirementArea(float area_mm2_m) {
    return vx::RTrim(vx::Format(area_mm2_m, "###0"));
}

ConstructionRequirementTexts
CurrentConstructionRequirementTexts(const results::DesignResults &results,
                                    const std::string &companyNameLong) {
    ConstructionRequirementTexts t;
    // Only a reinforcement type of 1 selects the steel-fibre wording; any other value selects the
    // mesh wording.
    const bool fibres = fire::ReinforcementType() == 1;
    const bool propped = deck::NumberOfProps() > 0;
    // Exactly two spans gets the intermediate-support block; with any other count supportHeading
    // stays empty and the page skips the block.
    if (deck::NumberOfSpans() == 2) {
        t.supportHeading = "Nominal Reinforcement At Intermediate Supports";
        if (fibres) {
            t.supportReinforcement =
                "The composite slab is designed as simply supported. Where the slab is "
                "continuous over intermediate supports and the exposure condition is mild "
                "Strovane fibres with a minimum dosage of 20 kg/m³ are required.";
            if (propped)
                t.proppedSupports = "When the slab is propped during construction Strovane "
                                    "fibres with a minimum dosage of 30 kg/m³ are required.";
            // The firm's name appears only in this fibre referral; the mesh variant refers to the
            // standard instead.
            t.otherExposure = "For other exposure conditions contact " + companyNameLong +
                              " Technical Services department.";
        } else {
            t.supportReinforcement =
                "The composite slab is designed as simply supported. Where the slab is "
                "continuous over intermediate supports and the exposure condition is mild "
                "anti-crack reinforcement with a minimum area of " +
                RequirementArea(results.out.mesh_supp) +
                " mm²/m is required along the line of support.";
            if (propped)
                t.proppedSupports =
                    "When the slab is propped during construction, consideration should be "
                    "given to increasing the area of steel reinforcement over intermediate "
                    "supports, depending on the span and the crack widths that can be "
                    "tolerated.";
            t.otherExposure = "For other exposure conditions reference should be made to BS 8110.";
        }
    }

    // Set on every design, so the transverse block is always printed.
    t.transverse = fibres ? "Strovane fibres with a minimum dosage of 20 kg/m³ are required."
                          : "Steel mesh reinforcement with a minimum area of " +
                                RequirementArea(results.out.mesh_trans) +
                                " mm²/m is required transverse to the span of the slab.";

    // Without partial loads concentratedHeading stays empty, and fibreAlternative, set only inside
    // this block, stays empty with it.
    if (PaIn::NumLoads() > 0) {
        t.concentratedHeading = "Reinforcement Under Concentrated Loads";
        t.concentratedReinforcement =
            "Where concentrated loads or line loads are supported by the slab, transverse "
            "reinforcement with a minimum area of " +
            RequirementArea(results.out.conc_load_reinf) +
            " mm²/m should be provided over the effective moment slab support width for the "
            "full length of the load along the span.";
        if (fibres)
            t.fibreAlternative =
                "Alternatively Strovane fibres with a minimum dosage of 30 kg/m³ are required.";
    }

    if (deck::IsVX146()) {
        t.barHeading = "Unanchored, anchored bar reinforcement";
        // Always exactly three notes whenever barHeading is set, which the writer relies on when
        // it indexes notes 0 to 2.
        t.barNotes = {
            "VX146 deck requires one reinforcement bar per trough, see page one for the size and "
            "position.  Next to the bar reinforcement there will be a comment unanchored or "
            "anchored which describes whether the reinforcement needs to be anchored for the "
            "fire case.",
            "Bars that are described anchored need simply to be sufficiently overlapped on "
            "internal supports and for the outer support may need to have sufficient embedment "
            "of the bar beyond the inner flange edge of the supporting beam.  Angled bars may be "
            "used.  Where the edge beam has U bars around the studs they will provide end "
            "anchorage.",
            "Bars that are described as unanchored need no anchorage."};
    }
    return t;
}

std::vector<TextWrite> ConstructionRequirementsText(const results::DesignResults &results,
                                                    const std::string &companyNameLong) {
    const ConstructionRequirementTexts t =
        CurrentConstructionRequirementTexts(results, companyNameLong);
    Writes w;
    w.Heading("Composite Slab Construction Requirements");

    w.Heading("Bearing Requirements");
    w.Paragraph("Composite slabs bearing on steel or concrete should normally have an end "
                "bearing of not less than 50 mm. For composite slabs bearing on other "
                "materials, the end bearing should not be less than 70 mm.");
    w.Paragraph("At intermediate supports of continuous slabs the bearing length should not be "
                "less than 75 mm on steel or concrete and 100 mm on other materials.");
    // Adds a second empty line after the last paragraph's own one, parting the bearing block from
    // the next heading.
    w.Line();

    if (!t.supportHeading.empty()) {
        w.Heading(t.supportHeading);
        w.Paragraph(t.supportReinforcement);
        if (!t.proppedSupports.empty())
            w.Paragraph(t.proppedSupports);
        w.Paragraph(t.otherExposure);
        w.Line();
    }

    w.Heading("Transverse Reinforcement");
    w.Paragraph(t.transverse);
    w.Line();

    if (!t.concentratedHeading.empty()) {
        w.Heading(t.concentratedHeading);
        // Written as Text, not Paragraph, so this block ends without an empty line; a fibre
        // alternative gets one blank line before it.
        w.Text(t.concentratedReinforcement + kLine);
        if (!t.fibreAlternative.empty()) {
            w.Line();
            w.Text(t.fibreAlternative + kLine);
        }
    }

    if (!t.barHeading.empty()) {
        w.Heading(t.barHeading);
        w.Paragraph(t.barNotes[0]);
        w.Paragraph(t.barNotes[1]);
        // The last note ends with a single line break and no empty line, closing the page.
        w.Text(t.barNotes[2] + kLine);
    }
    return w.Take();
}

} // namespace reports
