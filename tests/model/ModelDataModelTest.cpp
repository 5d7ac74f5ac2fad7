#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"

namespace {

ProfileCollection FourProfiles(float fourthGauge = 0.9f) {
    ProfileCollection c;
    c.Add({"VX50     ", 0.9f});
    c.Add({"VX50     ", 1.0f});
    c.Add({"VX50     ", 1.2f});
    c.Add({"VX60     ", fourthGauge});
    return c;
}

class DataModel : public ::testing::Test {
protected:
    void SetUp() override {
        deck::Reset(FourProfiles());
        loads::Reset();
        UDL::Reset();
        fire::Reset();
        PaIn::Reset();
    }
    void TearDown() override {
        SetDiagnosticsSource({});
        SetTraceSink({});
    }
};

TEST_F(DataModel, ResetGivesTheNewDesignDefaults) {
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
    // The fourth profile's gauge in its shortest text, not the 0.00 form.
    EXPECT_EQ(deck::Gauge(), "0.9 ");
    EXPECT_EQ(deck::ProfileType(), " ");
    EXPECT_EQ(deck::NumberOfSpans(), 2);
    EXPECT_EQ(deck::UnequalSpans(), "N");
    EXPECT_EQ(deck::SlabWidth(), 1.0f);
    EXPECT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(deck::AnalysisAndDesign(), "Y");
    EXPECT_EQ(deck::CompositeDesign(), "Y");
    EXPECT_EQ(deck::ConcreteGradeIndex(), 1);
    EXPECT_EQ(deck::ConcreteGrade(), 30.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 2350.0f);
    EXPECT_EQ(deck::qs_wc_wet(), 2400.0f);
    EXPECT_EQ(deck::EndAnchorStrength(), 100.0f);
    EXPECT_EQ(deck::EndAnchorHeight(), 95.0f);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 180.0f);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 20.0f);
    EXPECT_EQ(deck::SuperLoadSpanOver(), 350.0f);
    EXPECT_EQ(deck::SuperLoadMaxDeflection(), 20.0f);
    EXPECT_EQ(deck::TotalLoadSpanOver(), 250.0f);
    EXPECT_EQ(deck::StrovaneReductionFactor(), 1.0f);
    EXPECT_EQ(deck::ModifyDesignDefaults(), 0);
    // The single-precision values nearest to 1.4, 1.6 and 0.8.
    EXPECT_EQ(loads::DeadLoadFactor(), 1.4f);
    EXPECT_EQ(loads::SuperLoadFactor(), 1.6f);
    EXPECT_EQ(loads::ConstructionLoadFactor(), 1.6f);
    EXPECT_EQ(loads::FireLoadFactor(), 0.8f);
    EXPECT_EQ(loads::DeadLoad(), 0.0f);
    EXPECT_EQ(UDL::Partitions(), 0.0f);
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_EQ(fire::FibreDosage(), 30);
    EXPECT_EQ(fire::SpanLocation(), "E");
    EXPECT_EQ(fire::Mesh(), "Min ");
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    EXPECT_EQ(fire::BarDiameter(), 6);
    EXPECT_EQ(fire::BarYield(), 460);
    EXPECT_EQ(PaIn::NumLoads(), 0);
    for (int16_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(PaIn::Concentrated(n), " ");
        EXPECT_EQ(PaIn::LineLoadTransverse(n), -1);
        EXPECT_EQ(PaIn::DeadLoad(n), 0.0);
    }
}

TEST_F(DataModel, FixedTextsArePaddedAndCut) {
    fire::Mesh("A98");
    EXPECT_EQ(fire::Mesh(), "A98 ");
    deck::qs_profile("VX146LONGX");
    EXPECT_EQ(deck::qs_profile(), "VX146LONG");
    deck::qs_profile("VX50");
    EXPECT_EQ(deck::qs_profile(), "VX50     ");
    deck::ProfileType("");
    EXPECT_EQ(deck::ProfileType(), " ");
    PaIn::Concentrated(3, "Yes");
    EXPECT_EQ(PaIn::Concentrated(3), "Y");
    // A character beyond ASCII counts once and is never split.
    fire::SpanLocation("\xC3\xA9x");
    EXPECT_EQ(fire::SpanLocation(), "\xC3\xA9");
}

TEST_F(DataModel, ValuesAreStoredUnchecked) {
    deck::SlabDepth(-5);
    EXPECT_EQ(deck::SlabDepth(), -5);
    PaIn::NumLoads(9);
    EXPECT_EQ(PaIn::NumLoads(), 9);
    PaIn::DeadLoad(5, 1.0 / 3.0); // held in double precision
    EXPECT_EQ(PaIn::DeadLoad(5), 1.0 / 3.0);
}

