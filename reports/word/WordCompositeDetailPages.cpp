// The four calculation pages of the composite detailed word-processor report: the construction
// stage and the ultimate moment, the shear bond and the vertical shear, the punching shear with
// the deflections, and the total-load deflection with the fire checks. Every bookmark gets the
// text of the printed page's line, under the printed page's conditions; a bookmark left unfilled
// goes with its line at the end of the run.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Deck.h"
#include "model/PaIn.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationRowSets.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/ConcentratedLoadCount.h"
#include "reports/texts/CriticalLoad.h"
#include "reports/word/clsWordReports.h"

namespace {

using reports::CriticalLoadCheck;
using Filler = std::function<void(const std::string &, const std::string &)>;

// A spacer line is filled with one carriage return: it then stays as a blank line.
constexpr const char *kSpacer = "\r";

// The bookmarks of one critical-load block. A row's bookmark is its stem and the load number.
struct CriticalLoadBookmarks {
    // The check whose critical load, strip and contribution table this block shows.
    CriticalLoadCheck check;
    // Bookmark names used whole, without a number, for the critical load's caption and the strip's
    // two edges.
    std::string caption, from, to;
    // Heading bookmarks are this stem followed by 1, 2 and so on, numbered first through the fixed
    // headings and then through the columns.
    std::string headingStem;
    std::string rowCaptionStem;
    // Stems pair with the check's columns by position, and the loop stops at the shorter list, so
    // surplus stems or columns are never filled.
    std::vector<std::string> valueStems; // one for each of the check's contribution columns
};

// The number is appended with no separator: Numbered("SBPAHeading", 3) gives "SBPAHeading3".
std::string Numbered(const std::string &stem, int n) {
    return stem + std::to_string(n);
}

// Three decimals with at least one digit before the point, so 2.5 kN is written as "2.500".
std::string Kilonewtons(float kN) {
    return vx::Format(kN, "#0.000");
}

// The critical load and its strip, then, when a partial load governs, the table of every
// partial load's contribution to the strip; a load that contributes nothing has no row. A
// critical index that is not a partial load of the design is the uniform load: its strip is
// the whole slab and no table of the design is read at it.
void FillCriticalLoadBlock(const Filler &fill, const results::DesignResults &results,
                           const CriticalLoadBookmarks &names,
                           const std::function<void()> &afterWidths = {}) {
    // The caption and both widths are filled before the uniform check, so every block fills them.
    const reports::CriticalLoad critical = reports::CriticalLoadOf(results, names.check);
    fill(names.caption, reports::CriticalLoadCaption(critical));
    fill(names.from, reports::CriticalLoadWidthText(critical.from_m));
    fill(names.to, reports::CriticalLoadWidthText(critical.to_m));
    // The hook runs after the widths but before the uniform return, so anything it fills is filled
    // for a uniform critical load too.
    if (afterWidths)
        afterWidths();
    if (critical.uniform)
        return;
    const std::vector<reports::ContributionColumn> columns =
        reports::ContributionColumnsOf(results, names.check);
    // One counter runs through both heading lists. With, say, three fixed headings and two
    // columns, the fixed ones are heading 1 to 3 and the columns 4 and 5.
    int heading = 0;
    for (const char *text : reports::kContributionHeadings)
        fill(Numbered(names.headingStem, ++heading), text);
    for (const reports::ContributionColumn &column : columns)
        fill(Numbered(names.headingStem, ++heading), column.heading);
    // Rows are numbered by the load's own number n, not by position, so a load left out of the
    // list leaves its numbered bookmarks unfilled.
    for (const int n : reports::ContributingLoads(results, names.check, critical)) {
        fill(Numbered(names.rowCaptionStem, n), reports::LoadNumberText(n));
        // Each value is load n's contribution, read from that column's table at the critical load.
        for (std::size_t i = 0; i < columns.size() && i < names.valueStems.size(); ++i)
            fill(Numbered(names.valueStems[i], n),
                 Kilonewtons(reports::Contribution(*columns[i].table, critical, n)));
    }
}

// The three checks of the first two pages name their bookmarks alike, with a prefix.
CriticalLoadBookmarks StrengthCheckBookmarks(CriticalLoadCheck check, const std::string &p) {
    // With the prefix "SB" the names run "SBCriticalLoad_Caption", "SBPAHeading" and so on; the
    // ultimate moment passes an empty prefix. There are two value stems, dead load first, then
    // super load.
    return {check,
            p + "CriticalLoad_Caption",
            p + "EffectiveSlabWidthFrom_m",
            p + "EffectiveSlabWidthTo_m",
            p + "PAHeading",
            p + "PACaption_Load",
            {p + "PATotalDead_Load", p + "PATotalSuper_Load"}};
}

// The values of calculation rows whose captions and units the template holds.
void FillValues(const Filler &fill, std::span<const reports::CalculationRow> rows,
                std::initializer_list<const char *> names) {
    // Names and rows pair in order. Once the names run out the remaining rows are dropped, and
    // names beyond the last row are left unfilled.
    auto name = names.begin();
    for (const reports::CalculationRow &row : rows) {
        if (name == names.end())
            break;
        // Each row is formatted with its own pattern.
        fill(*name++, vx::Format(row.value, row.pattern));
    }
}

// A row whose caption, value and unit are bookmarks of their own: stem + "_Caption", the
// value's name, stem + "_Units".
void FillCaptionedRow(const Filler &fill, const reports::CalculationRow &row,
                      const std::string &stem, const std::string &valueName) {
    fill(stem + "_Caption", row.caption);
    fill(valueName, vx::Format(row.value, row.pattern));
    fill(stem + "_Units", row.unit);
}

// A fire line: its caption and value, and its unit where it has one (a unit bookmark of a line
// without one is left to go with the others).
void FillLine(const Filler &fill, const reports::CaptionedText &line, const std::string &caption,
              const std::string &value, const std::string &unit = "") {
    fill(caption, line.caption);
    fill(value, line.value);
    // A unit is filled only when a unit bookmark is named and the line has unit text; otherwise
    // that bookmark goes with its line.
    if (!unit.empty() && !line.unit.empty())
        fill(unit, line.unit);
}

void FillUltimateMoment(const Filler &fill, const results::DesignResults &results) {
    FillCriticalLoadBlock(fill, results,
                          StrengthCheckBookmarks(CriticalLoadCheck::UltimateMoment, ""));
    // The maximum moment's distance from the left-hand support, in m to three places.
    fill("MaxMomentLocationFromLeftHandSupport_m", vx::Format(results.out.mom_x, "#0.000"));
    // The rows must come in the same order as these seven names, because FillValues pairs them by
    // position.
    FillValues(fill, reports::UltimateMomentRows(results),
               {"DesignStrengthOfDeckProfile_N_mm2", "DepthOfConcreteStressBlock_mm",
                "EffectiveSlabDepth1_mm", "LeverArm_mm", "CriticalDeckConcreteForce_kN_m",
                "DesignUltimateAppliedMoment_kNm_m", "MomentCapacity_kNm_m"});
}

void FillShearBond(const Filler &fill, const results::DesignResults &results) {
    FillCriticalLoadBlock(fill, results,
                          StrengthCheckBookmarks(CriticalLoadCheck::ShearBond, "SB"));
    fill("SBMaximumShearAt", reports::ShearBondSupportText(results));
    FillValues(fill, reports::ShearBondRows(results),
               {"ShearSpan_m", "EffectiveSlabDepth2_mm", "EmpiricalParameter_mr",
                "EmpiricalParameter_kr", "EndAnchorShearCapacity_kN_m", "ShearBondCapacity_kN_m",
                "DesignShear_kN_m", "TotalLongitudinalShearCapacity_kN_m"});
    // The note appears only when the deck has end anchors. Its lines fill EndAnchorNote1 onwards,
    // and one more numbered line after them is filled with an empty text: with a two-line note,
    // EndAnchorNote3 gets "".
    if (deck::EndAnchorsPerMetre() > 0.0f) {
        int line = 0;
        for (const char *text : reports::kEndAnchorNote)
            fill(Numbered("EndAnchorNote", ++line), text);
        fill(Numbered("EndAnchorNote", ++line), "");
    }
}

void FillVerticalShear(const Filler &fill, const results::DesignResults &results) {
    FillCriticalLoadBlock(fill, results,
                          StrengthCheckBookmarks(CriticalLoadCheck::VerticalShear, "VS"));
    fill("VSMaximumShearAt", reports::VerticalShearSupportText(results));
    FillValues(fill, reports::VerticalShearRows(results),
               {"EffectiveTotalTroughWidth_mm_m", "EffectiveSlabDepth3_mm", "PercentageDeckArea",
                "ConcreteShearStress_N_mm2", "VSDesignShear_kN_m", "VerticalShearCapacity_kN_m"});
}

void FillPunchingCalculation(const Filler &fill, const results::DesignResults &results) {
    // Spacers alternate with the blocks. Each one filled keeps its blank line; any spacer the run
    // skips goes with its line.
    fill("PunchingShear_Spacer_1", kSpacer);
    fill("PSCriticalLoad_Caption", reports::PunchingCriticalLoadText(results));
    fill("PunchingShear_Spacer_2", kSpacer);
    fill("PSCriticalPerimeter_Caption", reports::kCriticalPerimeterCaption);
    // The sides run left, bottom, right, top, and stems[i] belongs to sides[i] by position.
    const std::pair<const char *, float> sides[] = {
        {reports::kLeftLengthCaption, results.out.l_len},
        {reports::kBottomLengthCaption, results.out.b_len},
        {reports::kRightLengthCaption, results.out.r_len},
        {reports::kTopLengthCaption, results.out.t_len}};
    const char *stems[] = {"PSLeftLen", "PSBottomLen", "PSRightLen", "PSTopLen"};
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        const std::string stem = stems[i];
        fill(stem + "_Caption", sides[i].first);
        // The value's bookmark is the bare stem, for example "PSLeftLen", in m to three places;
        // its unit is always "m".
        fill(stem, vx::Format(sides[i].second, "#0.000"));
        fill(stem + "_Units", "m");
    }
    fill("PunchingShear_Spacer_3", kSpacer);
    const auto perimeter = reports::PunchingPerimeterRows(results);
    const std::pair<const char *, const char *> perimeterNames[] = {
        {"CriticalShearPerimeter", "CriticalShearPerimeter_m"},
        {"EffectiveSlabDepth", "EffectiveSlabDepth_mm"},
        {"TotalDeckSteelArea", "TotalDeckSteelArea_mm2"},
        {"PSPercentageDeckArea", "PSPercentageDeckArea"},
        {"PSConcreteShearStress", "PSConcreteShearStress_N_mm2"}};
    // Rows pair with perimeterNames by position, so the row list may hold at most the five rows
    // named here.
    for (std::size_t i = 0; i < perimeter.size(); ++i)
        FillCaptionedRow(fill, perimeter[i], perimeterNames[i].first, perimeterNames[i].second);
    fill("PunchingShear_Spacer_4", kSpacer);
    const auto shear = reports::PunchingShearRows(results);
    // The shear rows are expected to hold at least two rows, design punching shear first and
    // capacity second.
    FillCaptionedRow(fill, shear[0], "DesignPunchingShear", "DesignPunchingShear_kN");
    FillCaptionedRow(fill, shear[1], "PunchingShearCapacity", "PunchingShearCapacity_kN");
    fill("PunchingShear_Spacer_5", kSpacer);
}

