// The general-input checks over the design data on the shipped reference data (VX60: 60 mm
// nominal and overall depth; VX146: 146 mm).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "forms/wizard/GeneralInputChecks.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "tests/forms/WizardFixture.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestEnv.h"

using namespace wizard;

namespace {

// Each test starts from ValidSlab, which passes every check. A table case therefore fails only
// because of its own edit.
class GeneralInputChecksTest : public wizardtest::WizardDataTest {
protected:
    void SetUp() override {
        WizardDataTest::SetUp();
        ValidSlab();
    }

    // A valid composite VX60 slab without a fire rating.
    static void ValidSlab() {
        // ValidSlab sets every field the cases touch. Calling it again before each case undoes the
        // previous case's edits.
        deck::CompositeDesign("Y");
        deck::AnalysisAndDesign("Y");
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::qs_inp_span(3);
        deck::SupportWidth(0);
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::SlabWidth(3);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(200);
        deck::ScreedDepth(0);
        deck::qs_fire_rate(0);
        fire::ReinforcementType(0);
        fire::Mesh("Min");
        fire::BarsPerTrough("0");
        fire::BarCentres(0);
        fire::BarHeight(0);
        fire::BarDiameter(6);
        fire::FibreDosage(30);
        // "N" keeps the changed-rating question (step 11) from being asked. ChangedRatingQuestion
        // sets "Y" to reach it.
        modVxw::FireRatingChanged = "N";
    }

    // One bar at an hour.
    static void OneBarAtAnHour() {
        // A height of 40 clears the 31 mm minimum (12 / 2 + 25) and stays under VX60's 60 mm
        // profile height. Zero centres are fine for one bar.
        deck::qs_fire_rate(1);
        fire::BarsPerTrough("1");
        fire::BarDiameter(12);
        fire::BarHeight(40);
        fire::BarCentres(0);
    }

    // A yield of "460" is accepted, so cases that are not about the yield never stop at it. An
    // empty retain function is passed when the question is not under test.
    static std::optional<CheckFailure> Check(bool silent = false,
                                             std::function<bool()> retain = {}) {
        CheckOptions o;
        o.silent = silent;
        o.yieldText = "460";
        o.retainFireData = std::move(retain);
        return CheckGeneralInput(o);
    }
};

// step is the number of the check that fails, message is its exact text, and focus is the control
// it points to.
struct Case {
    const char *name;
    std::function<void()> edit;
    int step; // 0: passes
    const char *message;
    const char *focus;
};

} // namespace

