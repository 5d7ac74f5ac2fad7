#pragma once
// The rules of the wizard's design-defaults page that need no window: which groups of fields
// the "Modify Design Defaults" switch, the end-anchor count and the design kind open, the
// densities the concrete type puts in, the anchor strength that goes with a grade, and storing
// the page into the design data. The page keeps its controls and applies what these answer.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/common/FieldTables.h"

namespace wizard {

// The page's fields in the groups that are opened and closed together, each with its captions
// and units.
enum class DefaultsGroup : std::size_t {
    Concrete,               // type options and the densities
    ConstructionDeflection, // the deflection group's headings and the construction-stage row
    SuperDeflection,
    TotalDeflection,
    LoadFactorsHeading,
    BasicLoadFactors,     // construction and dead load
    CompositeLoadFactors, // super and fire load with the office-area note
    GradeAndAnchors,      // the grade and the anchor count with the group's caption
    AnchorSize,           // strength and height
    FibreFactor,          // the steel-fibre adjustment factor with its word mark
    ModularRatio,
    Count
};

// The enabled state a rule gives each group it touches; a group it leaves alone is absent.
class DefaultsChanges {
public:
    void set(DefaultsGroup group, bool enabled) { states_[index(group)] = enabled; }
    std::optional<bool> operator[](DefaultsGroup group) const { return states_[index(group)]; }

private:
    static std::size_t index(DefaultsGroup group) { return static_cast<std::size_t>(group); }
    std::array<std::optional<bool>, static_cast<std::size_t>(DefaultsGroup::Count)> states_{};
};

// What the rules read of the page and the design.
struct DefaultsState {
    bool ticked = false;      // chkModify
    bool composite = true;    // deck.CompositeDesign "Y"
    bool fibres = false;      // fire.ReinforcementType 1
    double anchors_per_m = 0; // the number the anchor count box holds
};

// The modify switch's click. Ticked it opens what the design kind edits: a permanent
// shuttering design has no grade, anchors or modular ratio, nor super and total loads.
// Unticked it closes every group.
DefaultsChanges ModifyRule(const DefaultsState &state);
// The anchor count's change: with the switch ticked, a count opens the anchor size and, with
// steel fibres, the adjustment factor; unticked nothing changes.
DefaultsChanges AnchorCountRule(const DefaultsState &state);
// What a permanent shuttering design closes as the page fills.
DefaultsChanges ShutteringRule(const DefaultsState &state);

// Wet and dry density (kg/m³) the concrete type puts in: steel fibres add their own weight.
struct ConcreteDensities {
    float wet_kgm3;
    float dry_kgm3;
};
ConcreteDensities DefaultConcreteDensities(bool lightweight, bool fibres);

// The characteristic strength (kN) of the default stud for the grade the box's text begins
// with.
float GradeAnchorStrength(const std::string &gradeText);

// The grade list, positions 0 to 7 (the expert form's list).
const std::vector<std::string> &GradeItems();

// What the page holds when it is stored: the numbers its boxes begin with (0 for an empty box)
// and its choices.
struct DesignDefaultsInput {
    bool modify = false;
    bool normalWeight = true;
    int gradeIndex = -1;   // -1: no grade selected
    std::string gradeText; // the selected grade's text
    float wet_kgm3 = 0, dry_kgm3 = 0;
    float anchors_per_m = 0, anchorStrength_kN = 0, anchorHeight_mm = 0;
    float fibreFactor = 0, modularRatio = 0;
    float constructionFactor = 0, deadFactor = 0, superFactor = 0, fireFactor = 0;
    float constructionSpanOver = 0, superSpanOver = 0, totalSpanOver = 0;
    float constructionMax_mm = 0, superMax_mm = 0;
};

// The page's number boxes in its order, which is the order of the stores: the box's name, where
// the stored input keeps its number and the data-model value the box shows and is stored into.
// The page fills and reads its boxes, and StoreDesignDefaults stores them, from this table.
using DefaultsNumber = forms::NamedNumberField<DesignDefaultsInput, float>;
std::span<const DefaultsNumber> DefaultsNumbers();

// Stores every field, enabled or not, unchecked. A permanent shuttering design keeps its
// stored anchor count; with no grade selected (a damaged stored grade position) the stored
// grade and position stay.
void StoreDesignDefaults(const DesignDefaultsInput &input);

} // namespace wizard
