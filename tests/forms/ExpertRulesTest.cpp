// The expert form's enabling rules, profile lists and defaults without a window.
#include <gtest/gtest.h>

#include "forms/expert/ExpertFormRules.h"

using namespace expert_rules;

namespace {

// Builds a form state that differs from the default only in its fire rating index and profile.
// Each test then sets just the fields the rule under test reads.
FormState Composite(int fireIndex, ProfileKind profile = ProfileKind::Ordinary) {
    FormState state;
    state.fireRatingIndex = fireIndex;
    state.profile = profile;
    return state;
}

} // namespace

// The padded profile names are told apart by their leading characters. Any name other than the two
// special profiles, and the empty string of no selection, falls back to Ordinary.
TEST(ExpertRules, ProfileKindFromTheFirstFourCharacters) {
    EXPECT_EQ(KindOfProfile("VX146    "), ProfileKind::VX146);
    EXPECT_EQ(KindOfProfile("VX50     "), ProfileKind::VX50);
    EXPECT_EQ(KindOfProfile("VX60     "), ProfileKind::Ordinary);
    EXPECT_EQ(KindOfProfile(""), ProfileKind::Ordinary); // no selection
}

TEST(ExpertRules, BarRuleFollowsTheArrangement) {
    struct Case {
        BarOption option;
        ProfileKind profile;
        // In each optional, true means the rule enables the group, false means it disables it, and
        // nullopt means the rule leaves the group as it is.
        std::optional<bool> centres, height, size;
    } cases[] = {
        {BarOption::None, ProfileKind::Ordinary, false, false, false},
        {BarOption::One, ProfileKind::Ordinary, false, true, true},
        {BarOption::Two, ProfileKind::Ordinary, true, true, true},
        {BarOption::Min, ProfileKind::VX50, true, true, true},
        // The VX146 bar height is fixed: the rule leaves it as it is.
        {BarOption::One, ProfileKind::VX146, false, std::nullopt, true},
        {BarOption::None, ProfileKind::VX146, false, false, false},
    };
    // Each row is checked on the three groups the bar arrangement governs. The bar option buttons
    // themselves are left to the fire and profile rules.
    for (const Case &c : cases) {
        const GroupChanges changes = BarRule(c.option, c.profile);
        EXPECT_EQ(changes[Group::BarCentres], c.centres);
        EXPECT_EQ(changes[Group::BarHeight], c.height);
        EXPECT_EQ(changes[Group::BarSize], c.size);
    }
}

TEST(ExpertRules, FireRuleBelowOneHourDisablesAllFireReinforcement) {
    // Index -1 is no selection, and indices 0 and 1 are the 0.0 and 0.5 hour ratings. Two bars are
    // selected so the test shows the fire rule overrides the bar rule, which would otherwise
    // enable the centres.
    for (int index : {-1, 0, 1}) {
        FormState state = Composite(index);
        state.bars = BarOption::Two;
        const GroupChanges changes = FireRule(state);
        for (Group g : {Group::Mesh, Group::BarsLabel, Group::BarNone, Group::BarOne, Group::BarTwo,
                        Group::BarMin, Group::BarCentres, Group::BarHeight, Group::BarSize})
            EXPECT_EQ(changes[g], false) << index;
    }
}

TEST(ExpertRules, FireRuleFromOneHourEnablesByProfile) {
    // Index 2 is the 1.0 hour rating, the first that needs fire reinforcement. From there the bar
    // groups are settled by the bar rule for the selected option.
    FormState state = Composite(2);
    state.bars = BarOption::Two;
    GroupChanges changes = FireRule(state);
    EXPECT_EQ(changes[Group::Mesh], true);
    EXPECT_EQ(changes[Group::BarMin], true);
    EXPECT_EQ(changes[Group::BarCentres], true); // the bar rule for two bars

    // VX50 takes no Min bar option, so the fire rule disables it even at one hour.
    state.profile = ProfileKind::VX50;
    EXPECT_EQ(FireRule(state)[Group::BarMin], false);

    // VX146 takes no single-bar option. Its fixed bar height carries through from the bar rule as
    // nullopt.
    state.profile = ProfileKind::VX146;
    state.bars = BarOption::One;
    changes = FireRule(state);
    EXPECT_EQ(changes[Group::BarOne], false);
    EXPECT_EQ(changes[Group::BarHeight], std::nullopt);

    state.bars.reset(); // no option selected: the bar groups stay as they are
    EXPECT_EQ(FireRule(state)[Group::BarSize], std::nullopt);
}

TEST(ExpertRules, DefaultsRuleOpensAnchorSizeOnlyWithAnchors) {
    FormState state = Composite(2);
    state.defaultsTicked = true;
    // With zero end anchors per metre the anchor size stays disabled, although the defaults box is
    // ticked.
    state.endAnchorsPerMetre = 0;
    EXPECT_EQ(DefaultsRule(state, false)[Group::AnchorSize], false);
    state.endAnchorsPerMetre = 2;
    GroupChanges changes = DefaultsRule(state, false);
    EXPECT_EQ(changes[Group::AnchorSize], true);
    EXPECT_EQ(changes[Group::Grade], true);
    // From the box on a shuttering design the rule stops after the concrete group.
    changes = DefaultsRule(state, true);
    EXPECT_EQ(changes[Group::Concrete], true);
    EXPECT_EQ(changes[Group::Grade], std::nullopt);
    // Unticking the defaults box disables all five groups it governs, whatever the anchors.
    state.defaultsTicked = false;
    changes = DefaultsRule(state, false);
    for (Group g : {Group::Concrete, Group::Grade, Group::AnchorNumber, Group::AnchorSize,
                    Group::ModularRatio})
        EXPECT_EQ(changes[g], false);
}

