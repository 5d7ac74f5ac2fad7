// What the design-defaults page's switch and anchor count open, the densities and anchor
// strengths it puts in, and storing the page into the design data.

#include <gtest/gtest.h>

#include "forms/wizard/DesignDefaultsRules.h"
#include "tests/forms/WizardDesignDefaultsFixture.h"

using namespace wizard;
using G = DefaultsGroup;

namespace {

// An entry the rule leaves unset counts as closed here, so a group passes as open only when the
// rule set it to true.
bool Opens(const DefaultsChanges &changes, G group) {
    return changes[group].value_or(false);
}

// With the page ticked on a composite design, nine groups open. With no anchors per metre, the
// anchor size and fibre factor are set to false rather than left unset, because comparing an
// optional with false needs a value to be present.
TEST(DesignDefaultsRulesTest, TickingOpensWhatACompositeDesignEdits) {
    DefaultsState s;
    s.ticked = true;
    s.composite = true;
    const DefaultsChanges noAnchors = ModifyRule(s);
    for (G group : {G::Concrete, G::ConstructionDeflection, G::SuperDeflection, G::TotalDeflection,
                    G::LoadFactorsHeading, G::BasicLoadFactors, G::CompositeLoadFactors,
                    G::GradeAndAnchors, G::ModularRatio})
        EXPECT_TRUE(Opens(noAnchors, group)) << int(group);
    EXPECT_EQ(noAnchors[G::AnchorSize], false);
    EXPECT_EQ(noAnchors[G::FibreFactor], false);

    // Two anchors per metre open the anchor size. The fibre factor stays false until fibres are
    // chosen, so it needs both a nonzero anchor count and fibres.
    s.anchors_per_m = 2;
    EXPECT_EQ(ModifyRule(s)[G::AnchorSize], true);
    EXPECT_EQ(ModifyRule(s)[G::FibreFactor], false); // mesh: no factor
    s.fibres = true;
    EXPECT_EQ(ModifyRule(s)[G::FibreFactor], true);
}

// On permanent shuttering, four groups open and seven stay closed. Fibres and two anchors per
// metre do not open the anchor groups, so the composite setting overrides both.
TEST(DesignDefaultsRulesTest, TickingOnPermanentShutteringOpensTheDeckAloneFields) {
    DefaultsState s;
    s.ticked = true;
    s.composite = false;
    s.fibres = true;
    s.anchors_per_m = 2;
    const DefaultsChanges changes = ModifyRule(s);
    for (G group :
         {G::Concrete, G::ConstructionDeflection, G::LoadFactorsHeading, G::BasicLoadFactors})
        EXPECT_TRUE(Opens(changes, group)) << int(group);
    for (G group : {G::SuperDeflection, G::TotalDeflection, G::CompositeLoadFactors,
                    G::GradeAndAnchors, G::AnchorSize, G::FibreFactor, G::ModularRatio})
        EXPECT_FALSE(Opens(changes, group)) << int(group);
}

// A default state is unticked. For both composite settings, every group from 0 up to Count is set
// to false, not left unset.
TEST(DesignDefaultsRulesTest, UntickingClosesEveryGroup) {
    for (bool composite : {true, false}) {
        DefaultsState s;
        s.composite = composite;
        s.fibres = true;
        s.anchors_per_m = 2;
        const DefaultsChanges changes = ModifyRule(s);
        for (std::size_t i = 0; i < std::size_t(G::Count); ++i)
            EXPECT_EQ(changes[G(i)], false) << i;
    }
}

// While the page is unticked, the anchor count rule leaves every group unset, so it changes
// nothing on the page. Once ticked, the size needs a nonzero count, and the factor needs a nonzero
// count plus fibres: zero anchors closes both even with fibres.
TEST(DesignDefaultsRulesTest, AnchorCountOpensSizeAndFibreFactorOnlyWhileTicked) {
    DefaultsState s;
    s.anchors_per_m = 2;
    s.fibres = true;
    const DefaultsChanges unticked = AnchorCountRule(s);
    for (std::size_t i = 0; i < std::size_t(G::Count); ++i)
        EXPECT_FALSE(unticked[G(i)].has_value());

    s.ticked = true;
    EXPECT_EQ(AnchorCountRule(s)[G::AnchorSize], true);
    EXPECT_EQ(AnchorCountRule(s)[G::FibreFactor], true);
    s.fibres = false;
    EXPECT_EQ(AnchorCountRule(s)[G::FibreFactor], false);
    s.fibres = true;
    s.anchors_per_m = 0;
    EXPECT_EQ(AnchorCountRule(s)[G::AnchorSize], false);
    EXPECT_EQ(AnchorCountRule(s)[G::FibreFactor], false);
}

// Fibres add 23/24 kg/m³ (wet/dry) to normal-weight concrete and 26/26 to lightweight: 2400
// becomes 2423, 2350 becomes 2374, 1900 becomes 1926 and 1800 becomes 1826. These are whole
// numbers, so exact float comparison holds.
TEST(DesignDefaultsRulesTest, ConcreteTypeDensities) {
    struct Case {
        bool lightweight, fibres;
        float wet, dry;
    };
    // Plain concrete 2400/2350 and 1900/1800 kg/m³; steel fibres add their weight.
    for (const Case &c : {Case{false, false, 2400, 2350}, Case{true, false, 1900, 1800},
                          Case{false, true, 2423, 2374}, Case{true, true, 1926, 1826}}) {
        const ConcreteDensities d = DefaultConcreteDensities(c.lightweight, c.fibres);
        EXPECT_EQ(d.wet_kgm3, c.wet);
        EXPECT_EQ(d.dry_kgm3, c.dry);
    }
}

// The default 19 mm, 95 mm high stud's characteristic strength grows with the grade.
TEST(DesignDefaultsRulesTest, GradeAnchorStrengths) {
    // Grade text maps to a strength in kN. Grades 35 and 37 share 104, and every grade from 40
    // upward gives 109.
    const std::pair<const char *, float> cases[] = {{"25", 95},  {"30", 100}, {"35", 104},
                                                    {"37", 104}, {"40", 109}, {"42", 109},
                                                    {"45", 109}, {"50", 109}};
    for (const auto &[grade, kN] : cases)
        EXPECT_EQ(GradeAnchorStrength(grade), kN) << grade;
    // The list order fixes the grade positions. Position 3 is "37", which matches Typed's
    // gradeIndex and gradeText.
    EXPECT_EQ(GradeItems(),
              (std::vector<std::string>{"25", "30", "35", "37", "40", "42", "45", "50"}));
}

class DesignDefaultsStoreTest : public wizardtest::DesignDefaultsDataTest {
protected:
    // A fully filled page. normalWeight false is lightweight concrete and is stored as concrete
    // type 1; the densities 1900/1800 are the lightweight plain values.
    static DesignDefaultsInput Typed() {
        DesignDefaultsInput in;
        in.modify = true;
        in.normalWeight = false;
        in.gradeIndex = 3;
        in.gradeText = "37";
        in.wet_kgm3 = 1900;
        in.dry_kgm3 = 1800;
        in.anchors_per_m = 2;
        in.anchorStrength_kN = 104;
        in.anchorHeight_mm = 100;
        in.fibreFactor = 0.8f;
        in.modularRatio = 12.5f;
        in.constructionFactor = 1.5f;
        in.deadFactor = 1.35f;
        in.superFactor = 1.5f;
        in.fireFactor = 0.5f;
        in.constructionSpanOver = 200;
        in.superSpanOver = 360;
        in.totalSpanOver = 300;
        in.constructionMax_mm = 25;
        in.superMax_mm = 15;
        return in;
    }
};

// A true modify flag is stored as -1. The grade text "37" is stored as the number 37, and the
// fibre factor goes to the reduction factor.
TEST_F(DesignDefaultsStoreTest, EveryFieldIsStored) {
    StoreDesignDefaults(Typed());
    EXPECT_EQ(deck::ModifyDesignDefaults(), -1);
    EXPECT_EQ(deck::ConcreteType(), 1);
    EXPECT_EQ(deck::ConcreteGrade(), 37.0f);
    EXPECT_EQ(deck::ConcreteGradeIndex(), 3);
    EXPECT_EQ(deck::qs_wc_wet(), 1900.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 1800.0f);
    EXPECT_EQ(deck::EndAnchorsPerMetre(), 2.0f);
    EXPECT_EQ(deck::EndAnchorStrength(), 104.0f);
    EXPECT_EQ(deck::EndAnchorHeight(), 100.0f);
    EXPECT_EQ(deck::StrovaneReductionFactor(), 0.8f);
    EXPECT_EQ(deck::ModularRatio(), 12.5f);
    EXPECT_EQ(loads::ConstructionLoadFactor(), 1.5f);
    EXPECT_EQ(loads::DeadLoadFactor(), 1.35f);
    EXPECT_EQ(loads::SuperLoadFactor(), 1.5f);
    EXPECT_EQ(loads::FireLoadFactor(), 0.5f);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 200.0f);
    EXPECT_EQ(deck::SuperLoadSpanOver(), 360.0f);
    EXPECT_EQ(deck::TotalLoadSpanOver(), 300.0f);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 25.0f);
    EXPECT_EQ(deck::SuperLoadMaxDeflection(), 15.0f);
}

