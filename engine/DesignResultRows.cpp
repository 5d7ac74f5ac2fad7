/*
 * Builds the check table's rows and the result texts from one design's results, in the words of
 * the reader asking. CheckRows walks the checks from the construction check to kLastCheck, turning
 * each into a row through CheckRowOf, then adds the insulation row at kInsulationRow. Every ratio
 * comes from one call to Module3::CheckRatiosOf. Row marks a row governing when its check is the
 * verdict's crit_check. ShownCheckRows keeps only the rows flagged shown, and ResultTextsOf
 * formats the inputs and the design's outcome as strings.
 */
#include "engine/DesignResultRows.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/DesignVerdict.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

namespace results {

using basVxDsn::DeckOut;

namespace {

// FireDesign tests the rating strictly above this, so a rating of exactly 0.5 h gets no fire
// design.
constexpr float kNoFireDesign_h = 0.5f;

// A row's caption in each reader's words, in the order of RowReader: expert window, wizard
// page, report.
struct Words {
    std::array<const char *, 3> text;
    // at() bounds-checks, so a reader value past the third caption throws std::out_of_range
    // instead of reading past the array.
    const char *in(RowReader reader) const { return text.at(static_cast<std::size_t>(reader)); }
};

constexpr Words kConstructionSpan{
    {"Construction Stage Span:", "Construction Stage Span:", "Construction Effective Span"}};
constexpr Words kConstructionDeflection{
    {"Construction Stage Deflection:", "Construction Stage Deflection:",
     "Construction Effective Deflec"}};
constexpr Words kMoment{{"Ultimate Moment:", "Ultimate Moment:", "Ultimate Moment"}};
constexpr Words kShearBond{{"Shear Bond:", "Shear Bond:", "Shear Bond"}};
constexpr Words kVerticalShear{{"Vertical Shear:", "Vertical Shear:", "Vertical Shear"}};
constexpr Words kPunching{{"Punching Shear:", "Punching Shear:", "Punching Shear"}};
constexpr Words kSuperLoad{{"Imposed Deflection:", "Imposed Deflection:", "Super load deflection"}};
constexpr Words kTotalLoad{{"Total Deflection:", "Total Deflection:", "Total load deflection"}};
// The expert window's caption is empty, but FireRow never picks this entry for that reader because
// effectiveSpan is false there.
constexpr Words kFireEffectiveSpan{{"", "Fire Effective Span:", "Fire Effective Span"}};
constexpr Words kFireSpan{{"Fire Span", "Fire Span:", "Fire Span"}};
constexpr Words kFireMoment{{"Fire Moment:", "Fire Moment:", "Fire Moment"}};
constexpr Words kInsulation{{"Fire Insulation:", "Fire Insulation:", "Fire Insulation"}};

// Both row and check take the check number; CheckRows renumbers the insulation row afterwards.
CheckRow Row(const DesignResults &results, RowReader reader, int check, const Words &words,
             const char *unit, float value, float capacity, float ratio) {
    CheckRow row;
    row.row = check;
    row.check = check;
    row.caption = words.in(reader);
    row.unit = unit;
    row.criticalValue = value;
    row.capacity = capacity;
    row.ratio = ratio;
    row.governing = results.out.crit_check == check;
    row.shown = true;
    return row;
}

// A deflection row, judged by its span/depth ratio or by its deflection in mm.
CheckRow DeflectionRow(const DesignResults &results, RowReader reader, int check,
                       const Words &words, bool byRatio, float spanDepth, float deflection_mm,
                       float allowed, float ratio) {
    // The unit and the value switch together, so a ratio-judged row shows span/depth against the
    // allowed ratio, and the other form shows mm against the allowed deflection.
    return Row(results, reader, check, words, byRatio ? "(span/depth)" : "(mm)",
               byRatio ? spanDepth : deflection_mm, allowed, ratio);
}

// What the results' Mf and Mfc hold: with steel fibres and no bars the fibre fire table's
// effective span, else the mesh fire table's span, else the fire moment. The expert window
// names the fibre case as the moment, its designed words.
CheckRow FireRow(const DesignResults &results, RowReader reader, float ratio) {
    const DeckOut &out = results.out;
    // The fibre effective-span case needs steel fibres (type 1) with no bars designed, and it
    // never applies to the expert window.
    const bool effectiveSpan =
        reader != RowReader::ExpertWindow && fire::ReinforcementType() == 1 && out.nbars_curr == 0;
    const Words &words = effectiveSpan               ? kFireEffectiveSpan
                         : results.meshFireTableUsed ? kFireSpan
                                                     : kFireMoment;
    // The address comparison tells which constant was chosen: both span captions are in metres,
    // and only the moment caption is in kNm/m.
    const bool inSpan = &words != &kFireMoment;
    CheckRow row =
        Row(results, reader, kFireCheck, words, inSpan ? "(m)" : "(kNm/m)", out.Mf, out.Mfc, ratio);
    // The fire row is shown only when the rating exceeds half an hour, whatever Mf and Mfc hold.
    row.shown = FireDesign();
    return row;
}

// Single-precision values keep their own rounding; whole numbers format as whole numbers.
template <class Number> std::string Fmt(Number value, const char *pattern) {
    // Integral values such as int16_t counts are widened to int before formatting.
    if constexpr (std::is_integral_v<Number>)
        return vx::Format(static_cast<int>(value), pattern);
    else
        return vx::Format(value, pattern);
}

} // namespace

bool FireDesign() {
    return deck::qs_fire_rate() > kNoFireDesign_h;
}

CheckRow ConstructionCheckRow(const DesignResults &results, RowReader reader) {
    const DeckOut &out = results.out;
    const float ratio = Module3::ConstructionRatio(out);
    // Mode "N" judges the construction stage by span: the effective span against the limiting span
    // Llim in metres, shown to three decimals (4.5 shows as 4.500). Any other mode compares the
    // deflection with the allowable deflection in mm.
    if (out.cons_ratio_mode == "N") {
        CheckRow row = Row(results, reader, kConstructionCheck, kConstructionSpan, "(m)",
                           out.ConStageEffSpan, out.Llim, ratio);
        row.pattern = "##0.000";
        return row;
    }
    return Row(results, reader, kConstructionCheck, kConstructionDeflection, "(mm)", out.d,
               out.allow_d, ratio);
}

namespace {

// The row of a check in the reader's words, with the ratio the verdict compared when it chose
// the governing check, so a shown ratio always agrees with the verdict: a check with no
// capacity under a load shows 999.999.
CheckRow CheckRowOf(DesignCheck check, const DesignResults &results, RowReader reader,
                    const Module3::CheckRatios &ratios) {
    const DeckOut &out = results.out;
    switch (check) {
    case kConstructionCheck:
        return ConstructionCheckRow(results, reader);
    case kMomentCheck:
        return Row(results, reader, kMomentCheck, kMoment, "(kNm/m)", out.Mu, out.Mc,
                   ratios[kMomentCheck]);
    case kShearBondCheck:
        return Row(results, reader, kShearBondCheck, kShearBond, "(kN/m)", out.sb_design_shear,
                   out.sb_total_capacity, ratios[kShearBondCheck]);
    case kVerticalShearCheck:
        return Row(results, reader, kVerticalShearCheck, kVerticalShear, "(kN/m)",
                   out.vs_design_shear, out.vs_capacity, ratios[kVerticalShearCheck]);
    case kPunchingCheck: {
        CheckRow punching = Row(results, reader, kPunchingCheck, kPunching, "(kN)",
                                out.punch_design, out.punch_capacity, ratios[kPunchingCheck]);
        // The report shows punching only when there are loads and a positive ratio; the window and
        // the wizard show it whenever a punching capacity was computed.
        punching.shown = reader == RowReader::Report
                             ? PaIn::NumLoads() > 0 && ratios[kPunchingCheck] > 0.0f
                             : out.punch_capacity > 0.0f;
        return punching;
    }
    case kSuperLoadDeflectionCheck:
        return DeflectionRow(results, reader, kSuperLoadDeflectionCheck, kSuperLoad,
                             out.sl_use_ratio != 0, out.sl_span_depth, out.sl_defl, out.sl_allow,
                             ratios[kSuperLoadDeflectionCheck]);
    case kTotalLoadDeflectionCheck:
        return DeflectionRow(results, reader, kTotalLoadDeflectionCheck, kTotalLoad,
                             out.tl_use_ratio != 0, out.tl_span_depth, out.tl_defl, out.tl_allow,
                             ratios[kTotalLoadDeflectionCheck]);
    case kFireCheck:
        return FireRow(results, reader, ratios[kFireCheck]);
    // kNoCheck has no row of its own, so it falls through to the throw along with any value the
    // switch does not name.
    case kNoCheck:
        break;
    }
    throw std::logic_error("No check row for check " + std::to_string(check));
}

} // namespace

std::array<CheckRow, kCheckRowCount> CheckRows(const DesignResults &results, RowReader reader) {
    const Module3::CheckRatios ratios = Module3::CheckRatiosOf(results.out);
    std::array<CheckRow, kCheckRowCount> rows;
    // Check n is stored at index n-1, so index 0 holds the construction check; at() throws if
    // kCheckRowCount leaves no room.
    for (int check = kConstructionCheck; check <= kLastCheck; ++check)
        rows.at(static_cast<std::size_t>(check - 1)) =
            CheckRowOf(static_cast<DesignCheck>(check), results, reader, ratios);
    // Insulation is not a ratio check: it carries kNoCheck and a ratio of 0, and compares the
    // required thickness with the provided one in mm.
    CheckRow insulation = Row(results, reader, kNoCheck, kInsulation, "(mm)",
                              results.out.ins_required, results.out.ins_provided, 0.0f);
    insulation.row = kInsulationRow;
    // Row would mark this row governing whenever crit_check is kNoCheck, so the flag is cleared
    // here.
    insulation.governing = false;
    // Any positive rating shows insulation, even one of half an hour or less that has no fire
    // design.
    insulation.shown = deck::qs_fire_rate() > 0.0f;
    rows.at(kInsulationRow - 1) = insulation;
    return rows;
}

std::vector<CheckRow> ShownCheckRows(const DesignResults &results, RowReader reader) {
    std::vector<CheckRow> shown;
    // The range-for binds the returned temporary array for the whole loop, so moving its rows out
    // avoids copying their strings.
    for (CheckRow &row : CheckRows(results, reader))
        if (row.shown)
            shown.push_back(std::move(row));
    return shown;
}

std::string BarAnchorageText(const DesignResults &results) {
    // The deep profile's mesh fire table tells anchored bars on internal spans apart.
    if (!deck::IsVX146() || !results.meshFireTableUsed)
        return {};
    // fire_internal is left at -1 when the fire design fell back to the internal-span lookup, and
    // that case reads as anchored.
    return results.out.fire_internal != 0 ? "anchored" : "unanchored";
}

std::string BarDiameterUnit(const DesignResults &results) {
    const std::string anchorage = BarAnchorageText(results);
    // With a deep-deck table lookup the unit becomes, for example, "mm unanchored".
    return anchorage.empty() ? "mm" : "mm " + anchorage;
}

std::string SelectedDeckText(const DesignResults &results) {
    return vx::Trim(deck::qs_profile()) + " x " + Fmt(results.out.gauge_curr, "0.00") + " mm";
}

ResultTexts ResultTextsOf(const DesignResults &results) {
    const DeckOut &out = results.out;
    ResultTexts t;
    t.selectedDeck = SelectedDeckText(results);
    t.result = results.resultText;
    t.reason = results.failureText;
    // Failure is found by a case-insensitive search for "FAILED" in the result and reason texts
    // joined together.
    t.failed = vx::UCase(t.result + t.reason).find("FAILED") != std::string::npos;

    t.span = Fmt(deck::qs_inp_span(), "#0.000") + " m";
    // A span count other than one or two leaves the span type empty.
    t.spanType = deck::NumberOfSpans() == 1 ? "Single" : deck::NumberOfSpans() == 2 ? "Double" : "";
    t.props = Fmt(deck::NumberOfProps(), "0");
    t.width = Fmt(deck::SlabWidth(), "#0.000") + " m";
    t.slabDepth = Fmt(out.Ds_curr, "##0") + " mm";
    t.screedDepth = Fmt(deck::ScreedDepth(), "##0") + " mm";
    t.profile = vx::Trim(deck::qs_profile());
    t.gauge = Fmt(out.gauge_curr, "0.00") + " mm";
    t.yield = Fmt(results.profile.yield, "##0") + " N/mm²";
    t.anchorsPerMetre = Fmt(deck::EndAnchorsPerMetre(), "0.000");
    t.anchorStrength = Fmt(deck::EndAnchorStrength(), "0.0") + " kN";
    // Concrete types other than 0 and 1 give an empty description.
    t.concreteType = deck::ConcreteType() == 0   ? "Normal Weight"
                     : deck::ConcreteType() == 1 ? "Lightweight"
                                                 : "";
    t.wetDensity = Fmt(deck::qs_wc_wet(), "###0") + " kg/m³";
    t.dryDensity = Fmt(deck::qs_wc_dry(), "###0") + " kg/m³";
    t.grade = Fmt(deck::ConcreteGrade(), "#0") + " N/mm²";
    t.modularRatioShown = deck::ModularRatio() > 0.0f;
    t.modularRatio = Fmt(deck::ModularRatio(), "#0.00");

    const float rating = deck::qs_fire_rate();
    t.fibreReinforced = fire::ReinforcementType() == 1;
    t.mesh = out.mesh_curr.str();
    std::string reference;
    // The fibre reference is looked up only for fibre reinforcement when the fibre table object
    // exists; otherwise the text ends with "kg/m³ ".
    if (t.fibreReinforced && g_objStrovaneFireTable)
        reference = g_objStrovaneFireTable->FibreReference(t.profile, vx::CStr(rating));
    t.fibres = Fmt(fire::FibreDosage(), "0") + " kg/m³ " + reference;

    const std::string bars = fire::BarsPerTrough();
    t.fireDesign = FireDesign();
    // A bar layout is reported only under a fire design with a non-blank bars-per-trough entry.
    t.barLayout = t.fireDesign && !vx::Trim(bars).empty();
    t.barsPerTrough = Fmt(out.nbars_curr, "0");
    // An entry of "0" bars shows the diameter as 0, whatever bar_dia_curr holds.
    t.barDiameter = (bars == "0" ? std::string("0") : Fmt(out.bar_dia_curr, "#0")) + " " +
                    BarDiameterUnit(results);
    t.barCentres = Fmt(fire::BarCentres(), "##0") + " mm";
    t.barHeight = Fmt(fire::BarHeight(), "##0") + " mm";
    t.barYield = Fmt(fire::BarYield(), "##0") + " N/mm²";
    t.fireRating = Fmt(rating, "0.0") + " hrs";
    return t;
}

} // namespace results
