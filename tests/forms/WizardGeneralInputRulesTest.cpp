// The general-input page's lists, enabling rules and profile defaults, without a window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enginedata/EngineData.h"
#include "forms/wizard/GeneralInputRules.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Profile.h"
#include "tests/forms/WizardFixture.h"

using namespace wizard;
using Strings = std::vector<std::string>;

namespace {

// Tests under this fixture read or write the design and engine data (fibre table, deck and fire
// values, the engine's gauge list), so they run under the wizard data fixture; the plain TEST
// cases pass everything the rules need as arguments.
class GeneralInputRulesTest : public wizardtest::WizardDataTest {};

// Builds a composite VX60 double-span page state with mesh unless fibres are asked for;
// ratingIndex indexes the rating list, so 1 picks "0.5" and 2 picks "1.0" in the lists the first
// test checks. The profile name is padded to nine characters, the form the page holds.
PageState Composite(int ratingIndex, const std::string &bars, bool fibres = false) {
    PageState s;
    s.productUse = PageState::kComposite;
    s.analysisType = "Analysis & Design";
    s.spanType = "Double Span - Equal";
    s.selectedProfile = "VX60     ";
    s.fibresSelected = fibres;
    s.meshSelected = !fibres;
    s.ratingIndex = ratingIndex;
    s.bars = bars;
    return s;
}

// A null state means the rule leaves that group as it is; the group's number is streamed so a
// failing entry in the list can be told apart.
void ExpectGroups(const PageChanges &c, std::initializer_list<Group> groups,
                  std::optional<bool> state) {
    for (Group g : groups)
        EXPECT_EQ(c[g], state) << "group " << static_cast<int>(g);
}

} // namespace

// Each list depends only on the profile kind, and VX146 offers one span type and one bar choice.
// KindOfProfile is checked on the padded names; "VX80" falls under Ordinary.
TEST(GeneralInputListsTest, ListsFollowTheProfileFamily) {
    EXPECT_EQ(SpanTypesFor(ProfileKind::VX146), Strings{"Single Span"});
    EXPECT_EQ(SpanTypesFor(ProfileKind::VX50),
              (Strings{"Single Span", "Double Span - Equal", "Double Span - Unequal"}));
    EXPECT_EQ(FireRatingsFor(ProfileKind::VX146), (Strings{"0.0", "0.5", "1.0", "1.5", "2.0"}));
    EXPECT_EQ(FireRatingsFor(ProfileKind::Ordinary).back(), "4.0");
    EXPECT_EQ(MeshesFor(ProfileKind::VX146), (Strings{"Min", "A142", "A193", "A252", "A393"}));
    EXPECT_EQ(MeshesFor(ProfileKind::VX50)[1], "A98");
    EXPECT_EQ(BarsFor(ProfileKind::Ordinary), (Strings{"None", "One", "Two", "Min"}));
    EXPECT_EQ(BarsFor(ProfileKind::VX50), (Strings{"None", "One", "Two"}));
    EXPECT_EQ(BarsFor(ProfileKind::VX146), Strings{"One"});
    EXPECT_EQ(DiametersFor(ProfileKind::VX146), (Strings{"16", "20", "25", "32"}));
    EXPECT_EQ(DiametersFor(ProfileKind::VX50).front(), "6");
    EXPECT_EQ(KindOfProfile("VX146    "), ProfileKind::VX146);
    EXPECT_EQ(KindOfProfile("VX50     "), ProfileKind::VX50);
    EXPECT_EQ(KindOfProfile("VX80"), ProfileKind::Ordinary);
}

// Only consecutive repeats collapse: the records VX50, VX60, VX60, VX60, VX50, VX60 give VX50,
// VX60, VX50, VX60.
TEST(GeneralInputListsTest, ProfilesAndGaugesInFileOrderWithRepeatsSkipped) {
    ProfileCollection profiles;
    for (auto [name, gauge] : std::vector<std::pair<const char *, float>>{{"VX50     ", 0.9f},
                                                                          {"VX60     ", 0.9f},
                                                                          {"VX60     ", 0.9f},
                                                                          {"VX60     ", 1.0f},
                                                                          {"VX50     ", 1.2f},
                                                                          {"VX60     ", 0.9f}})
        profiles.Add({name, gauge});
    // A name is listed again only after another one came between.
    EXPECT_EQ(ProfileItems(profiles),
              (Strings{"VX50     ", "VX60     ", "VX50     ", "VX60     "}));

    // The engine's gauge list is set to a marker first, so the check after GaugeItems shows the
    // list is built without writing that entry. For VX60 the records 0.9, 0.9, 1.0, 0.9 give three
    // items, each formatted to two decimals with " mm".
    basVxDsn::gauge_list(1) = 7.0f;
    // The repeated 0.90 record is listed once; the later 0.90 follows another gauge.
    EXPECT_EQ(GaugeItems(profiles, "VX60     "), (Strings{"0.90 mm", "1.00 mm", "0.90 mm"}));
    EXPECT_EQ(basVxDsn::gauge_list(1), 7.0f) << "the engine's list belongs to the last design";
}

