// The design defaults' checks over the stored design: ranges with both ends inside, the order
// of the steps, the anchors question, the fire insulation depth with the minimum depth left for
// the design, and the limits of tested steel-fibre slabs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/wizard/DesignDefaultsChecks.h"
#include "model/BasWizard.h"
#include "model/ReferenceFiles.h"
#include "tests/forms/WizardDesignDefaultsFixture.h"

using namespace wizard;

namespace {

// Fixture that runs CheckDesignDefaults over the design data the base fixture sets up. It records
// every question the check asks and answers each with answerYes. It hands over fireLoad as the
// fibre fire load.
class DesignDefaultsChecksTest : public wizardtest::DesignDefaultsDataTest {
protected:
    // Builds the options afresh on each call, so a test can change answerYes or fireLoad between
    // calls and the next check sees the new values. silent is passed straight through: with it
    // set, the step 9 failure still comes back but no question is asked (see the anchors test).
    std::optional<DesignDefaultsFailure> check(bool silent = false) {
        DesignDefaultsCheckOptions options;
        options.silent = silent;
        // Captures this rather than copying answerYes, so the answer given is the member's value
        // at the moment the check asks.
        options.ask = [this](const std::string &question) {
            questions.push_back(question);
            return answerYes;
        };
        // The check compares this against its tested limit only for fibre designs without bars
        // rated above half an hour. 12 passes and 15 fails, so the limit itself is allowed.
        options.fibreFireLoad_kN_m2 = fireLoad;
        return CheckDesignDefaults(options);
    }

