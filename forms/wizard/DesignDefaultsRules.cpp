/*
 * Answers the design-defaults page's rules without touching a window. The three enable rules fill
 * a DefaultsChanges only for the groups they decide, so the page changes those and leaves the rest
 * as they stand. DefaultConcreteDensities and GradeAnchorStrength give the values the page puts
 * into its boxes. DefaultsNumbers is the one table tying each number box to its design-data value
 * in store order, and StoreDesignDefaults writes the page's choices first and then walks that
 * table.
 */
#include "forms/wizard/DesignDefaultsRules.h"

#include "forms/common/ConcreteDefaults.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "platform/VbText.h"

namespace wizard {

using G = DefaultsGroup;

DefaultsChanges ModifyRule(const DefaultsState &s) {
    DefaultsChanges changes;
    // Unticked, every group is closed, whatever the design kind.
    if (!s.ticked) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(G::Count); ++i)
            changes.set(static_cast<G>(i), false);
        return changes;
    }
    // Example: a ticked composite design with fibres and 0 anchors closes FibreFactor and
    // AnchorSize and opens every other group; a ticked non-composite design leaves FibreFactor,
    // GradeAndAnchors, AnchorSize, ModularRatio and the super, total and composite factor groups
    // absent, not closed.
    if (s.composite)
        changes.set(G::FibreFactor, s.fibres && s.anchors_per_m != 0);
    for (G group :
         {G::Concrete, G::ConstructionDeflection, G::LoadFactorsHeading, G::BasicLoadFactors})
        changes.set(group, true);
    if (s.composite)
        for (G group : {G::SuperDeflection, G::TotalDeflection, G::CompositeLoadFactors})
            changes.set(group, true);
    if (!s.composite)
        return changes;
    changes.set(G::GradeAndAnchors, true);
    changes.set(G::AnchorSize, s.anchors_per_m != 0);
    changes.set(G::ModularRatio, true);
    return changes;
}

DefaultsChanges AnchorCountRule(const DefaultsState &s) {
    DefaultsChanges changes;
    // Unticked, the result is empty, so the page changes no group at all.
    if (!s.ticked)
        return changes;
    // Any non-zero count opens the anchor size; FibreFactor needs steel fibres as well.
    changes.set(G::AnchorSize, s.anchors_per_m != 0);
    changes.set(G::FibreFactor, s.fibres && s.anchors_per_m != 0);
    return changes;
}

DefaultsChanges ShutteringRule(const DefaultsState &s) {
    DefaultsChanges changes;
    // A composite design gets an empty result; this rule only ever closes groups.
    if (!s.composite)
        for (G group : {G::CompositeLoadFactors, G::SuperDeflection, G::TotalDeflection})
            changes.set(group, false);
    return changes;
}

ConcreteDensities DefaultConcreteDensities(bool lightweight, bool fibres) {
    // Steel-fibre densities are fixed pairs held here; the plain pair comes from the common
    // defaults and is converted to float.
    if (fibres)
        return lightweight ? ConcreteDensities{1926, 1826} : ConcreteDensities{2423, 2374};
    const forms::Densities plain = forms::DefaultDensities(lightweight);
    return {float(plain.wet), float(plain.dry)};
}

// Val reads the number at the start of the grade text, so the rest of the item's text does not
// matter.
float GradeAnchorStrength(const std::string &gradeText) {
    return forms::GradeDefaultStrength(vx::Val(gradeText));
}

const std::vector<std::string> &GradeItems() {
    return forms::ConcreteGrades();
}