// Shuttering turns off every composite-only group and leaves the minimum depth and span type
// alone, only renaming the depth caption.
TEST(GeneralInputEnablingTest, PermanentShutteringLeavesOnlyTheGeneralInputs) {
    PageState s = Composite(3, "Two");
    s.productUse = PageState::kShuttering;
    const PageChanges c = ProductUseRule(s);
    ExpectGroups(c,
                 {Group::SpanLocation, Group::SlabWidth, Group::MaxDepth, Group::Screed,
                  Group::FireRating, Group::ReinforcementType, Group::Dosage, Group::Mesh,
                  Group::Bars, Group::Centres, Group::Height, Group::Diameter, Group::Yield},
                 false);
    // These two stay in use for a shuttering design, so the rule returns no state for them.
    ExpectGroups(c, {Group::MinDepth, Group::SpanType}, std::nullopt);
    EXPECT_EQ(c.minDepthCaption, "Slab Depth");

    // Back to composite: the inputs come back by rating and bars.
    const PageChanges back = ProductUseRule(Composite(2, "One"));
    ExpectGroups(back,
                 {Group::SpanLocation, Group::SlabWidth, Group::MinDepth, Group::MaxDepth,
                  Group::Screed, Group::FireRating, Group::ReinforcementType, Group::Mesh,
                  Group::Bars, Group::Height, Group::Diameter, Group::Yield},
                 true);
    // With "One" bar the centres stay off, as in the bars rule, and with mesh chosen the fibre
    // dosage stays off.
    ExpectGroups(back, {Group::Centres, Group::Dosage}, false);
    EXPECT_EQ(back.minDepthCaption, "Min. Slab Depth");
}

// The doubled ampersand shows one "&" in the label. Analysis Only drops "Minimum" from the gauge
// caption and turns the maximum depth off.
TEST(GeneralInputEnablingTest, AnalysisTypeCaptionsAndMaximumDepth) {
    PageState s = Composite(0, "None");
    s.analysisType = "Analysis Only";
    PageChanges c = AnalysisRule(s);
    EXPECT_EQ(c.deckGaugeCaption, "Deck Profile\r\n&&\r\nGauge");
    EXPECT_EQ(c.minDepthCaption, "Slab Depth");
    EXPECT_EQ(c[Group::MaxDepth], false);

    s.analysisType = "Analysis & Design";
    c = AnalysisRule(s);
    EXPECT_EQ(c.deckGaugeCaption, "Deck Profile\r\n&&\r\nMinimum Gauge");
    EXPECT_EQ(c.minDepthCaption, "Min. Slab Depth");
    EXPECT_EQ(c[Group::MaxDepth], true);

    // For shuttering the product-use rule already disabled the maximum depth, so this rule leaves
    // it alone and only keeps the single-depth caption.
    s.productUse = PageState::kShuttering;
    c = AnalysisRule(s);
    EXPECT_EQ(c.minDepthCaption, "Slab Depth");
    EXPECT_EQ(c[Group::MaxDepth], std::nullopt);
}

// Index 1 is half an hour: the mesh goes to its minimum and every mesh and bar group is turned
// off.
TEST(GeneralInputEnablingTest, LowRatingGivesMinimumMeshAndNoBars) {
    const PageChanges low = FireRatingRule(Composite(1, "Two"));
    EXPECT_TRUE(low.meshToMin);
    ExpectGroups(
        low,
        {Group::Mesh, Group::Bars, Group::Centres, Group::Height, Group::Diameter, Group::Yield},
        false);

    // A rating of an hour brings the mesh and the bars back, the bar details by the bars rule.
    const PageChanges hour = FireRatingRule(Composite(2, "One"));
    // At an hour the mesh is no longer forced to its minimum.
    EXPECT_FALSE(hour.meshToMin);
    ExpectGroups(hour, {Group::Mesh, Group::Bars, Group::Height, Group::Diameter, Group::Yield},
                 true);
    // "One" bar leaves the centres off, as the bars rule does.
    EXPECT_EQ(hour[Group::Centres], false);

    // With fibres chosen the mesh stays as it is.
    EXPECT_EQ(FireRatingRule(Composite(2, "Two", true))[Group::Mesh], std::nullopt);
    // Nothing for a shuttering design.
    PageState shuttering = Composite(2, "Two");
    shuttering.productUse = PageState::kShuttering;
    // A shuttering state gets no mesh or bar changes from this rule at all.
    ExpectGroups(FireRatingRule(shuttering), {Group::Mesh, Group::Bars}, std::nullopt);
}

