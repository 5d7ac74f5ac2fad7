/*
 * Decides which groups of the expert form are enabled, from a FormState snapshot, and supplies the
 * profile-dependent lists and defaults. Each rule fills a GroupChanges with only the groups it
 * touches, and leaves every other slot empty. Compound rules chain smaller ones with then(), so a
 * later rule overrides an earlier one only where it sets a group. CompositeRule, for example,
 * applies FireRule and then DefaultsRule, and FireRule applies BarRule. Every profile test comes
 * down to whether the kind is VX146.
 */
#include "forms/expert/ExpertFormRules.h"

#include "model/Deck.h"

namespace expert_rules {

namespace {

// The four bar-arrangement option groups, cleared together whenever the profile is VX146.
constexpr Group kBarOptions[] = {Group::BarNone, Group::BarOne, Group::BarTwo, Group::BarMin};

// Gives every listed group the same state. Groups not listed stay unset.
void SetAll(GroupChanges &changes, std::initializer_list<Group> groups, bool enabled) {
    for (Group group : groups)
        changes.set(group, enabled);
}

// Only VX146 counts as not ordinary; VX50 is ordinary here.
bool Ordinary(ProfileKind profile) {
    return profile != ProfileKind::VX146;
}

} // namespace

// Copies only the slots the later changes set. For example, if this sets Mesh on and later sets
// Mesh off and leaves BarSize unset, the result has Mesh off and BarSize as before.
GroupChanges &GroupChanges::then(const GroupChanges &later) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (later.states_[i])
            states_[i] = later.states_[i];
    return *this;
}

// The VX146 test runs first, so an entry it accepts is never taken as VX50.
ProfileKind KindOfProfile(std::string_view entry) {
    if (deck::IsVX146(entry))
        return ProfileKind::VX146;
    // An entry shorter than four characters cannot match, and falls through to Ordinary.
    if (entry.substr(0, 4) == "VX50")
        return ProfileKind::VX50;
    return ProfileKind::Ordinary;
}

GroupChanges BarRule(BarOption option, ProfileKind profile) {
    GroupChanges changes;
    // With no bar, all three bar-detail groups are disabled, whatever the profile.
    if (option == BarOption::None) {
        SetAll(changes, {Group::BarCentres, Group::BarHeight, Group::BarSize}, false);
        return changes;
    }
    // One bar sits at the middle of the trough, so its centres follow from the profile.
    changes.set(Group::BarCentres, option != BarOption::One);
    // A VX146 deck takes its bars at a fixed height in the trough.
    if (Ordinary(profile))
        changes.set(Group::BarHeight, true);
    changes.set(Group::BarSize, true);
    return changes;
}

GroupChanges FireRule(const FormState &state) {
    GroupChanges changes;
    // No entry, 0.0 and 0.5 hours: no fire design, so no fire reinforcement to choose.
    if (state.fireRatingIndex < 2) {
        SetAll(changes,
               {Group::Mesh, Group::BarsLabel, Group::BarNone, Group::BarOne, Group::BarTwo,
                Group::BarMin, Group::BarCentres, Group::BarHeight, Group::BarSize},
               false);
        return changes;
    }
    SetAll(changes, {Group::Mesh, Group::BarsLabel}, true);
    if (Ordinary(state.profile)) {
        SetAll(changes, {Group::BarNone, Group::BarOne, Group::BarTwo}, true);
        changes.set(Group::BarMin, state.profile != ProfileKind::VX50);
    } else {
        // VX146 disables every bar option, while Mesh and the bars label stay enabled.
        for (Group option : kBarOptions)
            changes.set(option, false);
    }
    // With no bar option selected, the bar-detail groups keep their current state.
    if (state.bars)
        changes.then(BarRule(*state.bars, state.profile));
    return changes;
}

GroupChanges DefaultsRule(const FormState &state, bool fromShutteringClick) {
    GroupChanges changes;
    if (!state.defaultsTicked) {
        SetAll(changes,
               {Group::Concrete, Group::Grade, Group::AnchorNumber, Group::AnchorSize,
                Group::ModularRatio},
               false);
        return changes;
    }
    changes.set(Group::Concrete, true);
    // A click on the defaults box during a shuttering design touches only Concrete, leaving grade,
    // anchors and modular ratio disabled as ShutteringRule left them.
    if (fromShutteringClick)
        return changes;
    SetAll(changes, {Group::Grade, Group::AnchorNumber, Group::ModularRatio}, true);
    // The anchor size is enabled only when some end anchors are entered; a value of 0 disables it.
    changes.set(Group::AnchorSize, state.endAnchorsPerMetre != 0);
    return changes;
}

// SlabWidth and the load and fire groups are always enabled. The span location follows the span
// type, and the maximum slab depth follows the analysis type.
GroupChanges CompositeRule(const FormState &state) {
    GroupChanges changes;
    changes.set(Group::SpanLocation, state.doubleSpan);
    changes.set(Group::SlabWidth, true);
    changes.set(Group::MaxSlabDepth, state.analysisAndDesign);
    SetAll(changes,
           {Group::Screed, Group::UdlDead, Group::UdlSuper, Group::PartialLoads, Group::FireRating},
           true);
    // FireRule and DefaultsRule run last, so their settings win over the ones above.
    changes.then(FireRule(state));
    changes.then(DefaultsRule(state, false));
    return changes;
}