TEST_F(GeneralInputChecksTest, TableOfCases) {
    // Step numbers seen here run from 1 to 14 and follow the order of the checks. A case with step
    // 0 must pass with no failure.
    const Case cases[] = {
        {"span 1", [] { deck::qs_inp_span(1); }, 0, "", ""},
        {"span 10", [] { deck::qs_inp_span(10); }, 0, "", ""},
        {"span 0.99", [] { deck::qs_inp_span(0.99f); }, 1, "Span Must be Between 1 and 10 m!",
         "txtSpan_m"},
        {"span 10.01", [] { deck::qs_inp_span(10.01f); }, 1, "Span Must be Between 1 and 10 m!",
         "txtSpan_m"},
        {"width 0.5", [] { deck::SlabWidth(0.5f); }, 2, "Slab Width Must be Between 1 and 10 m!",
         "txtSlabWidth_m"},
        {"no gauge", [] { deck::Gauge("0.70"); }, 3,
         "There is No Data for the Input Profile and Gauge!", "DeckListBox"},
        {"support 75", [] { deck::SupportWidth(75); }, 0, "", ""},
        {"support 1000", [] { deck::SupportWidth(1000); }, 0, "", ""},
        {"support 74", [] { deck::SupportWidth(74); }, 4,
         "Support Width Must be Between 75 mm and 1000 mm!", "txtSupportWidth_mm"},
        // 60 mm nominal depth + 50 mm.
        {"depth 110", [] { deck::SlabDepth(110); }, 0, "", ""},
        {"depth 109", [] { deck::SlabDepth(109); }, 5, "Slab Depth Must be Between 110 and 400 mm!",
         "txtMinSlabDepth_mm"},
        {"VX146 depth 214",
         [] {
             deck::qs_profile("VX146");
             deck::Gauge("1.00");
             deck::SlabDepth(214);
             deck::MaxSlabDepth(300);
         },
         5, "Slab Depth Must be Between 215 and 400 mm!", "txtMinSlabDepth_mm"},
        {"max below min", [] { deck::MaxSlabDepth(120); }, 7,
         "The max slab depth must not be less than the input slab depth", "txtMaxSlabDepth_mm"},
        {"max not judged in analysis only",
         [] {
             // With analysis only ("N"), a max depth of 0 is not compared with the slab depth.
             deck::AnalysisAndDesign("N");
             deck::MaxSlabDepth(0);
         },
         0, "", ""},
        {"screed 401", [] { deck::ScreedDepth(401); }, 8,
         "Screed Depth Must Not be Greater than 400 mm!", "txtScreedDepth_mm"},
        {"shuttering with screed 500",
         [] {
             // On permanent shuttering, a 500 mm screed and a zero slab width both pass, so the
             // screed and width limits are not applied.
             deck::CompositeDesign("N");
             deck::ScreedDepth(500);
             deck::SlabWidth(0);
         },
         0, "", ""},
        {"two bars centres 30 diameter 12",
         [] {
             // Centres of 30 minus a diameter of 12 leaves 18 mm clear, below the 20 mm the
             // message asks for.
             OneBarAtAnHour();
             fire::BarsPerTrough("2");
             fire::BarCentres(30);
         },
         10,
         "Centres and Bar Diameter Must Allow a Clear\rDistance Between Bars of at Least 20 mm!",
         "txtCentres_mm"},
        {"two bars without centres",
         [] {
             // Bars per trough "M" with the zero centres from OneBarAtAnHour fails as missing
             // centres.
             OneBarAtAnHour();
             fire::BarsPerTrough("M");
         },
         10, "Bar Centres Must be Entered!", "txtCentres_mm"},
        // 12 / 2 + 25 = 31 mm.
        {"height 30 diameter 12",
         [] {
             OneBarAtAnHour();
             fire::BarHeight(30);
         },
         10, "Minimum Bar Height Must be 25 + Half the Bar Diameter!", "txtHeight_mm"},
        {"VX146 bar height 59",
         [] {
             deck::qs_profile("VX146");
             deck::Gauge("1.00");
             deck::SlabDepth(250);
             deck::MaxSlabDepth(300);
             OneBarAtAnHour();
             fire::BarHeight(59);
         },
         10, "Bar Height Must be > 59!", "txtHeight_mm"},
        {"bar above the profile",
         [] {
             // A height of 61 is above VX60's 60 mm overall height. The message text contains a
             // double space and a trailing space, and the check compares them exactly.
             OneBarAtAnHour();
             fire::BarHeight(61);
         },
         14, "Bar height must not exceed the overall deck profile height of  60 mm. ",
         "txtHeight_mm"},
        // A single 400 mm slab needs (400 - 60) x 0.1 % x 1000 = 340 mm2/m of mesh.
        {"A142 in a deep slab",
         [] {
             deck::SlabDepth(400);
             deck::MaxSlabDepth(400);
             fire::Mesh("A142");
         },
         13,
         "Input mesh size gives insufficient mesh area for input slab.\rCheck both slab depth "
         "and mesh size for current profile.",
         "cboMesh"},
        {"Min in a deep slab",
         [] {
             // The same 400 mm slab passes with "Min", which ValidSlab sets, where A142 fails.
             deck::SlabDepth(400);
             deck::MaxSlabDepth(400);
         },
         0, "", ""},
        {"fibres 20 with props",
         [] {
             // All three dosage-20 cases fail at step 12. Each has its own trigger: props, a
             // half-hour rating, or a rating above half an hour with "0" bars per trough.
             fire::ReinforcementType(1);
             fire::FibreDosage(20);
             deck::NumberOfProps(2);
         },
         12,
         "A Strovane dosage of 20 kg/m³ is insufficient when Props are utilised.\r\rPlease "
         "increase the Strovane fibre dosage or alternatively set Props to None.",
         "cboStrovaneFibreDosage"},
        {"fibres 20 at half an hour",
         [] {
             fire::ReinforcementType(1);
             fire::FibreDosage(20);
             deck::qs_fire_rate(0.5f);
         },
         12,
         "A Fire Rating of 0.5 hour is not available for a Strovane dosage of 20 kg/m³.\r\rPlease "
         "increase the Strovane fibre dosage or alternatively set the Fire Rating to zero.",
         "cboStrovaneFibreDosage"},
        {"fibres 20 above half an hour without bars",
         [] {
             fire::ReinforcementType(1);
             fire::FibreDosage(20);
             deck::qs_fire_rate(1);
         },
         12,
         "Fire span data without bottom bar reinforcement is not available for Strovane dosages "
         "less than 30 kg/m³.\r\rPlease increase the Strovane fibre dosage or alternatively input "
         "Bars per Trough as 1, 2 or Min.",
         "cboStrovaneFibreDosage"},
        {"fibres alone on a profile without rows",
         [] {
             // The fibre table has rows for VX60 only, so fibres alone on VX80 at an hour fail.
             // The focus goes to the reinforcement type rather than the dosage.
             deck::qs_profile("VX80");
             deck::SlabDepth(150);
             fire::ReinforcementType(1);
             fire::FibreDosage(30);
             deck::qs_fire_rate(1);
         },
         12,
         "Fire load/span data is not currently available for the selected profile with Strovane "
         "fibres on their own.\r\rPlease select Mesh as the reinforcement type or alternatively "
         "change the Profile Type or input Bars per Trough as 1, 2 or Min.",
         "picReinforcementType"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ValidSlab();
        c.edit();
        const auto failure = Check();
        if (c.step == 0) {
            // gtest evaluates the streamed message only when the assertion fails, that is, when
            // failure holds a value.
            EXPECT_FALSE(failure) << failure->message;
            continue;
        }
        // ASSERT returns from the whole test, so a case that wrongly passes skips every later
        // case.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->step, c.step);
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->focus, c.focus);
    }
}

