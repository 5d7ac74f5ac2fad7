// Storing the expert form into the data model: roundings, what a single span, a shuttering
// design, a low fire rating and the bar options store, and the profile lookup.

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Udl.h"
#include "platform/Variant.h"
#include "tests/forms/ExpertSelectFixture.h"

namespace {

using namespace selecttest;

// Every row of the number table is stored, wherever it stands: each box's number, a whole number
// of its own, reaches the row's data-model value (a composite design with two bars a trough, so
// the bar rule stores the bar centres and height too).
TEST_F(SelectFixture, EveryNumberFieldOfTheTableIsStored) {
    ExpertEntries e = OfficeFloor();
    e.bars = Bars::Two;
    int number = 10;
    for (const NumberField &row : NumberFields())
        e.*row.entry = std::to_string(++number);
    StoreEntries(e);
    number = 10;
    for (const NumberField &row : NumberFields())
        EXPECT_EQ(vx::ToDouble(row.model.Value()), ++number) << "row " << number - 10;
}

TEST_F(SelectFixture, WholeMillimetresRoundHalfToEven) {
    ExpertEntries e = OfficeFloor();
    for (auto [typed, stored] : {std::pair{"150.5", 150}, {"151.5", 152}, {"149.4", 149}}) {
        e.slabDepth = typed;
        e.maxSlabDepth = typed;
        StoreEntries(e);
        EXPECT_EQ(deck::SlabDepth(), stored) << typed;
        EXPECT_EQ(deck::MaxSlabDepth(), stored) << typed;
    }
}

TEST_F(SelectFixture, StoresTheFormsValuesReadFromTheFrontOfTheirTexts) {
    ExpertEntries e = OfficeFloor();
    e.gaugeIndex = 2;
    e.span = "4.250 m";
    e.wetDensity = "1900 kg/m³";
    e.grade = "35";
    e.gradeIndex = 2;
    e.normalWeight = false;
    StoreEntries(e);
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
    EXPECT_EQ(deck::Gauge(), "1.10");
    EXPECT_EQ(deck::qs_inp_span(), 4.25f);
    EXPECT_EQ(deck::qs_wc_wet(), 1900.0f);
    EXPECT_EQ(deck::ConcreteType(), 1);
    EXPECT_EQ(deck::ConcreteGrade(), 35.0f);
    EXPECT_EQ(deck::ConcreteGradeIndex(), 2);
    EXPECT_EQ(modVxw::FireInputComplete, "Y");
}

TEST_F(SelectFixture, ASingleSpanIsStoredAsEqualSpans) {
    ExpertEntries e = OfficeFloor();
    e.singleSpan = true;
    e.unequalSpans = true; // left from a double span
    StoreEntries(e);
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(deck::UnequalSpans(), "N");
    e.singleSpan = false;
    StoreEntries(e);
    EXPECT_EQ(deck::NumberOfSpans(), 2);
    EXPECT_EQ(deck::UnequalSpans(), "Y");
}

TEST_F(SelectFixture, NoPropsOptionSelectedKeepsTheStoredProps) {
    deck::NumberOfProps(2);
    ExpertEntries e = OfficeFloor();
    e.props.reset();
    StoreEntries(e);
    EXPECT_EQ(deck::NumberOfProps(), 2);
}

TEST_F(SelectFixture, ShutteringKeepsTheCompositeOnlyFields) {
    StoreEntries(FireHours(OfficeFloor()));
    ExpertEntries e = OfficeFloor();
    e.composite = false;
    e.endSpan = false;
    e.slabWidth = "5.000";
    e.maxSlabDepth = "300";
    e.screedDepth = "40";
    e.deadLoad = "7.000";
    e.superLoad = "8.000";
    e.fireRating = "2.0";
    e.endAnchors = "2.000";
    e.slabDepth = "140"; // stored for both designs
    StoreEntries(e);
    EXPECT_EQ(deck::CompositeDesign(), "N");
    EXPECT_EQ(fire::SpanLocation(), "E");
    EXPECT_EQ(deck::SlabWidth(), 3.0f);
    EXPECT_EQ(deck::MaxSlabDepth(), 200);
    EXPECT_EQ(deck::ScreedDepth(), 0.0f);
    EXPECT_EQ(loads::DeadLoad(), 1.0f);
    EXPECT_EQ(loads::SuperLoad(), 3.5f);
    EXPECT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(deck::EndAnchorsPerMetre(), 0.0f);
    EXPECT_EQ(deck::SlabDepth(), 140);
}

TEST_F(SelectFixture, ASuperLoadWithoutMakeUpBecomesItsPermanentPart) {
    ExpertEntries e = OfficeFloor();
    StoreEntries(e);
    EXPECT_EQ(UDL::Permanent(), 3.5f);

    UDL::Permanent(0.0f);
    UDL::Partitions(1.0f);
    e.superLoad = "6.000";
    StoreEntries(e);
    EXPECT_EQ(UDL::Permanent(), 0.0f); // the make-up is the user's
}

TEST_F(SelectFixture, NoFireDesignStoresTheMinimumMesh) {
    for (auto [rating, mesh] : {std::pair{"0.0", "Min "}, {"0.5", "Min "}, {"1.0", "A193"}}) {
        ExpertEntries e = FireHours(OfficeFloor(), rating, 1);
        e.mesh = " A193 ";
        StoreEntries(e);
        EXPECT_EQ(fire::Mesh(), mesh) << rating;
    }
}

TEST_F(SelectFixture, BarOptionsDecideWhichBarFieldsAreStored) {
    ExpertEntries e = OfficeFloor();
    e.barCentres = "150";
    e.barHeight = "40";
    e.barYield = "Other";
    e.barDiameter = "12";

    e.bars = Bars::One;
    StoreEntries(e);
    EXPECT_EQ(fire::BarsPerTrough(), "1");
    EXPECT_EQ(fire::BarCentres(), 0);
    EXPECT_EQ(fire::BarHeight(), 40);
    EXPECT_EQ(fire::BarYield(), 0);
    EXPECT_EQ(fire::BarDiameter(), 12);

    e.bars = Bars::Min;
    StoreEntries(e);
    EXPECT_EQ(fire::BarsPerTrough(), "M");
    EXPECT_EQ(fire::BarCentres(), 150);

    e.bars = Bars::None;
    StoreEntries(e);
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    EXPECT_EQ(fire::BarCentres(), 0);
    EXPECT_EQ(fire::BarHeight(), 0);

    e.bars.reset(); // no option selected: the stored "0" stands
    StoreEntries(e);
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    EXPECT_EQ(fire::BarHeight(), 0);
}

TEST_F(SelectFixture, NoGradeChosenKeepsTheStoredGrade) {
    ExpertEntries e = OfficeFloor();
    e.grade = "";
    e.gradeIndex = -1;
    StoreEntries(e);
    EXPECT_EQ(deck::ConcreteGrade(), 30.0f);
    EXPECT_EQ(deck::ConcreteGradeIndex(), -1);
}

TEST_F(SelectFixture, AGaugeTheProfileDataLacksIsNotIndexedOnceStored) {
    ExpertEntries e = OfficeFloor();
    StoreEntries(e);
    EXPECT_TRUE(FindEnteredProfile().has_value());
    e.gauges = {"1.30 mm"};
    StoreEntries(e);
    EXPECT_EQ(deck::Gauge(), "1.30");
    EXPECT_FALSE(FindEnteredProfile().has_value());
    // Nothing chosen (a design file of a gauge the data lack) keeps the stored gauge, and with
    // no profile chosen the stored profile, until the user chooses.
    e.gaugeIndex = -1;
    StoreEntries(e);
    EXPECT_EQ(deck::Gauge(), "1.30");
    EXPECT_FALSE(FindEnteredProfile().has_value());
    deck::qs_profile("VX100");
    e.profile.clear();
    StoreEntries(e);
    EXPECT_EQ(deck::qs_profile(), "VX100    ");
}

} // namespace