    // Questions pile up across calls until a test clears them. Tests that count questions clear
    // the vector first.
    std::vector<std::string> questions;
    bool answerYes = false;
    // The steel-fibre fire load the page had worked out, kN/m2.
    float fireLoad = 0;
};

// The fixture's starting design fails no step, and it asks no question, so its anchor count is
// within one per trough.
TEST_F(DesignDefaultsChecksTest, NewDesignDefaultsPass) {
    EXPECT_FALSE(check());
    EXPECT_TRUE(questions.empty());
}

// Every range includes both its ends.
TEST_F(DesignDefaultsChecksTest, ValuesOnTheLimitsPass) {
    // Each case moves one value onto a range end of an otherwise sound design. Wet 1751 over dry
    // 1750 is the smallest whole step that keeps wet above dry at the lowest density.
    const std::vector<std::pair<const char *, std::function<void()>>> cases = {
        {"construction factor 1.0", [] { loads::ConstructionLoadFactor(1.0f); }},
        {"construction factor 3.0", [] { loads::ConstructionLoadFactor(3.0f); }},
        {"dead factor 1.0", [] { loads::DeadLoadFactor(1.0f); }},
        {"dead factor 3.0", [] { loads::DeadLoadFactor(3.0f); }},
        {"super factor 1.0", [] { loads::SuperLoadFactor(1.0f); }},
        {"super factor 3.0", [] { loads::SuperLoadFactor(3.0f); }},
        {"fire factor 0.5", [] { loads::FireLoadFactor(0.5f); }},
        {"fire factor 3.0", [] { loads::FireLoadFactor(3.0f); }},
        {"wet 5000", [] { deck::qs_wc_wet(5000); }},
        {"densities 1750 over 1751",
         [] {
             deck::qs_wc_wet(1751);
             deck::qs_wc_dry(1750);
         }},
        {"modular ratio 0", [] { deck::ModularRatio(0); }},
        {"modular ratio 99", [] { deck::ModularRatio(99); }},
        {"construction ratio 130", [] { deck::ConstructionStageSpanOver(130); }},
        {"construction ratio 999", [] { deck::ConstructionStageSpanOver(999); }},
        {"construction max 1", [] { deck::ConstructionStageMaxDeflection(1); }},
        {"construction max 30", [] { deck::ConstructionStageMaxDeflection(30); }},
        {"super ratio 100", [] { deck::SuperLoadSpanOver(100); }},
        {"super ratio 999", [] { deck::SuperLoadSpanOver(999); }},
        {"super max 30", [] { deck::SuperLoadMaxDeflection(30); }},
        {"total ratio 100", [] { deck::TotalLoadSpanOver(100); }},
        {"total ratio 999", [] { deck::TotalLoadSpanOver(999); }},
        // Without anchors their size is not judged.
        {"no anchors of no size",
         [] {
             deck::EndAnchorsPerMetre(0);
             deck::EndAnchorStrength(0);
             deck::EndAnchorHeight(0);
         }},
        // One anchor in every trough.
        {"anchors equal to the troughs", [] { deck::EndAnchorsPerMetre(3.333f); }},
    };
    // UseSoundDesign runs before each change, so one case's limit value cannot carry into the next
    // and make it fail at an earlier step.
    for (const auto &[name, change] : cases) {
        UseSoundDesign();
        change();
        EXPECT_FALSE(check()) << name;
    }
}

// A range failure names its step, its message and the field that gets focus. The cases run in step
// order, skipping step 9 (the anchor question).
TEST_F(DesignDefaultsChecksTest, EachRangeFailsWithItsMessageAndField) {
    struct Case {
        std::function<void()> change;
        int step;
        std::string message;
        const char *focus;
    };
    // Messages are split with a carriage return alone; the loop below checks that no line feed
    // appears.
    const std::string cr = "\r";
    const std::vector<Case> cases = {
        {[] { loads::ConstructionLoadFactor(3.001f); }, 1,
         "Construction Load Factor Must be Between 1.0 and 3.0!", "txtLF_ConstructionLoad"},
        {[] { loads::DeadLoadFactor(0.99f); }, 2, "Dead Load Factor Must be Between 1.0 and 3.0!",
         "txtLF_DeadLoad"},
        {[] { loads::SuperLoadFactor(3.5f); }, 3, "Super Load Factor Must be Between 1.0 and 3.0!",
         "txtLF_SuperLoad"},
        {[] { loads::FireLoadFactor(0.49f); }, 4, "Fire Load Factor Must be Between 0.5 and 3.0!",
         "txtLF_FireLoad"},
        {[] { deck::qs_wc_wet(5001); }, 5,
         "Wet Concrete Density Must be Between 1750 and 5000 kg/m³!", "txtWet"},
        {[] { deck::qs_wc_dry(1749); }, 6,
         "Dry Concrete Density Must be Between 1750 and 5000 kg/m³!", "txtDry"},
        // Equal densities fail, at the wet density.
        {[] { deck::qs_wc_dry(2400); }, 7, "Wet Concrete Density Must be Greater than Dry Density!",
         "txtWet"},
        {[] { deck::EndAnchorsPerMetre(10.5f); }, 8,
         "Number of End Anchors Per Metre Width Must be Less Than or Equal to 10!",
         "txtAnchorsPerMetre"},
        {[] {
             // A nonzero anchor count makes the anchor size count. With no anchors, strength and
             // height are not judged at all, as the zero-anchor case above shows.
             deck::EndAnchorsPerMetre(2);
             deck::EndAnchorStrength(4.9f);
         },
         10, "End Anchor Strength Must be Between 5 and 200 kN!", "txtStrength_kN"},
        {[] {
             deck::EndAnchorsPerMetre(2);
             deck::EndAnchorHeight(201);
         },
         11, "End Anchor Height Must be Between 75 and 200 mm!", "txtHeight_mm"},
        {[] { deck::ModularRatio(99.5f); }, 12, "Modular Ratio Must be Between 0 and 99!",
         "txtModularRatio"},
        // 60 mm deep profile: the anchor must stand at least 95 mm.
        {[] {
             // 60 + 35 = 95 mm is the lowest height allowed, so 94 is the first height that fails.
             deck::EndAnchorsPerMetre(2);
             deck::EndAnchorHeight(94);
         },
         13,
         "End anchor height, 94 must exceed the" + cr + "nominal deck height by at least 35 mm!",
         "txtHeight_mm"},
        // 130 mm slab: at most 115 mm of anchor.
        {[] {
             // 130 − 15 = 115 mm is the tallest anchor allowed, so 116 fails.
             deck::EndAnchorsPerMetre(2);
             deck::EndAnchorHeight(116);
         },
         14, "Slab depth must exceed the end anchor" + cr + "height, 116 by at least 15 mm!",
         "txtHeight_mm"},
        {[] { deck::ConstructionStageSpanOver(129); }, 15,
         "Construction Stage Deflection Limit Must be Between 130 and 999!",
         "txtDL_ConstructionStageLimit_Ratio"},
        {[] { deck::ConstructionStageMaxDeflection(31); }, 16,
         "Construction Stage Deflection Limit Max Must be Between 1 and 30 mm!",
         "txtDL_ConstructionStageLimit_mm"},
        {[] { deck::SuperLoadSpanOver(1000); }, 17,
         "Super Load Deflection Limit Must be Between 100 and 999!", "txtDL_SuperLoadLimit_Ratio"},
        // The help text says 99 mm; the check allows 30.
        {[] { deck::SuperLoadMaxDeflection(31); }, 18,
         "Super Load Deflection Limit Max Must be Between 1 and 30 mm!", "txtDL_SuperLoadLimit_mm"},
        {[] { deck::TotalLoadSpanOver(99); }, 19,
         "Total Load Deflection Limit Must be Between 100 and 999!", "txtDL_TotalLoadLimit_Ratio"},
    };
    for (const Case &c : cases) {
        UseSoundDesign();
        c.change();
        // Steps other than those under test are left sound, so the first failure returned is the
        // one this case provokes.
        const auto failure = check();
        ASSERT_TRUE(failure) << c.message;
        EXPECT_EQ(failure->step, c.step);
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->focus, c.focus) << c.message;
        // Every range failure sets tick. The fibre fire-load failure at step 21 is the one shown
        // with tick false.
        EXPECT_TRUE(failure->tick) << c.message;
        EXPECT_EQ(failure->message.find('\n'), std::string::npos);
    }
}