TEST_F(GeneralInputChecksTest, BarSpacingAndHeightLimitsPass) {
    OneBarAtAnHour();
    fire::BarsPerTrough("2");
    // 32 - 12 gives exactly 20 mm clear, and height 31 is exactly 25 + 12 / 2. A failure at a
    // later step is allowed, because only the step-10 limits are judged.
    fire::BarCentres(32); // 32 - 12 = 20 mm clear
    auto failure = Check();
    EXPECT_TRUE(!failure || failure->step > 10) << failure->message;
    OneBarAtAnHour();
    fire::BarHeight(31);
    failure = Check();
    EXPECT_TRUE(!failure || failure->step > 10) << failure->message;
}

TEST_F(GeneralInputChecksTest, ProfileRecordIsLoadedWhateverFollows) {
    // Support width fails at step 4, yet the VX60 record is already current. The profile lookup
    // therefore happens before that check and whatever follows it.
    deck::SupportWidth(74);
    basVxDsn::deckran = {};
    ASSERT_EQ(Check()->step, 4);
    EXPECT_EQ(basVxDsn::deckran.dp, 60.0f);
    EXPECT_GT(basVxDsn::deckran.inertia, 10000.0f) << "held in mm4 per m";
    EXPECT_EQ(basVxDsn::profile_idx(1), 2);
    // VX60's troughs are wider at the top.
    EXPECT_EQ(deck::ProfileType(), "T");
}

// A profile data file that lists VX50 at 1.00 mm twice, the second time in a later run of
// VX50 records: the check makes current what the design run makes current, the first record of
// the profile and gauge (the only one the index finds) at the last position naming VX50.
TEST_F(GeneralInputChecksTest, AProfileAndGaugeListedTwiceAreMadeCurrentAsTheDesignRunMakesThem) {
    vxtest::TempDir dir;
    std::vector<DeckProfileRecord> records = {modeltest::ProfileRecord("VX50", "0.90", 0.9f),
                                              modeltest::ProfileRecord("VX50", "1.00", 1.0f),
                                              modeltest::ProfileRecord("VX60", "0.90", 0.9f),
                                              modeltest::ProfileRecord("VX60", "1.00", 1.0f),
                                              modeltest::ProfileRecord("VX50", "1.00", 1.0f)};
    // Giving the duplicate a different nominal depth (55) lets dp show which record was made
    // current.
    records.back().NominalDepth = 55;
    modeltest::WriteProfileFile(dir / "DECKPROP.BIN", records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles, dir / "DECKPROP.BIN");
    deck::qs_profile("VX50");
    deck::Gauge("1.00");

    // The check and the design run must agree: dp 50 and profile position 3. Clearing both before
    // UseEnteredProfile proves the run sets them itself.
    Check();
    EXPECT_EQ(basVxDsn::deckran.dp, 50.0f);
    EXPECT_EQ(basVxDsn::profile_idx(1), 3);

    basVxDsn::deckran = {};
    basVxDsn::profile_idx(1) = 0;
    design_run::UseEnteredProfile();
    EXPECT_EQ(basVxDsn::deckran.dp, 50.0f);
    EXPECT_EQ(basVxDsn::profile_idx(1), 3);
}

