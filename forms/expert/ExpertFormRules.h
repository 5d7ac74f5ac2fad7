#pragma once
// The rules of the expert input form that need no window: which field groups the chosen use of
// product, analysis type, span type, fire rating, profile, bar arrangement and design-defaults
// switch make relevant and the lists and defaults that go with a deck profile (the concrete
// choices both modes share are in forms/common/ConcreteDefaults.h). The form keeps the state of
// its controls and applies what these functions answer.
//
// A rule answers a change for each group it touches; a group it leaves alone stays as it is on
// the form (several rules deliberately leave a group unchanged, so the enabled state is not a
// function of the current choices alone but of the order of the user's edits).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace expert_rules {

enum class Group : std::size_t {
    SpanType,
    EqualOrUnequal,
    SpanLocation,
    SlabWidth,
    MaxSlabDepth,
    Screed,
    UdlDead,
    UdlSuper,
    PartialLoads,
    FireRating,
    Mesh,
    BarsLabel, // the label over the four bar options
    BarNone,
    BarOne,
    BarTwo,
    BarMin,
    BarCentres,
    BarHeight,
    BarSize,
    Concrete,
    Grade,
    AnchorNumber,
    AnchorSize,
    ModularRatio,
    Count
};

// The enabled state a rule gives each group it touches.
class GroupChanges {
public:
    void set(Group group, bool enabled) { states_[index(group)] = enabled; }
    std::optional<bool> operator[](Group group) const { return states_[index(group)]; }
    // Later changes win: the rules of one handler run in order.
    GroupChanges &then(const GroupChanges &later);

private:
    static std::size_t index(Group group) { return static_cast<std::size_t>(group); }
    std::array<std::optional<bool>, static_cast<std::size_t>(Group::Count)> states_{};
};

// Told apart by the first four characters of the profile list's entry.
enum class ProfileKind { Ordinary, VX50, VX146 };
ProfileKind KindOfProfile(std::string_view entry);

enum class BarOption { None, One, Two, Min };

// What the rules read of the form.
struct FormState {
    bool composite = true;         // optCompDesign selected (else permanent shuttering)
    bool analysisAndDesign = true; // optAnalDesign selected (else analysis only)
    bool doubleSpan = true;        // optSpanDouble selected
    int fireRatingIndex = -1;      // position in the fire-rating list; -1 no entry
    ProfileKind profile = ProfileKind::Ordinary;
    std::optional<BarOption> bars; // the selected bar option, if any
    bool defaultsTicked = false;   // chkModifyDesignDefaults
    double endAnchorsPerMetre = 0; // the numeric value of txtNoOfEndAnchors
};

GroupChanges BarRule(BarOption option, ProfileKind profile);
GroupChanges FireRule(const FormState &state);
// fromShutteringClick: the defaults box was clicked on a shuttering design, which stops the
// rule after the concrete group.
GroupChanges DefaultsRule(const FormState &state, bool fromShutteringClick);
GroupChanges CompositeRule(const FormState &state);
GroupChanges ShutteringRule(const FormState &state);
GroupChanges AnalysisRule(const FormState &state); // an analysis-type option's click
GroupChanges SpanTypeRule(const FormState &state); // a span-type option's click
// What the profile click gives the groups (its steps on the span type, bar height and bar
// options), after the lists have been refilled.
GroupChanges ProfileRule(const FormState &state);

// The caption of the profile frame's title for the analysis type.
std::string DeckFrameCaption(bool analysisAndDesign);

// The lists that depend on the profile.
std::vector<std::string> FireRatingsFor(ProfileKind profile);
std::vector<std::string> MeshesFor(ProfileKind profile);
std::vector<std::string> BarDiametersFor(ProfileKind profile);

// The defaults a change of profile puts into the bar fields and the end-anchor height, and the
// construction-stage deflection limits that go with the profile.
struct ProfileDefaults {
    std::optional<int> barCentres_mm; // VX146 only
    int barHeight_mm = 0;
    int barDiameter_mm = 6;
    int endAnchorHeight_mm = 95;
    float constructionSpanOver = 180;
    float constructionMaxDeflection_mm = 20;
};
ProfileDefaults DefaultsForProfile(ProfileKind profile);

// The bar yields (N/mm2) the yield list offers, with "Other".
const std::vector<std::string> &BarYields();

} // namespace expert_rules