// This breaks steps 2, 5 (wet density 100 is below 1750) and 19 at once. Step 2 comes back because
// the steps run in order and the check stops at the first failure.
TEST_F(DesignDefaultsChecksTest, FirstFailureInStepOrderWins) {
    loads::DeadLoadFactor(5);
    deck::qs_wc_wet(100);
    deck::TotalLoadSpanOver(5);
    EXPECT_EQ(check()->step, 2);
}

// The deck alone is judged by steps 1, 2, 5, 6, 7, 15 and 16 only.
TEST_F(DesignDefaultsChecksTest, PermanentShutteringIsJudgedByItsOwnStepsOnly) {
    // With CompositeDesign "N", every out-of-range value set below goes unjudged. The check passes
    // and asks no anchor question even with 50 anchors per metre.
    deck::CompositeDesign("N");
    UseFibres();
    loads::SuperLoadFactor(9);
    loads::FireLoadFactor(9);
    deck::EndAnchorsPerMetre(50);
    deck::EndAnchorHeight(1);
    deck::ModularRatio(500);
    deck::SuperLoadSpanOver(5);
    deck::SuperLoadMaxDeflection(50);
    deck::TotalLoadSpanOver(5);
    deck::SlabDepth(60); // short of any insulation depth
    deck::StrovaneReductionFactor(9);
    deck::ConcreteGrade(25);
    EXPECT_FALSE(check());
    EXPECT_TRUE(questions.empty());

    // Each change breaks just one of the deck-alone steps. Step 7's case puts dry density above
    // wet.
    const std::vector<std::pair<int, std::function<void()>>> own = {
        {1, [] { loads::ConstructionLoadFactor(0.5f); }},
        {2, [] { loads::DeadLoadFactor(3.5f); }},
        {5, [] { deck::qs_wc_wet(1700); }},
        {6, [] { deck::qs_wc_dry(1700); }},
        {7, [] { deck::qs_wc_dry(2423); }},
        {15, [] { deck::ConstructionStageSpanOver(100); }},
        {16, [] { deck::ConstructionStageMaxDeflection(0); }},
    };
    // The six values are saved before each change and put back after it. Without that, for
    // example, step 5's wet density of 1700 would still fail when step 6 is tried.
    for (const auto &[step, change] : own) {
        const float wet = deck::qs_wc_wet(), dry = deck::qs_wc_dry();
        const float cf = loads::ConstructionLoadFactor(), df = loads::DeadLoadFactor();
        const float ratio = deck::ConstructionStageSpanOver();
        const float max = deck::ConstructionStageMaxDeflection();
        change();
        const auto failure = check();
        ASSERT_TRUE(failure) << step;
        EXPECT_EQ(failure->step, step);
        deck::qs_wc_wet(wet);
        deck::qs_wc_dry(dry);
        loads::ConstructionLoadFactor(cf);
        loads::DeadLoadFactor(df);
        deck::ConstructionStageSpanOver(ratio);
        deck::ConstructionStageMaxDeflection(max);
    }
}