// Only partial loads can punch; a design without them has no punching block at all.
void FillPunchingShear(const Filler &fill, const results::DesignResults &results) {
    // With no partial loads nothing is filled, the heading included, so every punching bookmark
    // goes with its line.
    if (PaIn::NumLoads() <= 0)
        return;
    // The heading is filled whenever there are partial loads. The calculation is filled only when
    // at least one concentrated load is counted as treated.
    const bool anyTreated = reports::CountTreatedConcentratedLoads(results) > 0;
    fill("PunchingShearHeading", "Punching Shear");
    if (anyTreated)
        FillPunchingCalculation(fill, results);
    // A non-empty zero-perimeter list adds its note. When some loads are treated, the manual note
    // follows. When none is treated and no load has a zero perimeter, the calculation note is used
    // instead. When none is treated but some have a zero perimeter, that note stands alone.
    const std::string zeroPerimeter = reports::ZeroPerimeterLoadList(results);
    if (!zeroPerimeter.empty()) {
        fill("PASpecialNote", reports::ZeroPerimeterNote(zeroPerimeter));
        fill("PunchingShear_Spacer_6", kSpacer);
    }
    if (anyTreated) {
        fill("ManualPunchingShearNote", reports::kManualPunchingShearNote);
        fill("PunchingShear_Spacer_7", kSpacer);
    } else if (zeroPerimeter.empty()) {
        fill("PunchingShearCalcNote", reports::kPunchingShearCalcNote);
        fill("PunchingShear_Spacer_8", kSpacer);
    }
}