std::span<const DefaultsNumber> DefaultsNumbers() {
    using I = DesignDefaultsInput;
    using F = forms::DesignField;
    using forms::ModelNumber;
    constexpr auto Always = forms::Stored::Always;
    // Built once on first call; the returned span refers to this static array for the rest of the
    // run. Only the anchor count is stored for composite designs alone.
    static const DefaultsNumber numbers[] = {
        {"txtWet", &I::wet_kgm3, ModelNumber(deck::qs_wc_wet, deck::qs_wc_wet), Always,
         F::WetDensity},
        {"txtDry", &I::dry_kgm3, ModelNumber(deck::qs_wc_dry, deck::qs_wc_dry), Always,
         F::DryDensity},
        {"txtAnchorsPerMetre", &I::anchors_per_m,
         ModelNumber(deck::EndAnchorsPerMetre, deck::EndAnchorsPerMetre),
         forms::Stored::CompositeOnly, F::EndAnchors},
        {"txtStrength_kN", &I::anchorStrength_kN,
         ModelNumber(deck::EndAnchorStrength, deck::EndAnchorStrength), Always,
         F::EndAnchorStrength},
        {"txtHeight_mm", &I::anchorHeight_mm,
         ModelNumber(deck::EndAnchorHeight, deck::EndAnchorHeight), Always, F::EndAnchorHeight},
        {"txtStrovaneReductionFactor", &I::fibreFactor,
         ModelNumber(deck::StrovaneReductionFactor, deck::StrovaneReductionFactor), Always,
         F::StrovaneFactor},
        {"txtModularRatio", &I::modularRatio, ModelNumber(deck::ModularRatio, deck::ModularRatio),
         Always, F::ModularRatio},
        {"txtLF_ConstructionLoad", &I::constructionFactor,
         ModelNumber(loads::ConstructionLoadFactor, loads::ConstructionLoadFactor), Always,
         F::ConstructionLoadFactor},
        {"txtLF_DeadLoad", &I::deadFactor,
         ModelNumber(loads::DeadLoadFactor, loads::DeadLoadFactor), Always, F::DeadLoadFactor},
        {"txtLF_SuperLoad", &I::superFactor,
         ModelNumber(loads::SuperLoadFactor, loads::SuperLoadFactor), Always, F::SuperLoadFactor},
        {"txtLF_FireLoad", &I::fireFactor,
         ModelNumber(loads::FireLoadFactor, loads::FireLoadFactor), Always, F::FireLoadFactor},
        {"txtDL_ConstructionStageLimit_Ratio", &I::constructionSpanOver,
         ModelNumber(deck::ConstructionStageSpanOver, deck::ConstructionStageSpanOver), Always,
         F::ConstructionStageSpanOver},
        {"txtDL_SuperLoadLimit_Ratio", &I::superSpanOver,
         ModelNumber(deck::SuperLoadSpanOver, deck::SuperLoadSpanOver), Always,
         F::SuperLoadSpanOver},
        {"txtDL_TotalLoadLimit_Ratio", &I::totalSpanOver,
         ModelNumber(deck::TotalLoadSpanOver, deck::TotalLoadSpanOver), Always,
         F::TotalLoadSpanOver},
        {"txtDL_ConstructionStageLimit_mm", &I::constructionMax_mm,
         ModelNumber(deck::ConstructionStageMaxDeflection, deck::ConstructionStageMaxDeflection),
         Always, F::ConstructionStageMaxDeflection},
        {"txtDL_SuperLoadLimit_mm", &I::superMax_mm,
         ModelNumber(deck::SuperLoadMaxDeflection, deck::SuperLoadMaxDeflection), Always,
         F::SuperLoadMaxDeflection},
    };
    return numbers;
}

void StoreDesignDefaults(const DesignDefaultsInput &in) {
    // The switch is stored as -1 for ticked and 0 for unticked.
    deck::ModifyDesignDefaults(in.modify ? int16_t(-1) : int16_t(0));
    // Type 0 is normal weight and 1 lightweight, the same reading UseDensities makes with
    // ConcreteType() != 0.
    deck::ConcreteType(in.normalWeight ? 0 : 1);
    // With index -1 both grade value and position keep what the design data hold.
    if (in.gradeIndex >= 0) {
        deck::ConcreteGrade(static_cast<float>(vx::Val(in.gradeText)));
        deck::ConcreteGradeIndex(static_cast<int16_t>(in.gradeIndex));
    }
    // The design kind is read from the design data at store time and decides whether the
    // composite-only anchor count is stored.
    forms::StoreNumbers(DefaultsNumbers(), in, deck::CompositeDesign() == "Y");
}

} // namespace wizard
