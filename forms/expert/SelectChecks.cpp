/*
 * Validates the expert form for Select as a chain of 36 numbered checks, and turns the answer to a
 * chain question into an effect on the form. RunChecks reads box texts from ExpertEntries and, for
 * several checks, values already in the data model, and stops at the first failure or question. A
 * failure names the box to focus, and a question carries a value a yes would use. AnswerQuestion
 * turns a yes or no to questions 13, 16, 24 or 33 into a box value, a focus, a go-on flag and the
 * defaults tick. It also sets the modVxw flags that stop questions 13 and 16 from being asked
 * again.
 */
#include "forms/expert/SelectChecks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ConstructionStage.h"
#include "engine/FireMoment.h"
#include "engine/NumericRules.h"
#include "forms/common/BarYieldLimits.h"
#include "forms/common/DesignGate.h"
#include "forms/common/FormMemos.h"
#include "forms/common/InputRules.h"
#include "forms/common/InsulationRequirement.h"
#include "forms/common/MessageNumbers.h"
#include "forms/common/ProfileLimits.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "platform/VbText.h"

namespace expert_select {

using forms::BlankLed;
using forms::Plain;
using forms::Rule;

namespace {

// Used as the line break inside message texts.
constexpr char CR = '\r';

// Only exactly "Y" counts, so "y" or an empty flag reads as not set.
bool Yes(const std::string &flag) {
    return flag == "Y";
}

} // namespace

namespace {

// A failure sets no offered value, and tick is false unless the check asks for the defaults box.
ChainStop Fail(int check, std::string message, Field field, bool tick = false) {
    ChainStop stop;
    stop.outcome = Outcome::Failed;
    stop.check = check;
    stop.message = std::move(message);
    stop.field = field;
    stop.tick = tick;
    return stop;
}

// A question names no box. offered is the value a yes puts into the box, where AnswerQuestion uses
// it.
ChainStop Ask(int check, std::string text, float offered = 0) {
    ChainStop stop;
    stop.outcome = Outcome::Question;
    stop.check = check;
    stop.message = std::move(text);
    stop.offered = offered;
    return stop;
}

using Check = std::function<std::optional<ChainStop>()>;

// The construction-load question (check 13).
std::optional<ChainStop> ConstructionLoadQuestion(const DeckProfileRecord &record) {
    // A "no" in AnswerQuestion sets both flags, after which this question is skipped while they
    // stay "Y".
    if (Yes(modVxw::ConsLoadAskedA) && Yes(modVxw::ConsLoadAskedB))
        return std::nullopt;
    // L comes from the data model and the profile's nominal depth, not from the boxes, so it
    // reflects what has already been stored.
    const float L = basVxDsn::ConstructionEffectiveSpan(deck::SupportWidth(), deck::qs_inp_span(),
                                                        deck::NumberOfProps(), record.NominalDepth);
    const float load = loads::ConstructionLoad();
    // From 3 m upward the recommendation is a fixed 1.5 kN/m².
    if (L >= 3.0f) {
        const float recommended = 1.5f;
        // The comparison is exact, so a stored 1.5 passes while any other value, such as 1.499,
        // asks.
        if (load == recommended)
            return std::nullopt;
        const std::string value = vx::Format(recommended, "#0.000");
        return Ask(13,
                   "Input Construction load is not equal to the Code recommended value " +
                       std::string(1, CR) + value +
                       " kN/m².  For construction stage effective spans >= 3.  Do you wish "
                       "to use " +
                       value + " kN/m²?",
                   recommended);
    }
    // Short construction spans carry 4.5 / L; the deep profile keeps its own minimum.
    if (deck::IsVX146())
        return std::nullopt;
    // For example, L = 2.0 gives 4.5 / 2.0 = 2.25, so a stored 2.25 passes. Shorter spans
    // recommend larger loads.
    const float recommended = RoundN(static_cast<float>(4.5 / double(L)), 3);
    if (load == recommended)
        return std::nullopt;
    return Ask(13,
               "Input Construction load is not equal to the Code recommended value" +
                   std::string(1, CR) + "4.5 / L kN/m² ( = " + vx::Format(recommended, "#0.000") +
                   " kN/m²), where L is the construction" + CR + "stage effective span, " +
                   BlankLed(L) + " m.  Do you wish to use 4.5 / L kN/m²?",
               recommended);
}

} // namespace

// Checks run from number from, raised to 1 if lower, through 36. The first check that answers a
// stop ends the chain. Checks 5, 7, 8, 10, 13, 16, 24 and 33 read the data model, so they see the
// entries only as stored.
ChainStop RunChecks(const ExpertEntries &b, const EnteredProfile &profile, int from) {
    const DeckProfileRecord &record = profile.record;
    const auto box = [](const std::string &text) { return BoxValue(text); };
    const auto single = [](const std::string &text) { return static_cast<float>(BoxValue(text)); };
    // The mode comes from the data model, not from the form's option buttons.
    const bool composite = deck::CompositeDesign() == "Y";
    const bool designDepths = composite && deck::AnalysisAndDesign() == "Y";
    // A rating index above 1 means the third list entry onward, the same threshold FireRule uses
    // to enable fire reinforcement.
    const bool fireBars = composite && b.fireRatingIndex > 1 && b.bars != Bars::None;
    // One bar gives no centres of its own to check, so only Two and Min check the centres.
    const bool twoBarFields = fireBars && b.bars != Bars::One;
    // The anchor box's own text decides this. A blank or zero count skips checks 34 and 35.
    const bool anchorBox = composite && box(b.endAnchors) != 0.0;
    const std::nullopt_t pass = std::nullopt;
    // Profile-dependent limits in the input rules are judged against this profile name and nominal
    // depth.
    const forms::ProfileBounds bounds{deck::qs_profile(), record.NominalDepth};
    // A check of one input's rule (InputRules.h): its message, the box, and whether the
    // design-defaults box is ticked first.
    const auto judge = [&bounds](int check, Rule rule, auto value, Field field,
                                 bool tick = false) -> std::optional<ChainStop> {
        // The value's type follows the caller: double from box, float from single. So checks 4, 9
        // and 12 are judged in single precision.
        if (std::optional<std::string> message = forms::Refusal(rule, value, bounds))
            return Fail(check, std::move(*message), field, tick);
        return std::nullopt;
    };

    // Each check sits at its number minus one. The empty entries for 18 and 28 keep that so, and
    // resuming at from = 19 starts at the bar-centres check.
    const std::vector<Check> checks = {
        // 1
        [&]() { return judge(1, Rule::Span, box(b.span), Field::txtSpan); },
        // 2: no support width is a span between centres
        [&]() { return judge(2, Rule::SupportWidth, box(b.supportWidth), Field::txtSupportWidth); },
        // 3
        [&]() -> std::optional<ChainStop> {
            // Slab width is checked only on a composite design.
            if (!composite)
                return pass;
            return judge(3, Rule::SlabWidth, box(b.slabWidth), Field::txtSlabWidth);
        },
        // 4
        [&]() { return judge(4, Rule::SlabDepth, single(b.slabDepth), Field::txtSlabDepth); },
        // 5
        [&]() -> std::optional<ChainStop> {
            if (std::optional<std::string> message = forms::SlabOverDeckRefusal(record))
                return Fail(5, std::move(*message), Field::txtSlabDepth);
            return pass;
        },
        // 6: insulation
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            if (std::optional<std::string> message = forms::InsulationRefusal(profile))
                return Fail(6, std::move(*message), Field::txtSlabDepth);
            return pass;
        },
        // 7
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            if (std::optional<std::string> message = forms::AnchorsOverDeckRefusal(record))
                return Fail(7, std::move(*message), Field::txtEndAnchorHeight, true);
            return pass;
        },
        // 8
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            if (std::optional<std::string> message = forms::SlabOverAnchorsRefusal())
                return Fail(8, std::move(*message), Field::txtSlabDepth);
            return pass;
        },
        // 9
        [&]() -> std::optional<ChainStop> {
            // The maximum slab depth applies only to composite analysis and design, matching the
            // group MaxSlabDepth enables.
            if (!designDepths)
                return pass;
            return judge(9, Rule::MaxSlabDepth, single(b.maxSlabDepth), Field::txtMaxSlabDepth);
        },
        // 10
        [&]() -> std::optional<ChainStop> {
            if (!designDepths)
                return pass;
            // This compares the stored model depths, not the two boxes' texts.
            return judge(10, Rule::MaxSlabDepthNotBelowSlabDepth,
                         float(forms::MaxSlabDepthOverSlabDepth<double>(deck::MaxSlabDepth(),
                                                                        deck::SlabDepth())),
                         Field::txtMaxSlabDepth);
        },
        // 11
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            return judge(11, Rule::ScreedDepth, box(b.screedDepth), Field::txtScreedDepth);
        },
        // 12
        [&]() { return judge(12, Rule::ConstructionLoad, single(b.consLoad), Field::txtConsLd); },
        // 13
        [&]() -> std::optional<ChainStop> { return ConstructionLoadQuestion(record); },
        // 14
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            return judge(14, Rule::DeadLoad, box(b.deadLoad), Field::txtDeadLd);
        },
        // 15
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            return judge(15, Rule::SuperLoad, box(b.superLoad), Field::txtSuperLd);
        },
        // 16
        [&]() -> std::optional<ChainStop> {
            // The test !(x > 0) asks for zero and negative loads alike. Both loads must fail it,
            // and both asked flags must not be "Y".
            if (composite && !(loads::DeadLoad() > 0.0f) && !(loads::SuperLoad() > 0.0f) &&
                !(Yes(modVxw::ZeroUdlAskedA) && Yes(modVxw::ZeroUdlAskedB)))
                return Ask(16, "Both the UDL Dead and UDL Super loads Have Been Input as Zero "
                               "kN/m²" +
                                   std::string(1, CR) + "- Do You Wish to Edit Them?");
            return pass;
        },
        // 17 and 18, load by load: by the partial-load form's own checks of a load, as the
        // gate asks them, so the form's OK, the wizard, this chain and the gate give one answer
        // for a load. A load that runs past the slab's width is 18; every other refusal of a
        // load, its span first, is 17.
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            // The refusal's partial-load step picks the check number. Both numbers point at the
            // partial-loads button.
            if (const std::optional<forms::GateRefusal> load = forms::CheckPartialLoads())
                return Fail(load->partialLoadStep == forms::kLoadPastTheSlabWidthStep ? 18 : 17,
                            load->message, Field::cmdPartialAreaLoads);
            return pass;
        },
        // 18 is made with 17
        [&]() -> std::optional<ChainStop> { return pass; },
        // 19
        [&]() -> std::optional<ChainStop> {
            if (!twoBarFields)
                return pass;
            return judge(19, Rule::BarCentresEntered, box(b.barCentres), Field::txtBarCentres);
        },
        // 20
        [&]() -> std::optional<ChainStop> {
            if (!twoBarFields)
                return pass;
            // The judged value is the clear gap the centres and diameter leave between bars.
            return judge(20, Rule::BarsClearOfEachOther,
                         forms::ClearDistanceBetweenBars(box(b.barCentres), box(b.barDiameter)),
                         Field::txtBarCentres);
        },
        // 21
        [&]() -> std::optional<ChainStop> {
            if (!fireBars)
                return pass;
            return judge(21, Rule::BarHeight, box(b.barHeight), Field::txtBarHeight);
        },
        // 22
        [&]() -> std::optional<ChainStop> {
            if (!fireBars)
                return pass;
            // The judged value combines the height with the diameter, so this check fires only
            // after height alone has passed check 21.
            return judge(22, Rule::BarHeightOverDiameter,
                         forms::BarHeightOverLeast(box(b.barHeight), box(b.barDiameter)),
                         Field::txtBarHeight);
        },
        // 23: a yield given, within what the box's help line states (a yield the design
        // cannot use, 0 say, would otherwise fail as a composite stage with nothing pointing
        // at it)
        [&]() -> std::optional<ChainStop> {
            if (!fireBars)
                return pass;
            // Trimmed first, so " Other " or an all-space text also gives the chosen-yield
            // message.
            const std::string yield = vx::Trim(b.barYield);
            if (yield.empty() || yield == "Other")
                return Fail(23, forms::MessageOf(Rule::BarYieldChosen), Field::cboBarYield);
            return judge(23, Rule::BarYield, forms::YieldOfBox(yield), Field::cboBarYield);
        },
        // 24: the fire-rating question, once for each changed rating
        [&]() -> std::optional<ChainStop> {
            const float rating = deck::qs_fire_rate();
            // Asked only on a composite design with a stored rating above 0.5 hours and the
            // changed flag "Y".
            if (!composite || !(rating > 0.5f) || !Yes(modVxw::FireRatingChanged.str()))
                return pass;
            if (static_cast<float>(vx::Val(modVxw::FireRatingOnFocus)) == rating)
                return pass;
            modVxw::FireRatingOnFocus = vx::Format(rating, "0.0");
            return Ask(24, "Do you wish to retain current " + std::string(1, CR) +
                               "fire reinforcement data?");
        },
        // 25
        [&]() -> std::optional<ChainStop> {
            // The mesh check runs on the profile record and values outside this chain's boxes, so
            // it has no box-based skip.
            if (composite && forms::MeshTooLight(record))
                return Fail(25,
                            "Input mesh size gives insufficient mesh area for input slab." +
                                std::string(1, CR) +
                                "Check both slab depth and mesh size for current profile.",
                            Field::cboMesh);
            return pass;
        },
        // 26
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            if (std::optional<std::string> message = forms::BarsWithinDeckRefusal(record))
                return Fail(26, std::move(*message), Field::txtBarHeight);
            return pass;
        },
        // 27 and 28: the bars in the trough
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            // Code 1 means the centres do not fit, and code 2 means the diameter lacks clearance.
            // Any other code passes.
            switch (basWizard::CheckBarsFitTrough()) {
            case 1:
                return Fail(27,
                            "Input bar centres will not fit in the trough at the " +
                                std::string(1, CR) + "input bar height. Re-enter bar Centres",
                            Field::txtBarCentres);
            case 2:
                return Fail(28, "Input bar diameter will not give the required clearance",
                            Field::cboBarDiameter);
            default:
                return pass;
            }
        },
        // 28 is made with 27
        [&]() -> std::optional<ChainStop> { return pass; },
        // 29
        [&]() {
            // The density checks run in both modes, and a failure ticks the defaults box.
            return judge(29, Rule::WetDensity, box(b.wetDensity), Field::txtConcreteDensityWet,
                         true);
        },
        // 30
        [&]() {
            return judge(30, Rule::DryDensity, box(b.dryDensity), Field::txtConcreteDensityDry,
                         true);
        },
        // 31
        [&]() {
            return judge(31, Rule::WetDensityAboveDry,
                         forms::WetOverDryDensity(box(b.wetDensity), box(b.dryDensity)),
                         Field::txtConcreteDensityWet, true);
        },
        // 32
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            return judge(32, Rule::EndAnchors, box(b.endAnchors), Field::txtNoOfEndAnchors, true);
        },
        // 33: at most one anchor per trough
        [&]() -> std::optional<ChainStop> {
            // The stored anchor count is compared with the profile's troughs per metre. For
            // example, 5 /m on a profile with 4 troughs asks, offering 4.
            if (composite && deck::EndAnchorsPerMetre() > record.TroughsPerMetre)
                return Ask(33,
                           "The maximum number of end anchors is limited to " + std::string(1, CR) +
                               "1 per trough giving " + Plain(record.TroughsPerMetre) +
                               " /m for profile " + vx::Trim(deck::qs_profile()) + "." + CR +
                               "Do you wish to use 1 end anchor per trough?",
                           record.TroughsPerMetre);
            return pass;
        },
        // 34
        [&]() -> std::optional<ChainStop> {
            // With no anchors entered, their strength and height are not judged.
            if (!anchorBox)
                return pass;
            return judge(34, Rule::EndAnchorStrength, box(b.endAnchorStrength),
                         Field::txtEndAnchorStrength, true);
        },
        // 35
        [&]() -> std::optional<ChainStop> {
            if (!anchorBox)
                return pass;
            return judge(35, Rule::EndAnchorHeight, box(b.endAnchorHeight),
                         Field::txtEndAnchorHeight, true);
        },
        // 36
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            return judge(36, Rule::ModularRatio, box(b.modularRatio), Field::txtModularRatio, true);
        },
    };

    // A from above 36 runs no check at all and returns the empty stop.
    for (int check = from < 1 ? 1 : from; check <= static_cast<int>(checks.size()); ++check)
        if (std::optional<ChainStop> stop = checks[static_cast<std::size_t>(check - 1)]())
            return *stop;
    // The stop returned when every check from from onward has passed.
    return ChainStop{};
}

