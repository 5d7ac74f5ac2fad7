#pragma once
// The rules the design forms judge a design's inputs by, in one list: for each rule the range a
// box or a detail dialog accepts, the message that refuses anything else, when the rule applies
// to a stored design (always, for a composite design, with end anchors, with fire bars...) and
// the field where the designer changes the input. The boxes' checks of the expert form and the
// wizard's pages and the expert form's detail dialogs take their bounds and messages from here,
// and the design gate (DesignGate.h) judges the stored design by every rule before any design
// run, so a value a form refuses can never reach the engine by another road: a page or dialog
// left by Cancel after its store, a design file, the other mode.
//
// A rule judges one number. Most judge a field's own value; a few judge a quantity of fields,
// named with the rule (the clear distance between bars, the sum of a load's make-up) and worked
// out by one function of this header, which every road calls.
// Every bound is written so that a value that is no number (NaN, as a box whose text is no
// number reads) fails it.
//
// The one exception is a partial load: its ranges judge one load of five, name the load in
// their messages and take a limit from the load's type and rectangle, so they are kept in the
// partial-load module's check of a slot (basPALoads::ValidateLoad), which the gate calls for
// every load through its partial-load check (DesignGate.h).

#include <concepts>
#include <optional>
#include <string>

namespace forms {

// Where the designer changes an input. Each form maps the fields it edits to its own boxes (its
// field tables name them), so a refusal can take the designer to the box.
enum class DesignField {
    None,
    Profile, // the entered profile and gauge
    Span,
    SupportWidth,
    SlabWidth,
    SlabDepth,
    MaxSlabDepth,
    ScreedDepth,
    ConstructionLoad,
    DeadLoad,
    SuperLoad,
    Finishes,
    Services,
    Ceilings,
    Permanent,
    Temporary,
    Partitions,
    PartialLoads,
    BarCentres,
    BarHeight,
    BarYield,
    WetDensity,
    DryDensity,
    EndAnchors,
    EndAnchorStrength,
    EndAnchorHeight,
    ModularRatio,
    StrovaneFactor,
    ConstructionLoadFactor,
    DeadLoadFactor,
    SuperLoadFactor,
    FireLoadFactor,
    ConstructionStageSpanOver,
    ConstructionStageMaxDeflection,
    SuperLoadSpanOver,
    SuperLoadMaxDeflection,
    TotalLoadSpanOver,
};

// The rules, in the order the gate judges them (the order of the expert form's checks).
enum class Rule {
    Span,
    SupportWidth, // 0 (no support width) passes
    SlabWidth,
    SlabDepth,                     // from the profile's least slab depth
    MaxSlabDepth,                  // the same range
    MaxSlabDepthNotBelowSlabDepth, // the maximum less the input slab depth, mm
    ScreedDepth,
    ConstructionLoad, // from the profile's least construction load
    DeadLoad,
    SuperLoad,
    Finishes,
    Services,
    Ceilings,
    DeadLoadMakeUp, // finishes + services + ceilings
    Permanent,
    Temporary,
    Partitions,
    SuperLoadMakeUp,       // permanent + temporary + partitions
    BarCentresEntered,     // bar centres, mm
    BarsClearOfEachOther,  // bar centres less bar diameter, mm
    BarHeight,             // above the profile's least bar height
    BarHeightOverDiameter, // bar height less (half the diameter + 25 mm)
    BarYieldChosen,        // a yield given ("Other" stores none)
    BarYield,
    WetDensity,
    DryDensity,
    WetDensityAboveDry, // wet less dry density
    EndAnchors,
    EndAnchorStrength,
    EndAnchorHeight,
    ModularRatio,
    StrovaneFactor,
    ConstructionLoadFactor,
    DeadLoadFactor,
    SuperLoadFactor,
    FireLoadFactor,
    ConstructionStageSpanOver,
    ConstructionStageMaxDeflection,
    SuperLoadSpanOver,
    SuperLoadMaxDeflection,
    TotalLoadSpanOver,
    Count
};

// What a rule needs of the entered profile: its name as the profile lists hold it and its
// nominal depth, mm (the least slab depth, construction load and bar height depend on them).
struct ProfileBounds {
    std::string profile;
    float nominalDepth_mm = 0;
};

// The rule's verdict on a value: the message that refuses it, none when it passes. A box's
// number is judged in double precision, a stored Single in single precision, as the forms
// always have (a finishes load of 99.999 kN/m² stored as a Single passes). A rule of a quantity
// of fields (a sum, a difference) judges it at the finest step a box holds
// (TypedQuantities.h): the same answer whether its parts were added as typed or as stored, in
// single or double precision, so a make-up that sums to 99.999 kN/m² passes every road.
std::optional<std::string> Refusal(Rule rule, double value, const ProfileBounds &profile = {});
std::optional<std::string> Refusal(Rule rule, float value, const ProfileBounds &profile = {});

// The message the rule refuses with.
std::string MessageOf(Rule rule, const ProfileBounds &profile = {});

// The field a rule's refusal takes the designer to.
DesignField FieldOf(Rule rule);

// The rule's verdict on the design as stored: none where the rule does not apply to it (a
// composite design's rules do not judge a permanent-shuttering design, the anchors' size only
// where anchors are given, ...), else the verdict on the stored quantity.
std::optional<std::string> StoredRefusal(Rule rule, const ProfileBounds &profile);

// The quantities of the rules that judge more than one field, each written once: the gate's
// stored value, the expert form's chain and detail dialogs (over their boxes) and the wizard's
// pages (over the stored values) all work it out here, so no road can judge another quantity
// than the one its rule names. Each is worked in the precision of the parts it is given, as
// every road always has (boxes in double, stored Singles as Singles); whole millimetres are
// given as double, in which their difference is exact.

// MaxSlabDepthNotBelowSlabDepth: the maximum slab depth less the input slab depth, mm.
template <std::floating_point T> T MaxSlabDepthOverSlabDepth(T maxSlabDepth_mm, T slabDepth_mm) {
    return maxSlabDepth_mm - slabDepth_mm;
}

// DeadLoadMakeUp and SuperLoadMakeUp: a uniform load's make-up, the first part plus the second,
// then the third, kN/m².
template <std::floating_point T> T LoadMakeUpSum(T first, T second, T third) {
    return first + second + third;
}

// BarsClearOfEachOther: the clear distance between bars, their centres less their diameter, mm.
template <std::floating_point T> T ClearDistanceBetweenBars(T centres_mm, T diameter_mm) {
    return centres_mm - diameter_mm;
}

// BarHeightOverDiameter: the bar height less the least it may be, half the diameter and 25 mm.
template <std::floating_point T> T BarHeightOverLeast(T height_mm, T diameter_mm) {
    return height_mm - (diameter_mm / T(2) + T(25));
}

// WetDensityAboveDry: the wet concrete density less the dry, kg/m³.
template <std::floating_point T> T WetOverDryDensity(T wet_kg_m3, T dry_kg_m3) {
    return wet_kg_m3 - dry_kg_m3;
}

} // namespace forms