// Four anchors per metre is more than one per trough (3.333 /m). Step 9 fails with no message and
// asks exactly one question, whatever the answer.
TEST_F(DesignDefaultsChecksTest, MoreAnchorsThanTroughsAskForOnePerTrough) {
    deck::EndAnchorsPerMetre(4);
    for (const bool yes : {true, false}) {
        questions.clear();
        answerYes = yes;
        const auto failure = check();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->step, 9);
        EXPECT_TRUE(failure->message.empty());
        EXPECT_EQ(failure->focus, "txtAnchorsPerMetre");
        EXPECT_TRUE(failure->tick);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "The maximum number of end anchors is limited to \r"
                                "1 per trough giving 3.333 /m for profile VX60.\r"
                                "Do you wish to use 1 end anchor per trough?");
        // A yes gives anchorsShown, the per-trough count for the field. A no leaves it empty.
        if (yes) {
            ASSERT_TRUE(failure->anchorsShown);
            EXPECT_FLOAT_EQ(*failure->anchorsShown, 3.333f);
        } else {
            EXPECT_FALSE(failure->anchorsShown);
        }
        // The design data keep the count until the page is stored again.
        EXPECT_EQ(deck::EndAnchorsPerMetre(), 4.0f);
    }
    // A silent check reports step 9 without asking.
    questions.clear();
    EXPECT_EQ(check(true)->step, 9);
    EXPECT_TRUE(questions.empty());
}

// VX50 (re-entrant) in normal-weight concrete needs 110 mm of slab and screed for 1.5 hours.
TEST_F(DesignDefaultsChecksTest, VX50InsulationDepthAtOneAndAHalfHours) {
    // For the re-entrant profile at 1.5 hours, 100 + 9 = 109 mm is short of 110. A 10 mm screed
    // makes exactly 110, which passes, so the requirement is met on its limit.
    deck::qs_profile("VX50");
    deck::ProfileType("R");
    deck::qs_fire_rate(1.5f);
    deck::SlabDepth(100);
    deck::ScreedDepth(9);
    const auto failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 20);
    EXPECT_EQ(failure->message, "Slab depth plus screed does not satisfy the fire\r"
                                "insulation requirement of 110 mm!");
    // The insulation failure focuses cmdBack rather than a field on this page.
    EXPECT_EQ(failure->focus, "cmdBack");
    EXPECT_TRUE(failure->tick);
    deck::ScreedDepth(10);
    EXPECT_FALSE(check());
}

// A trapezoidal profile at 1 hour needs the looked-up depth m plus half the profile depth
// (effective thickness), m as read; the design gets m to the whole millimetre, halves to even.
TEST_F(DesignDefaultsChecksTest, TrapezoidalInsulationDepthUsesTheUnroundedMinimumDepth) {
    // A one-record minimum-depth table makes the looked-up depth known: trapezoidal, NW concrete,
    // 1 hour, 90.5 mm.
    MinDepthRecord record;
    record.ProfileType = "T";
    record.ConcreteCode = "NW";
    record.FireRating = 1.0f;
    record.MinimumDepth = 90.5f;
    basVxDsn::mindepth_file = MinDepthFile::FromRecords({record});
    deck::SlabDepth(120); // 90.5 + 60 / 2 = 120.5 mm needed
    const auto failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 20);
    EXPECT_EQ(failure->message, "Slab depth plus screed does not satisfy the fire\r"
                                "insulation requirement of 120.5 mm!");
    // 120 + 0.5 = 120.5 mm meets the unrounded need exactly.
    deck::ScreedDepth(0.5f);
    EXPECT_FALSE(check());
    // A new record of 91.5 mm asks for 121.5 mm. A 200 mm slab clears that, and the silent check
    // returns no failure.
    record.MinimumDepth = 91.5f;
    basVxDsn::mindepth_file = MinDepthFile::FromRecords({record});
    deck::SlabDepth(200);
    EXPECT_FALSE(check(true));
}

