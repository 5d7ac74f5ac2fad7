/*
 * Tests the design's input modules (deck, loads, UDL, fire and the partial-load slots in PaIn),
 * which hold global state. Each test starts from a fixture that resets every module with a profile
 * collection whose fourth entry supplies the default profile and gauge. The tests cover the
 * new-design defaults, fixed-width texts that are padded or cut, values stored without range
 * checks, the 1-to-5 slot bound, how a slot's numbers classify it, and that taking loads from the
 * slots is stable and loses nothing. Later tests cover diagnostics tracing and the wizard's
 * partial resets.
 */
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <tuple>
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

// Four entries because deck::Reset takes its default profile and gauge from the fourth; the
// parameter lets a test vary that default gauge.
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
        // Every module is reset because its values are global and would otherwise carry from one
        // test into the next.
        deck::Reset(FourProfiles());
        loads::Reset();
        UDL::Reset();
        fire::Reset();
        PaIn::Reset();
    }
    void TearDown() override {
        // Clearing both hooks stops a sink that captures a finished test's vector from being
        // called by a later test.
        SetDiagnosticsSource({});
        SetTraceSink({});
    }
};

TEST_F(DataModel, ResetGivesTheNewDesignDefaults) {
    // VX60 is the fourth profile's name, held at its nine-character width.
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
        // -1 is the default line-load setting of every slot, unlike the 0 of the other slot
        // values.
        EXPECT_EQ(PaIn::LineLoadTransverse(n), -1);
        EXPECT_EQ(PaIn::DeadLoad(n), 0.0);
    }
}

// Each text field has a fixed width: four characters for the mesh, nine for the profile, one for
// the profile type, the concentrated flag and the span location; longer text is cut at the width
// and shorter text is padded with spaces.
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
    // Neither the depth setter nor the count setter rejects its value: a depth of -5 and a count
    // of 9, beyond the five slots, are kept as given.
    deck::SlabDepth(-5);
    EXPECT_EQ(deck::SlabDepth(), -5);
    PaIn::NumLoads(9);
    EXPECT_EQ(PaIn::NumLoads(), 9);
    PaIn::DeadLoad(5, 1.0 / 3.0); // held in double precision
    EXPECT_EQ(PaIn::DeadLoad(5), 1.0 / 3.0);
}

