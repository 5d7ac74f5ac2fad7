/*
 * Runs the general-input checks in step order over the stored design data and returns the first
 * failure, with its step number, message and the control to focus, or nothing when every check
 * passes. Each stored value is judged through forms::Refusal against a ProfileBounds whose nominal
 * depth is filled in only once the entered profile's record is found. Composite-only steps follow:
 * bar details, the fire-rating question, then either the steel-fibre rules or the mesh area, then
 * bar fit. Besides judging, the checks make the entered profile the engine's current one and may
 * rewrite modVxw::FireRatingOnFocus.
 */
#include "forms/wizard/GeneralInputChecks.h"

#include "engine/DesignRun.h"
#include "engine/FireMoment.h"
#include "enginedata/FixedText.h"
#include "enginedata/VbErrors.h"
#include "forms/common/BarYieldLimits.h"
#include "forms/common/FormMemos.h"
#include "forms/common/InputRules.h"
#include "forms/common/ProfileLimits.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

// Builds a failure in the optional form, so each check can return it directly.
std::optional<CheckFailure> Fail(int step, std::string message, std::string focus) {
    return CheckFailure{step, std::move(message), std::move(focus)};
}

// The entered profile; a design without profile data has no record either.
std::optional<EnteredProfile> EnteredProfileIfLoaded() {
    // Only vxerr::DataFileError becomes "no profile", which the caller reports as step 3; any
    // other exception still reaches the caller.
    try {
        return FindEnteredProfile();
    } catch (const vxerr::DataFileError &) {
        return std::nullopt;
    }
}

// The line break used inside the messages; two in a row leave a blank line between the reason and
// the advice.
const char *const kCR = "\r";

// The steel-fibre rules, all reported as step 12. The dosage-20 rules apply whatever the bars; the
// table rules after them apply only to fibres on their own. ratingText is the rating as vx::CStr
// gives it, and it is the rating key passed to the table lookups.
std::optional<CheckFailure> CheckSteelFibres(const std::string &profile, float rating,
                                             const std::string &ratingText) {
    const std::string bars = fire::BarsPerTrough();
    // A dosage of 20 is refused in this order: props, then a 0.5 hour rating, then a higher rating
    // with no bars. For example, one prop with a 1.0 hour rating reports only the props message.
    if (fire::FibreDosage() == 20) {
        const std::string more = "Please increase the Strovane fibre dosage or alternatively ";
        if (deck::NumberOfProps() == 1 || deck::NumberOfProps() == 2)
            return Fail(12,
                        std::string("A Strovane dosage of 20 kg/m³ is insufficient when Props "
                                    "are utilised.") +
                            kCR + kCR + more + "set Props to None.",
                        "cboStrovaneFibreDosage");
        if (rating == 0.5f)
            return Fail(12,
                        std::string("A Fire Rating of 0.5 hour is not available for a Strovane "
                                    "dosage of 20 kg/m³.") +
                            kCR + kCR + more + "set the Fire Rating to zero.",
                        "cboStrovaneFibreDosage");
        if (rating > 0.5f && bars == "0")
            return Fail(12,
                        std::string("Fire span data without bottom bar reinforcement is not "
                                    "available for Strovane dosages less than 30 kg/m³.") +
                            kCR + kCR + more + "input Bars per Trough as 1, 2 or Min.",
                        "cboStrovaneFibreDosage");
    }
    // With bars in the trough, the fibre-table rules below do not apply.
    if (bars != "0")
        return std::nullopt;

    // Fibres on their own.
    const StrovaneFireTable empty;
    // Without a loaded table, the checks read a default-constructed StrovaneFireTable, so no null
    // pointer is dereferenced.
    const StrovaneFireTable &table = g_objStrovaneFireTable ? *g_objStrovaneFireTable : empty;
    const std::string any = StrovaneFireTable::kWildcard;
    // A rating of 0.5 hours or less passes this check even when the table has no row for the
    // profile.
    if (rating > 0.5f && !table.Applicable(profile, any, any, any, any, any, any, any))
        return Fail(12,
                    std::string("Fire load/span data is not currently available for the "
                                "selected profile with Strovane fibres on their own.") +
                        kCR + kCR +
                        "Please select Mesh as the reinforcement type or alternatively change "
                        "the Profile Type or input Bars per Trough as 1, 2 or Min.",
                    "picReinforcementType");
    // The comparison is made as a float, so a table maximum of 2 refuses 3.0 but not 2.0; the
    // message shows the maximum with one decimal, for example 2.0.
    const int32_t maxRating = table.MaximumFireRating(profile);
    if (rating > static_cast<float>(maxRating))
        return Fail(12,
                    "The maximum tested fire rating with Strovane fibres is " +
                        vx::Format(static_cast<double>(maxRating), "0.0") + " hours." + kCR + kCR +
                        "Please reduce the required fire rating or alternatively select Mesh "
                        "and/or input Bars per Trough as 1, 2 or Min.",
                    "cboStrovaneFibreDosage");
    // Formats the table's minimum depth for one rating key as a whole number, for the lines of the
    // message.
    const auto depth = [&](const std::string &r) {
        return vx::Format(table.minimumSlabDepth(profile, r), "0");
    };
    // The check uses the minimum for the design's own rating, while the message lists the minima
    // for the 1, 1.5 and 2 hour keys.
    if (deck::SlabDepth() < table.minimumSlabDepth(profile, ratingText))
        return Fail(12,
                    std::string("The minimum slab depth with Strovane fibres is:-") + kCR + kCR +
                        depth("1") + " mm for a 1.0 hour fire rating or" + kCR + depth("1.5") +
                        " mm for a 1.5 hours fire rating." + kCR + depth("2") +
                        " mm for a 2.0 hours fire rating." + kCR + kCR +
                        "Please increase the Min. Slab Depth or alternatively select Mesh "
                        "and/or input Bars per Trough as 1, 2 or Min." +
                        kCR +
                        "Note that an additional fire resistant screed depth may be required in "
                        "order to satisfy minimum fire insulation depths where Mesh and/or Bars "
                        "are selected.",
                    "txtMinSlabDepth_mm");
    // One stored span counts as a single span; ratings of 0.5 hours or less pass.
    if (deck::NumberOfSpans() == 1 && rating > 0.5f)
        return Fail(12,
                    std::string("Single spans have not been fire tested with Strovane fibres "
                                "for fire ratings exceeding 0.5 hours.") +
                        kCR + kCR +
                        "Please change the Span Type to Double or alternatively select Mesh "
                        "and/or input Bars per Trough as 1, 2 or Min or reduce the Fire Rating "
                        "to not exceed 0.5 hours.",
                    "cboSpanType");
    const int32_t dmax = table.MaximumSlabDepth(profile, ratingText);
    // Both the minimum and the maximum slab depths must lie within the table's maximum for the
    // rating. Focus goes to the minimum-depth box when that depth is over, otherwise to the
    // maximum-depth box.
    if (deck::MaxSlabDepth() > dmax || deck::SlabDepth() > dmax) {
        const std::string d = vx::Format(dmax, "0");
        return Fail(12,
                    "The maximum slab depth allowed for the fire design utilising Strovane "
                    "fibres is " +
                        d + " mm." + kCR + kCR +
                        "Please reduce the input slab depths to a maximum of " + d +
                        " mm or alternatively select Bars per Trough as 1, 2 or Min.",
                    deck::SlabDepth() > dmax ? "txtMinSlabDepth_mm" : "txtMaxSlabDepth_mm");
    }
    return std::nullopt;
}