// Each row is a bar choice, a profile kind and the expected centres, height and diameter-and-yield
// states; a null state means the rule leaves that group as it is.
TEST(GeneralInputEnablingTest, BarsRuleByChoice) {
    struct Case {
        const char *bars;
        ProfileKind kind;
        std::optional<bool> centres, height, details;
    };
    const Case cases[] = {
        {"None", ProfileKind::Ordinary, false, false, false},
        {"One", ProfileKind::Ordinary, false, true, true},
        {"Two", ProfileKind::Ordinary, true, true, true},
        {"Min", ProfileKind::Ordinary, true, true, true},
        {"One", ProfileKind::VX146, false, std::nullopt, true},
        {"", ProfileKind::Ordinary, std::nullopt, std::nullopt, std::nullopt},
    };
    // Traced by the bars text so a failing row can be found. Two and Min enable the centres, One
    // only the height and details, None nothing; for VX146 the height is left alone, and an empty
    // choice changes nothing.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.bars);
        const PageChanges c = BarsRule(k.bars, k.kind);
        EXPECT_EQ(c[Group::Centres], k.centres);
        EXPECT_EQ(c[Group::Height], k.height);
        ExpectGroups(c, {Group::Diameter, Group::Yield}, k.details);
    }
}

// Choosing fibres forces the mesh to its minimum and enables the dosage; choosing mesh does the
// reverse, but at rating index 0 the mesh still goes to its minimum.
TEST(GeneralInputEnablingTest, ReinforcementOptions) {
    PageChanges fibres = FibresOptionRule(Composite(2, "One", true));
    EXPECT_TRUE(fibres.meshToMin);
    EXPECT_EQ(fibres[Group::Dosage], true);

    PageChanges mesh = MeshOptionRule(Composite(2, "One"));
    EXPECT_EQ(mesh[Group::Mesh], true);
    EXPECT_EQ(mesh[Group::Dosage], false);
    EXPECT_TRUE(MeshOptionRule(Composite(0, "One")).meshToMin);

    // The span location is needed only for a double span, so a single span turns it off and an
    // unequal double span turns it on.
    PageState s = Composite(2, "One");
    s.spanType = "Single Span";
    EXPECT_EQ(SpanTypeRule(s)[Group::SpanLocation], false);
    s.spanType = "Double Span - Unequal";
    EXPECT_EQ(SpanTypeRule(s)[Group::SpanLocation], true);
}

// VX146 has no fibre rows (see the next test), so with fibres selected the rule switches to the
// mesh option and turns off the reinforcement-type choice.
TEST_F(GeneralInputRulesTest, VX146WithoutFibreRowsTakesMesh) {
    PageState s = Composite(2, "One", true);
    s.selectedProfile = "VX146    ";
    PageChanges c = ProfileReinforcementRule(s, ProfileKind::VX146);
    EXPECT_TRUE(c.selectMeshOption);
    EXPECT_EQ(c[Group::ReinforcementType], false);
    // The product-use rule leaves the disabled options alone for that profile.
    EXPECT_EQ(ProductUseRule(s)[Group::ReinforcementType], std::nullopt);

    s.selectedProfile = "VX60     ";
    // An ordinary profile gets the choice back, but for a shuttering design the rule leaves it
    // alone.
    EXPECT_EQ(ProfileReinforcementRule(s, ProfileKind::Ordinary)[Group::ReinforcementType], true);
    s.productUse = PageState::kShuttering;
    EXPECT_EQ(ProfileReinforcementRule(s, ProfileKind::Ordinary)[Group::ReinforcementType],
              std::nullopt);
}

TEST_F(GeneralInputRulesTest, FibreChoicesFromTheTable) {
    // The reference and dosages come from the fibre table's VX60 rows; a profile with no rows gets
    // both empty.
    const FibreChoices vx60 = FibreChoicesFor("VX60     ", "1");
    EXPECT_EQ(vx60.reference, "SF 65/35");
    EXPECT_EQ(vx60.dosages, (Strings{"30", "35"}));
    const FibreChoices none = FibreChoicesFor("VX80     ", "1");
    EXPECT_TRUE(none.reference.empty());
    EXPECT_TRUE(none.dosages.empty());
    EXPECT_TRUE(FibreTableHasRows("VX60     "));
    EXPECT_FALSE(FibreTableHasRows("VX146    "));
}