TEST_F(DataModel, PartialLoadSlotOutsideOneToFiveIsRefused) {
    EXPECT_THROW(PaIn::DeadLoad(6), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(PaIn::DeadLoad(0, 1.0), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(PaIn::Concentrated(-1, "Y"), vxerr::SubscriptOutOfRange);
    try {
        PaIn::XStart(6, 1.0f);
        FAIL();
    } catch (const vx::VbError &e) {
        EXPECT_EQ(e.number(), 9); // the run time's "Subscript out of range"
    }
    for (int16_t n = 1; n <= 5; ++n)
        EXPECT_EQ(PaIn::DeadLoad(n), 0.0);
}

TEST_F(DataModel, OnlyTheProfileWriteIsTracedAndOnlyWithDiagnosticsOn) {
    std::vector<std::string> lines;
    SetTraceSink([&](const std::string &l) { lines.push_back(l); });
    deck::qs_profile("VX80"); // trace off: nothing
    EXPECT_TRUE(lines.empty());

    SetDiagnosticsSource([] { return true; });
    deck::qs_profile("VX60");
    deck::Gauge("1.00");
    fire::Mesh("A142");
    EXPECT_EQ(lines, (std::vector<std::string>{"", "QS: Updated deck.qs_profile [VX60]"}));

    lines.clear();
    deck::Reset(FourProfiles());
    EXPECT_TRUE(lines.empty());
}

TEST_F(DataModel, ResetNeedsAFourthProfile) {
    ProfileCollection three;
    three.Add({"VX50     ", 0.9f});
    three.Add({"VX50     ", 1.0f});
    three.Add({"VX50     ", 1.2f});
    deck::SlabWidth(3.0f);
    EXPECT_THROW(deck::Reset(three), vxerr::InvalidProcedureCall);
    EXPECT_EQ(deck::SlabWidth(), 1.0f); // fields before the profile already reset
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
}

TEST_F(DataModel, DefaultGaugeTextIsTheShortestDecimal) {
    deck::Reset(FourProfiles(1.2f));
    EXPECT_EQ(deck::Gauge(), "1.2 ");
    deck::Reset(FourProfiles(1.0f));
    EXPECT_EQ(deck::Gauge(), "1   ");
}

} // namespace

#include "model/BasWizard.h"

namespace {

TEST_F(DataModel, CompositeOnlyResetKeepsSharedInputsAndSlotTypes) {
    deck::NumberOfSpans(1);
    deck::SlabDepth(150);
    deck::SlabWidth(3.0f);
    deck::MaxSlabDepth(200);
    deck::qs_fire_rate(2.0f);
    deck::ConcreteType(1);
    deck::qs_wc_wet(1900);
    loads::DeadLoad(1.5f);
    loads::SuperLoad(5.0f);
    loads::ConstructionLoad(1.5f);
    loads::SuperLoadFactor(1.5f);
    UDL::Finishes(0.5f);
    fire::Mesh("A252");
    fire::BarsPerTrough("2");
    fire::BarYield(500);
    fire::FibreDosage(35);
    PaIn::NumLoads(2);
    for (int16_t n = 1; n <= 2; ++n) {
        PaIn::LoadType(n, 2);
        PaIn::LineLoadTransverse(n, 0);
        PaIn::DeadLoad(n, 4.0);
        PaIn::XStart(n, 1.0f);
        PaIn::Concentrated(n, "Y");
    }

    basWizard::ResetCompositeOnlyInputs();

    EXPECT_EQ(deck::SlabWidth(), 1.0f);
    EXPECT_EQ(deck::MaxSlabDepth(), 0);
    EXPECT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(loads::DeadLoad(), 0.0f);
    EXPECT_EQ(loads::SuperLoad(), 0.0f);
    EXPECT_EQ(loads::SuperLoadFactor(), 1.6f);
    EXPECT_EQ(fire::Mesh(), "Min ");
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    EXPECT_EQ(fire::BarYield(), 460);
    EXPECT_EQ(PaIn::NumLoads(), 0);
    for (int16_t n = 1; n <= 2; ++n) {
        EXPECT_EQ(PaIn::DeadLoad(n), 0.0);
        EXPECT_EQ(PaIn::XStart(n), 0.0f);
        EXPECT_EQ(PaIn::Concentrated(n), " ");
        EXPECT_EQ(PaIn::LoadType(n), 2);           // kept
        EXPECT_EQ(PaIn::LineLoadTransverse(n), 0); // kept
    }
    // Inputs a permanent-shuttering design also uses are kept.
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(deck::SlabDepth(), 150);
    EXPECT_EQ(deck::ConcreteType(), 1);
    EXPECT_EQ(deck::qs_wc_wet(), 1900.0f);
    EXPECT_EQ(loads::ConstructionLoad(), 1.5f);
    EXPECT_EQ(UDL::Finishes(), 0.5f);
    EXPECT_EQ(fire::FibreDosage(), 35);
}

TEST_F(DataModel, FireReinforcementResetGivesMeshOnly) {
    fire::Mesh("A393");
    fire::BarsPerTrough("M");
    fire::BarDiameter(12);
    fire::BarYield(500);
    fire::BarHeight(30);
    fire::BarCentres(150);
    fire::SpanLocation("I");
    basWizard::ResetFireReinforcement();
    EXPECT_EQ(fire::Mesh(), "Min ");
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    EXPECT_EQ(fire::BarDiameter(), 6);
    EXPECT_EQ(fire::BarYield(), 460);
    EXPECT_EQ(fire::BarHeight(), 0);
    EXPECT_EQ(fire::BarCentres(), 0);
    EXPECT_EQ(fire::SpanLocation(), "I"); // not part of the reinforcement
}

} // namespace
