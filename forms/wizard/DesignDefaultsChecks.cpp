#include "forms/wizard/DesignDefaultsChecks.h"

#include "forms/common/InsulationRequirement.h"
#include "forms/common/MessageNumbers.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

constexpr char CR = '\r';

// Both ends of a range pass; the stored single is compared as it is, so a value a hair
// outside fails.
bool Within(float value, double low, double high) {
    return value >= low && value <= high;
}

DesignDefaultsFailure Fail(int step, std::string message, const char *focus, bool tick = true) {
    DesignDefaultsFailure failure;
    failure.step = step;
    failure.message = std::move(message);
    failure.focus = focus;
    failure.tick = tick;
    return failure;
}

// Steps 1 to 19: the ranges, the anchors question and the anchor geometry on the entered
// profile.
std::optional<DesignDefaultsFailure> CheckRanges(const DesignDefaultsCheckOptions &options,
                                                 bool composite,
                                                 const std::optional<EnteredProfile> &profile) {
    if (!Within(loads::ConstructionLoadFactor(), 1.0, 3.0))
        return Fail(1, "Construction Load Factor Must be Between 1.0 and 3.0!",
                    "txtLF_ConstructionLoad");
    if (!Within(loads::DeadLoadFactor(), 1.0, 3.0))
        return Fail(2, "Dead Load Factor Must be Between 1.0 and 3.0!", "txtLF_DeadLoad");
    if (composite && !Within(loads::SuperLoadFactor(), 1.0, 3.0))
        return Fail(3, "Super Load Factor Must be Between 1.0 and 3.0!", "txtLF_SuperLoad");
    if (composite && !Within(loads::FireLoadFactor(), 0.5, 3.0))
        return Fail(4, "Fire Load Factor Must be Between 0.5 and 3.0!", "txtLF_FireLoad");
    if (!Within(deck::qs_wc_wet(), 1750, 5000))
        return Fail(5, "Wet Concrete Density Must be Between 1750 and 5000 kg/m³!", "txtWet");
    if (!Within(deck::qs_wc_dry(), 1750, 5000))
        return Fail(6, "Dry Concrete Density Must be Between 1750 and 5000 kg/m³!", "txtDry");
    if (deck::qs_wc_dry() >= deck::qs_wc_wet())
        return Fail(7, "Wet Concrete Density Must be Greater than Dry Density!", "txtWet");

    const float anchors = deck::EndAnchorsPerMetre();
    const float height = deck::EndAnchorHeight();
    if (composite) {
        if (anchors > 10.0f)
            return Fail(8,
                        "Number of End Anchors Per Metre Width Must be Less Than or Equal to 10!",
                        "txtAnchorsPerMetre");
        // The first page refuses a profile and gauge without data; nothing here may judge the
        // anchors against some other profile's.
        if (!profile)
            return Fail(0, kNoProfileData, "cmdBack", false);
        const float troughs_per_m = profile->record.TroughsPerMetre;
        if (anchors > troughs_per_m) {
            DesignDefaultsFailure failure = Fail(9, {}, "txtAnchorsPerMetre");
            if (options.silent)
                return failure;
            const bool yes =
                options.ask &&
                options.ask(AnchorsPerTroughQuestion(troughs_per_m, deck::qs_profile()));
            if (yes)
                failure.anchorsShown = troughs_per_m;
            return failure;
        }
        if (anchors != 0.0f && !Within(deck::EndAnchorStrength(), 5, 200))
            return Fail(10, "End Anchor Strength Must be Between 5 and 200 kN!", "txtStrength_kN");
        if (anchors != 0.0f && !Within(height, 75, 200))
            return Fail(11, "End Anchor Height Must be Between 75 and 200 mm!", "txtHeight_mm");
        if (!Within(deck::ModularRatio(), 0, 99))
            return Fail(12, "Modular Ratio Must be Between 0 and 99!", "txtModularRatio");
        // The stud's head must stand well clear of the ribs and stay inside the slab.
        if (anchors > 0.0f && profile->record.NominalDepth + 35.0f > height)
            return Fail(13,
                        "End anchor height, " + forms::TwoDigits(height) + " must exceed the" + CR +
                            "nominal deck height by at least 35 mm!",
                        "txtHeight_mm");
        if (anchors > 0.0f && height + 15.0f > float(deck::SlabDepth()))
            return Fail(14,
                        "Slab depth must exceed the end anchor" + std::string(1, CR) + "height, " +
                            forms::TwoDigits(height) + " by at least 15 mm!",
                        "txtHeight_mm");
    }

    if (!Within(deck::ConstructionStageSpanOver(), 130, 999))
        return Fail(15, "Construction Stage Deflection Limit Must be Between 130 and 999!",
                    "txtDL_ConstructionStageLimit_Ratio");
    if (!Within(deck::ConstructionStageMaxDeflection(), 1, 30))
        return Fail(16, "Construction Stage Deflection Limit Max Must be Between 1 and 30 mm!",
                    "txtDL_ConstructionStageLimit_mm");
    if (composite) {
        if (!Within(deck::SuperLoadSpanOver(), 100, 999))
            return Fail(17, "Super Load Deflection Limit Must be Between 100 and 999!",
                        "txtDL_SuperLoadLimit_Ratio");
        if (!Within(deck::SuperLoadMaxDeflection(), 1, 30))
            return Fail(18, "Super Load Deflection Limit Max Must be Between 1 and 30 mm!",
                        "txtDL_SuperLoadLimit_mm");
        if (!Within(deck::TotalLoadSpanOver(), 100, 999))
            return Fail(19, "Total Load Deflection Limit Must be Between 100 and 999!",
                        "txtDL_TotalLoadLimit_Ratio");
    }
    return std::nullopt;
}

