/*
 * Runs the design-defaults checks over the stored design data in a fixed order and returns the
 * first failure, numbered by its step. CheckDesignDefaults reads the design kind and the entered
 * profile once. It then runs CheckRanges and, for composite designs only, CheckInsulation, and
 * with reinforcement type 1 also CheckFibres. Each step judges a stored value against its input
 * rule through Judge or builds its own message, and Fail packs the step, message, control name to
 * focus and tick flag. Only the anchors-per-trough step talks to the caller, through the options'
 * ask callback, and only when not silent.
 */
#include "forms/wizard/DesignDefaultsChecks.h"

#include "forms/common/InputRules.h"
#include "forms/common/InsulationRequirement.h"
#include "forms/common/MessageNumbers.h"
#include "forms/common/ProfileLimits.h"
#include "forms/common/TypedQuantities.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

// Used as the line break inside messages; two in a row leave a blank line between paragraphs.
constexpr char CR = '\r';

using forms::Rule;

// The tick flag defaults to true, so only the calls that pass false (step 0 and step 21) leave the
// page's modify box as it is.
DesignDefaultsFailure Fail(int step, std::string message, const char *focus, bool tick = true) {
    DesignDefaultsFailure failure;
    failure.step = step;
    failure.message = std::move(message);
    failure.focus = focus;
    failure.tick = tick;
    return failure;
}

// A check of one input's rule (InputRules.h) over its stored value; the stored Single is judged
// as it is, so a value a hair outside fails.
std::optional<DesignDefaultsFailure> Judge(int step, Rule rule, float value, const char *focus) {
    // Refusal yields a message only when the value breaks the rule; no message means the step
    // passes.
    if (std::optional<std::string> message = forms::Refusal(rule, value))
        return Fail(step, std::move(*message), focus);
    return std::nullopt;
}

// Steps 1 to 19: the ranges, the anchors question and the anchor geometry on the entered
// profile.
std::optional<DesignDefaultsFailure> CheckRanges(const DesignDefaultsCheckOptions &options,
                                                 bool composite,
                                                 const std::optional<EnteredProfile> &profile) {
    // Steps 1, 2 and 5 to 7 run for every design; steps 3 and 4 only for a composite one.
    if (auto failure = Judge(1, Rule::ConstructionLoadFactor, loads::ConstructionLoadFactor(),
                             "txtLF_ConstructionLoad"))
        return failure;
    if (auto failure = Judge(2, Rule::DeadLoadFactor, loads::DeadLoadFactor(), "txtLF_DeadLoad"))
        return failure;
    if (composite) {
        if (auto failure =
                Judge(3, Rule::SuperLoadFactor, loads::SuperLoadFactor(), "txtLF_SuperLoad"))
            return failure;
        if (auto failure =
                Judge(4, Rule::FireLoadFactor, loads::FireLoadFactor(), "txtLF_FireLoad"))
            return failure;
    }
    if (auto failure = Judge(5, Rule::WetDensity, deck::qs_wc_wet(), "txtWet"))
        return failure;
    if (auto failure = Judge(6, Rule::DryDensity, deck::qs_wc_dry(), "txtDry"))
        return failure;
    // Step 7 is reached only after both densities passed their own ranges, so its message deals
    // with the pair alone; the focus goes back to the wet box.
    if (auto failure =
            Judge(7, Rule::WetDensityAboveDry,
                  forms::WetOverDryDensity(deck::qs_wc_wet(), deck::qs_wc_dry()), "txtWet"))
        return failure;

    // Both values are read once here: the count feeds steps 8 and 9 and gates steps 10 and 11,
    // where the height is judged.
    const float anchors = deck::EndAnchorsPerMetre();
    const float height = deck::EndAnchorHeight();
    if (composite) {
        if (auto failure = Judge(8, Rule::EndAnchors, anchors, "txtAnchorsPerMetre"))
            return failure;
        // The first page refuses a profile and gauge without data; nothing here may judge the
        // anchors against some other profile's.
        if (!profile)
            return Fail(0, kNoProfileData, "cmdBack", false);
        const float troughs_per_m = profile->record.TroughsPerMetre;
        // A count above the profile's troughs per metre fails step 9 with an empty message, e.g. 6
        // anchors on a profile with 5 troughs per metre; a count equal to it passes.
        if (anchors > troughs_per_m) {
            DesignDefaultsFailure failure = Fail(9, {}, "txtAnchorsPerMetre");
            if (options.silent)
                return failure;
            // The && keeps an empty ask callback from being called, and it counts as No; a No
            // still returns the failure, only without anchorsShown.
            const bool yes =
                options.ask &&
                options.ask(AnchorsPerTroughQuestion(troughs_per_m, deck::qs_profile()));
            if (yes)
                failure.anchorsShown = troughs_per_m;
            return failure;
        }
        // A count of exactly zero skips the anchor strength and height, which then may hold
        // anything.
        if (anchors != 0.0f) {
            if (auto failure =
                    Judge(10, Rule::EndAnchorStrength, deck::EndAnchorStrength(), "txtStrength_kN"))
                return failure;
            if (auto failure = Judge(11, Rule::EndAnchorHeight, height, "txtHeight_mm"))
                return failure;
        }
        if (auto failure = Judge(12, Rule::ModularRatio, deck::ModularRatio(), "txtModularRatio"))
            return failure;
        // The stud's head must stand well clear of the ribs and stay inside the slab.
        if (std::optional<std::string> message = forms::AnchorsOverDeckRefusal(profile->record))
            return Fail(13, std::move(*message), "txtHeight_mm");
        if (std::optional<std::string> message = forms::SlabOverAnchorsRefusal())
            return Fail(14, std::move(*message), "txtHeight_mm");
    }

    if (auto failure = Judge(15, Rule::ConstructionStageSpanOver, deck::ConstructionStageSpanOver(),
                             "txtDL_ConstructionStageLimit_Ratio"))
        return failure;
    if (auto failure =
            Judge(16, Rule::ConstructionStageMaxDeflection, deck::ConstructionStageMaxDeflection(),
                  "txtDL_ConstructionStageLimit_mm"))
        return failure;
    // A non-composite design ends after step 16; steps 17 to 19 judge super and total load limits,
    // which only a composite design has.
    if (!composite)
        return std::nullopt;
    if (auto failure = Judge(17, Rule::SuperLoadSpanOver, deck::SuperLoadSpanOver(),
                             "txtDL_SuperLoadLimit_Ratio"))
        return failure;
    if (auto failure = Judge(18, Rule::SuperLoadMaxDeflection, deck::SuperLoadMaxDeflection(),
                             "txtDL_SuperLoadLimit_mm"))
        return failure;
    // The last step's result is returned as it is, so a pass here is the pass of the whole range
    // check.
    return Judge(19, Rule::TotalLoadSpanOver, deck::TotalLoadSpanOver(),
                 "txtDL_TotalLoadLimit_Ratio");
}

