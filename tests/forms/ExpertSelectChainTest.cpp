// The checks of Select in their order: one design for each check that fails exactly there, the
// questions and their flags, and what a permanent-shuttering design is checked for.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "forms/common/DesignGate.h"
#include "forms/common/FormMemos.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "tests/forms/ExpertSelectFixture.h"

namespace {

using namespace selecttest;

struct FailingDesign {
    const char *name;
    std::function<void(ExpertEntries &)> change;
    int check;
    std::string message;
    Field field;
    bool tick = false;
    // A change to the entered profile's record, for a check no shipped profile reaches.
    std::function<void(EnteredProfile &)> changeProfile = {};
    friend void PrintTo(const FailingDesign &row, std::ostream *os) { *os << row.name; }
};

// One 12 mm bar per trough, 40 mm up, for an hour's fire rating.
ExpertEntries OneTwelveMillimetreBarAnHour(ExpertEntries e) {
    e = FireHours(e, "1.0", 2);
    e.bars = Bars::One;
    e.barHeight = "40";
    e.barDiameter = "12";
    return e;
}

const FailingDesign kFailingDesigns[] = {
    {"SpanOutOfRangeWinsOverSupportWidth",
     [](ExpertEntries &e) {
         e.span = "12.000";
         e.supportWidth = "50";
     },
     1, "Span Must be Between 1 and 10 m!", Field::txtSpan},
    {"SupportWidth50", [](ExpertEntries &e) { e.supportWidth = "50"; }, 2,
     "Support Width Must be Between 75 mm and 1000 mm!", Field::txtSupportWidth},
    {"SlabWidthUnderOneMetre", [](ExpertEntries &e) { e.slabWidth = "0.900"; }, 3,
     "Slab Width Must be Between 1 and 10 m!", Field::txtSlabWidth},
    // The minimum slab depth is the profile depth plus 50 mm: 110 on a 60 mm profile ...
    {"SlabDepthUnderProfileDepthPlus50", [](ExpertEntries &e) { e.slabDepth = "100"; }, 4,
     "Slab Depth Must be Between 110 and 400 mm!", Field::txtSlabDepth},
    // ... and 215 mm on VX146 whatever its depth.
    {"VX146SlabDepth210",
     [](ExpertEntries &e) {
         e = DeepDeckFloor();
         e.slabDepth = "210";
     },
     4, "Slab Depth Must be Between 215 and 400 mm!", Field::txtSlabDepth},
    // 110.5 passes the bound 110.5 read from the box, but is stored as 110 (half to even).
    {"StoredSlabDepthUnderProfileDepthPlus50", [](ExpertEntries &e) { e.slabDepth = "110.5"; }, 5,
     "Slab depth must exceed profile depth by at least 50 mm.", Field::txtSlabDepth, false,
     [](EnteredProfile &profile) { profile.record.NominalDepth = 60.5f; }},
    // VX50, normal weight, 2 hours: 125 mm of slab for insulation.
    {"VX50TwoHoursInsulation",
     [](ExpertEntries &e) {
         e = FireHours(e, "2.0", 4);
         e.profile = "VX50";
         e.gauges = {"0.90 mm", "1.00 mm", "1.20 mm"};
         e.slabDepth = "120";
     },
     6, "Slab depth plus screed does not satisfy the fire\rinsulation requirement of 125 mm!",
     Field::txtSlabDepth},
    // An anchor 90 mm high on a 60 mm profile stands less than 35 mm above it.
    {"EndAnchorTooShortForProfile",
     [](ExpertEntries &e) {
         e.endAnchors = "1.000";
         e.endAnchorHeight = "90";
     },
     7, "End anchor height, 90 must exceed the\rnominal deck height by at least 35 mm!",
     Field::txtEndAnchorHeight, true},
    {"EndAnchorTooTallForSlab",
     [](ExpertEntries &e) {
         e.endAnchors = "1.000";
         e.endAnchorHeight = "120";
     },
     8, "Slab depth must exceed the end anchor\rheight, 120 by at least 15 mm!",
     Field::txtSlabDepth},
    {"MaxSlabDepthUnderMinimum", [](ExpertEntries &e) { e.maxSlabDepth = "100"; }, 9,
     "Maximum Slab Depth Must be Between 110 and 400 mm!", Field::txtMaxSlabDepth},
    {"MaxSlabDepthUnderSlabDepth", [](ExpertEntries &e) { e.maxSlabDepth = "120"; }, 10,
     "The max slab depth must not be less than the input slab depth", Field::txtMaxSlabDepth},
    {"Screed401", [](ExpertEntries &e) { e.screedDepth = "401"; }, 11,
     "Screed Depth Must Not be Greater than 400 mm!", Field::txtScreedDepth},
    {"ConstructionLoadOver15", [](ExpertEntries &e) { e.consLoad = "15.001"; }, 12,
     "Construction Load Must be Between 0 and 15 kN/m²!", Field::txtConsLd},
    {"VX146ConstructionLoad1",
     [](ExpertEntries &e) {
         e = DeepDeckFloor();
         e.consLoad = "1.000";
     },
     12, "Construction Load Must be Between 1.5 and 15 kN/m²!", Field::txtConsLd},
    {"DeadLoad100", [](ExpertEntries &e) { e.deadLoad = "100.000"; }, 14,
     "Total UDL Dead Load Must be Between 0 and 100 kN/m²!", Field::txtDeadLd},
    {"SuperLoad100", [](ExpertEntries &e) { e.superLoad = "100.000"; }, 15,
     "Total UDL Super Load Must be Between 0 and 100 kN/m²!", Field::txtSuperLd},
    {"TwoBarsWithoutCentres",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::Two;
         e.barHeight = "40";
     },
     19, "Bar Centres Must be Entered!", Field::txtBarCentres},
    // 30 mm centres less a 12 mm bar leave 18 mm between the bars.
    {"TwoBarsAt30Centres12Diameter",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::Two;
         e.barCentres = "30";
         e.barHeight = "40";
         e.barDiameter = "12";
     },
     20, "Centres and Bar Diameter Must Allow a Clear\rDistance Between Bars of at Least 20 mm!",
     Field::txtBarCentres},
    {"VX146BarHeight59",
     [](ExpertEntries &e) {
         e = FireHours(DeepDeckFloor(), "1.0", 2);
         e.bars = Bars::One;
         e.barHeight = "59";
         e.barDiameter = "16";
     },
     21, "Bar Height Must be > 59!", Field::txtBarHeight},
    // A 12 mm bar needs 25 + 6 = 31 mm.
    {"BarHeightUnderCover",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::One;
         e.barHeight = "30";
         e.barDiameter = "12";
     },
     22, "Minimum Bar Height Must be 25 + Half the Bar Diameter!", Field::txtBarHeight},
    {"YieldOther",
     [](ExpertEntries &e) {
         e = OneTwelveMillimetreBarAnHour(e);
         e.barYield = "Other";
     },
     23, "Bar Yield Must be Selected or a Yield Value Entered!", Field::cboBarYield},
    // The yield box's help line states 100 to 999 N/mm²; a design does nothing with less.
    {"Yield99",
     [](ExpertEntries &e) {
         e = OneTwelveMillimetreBarAnHour(e);
         e.barYield = "99";
     },
     23, "Bar Yield Must be Between 100 and 999 N/mm²!", Field::cboBarYield},
    {"Yield0",
     [](ExpertEntries &e) {
         e = OneTwelveMillimetreBarAnHour(e);
         e.barYield = "0";
     },
     23, "Bar Yield Must be Between 100 and 999 N/mm²!", Field::cboBarYield},
    // A single span 160 mm deep over 60 mm needs (160 - 60) x 0.1% x 1000 = 100 mm2/m.
    {"A98OnSingleSpan160",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.slabDepth = "160";
         e.mesh = "A98";
     },
     25,
     "Input mesh size gives insufficient mesh area for input slab.\rCheck both slab depth and "
     "mesh size for current profile.",
     Field::cboMesh},
    {"BarAboveOverallDepth",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::One;
         e.barHeight = "70";
         e.barDiameter = "12";
     },
     26, "Bar height must not exceed the overall deck profile height of  60 mm. ",
     Field::txtBarHeight},
    // VX60's trough is 190 mm wide at the crest and 140 at the soffit: 40 mm up it is
    // 140 + 2 x 40 x 25 / 60 = 173.3 mm wide, too narrow for bars at 200 mm centres.
    {"TwoBarsWiderThanTheTrough",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::Two;
         e.barCentres = "200";
         e.barHeight = "40";
         e.barDiameter = "12";
     },
     27,
     "Input bar centres will not fit in the trough at the \rinput bar height. Re-enter bar "
     "Centres",
     Field::txtBarCentres},
    // At 100 mm centres the outer bar keeps 25 mm cover to the sloping web only up to a
    // 2 x ((16.7 + 20) x cos 22.6 deg - 25) = 17.7 mm bar: 16 fits, 20 does not.
    {"TwoBarsTooThickForTheirCover",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::Two;
         e.barCentres = "100";
         e.barHeight = "40";
         e.barDiameter = "20";
     },
     28, "Input bar diameter will not give the required clearance", Field::cboBarDiameter},
    {"WetDensity1700", [](ExpertEntries &e) { e.wetDensity = "1700"; }, 29,
     "Wet Concrete Density Must be Between 1750 and 5000 kg/m³!", Field::txtConcreteDensityWet,
     true},
    {"DryDensity5001",
     [](ExpertEntries &e) {
         e.wetDensity = "5000";
         e.dryDensity = "5001";
     },
     30, "Dry Concrete Density Must be Between 1750 and 5000 kg/m³!", Field::txtConcreteDensityDry,
     true},
    {"DryEqualToWet", [](ExpertEntries &e) { e.dryDensity = "2400"; }, 31,
     "Wet Concrete Density Must be Greater than Dry Density!", Field::txtConcreteDensityWet, true},
    {"ElevenAnchors", [](ExpertEntries &e) { e.endAnchors = "11.000"; }, 32,
     "Number of End Anchors Per Metre Width Must be Less Than or Equal to 10!",
     Field::txtNoOfEndAnchors, true},
    {"AnchorStrength4",
     [](ExpertEntries &e) {
         e.endAnchors = "1.000";
         e.endAnchorStrength = "4.0";
     },
     34, "End Anchor Strength Must be Between 5 and 200 kN!", Field::txtEndAnchorStrength, true},
    {"AnchorHeight201",
     [](ExpertEntries &e) {
         e.slabDepth = "250";
         e.maxSlabDepth = "300";
         e.endAnchors = "1.000";
         e.endAnchorHeight = "201";
     },
     35, "End Anchor Height Must be Between 75 and 200 mm!", Field::txtEndAnchorHeight, true},
    {"ModularRatio100", [](ExpertEntries &e) { e.modularRatio = "100.0"; }, 36,
     "Modular Ratio Must be Between 0 and 99!", Field::txtModularRatio, true},
};