// Fibre design without bars. At half an hour the fire load is not judged, so 15 kN/m² passes.
TEST_F(DesignDefaultsChecksTest, FibresWithoutBarsAreLimitedToTheTestedFireLoad) {
    UseFibres();
    fireLoad = 15;
    deck::qs_fire_rate(0.5f); // no fire design at half an hour: not judged
    EXPECT_FALSE(check());
    deck::qs_fire_rate(1.0f);
    const auto failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 21);
    EXPECT_EQ(failure->message,
              "The effective total ultimate applied fire load is 15.000 kN/m² and exceeds 12.0 "
              "kN/m², which is the maximum tested load value for Strovane fibres without "
              "additional reinforcement.\r\rPlease select either Mesh and/or input Bars per "
              "Trough as 1, 2 or Min or alternatively reduce the input loadings and/or the Load "
              "Factor for Fire Load (temporary super).");
    EXPECT_EQ(failure->focus, "cmdBack");
    // Unlike the range steps, this failure does not set tick.
    EXPECT_FALSE(failure->tick);
    // 12 kN/m² exactly passes. 15 again passes once one bar per trough is set, since the limit
    // applies only without bars.
    fireLoad = 12;
    EXPECT_FALSE(check());
    fireLoad = 15;
    fire::BarsPerTrough("1");
    EXPECT_FALSE(check());
}

// 0.10 and 2.00 both pass, so the factor's range includes both ends. 2.5 fails at step 22.
TEST_F(DesignDefaultsChecksTest, FibreAnchorFactorGoesToTheFieldThatCanTakeIt) {
    UseFibres();
    for (float factor : {0.10f, 2.00f}) {
        deck::StrovaneReductionFactor(factor);
        EXPECT_FALSE(check()) << factor;
    }
    deck::StrovaneReductionFactor(2.5f);
    deck::EndAnchorsPerMetre(2);
    auto failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 22);
    EXPECT_EQ(failure->message, "Strovane Adjustment Factor must be between 0.10 and 2.00");
    EXPECT_EQ(failure->focus, "txtStrovaneReductionFactor");
    // Without anchors the factor's field is closed: the count opens it.
    deck::EndAnchorsPerMetre(0);
    failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 22);
    EXPECT_EQ(failure->focus, "txtAnchorsPerMetre");
}

// Grade 25 is below the tested 30 and fails at step 23 with focus on cboGrade. BarsPerTrough "M"
// removes the need.
TEST_F(DesignDefaultsChecksTest, FibresWithoutBarsNeedGrade30) {
    UseFibres();
    deck::ConcreteGrade(25);
    const auto failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 23);
    EXPECT_EQ(failure->message,
              "The minimum tested Concrete Grade with Strovane Fibres is 30 N/mm².\r\rPlease "
              "increase the Concrete Grade or alternatively select Mesh and/or input Bars per "
              "Trough as 1, 2 or Min.");
    EXPECT_EQ(failure->focus, "cboGrade");
    fire::BarsPerTrough("M");
    EXPECT_FALSE(check());
}

// A 20 kg/m³ dosage passes while there are no anchors. Any count, even 0.5 per metre, fails at
// step 24.
TEST_F(DesignDefaultsChecksTest, TwentyKilogramDosageRefusesAnchors) {
    UseFibres();
    fire::FibreDosage(20);
    EXPECT_FALSE(check());
    deck::EndAnchorsPerMetre(0.5f);
    const auto failure = check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 24);
    EXPECT_EQ(failure->message,
              "A Strovane dosage of 20 kg/m³ is insufficient when End Anchors are utilised.\r\r"
              "Please set the Number of End Anchors to zero or alternatively increase the "
              "Strovane dosage.");
    EXPECT_EQ(failure->focus, "txtAnchorsPerMetre");
}

// Mesh designs end at the insulation step: the fibre limits do not apply.
TEST_F(DesignDefaultsChecksTest, MeshDesignsSkipTheFibreLimits) {
    // UseFibres is not called here. A fire load of 40, factor 9, grade 25 and dosage 20 with one
    // anchor per metre would each trip a fibre step, yet the check passes.
    fireLoad = 40;
    deck::StrovaneReductionFactor(9);
    deck::ConcreteGrade(25);
    fire::FibreDosage(20);
    deck::EndAnchorsPerMetre(1);
    EXPECT_FALSE(check());
}

} // namespace
