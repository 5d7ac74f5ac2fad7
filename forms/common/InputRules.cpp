/*
 * Holds one constant table of rule entries, indexed by the Rule enumerator, and answers every
 * question about a rule from it. Refusal judges a given number against an entry's bounds.
 * StoredRefusal first asks Applies whether the entry's condition holds for the stored design, then
 * reads the stored quantity through the entry's stored function and judges that. Both go through
 * Judge, which resolves a profile-dependent lower bound with LeastOf and returns MessageOf's text
 * on failure. The static_asserts tie the table's size and order to the enumeration, so EntryOf can
 * index it directly.
 */
#include "forms/common/InputRules.h"

#include <cstddef>
#include <limits>

#include "forms/common/BarYieldLimits.h"
#include "forms/common/MessageNumbers.h"
#include "forms/common/ProfileLimits.h"
#include "forms/common/TypedQuantities.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Udl.h"

namespace forms {

namespace {

// Stands for no bound: infinity as most leaves a rule bounded below only, and -kNone as least
// leaves it bounded above only. In Judge's direct comparisons a NaN still fails, since every
// comparison with NaN is false.
constexpr double kNone = std::numeric_limits<double>::infinity();

// The uniform loads' bound; their messages speak of 100.
constexpr double kUdlLimit = 99.999;

// When a rule judges a stored design.
enum class When {
    // Always judges every stored design; each other condition starts from a composite design
    // (CompositeDesign "Y"), and Applies works them out.
    Always,
    Composite,
    CompositeDesignDepths, // composite, analysis and design (the design may deepen the slab)
    CompositeWithAnchors,  // composite, with end anchors
    CompositeFibres,       // composite, steel fibres
    FireBars,              // composite, a fire rating of an hour or more, bars in the troughs
    TwoFireBarFields,      // as FireBars, with more than one bar (centres given)
};

// Where a bound that depends on the profile comes from.
enum class Least {
    // Fixed takes Entry::least as written; each other source makes LeastOf look the bound up from
    // the entered profile, and the written least is then unused.
    Fixed,
    SlabDepthOfProfile,
    ConstructionLoadOfProfile,
    BarHeightOfProfile,
};

// One rule's row in kRules; its position in the table must equal its Rule value, as InRuleOrder
// checks.
struct Entry {
    // Checked against the row's index at compile time.
    Rule rule;
    // Reported by FieldOf; several rules may share one field, as MaxSlabDepth and
    // MaxSlabDepthNotBelowSlabDepth do.
    DesignField field;
    // Only StoredRefusal consults it; Refusal judges a given value whatever the design.
    When when;
    // Judge casts these to the value's type, so a float value meets float-rounded bounds.
    double least, most; // inclusive, unless leastOpen
    // Makes the lower bound strict: with least 0 it refuses 0 itself, which is how the "must be
    // entered" rules catch an empty field.
    bool leastOpen;
    // Lets exactly 0 pass before the bounds are tried, on the plain path only; SupportWidth uses
    // it so 0 passes though it is below 75.
    bool zeroPasses;
    Least leastOf;
    // The message; one with the bound in it is built by `withLeast` instead.
    const char *message;
    // Given the resolved lower bound, builds the message; MessageOf prefers it over message when
    // set.
    std::string (*withLeast)(float least);
    // StoredRefusal calls it only after the rule's condition holds.
    float (*stored)(); // the quantity the rule judges, as stored
    // The rule judges a sum or difference of typed fields, at the finest step a box holds
    // (TypedQuantities.h), so the dialog's sum of typed numbers, a chain's sum of Singles and the
    // gate's agree.
    bool ofFields = false;
};

// clang-format off
constexpr Entry kRules[] = {
    {Rule::Span, DesignField::Span, When::Always, 1, 10, false, false, Least::Fixed,
     "Span Must be Between 1 and 10 m!", nullptr, [] { return deck::qs_inp_span(); }},
    {Rule::SupportWidth, DesignField::SupportWidth, When::Always, 75, 1000, false, true,
     Least::Fixed, "Support Width Must be Between 75 mm and 1000 mm!", nullptr,
     [] { return deck::SupportWidth(); }},
    {Rule::SlabWidth, DesignField::SlabWidth, When::Composite, 1, 10, false, false, Least::Fixed,
     "Slab Width Must be Between 1 and 10 m!", nullptr, [] { return deck::SlabWidth(); }},
    {Rule::SlabDepth, DesignField::SlabDepth, When::Always, 0, deck::kDeepestSlab_mm, false,
     false, Least::SlabDepthOfProfile, nullptr,
     [](float least) {
         // The upper bound in the text comes from the same constant as the row's most, so the
         // message and the check cannot disagree.
         return "Slab Depth Must be Between " + TwoDigits(least) + " and " +
                TwoDigits(deck::kDeepestSlab_mm) + " mm!";
     },
     [] { return float(deck::SlabDepth()); }},
    {Rule::MaxSlabDepth, DesignField::MaxSlabDepth, When::CompositeDesignDepths, 0,
     deck::kDeepestSlab_mm, false, false, Least::SlabDepthOfProfile, nullptr,
     [](float least) {
         // Same message shape and bound sources as SlabDepth.
         return "Maximum Slab Depth Must be Between " + TwoDigits(least) + " and " +
                TwoDigits(deck::kDeepestSlab_mm) + " mm!";
     },
     [] { return float(deck::MaxSlabDepth()); }},
    {Rule::MaxSlabDepthNotBelowSlabDepth, DesignField::MaxSlabDepth, When::CompositeDesignDepths,
     0, kNone, false, false, Least::Fixed,
     "The max slab depth must not be less than the input slab depth", nullptr,
     [] {
         // Judged as a difference against an inclusive least of 0: a maximum of 150 over a slab of
         // 150 gives 0 and passes, while a maximum of 140 gives -10 and fails.
         return float(
             MaxSlabDepthOverSlabDepth<double>(deck::MaxSlabDepth(), deck::SlabDepth()));
     },
     true},
    {Rule::ScreedDepth, DesignField::ScreedDepth, When::Composite, -kNone, 400, false, false,
     Least::Fixed, "Screed Depth Must Not be Greater than 400 mm!", nullptr,
     [] { return deck::ScreedDepth(); }},
    {Rule::ConstructionLoad, DesignField::ConstructionLoad, When::Always, 0, 15, false, false,
     Least::ConstructionLoadOfProfile, nullptr,
     [](float least) {
         // Plain prints the profile's least construction load; the upper 15 is fixed in both the
         // row and the text.
         return "Construction Load Must be Between " + Plain(least) + " and 15 kN/m²!";
     },
     [] { return loads::ConstructionLoad(); }},
    {Rule::DeadLoad, DesignField::DeadLoad, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Total UDL Dead Load Must be Between 0 and 100 kN/m²!", nullptr,
     [] { return loads::DeadLoad(); }},
    {Rule::SuperLoad, DesignField::SuperLoad, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Total UDL Super Load Must be Between 0 and 100 kN/m²!", nullptr,
     [] { return loads::SuperLoad(); }},
    {Rule::Finishes, DesignField::Finishes, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Finishes Load Must be Less Than 100 kN/m²!", nullptr,
     [] { return UDL::Finishes(); }},
    {Rule::Services, DesignField::Services, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Services Load Must be Less Than 100 kN/m²!", nullptr,
     [] { return UDL::Services(); }},
    {Rule::Ceilings, DesignField::Ceilings, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Ceilings Load Must be Less Than 100 kN/m²!", nullptr,
     [] { return UDL::Ceilings(); }},
    // The sums are bounded above only: their parts are judged on their own.
    {Rule::DeadLoadMakeUp, DesignField::Finishes, When::Composite, -kNone, kUdlLimit, false,
     false, Least::Fixed, "The Sum of the UDL Dead Loads Must be Less Than 100 kN/m²!", nullptr,
     [] { return LoadMakeUpSum(UDL::Finishes(), UDL::Services(), UDL::Ceilings()); }, true},
    {Rule::Permanent, DesignField::Permanent, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Permanent Super Load Must be Less Than 100 kN/m²!", nullptr,
     [] { return UDL::Permanent(); }},
    {Rule::Temporary, DesignField::Temporary, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Temporary Super Load Must be Less Than 100 kN/m²!", nullptr,
     [] { return UDL::Temporary(); }},
    {Rule::Partitions, DesignField::Partitions, When::Composite, 0, kUdlLimit, false, false,
     Least::Fixed, "Partitions Load Must be Less Than 100 kN/m²!", nullptr,
     [] { return UDL::Partitions(); }},
    {Rule::SuperLoadMakeUp, DesignField::Permanent, When::Composite, -kNone, kUdlLimit, false,
     false, Least::Fixed, "The Sum of the UDL Super Loads Must be Less Than 100 kN/m²!", nullptr,
     [] { return LoadMakeUpSum(UDL::Permanent(), UDL::Temporary(), UDL::Partitions()); }, true},
    {Rule::BarCentresEntered, DesignField::BarCentres, When::TwoFireBarFields, 0, kNone, true,
     false, Least::Fixed, "Bar Centres Must be Entered!", nullptr,
     [] { return float(fire::BarCentres()); }},
    {Rule::BarsClearOfEachOther, DesignField::BarCentres, When::TwoFireBarFields, 20, kNone,
     false, false, Least::Fixed,
     "Centres and Bar Diameter Must Allow a Clear\rDistance Between Bars of at Least 20 mm!",
     nullptr,
     [] {
         // Centres less diameter must reach 20: centres of 40 and a diameter of 16 give 24 and
         // pass, while a diameter of 25 gives 15 and fails. The difference is worked in double,
         // then narrowed to float.
         return float(ClearDistanceBetweenBars<double>(fire::BarCentres(), fire::BarDiameter()));
     },
     true},
    {Rule::BarHeight, DesignField::BarHeight, When::FireBars, 0, kNone, true, false,
     Least::BarHeightOfProfile, nullptr,
     [](float least) { return "Bar Height Must be > " + Plain(least) + "!"; },
     [] { return float(fire::BarHeight()); }},
    {Rule::BarHeightOverDiameter, DesignField::BarHeight, When::FireBars, 0, kNone, false, false,
     Least::Fixed, "Minimum Bar Height Must be 25 + Half the Bar Diameter!", nullptr,
     [] { return float(BarHeightOverLeast<double>(fire::BarHeight(), fire::BarDiameter())); },
     true},
    {Rule::BarYieldChosen, DesignField::BarYield, When::FireBars, 0, kNone, true, false,
     Least::Fixed, "Bar Yield Must be Selected or a Yield Value Entered!", nullptr,
     [] { return float(fire::BarYield()); }},
    {Rule::BarYield, DesignField::BarYield, When::FireBars, kLeastBarYield_Nmm2,
     kMostBarYield_Nmm2, false, false, Least::Fixed, kBarYieldRangeMessage, nullptr,
     [] { return float(fire::BarYield()); }},
    {Rule::WetDensity, DesignField::WetDensity, When::Always, 1750, 5000, false, false,
     Least::Fixed, "Wet Concrete Density Must be Between 1750 and 5000 kg/m³!", nullptr,
     [] { return deck::qs_wc_wet(); }},
    {Rule::DryDensity, DesignField::DryDensity, When::Always, 1750, 5000, false, false,
     Least::Fixed, "Dry Concrete Density Must be Between 1750 and 5000 kg/m³!", nullptr,
     [] { return deck::qs_wc_dry(); }},
    {Rule::WetDensityAboveDry, DesignField::WetDensity, When::Always, 0, kNone, true, false,
     Least::Fixed, "Wet Concrete Density Must be Greater than Dry Density!", nullptr,
     [] { return WetOverDryDensity(deck::qs_wc_wet(), deck::qs_wc_dry()); }, true},
    {Rule::EndAnchors, DesignField::EndAnchors, When::Composite, -kNone, 10, false, false,
     Least::Fixed, "Number of End Anchors Per Metre Width Must be Less Than or Equal to 10!",
     nullptr, [] { return deck::EndAnchorsPerMetre(); }},
    {Rule::EndAnchorStrength, DesignField::EndAnchorStrength, When::CompositeWithAnchors, 5, 200,
     false, false, Least::Fixed, "End Anchor Strength Must be Between 5 and 200 kN!", nullptr,
     [] { return deck::EndAnchorStrength(); }},
    {Rule::EndAnchorHeight, DesignField::EndAnchorHeight, When::CompositeWithAnchors, 75, 200,
     false, false, Least::Fixed, "End Anchor Height Must be Between 75 and 200 mm!", nullptr,
     [] { return deck::EndAnchorHeight(); }},
    {Rule::ModularRatio, DesignField::ModularRatio, When::Composite, 0, 99, false, false,
     Least::Fixed, "Modular Ratio Must be Between 0 and 99!", nullptr,
     [] { return deck::ModularRatio(); }},
    {Rule::StrovaneFactor, DesignField::StrovaneFactor, When::CompositeFibres, 0.10, 2.00, false,
     false, Least::Fixed, "Strovane Adjustment Factor must be between 0.10 and 2.00", nullptr,
     [] { return deck::StrovaneReductionFactor(); }},
    {Rule::ConstructionLoadFactor, DesignField::ConstructionLoadFactor, When::Always, 1.0, 3.0,
     false, false, Least::Fixed, "Construction Load Factor Must be Between 1.0 and 3.0!", nullptr,
     [] { return loads::ConstructionLoadFactor(); }},
    {Rule::DeadLoadFactor, DesignField::DeadLoadFactor, When::Always, 1.0, 3.0, false, false,
     Least::Fixed, "Dead Load Factor Must be Between 1.0 and 3.0!", nullptr,
     [] { return loads::DeadLoadFactor(); }},
    {Rule::SuperLoadFactor, DesignField::SuperLoadFactor, When::Composite, 1.0, 3.0, false, false,
     Least::Fixed, "Super Load Factor Must be Between 1.0 and 3.0!", nullptr,
     [] { return loads::SuperLoadFactor(); }},
    {Rule::FireLoadFactor, DesignField::FireLoadFactor, When::Composite, 0.5, 3.0, false, false,
     Least::Fixed, "Fire Load Factor Must be Between 0.5 and 3.0!", nullptr,
     [] { return loads::FireLoadFactor(); }},
    {Rule::ConstructionStageSpanOver, DesignField::ConstructionStageSpanOver, When::Always, 130,
     999, false, false, Least::Fixed,
     "Construction Stage Deflection Limit Must be Between 130 and 999!", nullptr,
     [] { return deck::ConstructionStageSpanOver(); }},
    {Rule::ConstructionStageMaxDeflection, DesignField::ConstructionStageMaxDeflection,
     When::Always, 1, 30, false, false, Least::Fixed,
     "Construction Stage Deflection Limit Max Must be Between 1 and 30 mm!", nullptr,
     [] { return deck::ConstructionStageMaxDeflection(); }},
    {Rule::SuperLoadSpanOver, DesignField::SuperLoadSpanOver, When::Composite, 100, 999, false,
     false, Least::Fixed, "Super Load Deflection Limit Must be Between 100 and 999!", nullptr,
     [] { return deck::SuperLoadSpanOver(); }},
    {Rule::SuperLoadMaxDeflection, DesignField::SuperLoadMaxDeflection, When::Composite, 1, 30,
     false, false, Least::Fixed, "Super Load Deflection Limit Max Must be Between 1 and 30 mm!",
     nullptr, [] { return deck::SuperLoadMaxDeflection(); }},
    {Rule::TotalLoadSpanOver, DesignField::TotalLoadSpanOver, When::Composite, 100, 999, false,
     false, Least::Fixed, "Total Load Deflection Limit Must be Between 100 and 999!", nullptr,
     [] { return deck::TotalLoadSpanOver(); }},
};
// clang-format on

constexpr std::size_t kRuleCount = static_cast<std::size_t>(Rule::Count);
// A rule added to the enumeration without a row fails the build here.
static_assert(std::size(kRules) == kRuleCount, "every rule has its entry");

// Checks at compile time that row i carries Rule i, which EntryOf relies on.
constexpr bool InRuleOrder() {
    for (std::size_t i = 0; i < std::size(kRules); ++i)
        if (static_cast<std::size_t>(kRules[i].rule) != i)
            return false;
    return true;
}
static_assert(InRuleOrder(), "the entries stand in the order of the rules");

// Indexes directly by the enumerator; Rule::Count has no row and must never be passed.
const Entry &EntryOf(Rule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

// Resolves the lower bound as a Single. The bar height bound is 59 for a VX146 profile and 0
// otherwise; the other profile bounds come from the profile lookups.
float LeastOf(const Entry &entry, const ProfileBounds &profile) {
    switch (entry.leastOf) {
    case Least::Fixed:
        return static_cast<float>(entry.least);
    case Least::SlabDepthOfProfile:
        return MinimumSlabDepth(profile.profile, profile.nominalDepth_mm);
    case Least::ConstructionLoadOfProfile:
        return MinimumConstructionLoad(profile.profile);
    case Least::BarHeightOfProfile:
        return deck::IsVX146(profile.profile) ? 59.0f : 0.0f;
    }
    // Reached only for a leastOf outside the enumeration, where it falls back to the written
    // least.
    return static_cast<float>(entry.least);
}

// The bounds in the value's own precision; a bound that depends on the profile is a Single.
template <class T>
std::optional<std::string> Judge(const Entry &entry, T value, const ProfileBounds &profile) {
    // A rule of fields compares in double through the typed comparisons of TypedQuantities.h, so a
    // float sum and a double sum of the same typed parts get one answer; zeroPasses is not
    // consulted on this path.
    if (entry.ofFields) {
        const double least =
            entry.leastOf == Least::Fixed ? entry.least : double(LeastOf(entry, profile));
        const double quantity = value;
        const bool aboveLeast =
            entry.leastOpen ? TypedAbove(quantity, least) : TypedAtLeast(quantity, least);
        if (aboveLeast && TypedAtMost(quantity, entry.most))
            return std::nullopt;
        return MessageOf(entry.rule, profile);
    }
    // Otherwise the bounds are narrowed to the value's type: for a float value, 99.999 is compared
    // as the Single nearest it, so a stored Single of 99.999 passes.
    const T least = entry.leastOf == Least::Fixed ? static_cast<T>(entry.least)
                                                  : static_cast<T>(LeastOf(entry, profile));
    const T most = static_cast<T>(entry.most);
    if (entry.zeroPasses && value == T(0))
        return std::nullopt;
    // A NaN makes both comparisons false and so is refused.
    const bool aboveLeast = entry.leastOpen ? value > least : value >= least;
    if (aboveLeast && value <= most)
        return std::nullopt;
    return MessageOf(entry.rule, profile);
}

// Reads the stored design afresh on every call; nothing is cached between rules.
bool Applies(When when) {
    const bool composite = deck::CompositeDesign() == "Y";
    // Fire bars need a composite design, a rating of at least 1.0 and bars per trough other than
    // "0"; TwoFireBarFields also excludes "1".
    const bool fireBars = composite && deck::qs_fire_rate() >= 1.0f && fire::BarsPerTrough() != "0";
    switch (when) {
    case When::Always:
        return true;
    case When::Composite:
        return composite;
    case When::CompositeDesignDepths:
        return composite && deck::AnalysisAndDesign() == "Y";
    case When::CompositeWithAnchors:
        // The anchor size rules apply only where some anchors per metre are stored; exactly 0.0
        // switches them off.
        return composite && deck::EndAnchorsPerMetre() != 0.0f;
    case When::CompositeFibres:
        return composite && fire::ReinforcementType() == 1;
    case When::FireBars:
        return fireBars;
    case When::TwoFireBarFields:
        return fireBars && fire::BarsPerTrough() != "1";
    }
    // Reached only for a When outside the enumeration, where the rule is judged.
    return true;
}

} // namespace

// Judges a box's number in double precision.
std::optional<std::string> Refusal(Rule rule, double value, const ProfileBounds &profile) {
    return Judge(EntryOf(rule), value, profile);
}

// Judges a Single in single precision, so a stored 99.999 meets a bound rounded the same way.
std::optional<std::string> Refusal(Rule rule, float value, const ProfileBounds &profile) {
    return Judge(EntryOf(rule), value, profile);
}

std::string MessageOf(Rule rule, const ProfileBounds &profile) {
    const Entry &entry = EntryOf(rule);
    // The profile matters only to a rule with withLeast, whose text carries the resolved least.
    return entry.withLeast ? entry.withLeast(LeastOf(entry, profile)) : entry.message;
}

DesignField FieldOf(Rule rule) {
    return EntryOf(rule).field;
}

std::optional<std::string> StoredRefusal(Rule rule, const ProfileBounds &profile) {
    const Entry &entry = EntryOf(rule);
    // Where the condition fails, the rule passes without its stored value being read.
    if (!Applies(entry.when))
        return std::nullopt;
    // stored returns a float, so the single-precision Judge is used.
    return Judge(entry, entry.stored(), profile);
}

} // namespace forms