void FillDeflectionSummary(const Filler &fill, const results::DesignResults &results) {
    fill("CriticalSuperLoad_Heading",
         reports::DeflectionCriticalLoadText(results, CriticalLoadCheck::SuperLoadDeflection));
    fill("CriticalTotalLoad_Heading",
         reports::DeflectionCriticalLoadText(results, CriticalLoadCheck::TotalLoadDeflection));
    fill("SuperLoad_ModularRatio", vx::Format(results.out.sl_mod_ratio, "#0.00"));
    fill("TotalLoad_ModularRatio", vx::Format(results.out.tl_mod_ratio, "#0.00"));
    // Inertias in mm4/m are whole numbers in the millions.
    auto inertia = [](float mm4_m) { return vx::Format(mm4_m, "#######0"); };
    fill("SuperLoad_InertiaOfCrackedSection", inertia(results.out.sl_I_cracked));
    fill("TotalLoad_InertiaOfCrackedSection", inertia(results.out.tl_I_cracked));
    fill("SuperLoad_InertiaOfUncrackedSection", inertia(results.out.sl_I_uncracked));
    fill("TotalLoad_InertiaOfUncrackedSection", inertia(results.out.tl_I_uncracked));
    fill("SuperLoad_AverageSlabInertia", inertia(results.out.sl_I_avg));
    fill("TotalLoad_AverageSlabInertia", inertia(results.out.tl_I_avg));
}