TEST_F(GeneralInputChecksTest, ChangedRatingQuestion) {
    OneBarAtAnHour();
    modVxw::FireRatingChanged = "Y";
    modVxw::FireRatingOnFocus = "2.0";
    int asked = 0;
    // The rating changed from "2.0" at focus to 1, so the retain question is asked once. Answering
    // No fails at step 11 with no message, yet the focus text is reset to "1.0".
    auto failure = Check(false, [&] {
        ++asked;
        return false;
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 11);
    EXPECT_EQ(failure->focus, "cboFireRating");
    EXPECT_TRUE(failure->message.empty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(modVxw::FireRatingOnFocus, "1.0");
    // The rating at focus now equals the stored one: not asked again.
    EXPECT_FALSE(Check(false, [&] { return ++asked, false; }));
    EXPECT_EQ(asked, 1);

    // Silent: taken as Yes, the stored focus text still follows the rating.
    modVxw::FireRatingOnFocus = "2.0";
    // A silent check never calls the retain function and counts as Yes, so there is no failure.
    // The focus text is still brought up to date.
    EXPECT_FALSE(Check(true, [&] { return ++asked, false; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(modVxw::FireRatingOnFocus, "1.0");
}

// The yield box's help line states 100 to 999 N/mm²; the box holds three digits.
TEST_F(GeneralInputChecksTest, YieldJudgedOnlyWhenNotSilent) {
    const std::string chosen = "Bar Yield Must be Selected or a Yield Value Entered!";
    const std::string range = "Bar Yield Must be Between 100 and 999 N/mm²!";
    const struct {
        const char *text;
        std::string message; // empty: accepted
    } cases[] = {{" Other ", chosen}, {"", chosen}, {"0", range}, {"99", range},
                 {"100", ""},         {"999", ""},  {" 460 ", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        OneBarAtAnHour();
        CheckOptions o;
        o.yieldText = c.text;
        const auto failure = CheckGeneralInput(o);
        if (c.message.empty()) {
            EXPECT_FALSE(failure) << failure->message;
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->focus, "cboYield_Nmm2");
        // The same text that failed loud passes silent, so the yield is never judged in a silent
        // check.
        o.silent = true;
        EXPECT_FALSE(CheckGeneralInput(o));
    }
}

TEST_F(GeneralInputChecksTest, AFibreDesignWithoutAListedDosageIsRefusedWhereTheTableOffersOne) {
    // VX60 at an hour: the table lists 30 and 35 kg/m³; the box came back empty (dosage 0).
    OneBarAtAnHour();
    fire::ReinforcementType(1);
    // A dosage of 0 stands for an empty dosage box.
    fire::FibreDosage(0);
    const auto failure = Check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 12);
    EXPECT_EQ(failure->message, "Fibre Dosage Must be Selected!");
    EXPECT_EQ(failure->focus, "cboStrovaneFibreDosage");

    // The results page's silent fibre trial judges the fibre rules only.
    const auto silent = Check(true);
    // A silent check may still fail elsewhere, but never with the dosage-selection message.
    EXPECT_TRUE(!silent || silent->message != "Fibre Dosage Must be Selected!");

    // With a listed dosage chosen the design goes on.
    fire::FibreDosage(35);
    const auto chosen = Check();
    EXPECT_FALSE(chosen) << chosen->message;

    // No fire rating: the table lists no dosage to choose, so none is asked for.
    ValidSlab();
    fire::ReinforcementType(1);
    fire::FibreDosage(0);
    const auto unrated = Check();
    EXPECT_TRUE(!unrated || unrated->message != "Fibre Dosage Must be Selected!");
}