// Step 20: the insulation depth on the entered profile.
std::optional<DesignDefaultsFailure> CheckInsulation(const EnteredProfile &profile) {
    const float rating = deck::qs_fire_rate();
    if (!(rating > 0.0f))
        return std::nullopt;
    const float m = basWizard::MinimumDepthForFire();
    const float required = forms::RequiredInsulationDepth(rating, m, profile);
    if (double(deck::SlabDepth()) + deck::ScreedDepth() < required)
        return Fail(20,
                    "Slab depth plus screed does not satisfy the fire" + std::string(1, CR) +
                        "insulation requirement of " + forms::Plain(required) + " mm!",
                    "cmdBack");
    return std::nullopt;
}

// Steps 21 to 24: the limits of the tested steel-fibre slabs.
std::optional<DesignDefaultsFailure> CheckFibres(float fireLoad_kN_m2) {
    const bool noBars = fire::BarsPerTrough() == "0";
    const float anchors = deck::EndAnchorsPerMetre();
    if (noBars && deck::qs_fire_rate() > 0.5f && fireLoad_kN_m2 > 12.0f)
        return Fail(21,
                    "The effective total ultimate applied fire load is " +
                        vx::Format(fireLoad_kN_m2, "0.000") +
                        " kN/m² and exceeds 12.0 kN/m², which is the maximum tested load value "
                        "for Strovane fibres without additional reinforcement." +
                        std::string(2, CR) +
                        "Please select either Mesh and/or input Bars per Trough as 1, 2 or Min "
                        "or alternatively reduce the input loadings and/or the Load Factor for "
                        "Fire Load (temporary super).",
                    "cmdBack", false);
    if (!Within(deck::StrovaneReductionFactor(), 0.10, 2.00))
        // The factor's box takes input only while anchors are entered: without them the
        // designer is taken to the count that opens it.
        return Fail(22, "Strovane Adjustment Factor must be between 0.10 and 2.00",
                    anchors != 0.0f ? "txtStrovaneReductionFactor" : "txtAnchorsPerMetre");
    if (deck::ConcreteGrade() < 30.0f && noBars)
        return Fail(23,
                    "The minimum tested Concrete Grade with Strovane Fibres is 30 N/mm²." +
                        std::string(2, CR) +
                        "Please increase the Concrete Grade or alternatively select Mesh and/or "
                        "input Bars per Trough as 1, 2 or Min.",
                    "cboGrade");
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

std::string AnchorsPerTroughQuestion(float troughs_per_m, const std::string &profile) {
    return "The maximum number of end anchors is limited to " + std::string(1, CR) +
           "1 per trough giving " + forms::Plain(troughs_per_m) + " /m for profile " +
           vx::Trim(profile) + "." + CR + "Do you wish to use 1 end anchor per trough?";
}

std::optional<DesignDefaultsFailure>
CheckDesignDefaults(const DesignDefaultsCheckOptions &options) {
    const bool composite = deck::CompositeDesign() == "Y";
    const std::optional<EnteredProfile> profile = FindEnteredProfile();
    if (auto failure = CheckRanges(options, composite, profile))
        return failure;
    if (!composite)
        return std::nullopt;
    if (auto failure = CheckInsulation(*profile))
        return failure;
    if (fire::ReinforcementType() == 1)
        return CheckFibres(options.fibreFireLoad_kN_m2);
    return std::nullopt;
}

} // namespace wizard