// With composite design set to "N", the stored anchor count of 1 survives over the typed 2. The
// anchor strength and load factors are still written.
TEST_F(DesignDefaultsStoreTest, PermanentShutteringKeepsItsAnchorCount) {
    deck::CompositeDesign("N");
    deck::EndAnchorsPerMetre(1);
    StoreDesignDefaults(Typed());
    EXPECT_EQ(deck::EndAnchorsPerMetre(), 1.0f);
    EXPECT_EQ(deck::EndAnchorStrength(), 104.0f);
    EXPECT_EQ(loads::SuperLoadFactor(), 1.5f);
}

// A damaged stored grade position selects nothing: storing keeps what the design had.
TEST_F(DesignDefaultsStoreTest, NoGradeSelectedKeepsTheStoredGrade) {
    deck::ConcreteGrade(42);
    deck::ConcreteGradeIndex(12);
    DesignDefaultsInput in = Typed();
    // Position -1 and empty grade text leave the stored grade 42 and position 12 as they were. The
    // densities on the same page are still stored.
    in.gradeIndex = -1;
    in.gradeText.clear();
    StoreDesignDefaults(in);
    EXPECT_EQ(deck::ConcreteGrade(), 42.0f);
    EXPECT_EQ(deck::ConcreteGradeIndex(), 12);
    EXPECT_EQ(deck::qs_wc_wet(), 1900.0f);
}

} // namespace