// Adds " mm" after the formatted number: 12.3456 with "#0.000" gives "12.346 mm".
std::string Millimetres(float mm, const char *pattern) {
    return vx::Format(mm, pattern) + " mm";
}

// The actual and allowable span/depth ratios of a check judged by them.
void FillSpanDepthRatios(const Filler &fill, const std::string &prefix, float actual,
                         float allowable) {
    fill(prefix + "ActualSpanDepthRatio_Caption", reports::kActualSpanDepthRatioCaption);
    fill(prefix + "ActualSpanDepthRatio", vx::Format(actual, "##0.00"));
    fill(prefix + "AllowableSpanDepthRatio_Caption", reports::kAllowableSpanDepthRatioCaption);
    fill(prefix + "AllowableSpanDepthRatio", vx::Format(allowable, "##0.00"));
}

void FillSuperLoadDeflection(const Filler &fill, const results::DesignResults &results) {
    FillCriticalLoadBlock(fill, results,
                          {CriticalLoadCheck::SuperLoadDeflection,
                           "SuperLoadCritical_Caption",
                           "SuperLoadEffectiveSlabWidthFrom",
                           "SuperLoadEffectiveSlabWidthTo",
                           "SLPAHeading",
                           "SLPACaption_Load",
                           {"SLPATotalSuper_Load"}});
    // A nonzero flag judges the check by span/depth ratio, and sl_allow is then the allowable
    // ratio. Otherwise the limit sentences are filled and sl_allow is an allowable deflection in
    // mm.
    const bool byRatio = results.out.sl_use_ratio != 0;
    if (!byRatio) {
        fill("SLAllowableDeflection1", reports::SuperLoadLimitSentence());
        fill("SLAllowableDeflection2", reports::SuperLoadAbsoluteLimitText());
    }
    // The maximum deflection is filled in both cases, between the limit texts and the comparison.
    fill("MaximumSuperLoadDeflection_mm", Millimetres(results.out.sl_defl, "#0.000"));
    if (byRatio) {
        FillSpanDepthRatios(fill, "SL", results.out.sl_span_depth, results.out.sl_allow);
    } else {
        fill("SLDeflection_Caption", reports::kAllowableSuperLoadDeflectionCaption);
        fill("SLDeflection_mm", Millimetres(results.out.sl_allow, "##0.000"));
    }
}