class FailingDesignTest : public SelectFixture,
                          public ::testing::WithParamInterface<FailingDesign> {};

TEST_P(FailingDesignTest, StopsAtItsCheckWithItsMessageFieldAndTick) {
    const FailingDesign &row = GetParam();
    ExpertEntries e = OfficeFloor();
    row.change(e);
    StoreEntries(e);
    design_run::UseEnteredProfile();
    EnteredProfile profile = Entered();
    if (row.changeProfile)
        row.changeProfile(profile);
    const ChainStop stop = RunChecks(e, profile);
    EXPECT_EQ(stop.outcome, Outcome::Failed);
    EXPECT_EQ(stop.check, row.check);
    EXPECT_EQ(stop.message, row.message);
    EXPECT_EQ(stop.field, row.field);
    EXPECT_EQ(stop.tick, row.tick);
}

INSTANTIATE_TEST_SUITE_P(Chain, FailingDesignTest, ::testing::ValuesIn(kFailingDesigns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SelectFixture, TheOfficeFloorPassesEveryCheck) {
    EXPECT_EQ(Select(OfficeFloor()).outcome, Outcome::Passed);
}

struct PassingDesign {
    const char *name;
    std::function<void(ExpertEntries &)> change;
    friend void PrintTo(const PassingDesign &row, std::ostream *os) { *os << row.name; }
};

const PassingDesign kPassingDesigns[] = {
    {"NoSupportWidth", [](ExpertEntries &e) { e.supportWidth = "0"; }},
    {"SupportWidth75",
     [](ExpertEntries &e) {
         e.span = "4.000"; // 3.925 m clear plus 0.06: the recommended load stays 1.5
         e.supportWidth = "75";
     }},
    {"SlabDepthAtProfileDepthPlus50", [](ExpertEntries &e) { e.slabDepth = "110"; }},
    {"DeadLoad99_999", [](ExpertEntries &e) { e.deadLoad = "99.999"; }},
    {"TwoBarsAt32Centres12Diameter",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.bars = Bars::Two;
         e.barCentres = "32";
         e.barHeight = "40";
         e.barDiameter = "12";
     }},
    {"VX146BarHeight60",
     [](ExpertEntries &e) {
         e = FireHours(DeepDeckFloor(), "1.0", 2);
         e.bars = Bars::One;
         e.barHeight = "60";
         e.barDiameter = "16";
     }},
    // (150 - 60) x 0.1% x 1000 = 90 mm2/m, under the 142 of A142.
    {"A142OnSingleSpan150",
     [](ExpertEntries &e) {
         e = FireHours(e, "1.0", 2);
         e.slabDepth = "150";
         e.mesh = "A142";
     }},
    {"VX50TwoHoursAt125",
     [](ExpertEntries &e) {
         e = FireHours(e, "2.0", 4);
         e.profile = "VX50";
         e.gauges = {"0.90 mm", "1.00 mm", "1.20 mm"};
         e.slabDepth = "125";
     }},
    {"VX50TwoHoursAt120WithScreed",
     [](ExpertEntries &e) {
         e = FireHours(e, "2.0", 4);
         e.profile = "VX50";
         e.gauges = {"0.90 mm", "1.00 mm", "1.20 mm"};
         e.slabDepth = "120";
         e.screedDepth = "5";
     }},
    // Without anchors their height and strength are not looked at: checks 7, 8, 34 and 35.
    {"NoAnchorsSkipTheirChecks",
     [](ExpertEntries &e) {
         e.endAnchors = "";
         e.endAnchorHeight = "300";
         e.endAnchorStrength = "1.0";
     }},
    {"ModularRatio99", [](ExpertEntries &e) { e.modularRatio = "99.0"; }},
};