AnswerEffect AnswerQuestion(const ChainStop &question, bool yes) {
    AnswerEffect effect;
    // Only the four question checks have effects. Any other check number gives the effect's
    // defaults.
    switch (question.check) {
    case 13: // the recommended construction load
        if (yes) {
            // A yes writes the recommended load into the box and moves the focus there.
            effect.valueField = Field::txtConsLd;
            effect.value = question.offered;
            effect.focus = Field::txtConsLd;
        } else {
            // A no sets both flags, so check 13 passes on later runs.
            modVxw::ConsLoadAskedA = "Y";
            modVxw::ConsLoadAskedB = "Y";
            effect.goOn = true;
        }
        break;
    case 16: // both uniform loads zero
        if (yes) {
            // A yes sends the user to the dead-load box to edit it.
            effect.focus = Field::txtDeadLd;
        } else {
            // A no sets both flags, so check 16 passes on later runs.
            modVxw::ZeroUdlAskedA = "Y";
            modVxw::ZeroUdlAskedB = "Y";
            effect.goOn = true;
        }
        break;
    case 24: // keep the fire reinforcement data of the changed rating
        // A yes keeps the data and continues, while a no returns the user to the fire-rating list.
        if (yes)
            effect.goOn = true;
        else
            effect.focus = Field::cboFireRating;
        break;
    case 33: // one anchor per trough; the next Select checks what the box then holds
        if (yes) {
            effect.valueField = Field::txtNoOfEndAnchors;
            effect.value = question.offered;
        }
        // Either answer ticks the defaults box and focuses the anchor-count box. Only a yes
        // replaces its value with the troughs per metre.
        effect.tick = true;
        effect.focus = Field::txtNoOfEndAnchors;
        break;
    default:
        break;
    }
    return effect;
}

} // namespace expert_select