// Disables every composite-only group. SpanType and EqualOrUnequal are left as they are, and
// Concrete follows the defaults tick.
GroupChanges ShutteringRule(const FormState &state) {
    GroupChanges changes;
    SetAll(changes, {Group::SpanLocation, Group::SlabWidth, Group::MaxSlabDepth, Group::Screed,
                     Group::UdlDead,      Group::UdlSuper,  Group::PartialLoads, Group::FireRating,
                     Group::Mesh,         Group::BarsLabel, Group::BarNone,      Group::BarOne,
                     Group::BarTwo,       Group::BarMin,    Group::BarCentres,   Group::BarHeight,
                     Group::BarSize,      Group::Grade,     Group::AnchorNumber, Group::AnchorSize,
                     Group::ModularRatio},
           false);
    changes.set(Group::Concrete, state.defaultsTicked);
    return changes;
}

GroupChanges AnalysisRule(const FormState &state) {
    GroupChanges changes;
    // On a shuttering design with analysis and design, MaxSlabDepth is left unchanged.
    if (!state.analysisAndDesign)
        changes.set(Group::MaxSlabDepth, false);
    else if (state.composite)
        changes.set(Group::MaxSlabDepth, true);
    return changes;
}

GroupChanges SpanTypeRule(const FormState &state) {
    GroupChanges changes;
    if (!state.doubleSpan) {
        SetAll(changes, {Group::EqualOrUnequal, Group::SpanLocation}, false);
        return changes;
    }
    changes.set(Group::EqualOrUnequal, true);
    // The span location is enabled only on a composite design. On shuttering it is disabled even
    // for a double span.
    changes.set(Group::SpanLocation, state.composite);
    return changes;
}

GroupChanges ProfileRule(const FormState &state) {
    GroupChanges changes;
    // VX146 disables the span type, bar height and all bar options, and touches nothing else.
    if (!Ordinary(state.profile)) {
        changes.set(Group::SpanType, false);
        changes.set(Group::BarHeight, false);
        for (Group option : kBarOptions)
            changes.set(option, false);
        return changes;
    }
    changes.set(Group::SpanType, true);
    // state.bars compares unequal to None when it is empty, so with no bar option chosen, bar
    // height is still enabled here.
    if (state.fireRatingIndex >= 2 && state.bars != BarOption::None && state.composite)
        changes.set(Group::BarHeight, true);
    // On a shuttering design, the bar options and BarMin (on non-VX50 profiles) are left
    // unchanged.
    if (state.composite)
        SetAll(changes, {Group::BarNone, Group::BarOne, Group::BarTwo}, true);
    // The minimum arrangement is not offered on the re-entrant VX50 profile.
    if (state.profile == ProfileKind::VX50)
        changes.set(Group::BarMin, false);
    else if (state.composite)
        changes.set(Group::BarMin, true);
    return changes;
}

std::string DeckFrameCaption(bool analysisAndDesign) {
    return analysisAndDesign ? "&Deck Profile && Minimum Gauge" : "&Deck Profile && Gauge";
}

std::vector<std::string> FireRatingsFor(ProfileKind profile) {
    // Index 2, "1.0", is the first rating at which FireRule enables fire reinforcement.
    std::vector<std::string> ratings{"0.0", "0.5", "1.0", "1.5", "2.0"};
    // VX146 stops at "2.0", giving five entries; other profiles get seven.
    if (Ordinary(profile)) {
        ratings.push_back("3.0");
        ratings.push_back("4.0");
    }
    return ratings;
}

std::vector<std::string> MeshesFor(ProfileKind profile) {
    // The list always starts with "Min". VX146 lacks "A98", so indexes after "Min" differ between
    // profiles.
    std::vector<std::string> meshes{"Min"};
    if (Ordinary(profile))
        meshes.push_back("A98");
    for (const char *mesh : {"A142", "A193", "A252", "A393"})
        meshes.push_back(mesh);
    return meshes;
}

std::vector<std::string> BarDiametersFor(ProfileKind profile) {
    std::vector<std::string> diameters;
    // VX146 offers only the four sizes from 16 upward.
    if (Ordinary(profile))
        diameters = {"6", "8", "10", "12"};
    for (const char *diameter : {"16", "20", "25", "32"})
        diameters.push_back(diameter);
    return diameters;
}

ProfileDefaults DefaultsForProfile(ProfileKind profile) {
    ProfileDefaults defaults;
    // Ordinary and VX50 profiles get the member defaults: no centres, height 0, diameter 6, anchor
    // height 95, span over 180 and deflection 20.
    if (Ordinary(profile))
        return defaults;
    // The deep VX146 trough holds one 16 mm bar at 60 mm; its anchors are taller and its
    // construction-stage deflection limits those of a long-span deck.
    defaults.barCentres_mm = 0;
    defaults.barHeight_mm = 60;
    defaults.barDiameter_mm = 16;
    defaults.endAnchorHeight_mm = 195;
    defaults.constructionSpanOver = 130;
    defaults.constructionMaxDeflection_mm = 30;
    return defaults;
}

const std::vector<std::string> &BarYields() {
    // Built once on first use. The returned reference stays valid for the rest of the program.
    static const std::vector<std::string> yields{"250", "460", "Other"};
    return yields;
}

} // namespace expert_rules