// Step 13, for designs that are not steel fibre: forms::MeshTooLight judges the stored mesh
// against the profile record.
std::optional<CheckFailure> CheckMeshArea(const DeckProfileRecord &record) {
    if (forms::MeshTooLight(record))
        return Fail(13,
                    std::string("Input mesh size gives insufficient mesh area for input slab.") +
                        kCR + "Check both slab depth and mesh size for current profile.",
                    "cboMesh");
    return std::nullopt;
}

} // namespace

// Steps are numbered 1 to 15, with gaps (9 is never returned). Several checks share a number: 7,
// 10, 12 and 15 each cover more than one rule.
std::optional<CheckFailure> CheckGeneralInput(const CheckOptions &options) {
    using forms::Rule;
    // A design that is not composite skips slab width, maximum depth and screed, and stops after
    // step 8, before any fire or reinforcement check.
    const bool composite = deck::CompositeDesign() == "Y";
    const std::string profile = deck::qs_profile();
    // The nominal depth is 0 until the profile record is found, so the span and slab-width rules
    // are judged with a depth of 0.
    forms::ProfileBounds bounds{profile, 0};
    // A check of one input's rule (InputRules.h) over its stored value.
    const auto judge = [&bounds](int step, Rule rule, float value,
                                 const char *focus) -> std::optional<CheckFailure> {
        if (std::optional<std::string> message = forms::Refusal(rule, value, bounds))
            return Fail(step, std::move(*message), focus);
        return std::nullopt;
    };
    if (auto failure = judge(1, Rule::Span, deck::qs_inp_span(), "txtSpan_m"))
        return failure;
    if (composite)
        if (auto failure = judge(2, Rule::SlabWidth, deck::SlabWidth(), "txtSlabWidth_m"))
            return failure;
    const std::optional<EnteredProfile> entered = EnteredProfileIfLoaded();
    if (!entered)
        return Fail(3, kNoProfileData, "DeckListBox");
    // The design that passes has its profile data ready; one that fails later keeps them too.
    design_run::UseEnteredProfile();
    const DeckProfileRecord &record = entered->record;
    // From here on, the rules judged through the bounds see the record's nominal depth.
    bounds.nominalDepth_mm = record.NominalDepth;

    if (auto failure = judge(4, Rule::SupportWidth, deck::SupportWidth(), "txtSupportWidth_mm"))
        return failure;

    const int16_t depth = deck::SlabDepth();
    if (auto failure = judge(5, Rule::SlabDepth, depth, "txtMinSlabDepth_mm"))
        return failure;
    // Step 6 judges the record against the stored depths and points at the maximum-depth box.
    if (std::optional<std::string> message = forms::SlabOverDeckRefusal(record))
        return Fail(6, std::move(*message), "txtMaxSlabDepth_mm");
    // The maximum depth is judged only for a composite analysis and design. Its second rule is fed
    // the relation from forms::MaxSlabDepthOverSlabDepth, so a maximum below the minimum fails
    // step 7.
    if (deck::AnalysisAndDesign() == "Y" && composite) {
        const int16_t maxDepth = deck::MaxSlabDepth();
        if (auto failure = judge(7, Rule::MaxSlabDepth, maxDepth, "txtMaxSlabDepth_mm"))
            return failure;
        if (auto failure =
                judge(7, Rule::MaxSlabDepthNotBelowSlabDepth,
                      static_cast<float>(forms::MaxSlabDepthOverSlabDepth<double>(maxDepth, depth)),
                      "txtMaxSlabDepth_mm"))
            return failure;
    }
    if (composite)
        if (auto failure = judge(8, Rule::ScreedDepth, deck::ScreedDepth(), "txtScreedDepth_mm"))
            return failure;
    if (!composite)
        return std::nullopt;

    const float rating = deck::qs_fire_rate();
    const std::string bars = fire::BarsPerTrough();
    // Bar details are judged only at ratings of 1.0 hour or more with a bars code other than "0";
    // the centres rules are skipped for the code "1".
    if (rating >= 1.0f && bars != "0") {
        const int16_t centres = fire::BarCentres(), height = fire::BarHeight();
        const int16_t diameter = fire::BarDiameter();
        if (bars != "1") {
            if (auto failure = judge(10, Rule::BarCentresEntered, centres, "txtCentres_mm"))
                return failure;
            if (auto failure = judge(
                    10, Rule::BarsClearOfEachOther,
                    static_cast<float>(forms::ClearDistanceBetweenBars<double>(centres, diameter)),
                    "txtCentres_mm"))
                return failure;
        }
        if (auto failure = judge(10, Rule::BarHeight, height, "txtHeight_mm"))
            return failure;
        if (auto failure =
                judge(10, Rule::BarHeightOverDiameter,
                      static_cast<float>(forms::BarHeightOverLeast<double>(height, diameter)),
                      "txtHeight_mm"))
            return failure;
        if (!options.silent && options.yieldText) {
            // An empty box and "Other" give no yield; a yield the design cannot use, 0 say,
            // would otherwise fail as a composite stage with nothing pointing at it.
            const std::string yield = vx::Trim(*options.yieldText);
            if (yield.empty() || yield == "Other")
                return Fail(10, forms::MessageOf(Rule::BarYieldChosen), "cboYield_Nmm2");
            if (auto failure =
                    judge(10, Rule::BarYield, float(forms::YieldOfBox(yield)), "cboYield_Nmm2"))
                return failure;
        }
    }

    // The question is raised only for a rating above 0.5 that was changed and now differs from the
    // value stored on focus. The stored value is rewritten first, so the same rating asks only
    // once. For example, "1.0" on focus and a rating of 1.5 store "1.5" and then ask. A silent
    // check, or one without a callback, goes on; the answer No fails step 11 with an empty
    // message.
    if (rating > 0.5f && modVxw::FireRatingChanged == "Y" &&
        static_cast<float>(vx::Val(modVxw::FireRatingOnFocus)) != rating) {
        modVxw::FireRatingOnFocus = vx::Format(rating, "0.0");
        if (!options.silent && options.retainFireData && !options.retainFireData())
            return Fail(11, "", "cboFireRating");
    }

    if (fire::ReinforcementType() == 1) {
        // A steel-fibre design needs a dosage from the table; a design saved with one the table
        // no longer lists for its profile and rating comes back with none chosen. Where the
        // table lists none to choose from, the fibre rules below speak; the fibre trial of the
        // results page judges those rules only.
        if (!options.silent && fire::FibreDosage() <= 0 && g_objStrovaneFireTable &&
            !g_objStrovaneFireTable->FibreDosages(vx::Trim(profile), vx::CStr(rating)).empty())
            return Fail(12, kFibreDosageMissing, "cboStrovaneFibreDosage");
        // The profile is trimmed, and the rating is passed both as a number and as its text key.
        if (auto failure = CheckSteelFibres(vx::Trim(profile), rating, vx::CStr(rating)))
            return failure;
    } else if (auto failure = CheckMeshArea(record)) {
        return failure;
    }

    // Step 14 runs for both reinforcement types.
    if (std::optional<std::string> message = forms::BarsWithinDeckRefusal(record))
        return Fail(14, std::move(*message), "txtHeight_mm");

    // Judging by the messages, an answer of 1 means the centres do not fit at the bar height and 2
    // means the diameter lacks clearance; any other answer passes.
    switch (basWizard::CheckBarsFitTrough()) {
    case 1:
        return Fail(15,
                    std::string("Input bar centres will not fit in the trough at the ") + kCR +
                        "input bar height. Re-enter bar Centres",
                    "txtCentres_mm");
    case 2:
        return Fail(15, "Input bar diameter will not give the required clearance",
                    "cboDiameter_mm");
    default:
        return std::nullopt;
    }
}

} // namespace wizard