TEST_F(DataModel, PartialLoadSlotOutsideOneToFiveIsRefused) {
    // Reads and writes both check the slot number; 6, 0 and -1 are all refused.
    EXPECT_THROW(PaIn::DeadLoad(6), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(PaIn::DeadLoad(0, 1.0), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(PaIn::Concentrated(-1, "Y"), vxerr::SubscriptOutOfRange);
    try {
        PaIn::XStart(6, 1.0f);
        FAIL();
    } catch (const vx::VbError &e) {
        EXPECT_EQ(e.number(), 9); // the run time's "Subscript out of range"
    }
    // A refused write leaves every slot as it was, so each dead load is still 0.
    for (int16_t n = 1; n <= 5; ++n)
        EXPECT_EQ(PaIn::DeadLoad(n), 0.0);
}

// What a slot holds is told by its two dimensions and three loads: nothing when all are 0 (a
// start alone holds nothing, and -0 is 0), damage when none is above 0 and one below, which no
// form writes, and a load otherwise, a value that is no number among it (the checks refuse it).
TEST_F(DataModel, ASlotHoldsNothingALoadOrDamage) {
    using PaIn::SlotContent;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        double along, across, dead, perm, temp;
        SlotContent content;
    };
    // The pair of 1e-45 cases shows that the sign alone decides: no threshold treats a tiny value
    // as 0.
    const Case cases[] = {
        {"all 0", 0, 0, 0, 0, 0, SlotContent::Empty},
        {"all -0", -0.0, -0.0, -0.0, -0.0, -0.0, SlotContent::Empty},
        {"a load", 1, 1, 2, 0, 0, SlotContent::Load},
        {"a dead load alone", 0, 0, 2, 0, 0, SlotContent::Load},
        {"a rectangle alone", 1, 1, 0, 0, 0, SlotContent::Load},
        {"a temporary load below the least step", 0, 0, 0, 0, 1e-45, SlotContent::Load},
        {"a negative size beside a load", -1, 1, 2, 0, 0, SlotContent::Load},
        {"a size that is no number", nan, 0, 0, 0, 0, SlotContent::Load},
        {"a size below 0 and a load that is no number", -1, 0, nan, 0, 0, SlotContent::Load},
        {"sizes of -0.8 by -0.6, a dead load of -2", -0.8, -0.6, -2, 0, 0, SlotContent::Damaged},
        {"a dead load of -2 alone", 0, 0, -2, 0, 0, SlotContent::Damaged},
        {"a temporary load just below 0", 0, 0, 0, 0, -1e-45, SlotContent::Damaged},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PaIn::ContentOf(c.along, c.across, c.dead, c.perm, c.temp), c.content) << c.what;
}

// Opening takes the loads its slots hold, whatever the count says, and a file saved after it
// opens as the same design: taken twice the slots and count are those taken once, every slot
// that holds something is kept and counted, and every load with a dimension along the span (all
// a design can run on) lies within the count, where Select designs it. Every layout of five
// slots, each of six kinds.
TEST_F(DataModel, TakingTheLoadsFromTheSlotsAgainChangesNothingAndLosesNoLoad) {
    // A slot's kind; the held ones are told apart by a Y start of ten times the slot they began in.
    enum Kind { Empty, Load, NoDimensionAlong, StartOnly, Damaged, NegativeAlong, Kinds };
    // Fills slot n for one kind: Empty leaves it blank, StartOnly sets only the X start, and the
    // other kinds get a Y start of 10n, a dead load of n+1 (-2 when Damaged), a length along the
    // span of 1, 0 or -0.8, and a width of -0.6 when Damaged or 1 otherwise, so a Damaged slot
    // matches the -0.8, -0.6, -2 case above.
    const auto put = [](int16_t n, int kind) {
        if (kind == StartOnly)
            PaIn::XStart(n, 2.0f);
        if (kind == Empty || kind == StartOnly)
            return;
        PaIn::YStart(n, 10.0f * n);
        const double dead = kind == Damaged ? -2.0 : 1.0 + n;
        PaIn::DeadLoad(n, dead);
        PaIn::DimAlongSpan(n, kind == Load ? 1.0f : kind == NoDimensionAlong ? 0.0f : -0.8f);
        PaIn::DimAcrossSpan(n, kind == Damaged ? -0.6f : 1.0f);
    };
    using SlotValues = std::tuple<int16_t, int16_t, double, double, double, float, float, float,
                                  float, std::string>;
    // Captures every field of all five slots so that two passes can be compared whole.
    const auto slots = [] {
        std::vector<SlotValues> all;
        for (int16_t n = 1; n <= 5; ++n)
            all.emplace_back(PaIn::LoadType(n), PaIn::LineLoadTransverse(n), PaIn::DeadLoad(n),
                             PaIn::SuperLoadPerm(n), PaIn::SuperLoadTemp(n), PaIn::XStart(n),
                             PaIn::YStart(n), PaIn::DimAlongSpan(n), PaIn::DimAcrossSpan(n),
                             PaIn::Concentrated(n));
        return all;
    };
    // Tags of the slots holding a load, in a multiset so that a load copied into two slots would
    // show.
    const auto heldTags = [] {
        std::multiset<float> tags;
        for (int16_t n = 1; n <= 5; ++n)
            if (PaIn::HoldsLoad(n))
                tags.insert(PaIn::YStart(n));
        return tags;
    };

    int layouts = 0, faults = 0;
    // The code is read in base 6 with slot 1 as the lowest digit: code 7 gives kinds 1,1,0,0,0,
    // loads in slots 1 and 2 with the rest empty; 6^5 gives 7776 layouts in all.
    for (int code = 0; code < Kinds * Kinds * Kinds * Kinds * Kinds; ++code) {
        PaIn::Reset();
        std::string layout;
        for (int16_t n = 1, rest = static_cast<int16_t>(code); n <= 5; ++n, rest /= Kinds) {
            put(n, rest % Kinds);
            layout += std::to_string(rest % Kinds);
        }
        // code % 6 runs from 0 to 5, so counts that are too low, too high and right all occur.
        PaIn::NumLoads(static_cast<int16_t>(code % 6)); // whatever the file said
        // Taken before the loads are moved, so the later comparison checks that moving kept each
        // held load exactly once.
        const std::multiset<float> held = heldTags();

        PaIn::TakeLoadsFromSlots();
        const auto once = slots();
        const int16_t count = PaIn::NumLoads();
        bool loadOutsideTheCount = false;
        // A slot after the count with a nonzero length along the span would be a load a design
        // could run on but never reaches.
        for (int16_t n = count + 1; n <= 5; ++n)
            loadOutsideTheCount = loadOutsideTheCount || PaIn::DimAlongSpan(n) != 0.0f;
        // The second pass must find nothing left to move.
        PaIn::TakeLoadsFromSlots();

        ++layouts;
        const bool sound = slots() == once && PaIn::NumLoads() == count &&
                           count == static_cast<int16_t>(held.size()) && heldTags() == held &&
                           !loadOutsideTheCount;
        // All failing layouts are counted, but only the first three are reported, so one fault
        // does not flood the output.
        if (!sound && ++faults <= 3)
            ADD_FAILURE() << "slots of kinds " << layout << " (slot 1 first) taken as " << count
                          << " loads";
    }
    EXPECT_EQ(layouts, 7776);
    EXPECT_EQ(faults, 0);
}

TEST_F(DataModel, OnlyTheProfileWriteIsTracedAndOnlyWithDiagnosticsOn) {
    std::vector<std::string> lines;
    SetTraceSink([&](const std::string &l) { lines.push_back(l); });
    // With no diagnostics source set, no write is traced.
    deck::qs_profile("VX80"); // trace off: nothing
    EXPECT_TRUE(lines.empty());

    SetDiagnosticsSource([] { return true; });
    deck::qs_profile("VX60");
    deck::Gauge("1.00");
    fire::Mesh("A142");
    // Only the profile write gives lines, an empty one and then the update message; the gauge and
    // mesh writes give none.
    EXPECT_EQ(lines, (std::vector<std::string>{"", "QS: Updated deck.qs_profile [VX60]"}));

    lines.clear();
    // Reset sets the profile without tracing, even with diagnostics on.
    deck::Reset(FourProfiles());
    EXPECT_TRUE(lines.empty());
}

TEST_F(DataModel, ResetNeedsAFourthProfile) {
    ProfileCollection three;
    three.Add({"VX50     ", 0.9f});
    three.Add({"VX50     ", 1.0f});
    three.Add({"VX50     ", 1.2f});
    deck::SlabWidth(3.0f);
    // With only three profiles Reset throws when it reaches the fourth, after the earlier fields
    // were reset; the profile keeps the value SetUp gave it.
    EXPECT_THROW(deck::Reset(three), vxerr::InvalidProcedureCall);
    EXPECT_EQ(deck::SlabWidth(), 1.0f); // fields before the profile already reset
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
}

TEST_F(DataModel, DefaultGaugeTextIsTheShortestDecimal) {
    // The gauge text is the shortest decimal padded to four: 1.2 gives "1.2 " and 1.0 drops its
    // point to give "1   ".
    deck::Reset(FourProfiles(1.2f));
    EXPECT_EQ(deck::Gauge(), "1.2 ");
    deck::Reset(FourProfiles(1.0f));
    EXPECT_EQ(deck::Gauge(), "1   ");
}

} // namespace

#include "model/BasWizard.h"

namespace {

// Every input below is set away from its default, so the checks after the reset show which ones it
// restores and which ones it keeps.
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

    // Restores the composite-only inputs and the slots' loads, positions and flags, but leaves
    // each slot's load type and line-load setting.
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
    // Only the reinforcement fields return to their defaults: mesh "Min ", bars "0", diameter 6,
    // yield 460, height and centres 0.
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