// Selecting VX146 after VX60 with "Two" bars: one bar, the deep profile's bar place and
// construction-stage limits; back to VX60 the defaults of the other profiles.
TEST_F(GeneralInputRulesTest, ProfileDefaultsOnAChangeToAndFromVX146) {
    // The stored profile is unpadded; with last empty the call returns it in its padded form and
    // reports a change to VX146.
    deck::qs_profile("VX60");
    std::string last;
    ASSERT_TRUE(ProfileChanges(last, "VX146    "));
    EXPECT_EQ(last, "VX60     ");
    // VX146 offers only "One" bar, so a stored "Two" is replaced and written as code "1".
    EXPECT_EQ(StoreBarsForProfile("Two", ProfileKind::VX146, true), "One");
    EXPECT_EQ(fire::BarsPerTrough(), "1");
    // Moving to VX146 from another kind sets centres 0, height 60 and the first VX146 diameter,
    // 16, and writes them with the deep profile's construction-stage limits and end-anchor height.
    const ProfileBoxDefaults deep = StoreProfileDefaults(ProfileKind::VX146, ProfileKind::Ordinary);
    EXPECT_EQ(deep.centres_mm, 0);
    EXPECT_EQ(deep.height_mm, 60);
    EXPECT_EQ(deep.diameter_mm, 16);
    EXPECT_EQ(fire::BarHeight(), 60);
    EXPECT_EQ(fire::BarDiameter(), 16);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 130.0f);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 30.0f);
    EXPECT_EQ(deck::EndAnchorHeight(), 195.0f);

    // Back from VX146 the bar becomes "None" (code "0"), the height 0 and the diameter 6, while
    // the centres are left unset so a designer's 150 stays.
    last = "VX146    ";
    ASSERT_TRUE(ProfileChanges(last, "VX60     "));
    fire::BarCentres(150);
    EXPECT_EQ(StoreBarsForProfile("One", ProfileKind::Ordinary, true), "None");
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    const ProfileBoxDefaults other =
        StoreProfileDefaults(ProfileKind::Ordinary, ProfileKind::VX146);
    EXPECT_EQ(other.centres_mm, std::nullopt);
    EXPECT_EQ(fire::BarCentres(), 150) << "the centres stay for the other profiles";
    EXPECT_EQ(fire::BarHeight(), 0);
    EXPECT_EQ(fire::BarDiameter(), 6);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 180.0f);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 20.0f);
    EXPECT_EQ(deck::EndAnchorHeight(), 95.0f);

    // Between two other profiles the designer's limits stay.
    deck::ConstructionStageSpanOver(250);
    // Between two ordinary profiles no defaults are written, so an edited limit of 250 survives.
    StoreProfileDefaults(ProfileKind::Ordinary, ProfileKind::Ordinary);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 250.0f);
}

// Reselecting the same profile reports no change, so only the bars choice is stored: "Min" stays
// and is written as "M".
TEST_F(GeneralInputRulesTest, ReselectingAProfileStoresOnlyTheBarsChoice) {
    deck::qs_profile("VX60");
    std::string last = "VX60     ";
    EXPECT_FALSE(ProfileChanges(last, "VX60     "));
    EXPECT_EQ(StoreBarsForProfile("Min", ProfileKind::Ordinary, false), "Min");
    EXPECT_EQ(fire::BarsPerTrough(), "M");
    // A stored choice the profile does not offer becomes one bar.
    EXPECT_EQ(StoreBarsForProfile("", ProfileKind::VX50, false), "One");
    EXPECT_EQ(fire::BarsPerTrough(), "1");
}

// The second argument is a key code; 38 is the key the test name calls the up arrow. A typed
// number or an empty box selects the first entry; " 460 " and "Other" do not, and key 40 never
// does.
TEST(GeneralInputYieldTest, UpArrowOnATypedYieldSelectsTheFirst) {
    EXPECT_TRUE(YieldUpSelectsFirst("300", 38));
    EXPECT_TRUE(YieldUpSelectsFirst("", 38));
    EXPECT_FALSE(YieldUpSelectsFirst(" 460 ", 38));
    EXPECT_FALSE(YieldUpSelectsFirst("Other", 38));
    EXPECT_FALSE(YieldUpSelectsFirst("300", 40));
}