class PassingDesignTest : public SelectFixture,
                          public ::testing::WithParamInterface<PassingDesign> {};

TEST_P(PassingDesignTest, Passes) {
    ExpertEntries e = OfficeFloor();
    GetParam().change(e);
    const ChainStop stop = Select(e);
    EXPECT_EQ(stop.outcome, Outcome::Passed) << stop.check << ": " << stop.message;
}

INSTANTIATE_TEST_SUITE_P(Chain, PassingDesignTest, ::testing::ValuesIn(kPassingDesigns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SelectFixture, BarYieldsAtTheEndsOfTheStatedRangePass) {
    for (const char *yield : {"100", "999", " 460 "}) {
        SCOPED_TRACE(yield);
        ExpertEntries e = OneTwelveMillimetreBarAnHour(OfficeFloor());
        e.barYield = yield;
        const ChainStop stop = Select(e);
        EXPECT_EQ(stop.outcome, Outcome::Passed) << stop.message;
    }
}

TEST_F(SelectFixture, ShutteringIsCheckedOnlyForTheDeckAndTheConcrete) {
    // Everything only a composite slab uses is out of range: none of it is looked at.
    ExpertEntries e = FireHours(OfficeFloor(), "2.0", 4);
    e.composite = false;
    e.slabWidth = "0.100";
    e.maxSlabDepth = "0";
    e.screedDepth = "999";
    e.deadLoad = "0";
    e.superLoad = "0";
    e.bars = Bars::Two;
    e.barCentres = "0";
    e.barYield = "Other";
    e.mesh = "A98";
    e.endAnchors = "20.000";
    e.endAnchorHeight = "20";
    e.modularRatio = "500.0";
    PaIn::NumLoads(1);
    PaIn::XStart(1, 50.0f);
    EXPECT_EQ(Select(e).outcome, Outcome::Passed);

    // Its own checks still apply: 1, 2, 4, 5, 12, 13 and 29 to 31.
    e.dryDensity = "2400";
    EXPECT_EQ(Select(e).check, 31);
    e.consLoad = "16";
    EXPECT_EQ(Select(e).check, 12);
    e.slabDepth = "90";
    EXPECT_EQ(Select(e).check, 4);
}

// The chain judges each load by the partial-load form's own checks, over the five slots the gate
// walks: a load past the span is check 17, past the slab's width 18, and any other refusal of a
// load (no width given, a load in a slot beyond the count a design file gave) is 17 with the
// load's own message. The gate refuses the same load with the same message.
TEST_F(SelectFixture, PartialLoadsAreJudgedAsTheFormAndTheGateJudgeThem) {
    auto area = [](int16_t n, float x, float along, float y, float across) {
        PaIn::LoadType(n, 0);
        PaIn::XStart(n, x);
        PaIn::DimAlongSpan(n, along);
        PaIn::YStart(n, y);
        PaIn::DimAcrossSpan(n, across);
        PaIn::DeadLoad(n, 2.0);
    };
    struct Case {
        const char *what;
        std::function<void()> loads;
        int check;
        std::string message;
    };
    // The office floor is 3.0 m by 3.0 m.
    const Case cases[] = {
        {"load 2 ending 0.5 m beyond the span",
         [&] {
             PaIn::NumLoads(2);
             area(1, 0.0f, 1.0f, 0.0f, 1.0f);
             area(2, 2.0f, 1.5f, 0.0f, 1.0f);
         },
         17, "The X Start Point Plus Length of Partial Area Load 2 Exceeds the Input Slab Span!"},
        {"load 1 ending 0.1 m beyond the width",
         [&] {
             PaIn::NumLoads(1);
             area(1, 2.0f, 1.0f, 2.5f, 0.6f);
         },
         18, "The Y Start Point Plus Width of Partial Area Load 1 Exceeds the Input Slab Width!"},
        {"load 1 without its width",
         [&] {
             PaIn::NumLoads(1);
             area(1, 0.0f, 1.0f, 0.0f, 0.0f);
         },
         17, "Dimension across the span must be given for load 1!"},
        {"load 3 beyond a count of 1",
         [&] {
             PaIn::NumLoads(1);
             area(1, 0.0f, 1.0f, 0.0f, 1.0f);
             area(3, 2.5f, 1.0f, 0.0f, 1.0f);
         },
         17, "The X Start Point Plus Length of Partial Area Load 3 Exceeds the Input Slab Span!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PaIn::Reset();
        c.loads();
        const ChainStop stop = Select(OfficeFloor());
        EXPECT_EQ(stop.check, c.check);
        EXPECT_EQ(stop.message, c.message);
        EXPECT_EQ(stop.field, Field::cmdPartialAreaLoads);
        const std::optional<forms::GateRefusal> gate = forms::CheckStoredDesign();
        ASSERT_TRUE(gate);
        EXPECT_EQ(gate->message, c.message);
    }
    PaIn::Reset();
    EXPECT_EQ(Select(OfficeFloor()).outcome, Outcome::Passed);
}

// ---- Questions ---------------------------------------------------------------------------

TEST_F(SelectFixture, AShortConstructionSpanOffersFourPointFiveOverL) {
    ExpertEntries e = OfficeFloor();
    e.span = "2.500"; // no support width: the effective span is the span, 2.5 m
    ChainStop stop = Select(e);
    ASSERT_EQ(stop.outcome, Outcome::Question);
    EXPECT_EQ(stop.check, 13);
    // 4.5 / 2.5 = 1.8 kN/m2.
    EXPECT_EQ(stop.message, "Input Construction load is not equal to the Code recommended value\r"
                            "4.5 / L kN/m² ( = 1.800 kN/m²), where L is the construction\r"
                            "stage effective span,  2.5 m.  Do you wish to use 4.5 / L kN/m²?");
    EXPECT_FLOAT_EQ(stop.offered, 1.8f);

    const AnswerEffect yes = AnswerQuestion(stop, true);
    EXPECT_FALSE(yes.goOn);
    EXPECT_EQ(yes.valueField, Field::txtConsLd);
    EXPECT_FLOAT_EQ(yes.value, 1.8f);
    EXPECT_EQ(yes.focus, Field::txtConsLd);

    // No: the chain goes on and the next Select asks nothing ...
    const AnswerEffect no = AnswerQuestion(stop, false);
    EXPECT_TRUE(no.goOn);
    EXPECT_EQ(RunChecks(e, Entered(), stop.check + 1).outcome, Outcome::Passed);
    EXPECT_EQ(Select(e).outcome, Outcome::Passed);
    // ... until the span box is left changed, which re-arms the question.
    modVxw::ConsLoadAskedB = "N";
    EXPECT_EQ(Select(e).check, 13);
}

TEST_F(SelectFixture, ALongConstructionSpanOffersOnePointFive) {
    ExpertEntries e = OfficeFloor();
    e.consLoad = "1.000";
    const ChainStop stop = Select(e);
    ASSERT_EQ(stop.outcome, Outcome::Question);
    EXPECT_EQ(stop.message,
              "Input Construction load is not equal to the Code recommended value \r"
              "1.500 kN/m².  For construction stage effective spans >= 3.  Do you wish to use "
              "1.500 kN/m²?");

    // Other profiles accept no construction load at all: it is offered the recommended value,
    // not refused.
    e.consLoad = "0";
    EXPECT_EQ(Select(e).check, 13);
}

TEST_F(SelectFixture, VX146UnderThreeMetresIsNeverAskedAboutTheConstructionLoad) {
    ExpertEntries e = DeepDeckFloor();
    e.span = "2.500";
    e.consLoad = "2.000";
    EXPECT_EQ(Select(e).outcome, Outcome::Passed);
}

TEST_F(SelectFixture, ZeroUniformLoadsAreAskedAboutOncePerDocument) {
    ExpertEntries e = OfficeFloor();
    e.deadLoad = "";
    e.superLoad = "";
    const ChainStop stop = Select(e);
    ASSERT_EQ(stop.outcome, Outcome::Question);
    EXPECT_EQ(stop.check, 16);
    EXPECT_EQ(stop.message, "Both the UDL Dead and UDL Super loads Have Been Input as Zero "
                            "kN/m²\r- Do You Wish to Edit Them?");
    EXPECT_EQ(AnswerQuestion(stop, true).focus, Field::txtDeadLd);
    EXPECT_TRUE(AnswerQuestion(stop, false).goOn);
    EXPECT_EQ(Select(e).outcome, Outcome::Passed);
    EXPECT_EQ(Select(e).outcome, Outcome::Passed);
}

TEST_F(SelectFixture, AChangedFireRatingIsAskedAboutOnce) {
    const ExpertEntries e = FireHours(OfficeFloor(), "1.0", 2);
    modVxw::FireRatingOnFocus = "0.0";
    modVxw::FireRatingChanged = "Y";
    const ChainStop stop = Select(e);
    ASSERT_EQ(stop.outcome, Outcome::Question);
    EXPECT_EQ(stop.check, 24);
    EXPECT_EQ(stop.message, "Do you wish to retain current \rfire reinforcement data?");
    EXPECT_EQ(modVxw::FireRatingOnFocus, "1.0"); // stashed before asking
    const AnswerEffect no = AnswerQuestion(stop, false);
    EXPECT_FALSE(no.goOn);
    EXPECT_EQ(no.focus, Field::cboFireRating);
    EXPECT_TRUE(AnswerQuestion(stop, true).goOn);
    // The same rating is not asked about again; the changed flag keeps its value.
    EXPECT_EQ(Select(e).outcome, Outcome::Passed);
    EXPECT_EQ(modVxw::FireRatingChanged, "Y");
}

TEST_F(SelectFixture, MoreAnchorsThanTroughsOfferOnePerTroughAndEndTheCommand) {
    ExpertEntries e = OfficeFloor();
    // VX60 has a trough every 300 mm; the profile data holds 3.333 per metre.
    e.endAnchors = "4.000";
    const ChainStop stop = Select(e);
    ASSERT_EQ(stop.outcome, Outcome::Question);
    EXPECT_EQ(stop.check, 33);
    EXPECT_EQ(stop.message, "The maximum number of end anchors is limited to \r1 per trough "
                            "giving 3.333 /m for profile VX60.\rDo you wish to use 1 end "
                            "anchor per trough?");
    for (bool answer : {true, false}) {
        const AnswerEffect effect = AnswerQuestion(stop, answer);
        EXPECT_FALSE(effect.goOn);
        EXPECT_TRUE(effect.tick);
        EXPECT_EQ(effect.focus, Field::txtNoOfEndAnchors);
        EXPECT_EQ(effect.valueField, answer ? Field::txtNoOfEndAnchors : Field::None);
    }
    EXPECT_FLOAT_EQ(AnswerQuestion(stop, true).value, 3.333f);
}

} // namespace