void FillTotalLoadDeflection(const Filler &fill, const results::DesignResults &results) {
    FillCriticalLoadBlock(fill, results,
                          {CriticalLoadCheck::TotalLoadDeflection,
                           "TotalLoadCritical_Caption",
                           "TotalLoadEffectiveSlabWidthFrom",
                           "TotalLoadEffectiveSlabWidthTo",
                           "TLPAHeading",
                           "TLPACaption_Load",
                           {"TLPATotalDead_Load", "TLPATotalSuper_Load"}});
    // As for the super load: a nonzero flag makes tl_allow a ratio. Otherwise only the limit
    // sentence is filled, and the allowable deflection comes from the report's own quotient below.
    const bool byRatio = results.out.tl_use_ratio != 0;
    if (!byRatio)
        fill("TLAllowableDeflection", reports::TotalLoadLimitSentence());
    fill("MaximumTotalDeflection_mm", Millimetres(results.out.tl_defl, "#0.000"));
    if (byRatio) {
        FillSpanDepthRatios(fill, "TL", results.out.tl_span_depth, results.out.tl_allow);
    } else {
        // The report's own quotient of the span as entered, not the engine's rounded one; a
        // missing quotient has no unit.
        const std::optional<float> allowable_mm =
            reports::CurrentTotalLoadSpanOverLimit().byRatio_mm;
        fill("TLDeflection_Caption", reports::kAllowableTotalLoadDeflectionCaption);
        // With no quotient, the bookmark gets the not-applicable text and no " mm".
        fill("TLDeflection_mm", allowable_mm ? Millimetres(*allowable_mm, "#0.000")
                                             : std::string(reports::kNotApplicable));
    }
}

void FillFireSpanCapacity(const Filler &fill, const results::DesignResults &results) {
    // Each line of t supplies its own caption, value and unit. The fire load line is optional, and
    // its bookmarks go with their line when it is absent.
    const reports::FireSpanCapacityTexts t = reports::CurrentFireSpanCapacityTexts(results);
    fill("FSCapacityHeading", t.heading);
    fill("FSCapacity_Spacer_1", kSpacer);
    FillLine(fill, t.rating, "FSFireRating_Caption", "FSFireRating_hrs", "FSFireRating_hrs_Units");
    FillLine(fill, t.concreteType, "FSConcreteType_Caption", "FSConcreteType");
    FillLine(fill, t.profile, "FSProfile_Caption", "FSProfile");
    FillLine(fill, t.spanLocation, "FSSpanLocation_Caption", "FSSpanLocation");
    FillLine(fill, t.props, "FSNoOfProps_Caption", "FSNoOfProps");
    FillLine(fill, t.slabDepth, "FSSlabDepth_Caption", "FSSlabDepth", "FSSlabDepth_Units");
    FillLine(fill, t.reinforcement, "FSMeshSize_Caption", "FSMeshSize", "FSMeshSize_Units");
    fill("FSCapacity_Spacer_2", kSpacer);
    // The effective fire load line sits between the second spacer and the fire span.
    if (t.fireLoad)
        FillLine(fill, *t.fireLoad, "FSEffectiveTotalUltimateFireLoad_Caption",
                 "FSEffectiveTotalUltimateFireLoad", "FSEffectiveTotalUltimateFireLoad_Units");
    FillLine(fill, t.fireSpan, "FSFireSpan_Caption", "FSFireSpan", "FSFireSpan_Units");
    FillLine(fill, t.loadTableCapacity, "FSLoadTableSpanCapacity_Caption",
             "FSLoadTableSpanCapacity", "FSLoadTableSpanCapacity_Units");
}