TEST(ExpertRules, CompositeAndShutteringRules) {
    // Index 1 (0.5 hours) makes the composite rule's chained fire rule disable the mesh. A
    // single-span design without analysis closes the span location and the maximum slab depth.
    FormState state = Composite(1);
    state.doubleSpan = false;
    state.analysisAndDesign = false;
    GroupChanges changes = CompositeRule(state);
    EXPECT_EQ(changes[Group::SpanLocation], false);
    EXPECT_EQ(changes[Group::MaxSlabDepth], false);
    EXPECT_EQ(changes[Group::FireRating], true);
    EXPECT_EQ(changes[Group::Mesh], false); // the fire rule at 0.5 hours
    EXPECT_EQ(changes[Group::Concrete], false);

    state.defaultsTicked = true;
    // A shuttering design opens only the concrete group under ticked defaults. Every
    // composite-only group is closed, and the span type is left for the profile rule.
    changes = ShutteringRule(state);
    EXPECT_EQ(changes[Group::Concrete], true);
    for (Group g : {Group::SlabWidth, Group::Screed, Group::UdlDead, Group::PartialLoads,
                    Group::FireRating, Group::BarSize, Group::Grade, Group::ModularRatio})
        EXPECT_EQ(changes[g], false);
    EXPECT_EQ(changes[Group::SpanType], std::nullopt);
}

TEST(ExpertRules, SpanTypeAndAnalysisRules) {
    FormState state = Composite(2);
    state.doubleSpan = true;
    state.composite = false;
    // A double span opens the choice of equal or unequal spans. Without a composite slab the span
    // location stays closed.
    GroupChanges changes = SpanTypeRule(state);
    EXPECT_EQ(changes[Group::EqualOrUnequal], true);
    EXPECT_EQ(changes[Group::SpanLocation], false);
    state.doubleSpan = false;
    EXPECT_EQ(SpanTypeRule(state)[Group::EqualOrUnequal], false);

    // The maximum slab depth opens only when analysis-and-design is ticked on a composite slab.
    // Unticking it closes the depth, and a shuttering design leaves it unchanged.
    state.analysisAndDesign = true; // shuttering: the maximum depth stays as it is
    EXPECT_EQ(AnalysisRule(state)[Group::MaxSlabDepth], std::nullopt);
    state.composite = true;
    EXPECT_EQ(AnalysisRule(state)[Group::MaxSlabDepth], true);
    state.analysisAndDesign = false;
    EXPECT_EQ(AnalysisRule(state)[Group::MaxSlabDepth], false);
}

TEST(ExpertRules, ProfileRuleForVX146AndVX50) {
    // Index 4 is the 2.0 hour rating on VX146, the last in its list. VX146 closes the span type,
    // its fixed bar height and the Min option.
    FormState state = Composite(4, ProfileKind::VX146);
    GroupChanges changes = ProfileRule(state);
    EXPECT_EQ(changes[Group::SpanType], false);
    EXPECT_EQ(changes[Group::BarHeight], false);
    EXPECT_EQ(changes[Group::BarMin], false);

    state.profile = ProfileKind::VX50;
    state.bars = BarOption::None;
    // With None selected on VX50, the bar height is left to the bar rule, so it reads nullopt
    // here.
    changes = ProfileRule(state);
    EXPECT_EQ(changes[Group::SpanType], true);
    EXPECT_EQ(changes[Group::BarHeight], std::nullopt); // None selected: left as it is
    EXPECT_EQ(changes[Group::BarTwo], true);
    EXPECT_EQ(changes[Group::BarMin], false);
}

TEST(ExpertRules, ListsAndDefaultsByProfile) {
    using V = std::vector<std::string>;
    // VX146 ratings stop at 2.0 hours while VX50 reaches 4.0. The index a rule receives is read
    // against the selected profile's list.
    EXPECT_EQ(FireRatingsFor(ProfileKind::VX146), (V{"0.0", "0.5", "1.0", "1.5", "2.0"}));
    EXPECT_EQ(FireRatingsFor(ProfileKind::VX50).back(), "4.0");
    EXPECT_EQ(MeshesFor(ProfileKind::VX146), (V{"Min", "A142", "A193", "A252", "A393"}));
    EXPECT_EQ(MeshesFor(ProfileKind::Ordinary)[1], "A98");
    EXPECT_EQ(BarDiametersFor(ProfileKind::VX146), (V{"16", "20", "25", "32"}));
    EXPECT_EQ(BarDiametersFor(ProfileKind::Ordinary).front(), "6");

    const ProfileDefaults vx146 = DefaultsForProfile(ProfileKind::VX146);
    // A zero bar centre distance is the VX146 default. The ordinary profile's default is checked
    // as zero by EXPECT_FALSE.
    EXPECT_EQ(vx146.barCentres_mm, 0);
    EXPECT_EQ(vx146.barHeight_mm, 60);
    EXPECT_EQ(vx146.barDiameter_mm, 16);
    EXPECT_EQ(vx146.endAnchorHeight_mm, 195);
    EXPECT_EQ(vx146.constructionSpanOver, 130);
    EXPECT_EQ(vx146.constructionMaxDeflection_mm, 30);
    const ProfileDefaults vx60 = DefaultsForProfile(ProfileKind::Ordinary);
    EXPECT_FALSE(vx60.barCentres_mm);
    EXPECT_EQ(vx60.endAnchorHeight_mm, 95);
    EXPECT_EQ(vx60.constructionSpanOver, 180);
    EXPECT_EQ(vx60.constructionMaxDeflection_mm, 20);
}