// Step 20: the insulation depth on the entered profile.
std::optional<DesignDefaultsFailure> CheckInsulation(const EnteredProfile &profile) {
    // Step 20 ticks the modify box by default but sends the focus back to the first page's
    // control.
    if (std::optional<std::string> message = forms::InsulationRefusal(profile))
        return Fail(20, std::move(*message), "cmdBack");
    return std::nullopt;
}

// Steps 21 to 24: the limits of the tested steel-fibre slabs.
std::optional<DesignDefaultsFailure> CheckFibres(float fireLoad_kN_m2) {
    // The bar count is held as text: only the text "0" counts as no bars, any other text counts as
    // bars.
    const bool noBars = fire::BarsPerTrough() == "0";
    const float anchors = deck::EndAnchorsPerMetre();
    // The load is the uniform loads added up (the temporary super load factored): one that sums
    // to 12.0 in the decimals typed, as the message prints it, is within what was tested.
    const double heaviest = fire::kHeaviestFibreFireLoad_kN_m2;
    // Step 21 needs all three: no bars, a fire rate above 0.5 and a load above the tested maximum
    // as typed; its tick is false.
    if (noBars && deck::qs_fire_rate() > 0.5f && forms::TypedAbove(fireLoad_kN_m2, heaviest))
        return Fail(21,
                    "The effective total ultimate applied fire load is " +
                        vx::Format(fireLoad_kN_m2, "0.000") + " kN/m² and exceeds " +
                        vx::Format(heaviest, "0.0") +
                        " kN/m², which is the maximum tested load value "
                        "for Strovane fibres without additional reinforcement." +
                        std::string(2, CR) +
                        "Please select either Mesh and/or input Bars per Trough as 1, 2 or Min "
                        "or alternatively reduce the input loadings and/or the Load Factor for "
                        "Fire Load (temporary super).",
                    "cmdBack", false);
    // The factor's box takes input only while anchors are entered: without them the designer
    // is taken to the count that opens it.
    if (auto failure = Judge(22, Rule::StrovaneFactor, deck::StrovaneReductionFactor(),
                             anchors != 0.0f ? "txtStrovaneReductionFactor" : "txtAnchorsPerMetre"))
        return failure;
    // Only designs without bars are held to grade 30: a grade of 25 with no bars fails, 30 passes,
    // and any grade passes with bars.
    if (deck::ConcreteGrade() < 30.0f && noBars)
        return Fail(23,
                    "The minimum tested Concrete Grade with Strovane Fibres is 30 N/mm²." +
                        std::string(2, CR) +
                        "Please increase the Concrete Grade or alternatively select Mesh and/or "
                        "input Bars per Trough as 1, 2 or Min.",
                    "cboGrade");
    // Only a dosage of exactly 20 fails, and only when the anchor count is above zero.
    if (anchors > 0.0f && fire::FibreDosage() == 20)
        return Fail(24,
                    "A Strovane dosage of 20 kg/m³ is insufficient when End Anchors are "
                    "utilised." +
                        std::string(2, CR) +
                        "Please set the Number of End Anchors to zero or alternatively increase "
                        "the Strovane dosage.",
                    "txtAnchorsPerMetre");
    return std::nullopt;
}

} // namespace

// The question comes in three lines, split by single carriage returns; the profile name is trimmed
// before it goes in.
std::string AnchorsPerTroughQuestion(float troughs_per_m, const std::string &profile) {
    return "The maximum number of end anchors is limited to " + std::string(1, CR) +
           "1 per trough giving " + forms::Plain(troughs_per_m) + " /m for profile " +
           vx::Trim(profile) + "." + CR + "Do you wish to use 1 end anchor per trough?";
}

std::optional<DesignDefaultsFailure>
CheckDesignDefaults(const DesignDefaultsCheckOptions &options) {
    // Only the text "Y" marks a composite design; any other value runs the non-composite path.
    const bool composite = deck::CompositeDesign() == "Y";
    // Looked up once and handed to both range and insulation checks; an empty result makes a
    // composite design fail at step 0.
    const std::optional<EnteredProfile> profile = FindEnteredProfile();
    if (auto failure = CheckRanges(options, composite, profile))
        return failure;
    if (!composite)
        return std::nullopt;
    if (auto failure = CheckInsulation(*profile))
        return failure;
    // Any reinforcement type other than 1 ends the checks with a pass after step 20.
    if (fire::ReinforcementType() == 1)
        return CheckFibres(options.fibreFireLoad_kN_m2);
    return std::nullopt;
}

} // namespace wizard