void FillFireMoment(const Filler &fill, const results::DesignResults &results) {
    // The heading is filled before the critical-load block.
    fill("FMCapacityHeading", reports::kFireMomentHeading);
    // The fire moment's block holds its width captions and units as bookmarks too.
    FillCriticalLoadBlock(
        fill, results,
        {CriticalLoadCheck::FireMoment,
         "FMCritical_Caption",
         "FMEffectiveSlabWidthFrom",
         "FMEffectiveSlabWidthTo",
         "FMPAHeading",
         "FMPACaption_Load",
         {"FMPATotalDead_Load", "FMPASuperPerm_Load", "FMPASuperTemp_Load"}},
        [&fill] {
            // Filled from the block's hook, between the widths and the uniform return, so these
            // captions and units appear even for a uniform critical load.
            fill("FMEffectiveSlabWidthFrom_Caption", reports::kEffectiveSlabWidthFromCaption);
            fill("FMEffectiveSlabWidthFrom_Units", "m");
            fill("FMEffectiveSlabWidthTo_Caption", reports::kEffectiveSlabWidthToCaption);
            fill("FMEffectiveSlabWidthTo_Units", "m");
        });
    fill("FMMaxMomentLocFromLHSupport_Caption", reports::kMaxMomentLocationCaption);
    fill("FMMaxMomentLocFromLHSupport", reports::MaxMomentLocationText(results.out.fire_mom_x));
    const char *stems[] = {"FMSaggingMomentCapacity", "FMHoggingMomentCapacity",
                           "FMDesignFireMoment", "FMFireMomentCapacity"};
    const auto rows = reports::FireMomentRows(results);
    // Rows pair with the four stems by position, sagging capacity first. Value and unit are joined
    // with a space into one bookmark, unlike the separate unit bookmarks elsewhere.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string stem = stems[i];
        fill(stem + "_Caption", rows[i].caption);
        fill(stem, vx::Format(rows[i].value, rows[i].pattern) + " " + rows[i].unit);
    }
}

void FillFireInsulation(const Filler &fill, const results::DesignResults &results) {
    const reports::FireInsulationTexts t = reports::CurrentFireInsulationTexts(results);
    fill("FIHeading", t.heading);
    fill("FI_Spacer_1", kSpacer);
    // The rating's unit bookmark is filled only when the rating line has unit text.
    FillLine(fill, t.rating, "FIFireRating_Caption", "FIFireRating_hrs", "FIFireRating_hrs_Units");
    FillLine(fill, t.slabDepth, "FISlabDepth_Caption", "FISlabDepth", "FISlabDepth_Units");
    FillLine(fill, t.profileType, "FIProfileType_Caption", "FIProfileType");
    FillLine(fill, t.screedDepth, "FIScreedDepth_Caption", "FIScreedDepth", "FIScreedDepth_Units");
    FillLine(fill, t.concreteType, "FIConcreteType_Caption", "FIConcreteType");
    FillLine(fill, t.profileDepth, "FIProfileDepth_Caption", "FIProfileDepth",
             "FIProfileDepth_Units");
    fill("FI_Spacer_2", kSpacer);
    // Required and provided depths come after the second spacer, as the last two lines of the
    // page.
    FillLine(fill, t.required, "FIInsulationSlabDepthRequired_Caption",
             "FIInsulationSlabDepthRequired", "FIInsulationSlabDepthRequired_Units");
    FillLine(fill, t.provided, "FIInsulationSlabDepthProvided_Caption",
             "FIInsulationSlabDepthProvided", "FIInsulationSlabDepthProvided_Units");
}

} // namespace

// Fills the pages in report order. The construction stage uses the class's own
// FillConstructionStage directly; every other page goes through the filler.
void clsWordReports::repCompositeSlabDesign_Detailed(const results::DesignResults &results) {
    // The filler forwards each name and value unchanged to the class's Fill, so the helper
    // functions need no access to the class.
    const Filler fill = [this](const std::string &name, const std::string &value) {
        Fill(name, value);
    };
    FillConstructionStage(results);
    FillUltimateMoment(fill, results);
    FillShearBond(fill, results);
    FillVerticalShear(fill, results);
    FillPunchingShear(fill, results);
    FillDeflectionSummary(fill, results);
    FillSuperLoadDeflection(fill, results);
    FillTotalLoadDeflection(fill, results);
    // At most one fire capacity block is filled, and span capacity wins when both are shown.
    // Insulation is decided on its own and does not depend on the results passed in.
    if (reports::FireSpanCapacityShown(results))
        FillFireSpanCapacity(fill, results);
    else if (reports::FireMomentShown(results))
        FillFireMoment(fill, results);
    if (reports::FireInsulationShown())
        FillFireInsulation(fill, results);
}
