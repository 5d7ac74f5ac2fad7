#include "forms/wizard/DesignDefaultsRules.h"

#include "forms/expert/ExpertFormRules.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "platform/VbText.h"

namespace wizard {

using G = DefaultsGroup;

DefaultsChanges ModifyRule(const DefaultsState &s) {
    DefaultsChanges changes;
    if (!s.ticked) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(G::Count); ++i)
            changes.set(static_cast<G>(i), false);
        return changes;
    }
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
    if (!s.ticked)
        return changes;
    changes.set(G::AnchorSize, s.anchors_per_m != 0);
    changes.set(G::FibreFactor, s.fibres && s.anchors_per_m != 0);
    return changes;
}

DefaultsChanges ShutteringRule(const DefaultsState &s) {
    DefaultsChanges changes;
    if (!s.composite)
        for (G group : {G::CompositeLoadFactors, G::SuperDeflection, G::TotalDeflection})
            changes.set(group, false);
    return changes;
}

ConcreteDensities DefaultConcreteDensities(bool lightweight, bool fibres) {
    if (fibres)
        return lightweight ? ConcreteDensities{1926, 1826} : ConcreteDensities{2423, 2374};
    const expert_rules::Densities plain = expert_rules::DefaultDensities(lightweight);
    return {float(plain.wet), float(plain.dry)};
}

float GradeAnchorStrength(const std::string &gradeText) {
    return expert_rules::GradeDefaultStrength(vx::Val(gradeText));
}

const std::vector<std::string> &GradeItems() {
    return expert_rules::ConcreteGrades();
}

void StoreDesignDefaults(const DesignDefaultsInput &in) {
    deck::ModifyDesignDefaults(in.modify ? int16_t(-1) : int16_t(0));
    deck::ConcreteType(in.normalWeight ? 0 : 1);
    if (in.gradeIndex >= 0) {
        deck::ConcreteGrade(static_cast<float>(vx::Val(in.gradeText)));
        deck::ConcreteGradeIndex(static_cast<int16_t>(in.gradeIndex));
    }
    deck::qs_wc_wet(in.wet_kgm3);
    deck::qs_wc_dry(in.dry_kgm3);
    if (deck::CompositeDesign() == "Y")
        deck::EndAnchorsPerMetre(in.anchors_per_m);
    deck::EndAnchorStrength(in.anchorStrength_kN);
    deck::EndAnchorHeight(in.anchorHeight_mm);
    deck::StrovaneReductionFactor(in.fibreFactor);
    deck::ModularRatio(in.modularRatio);
    loads::ConstructionLoadFactor(in.constructionFactor);
    loads::DeadLoadFactor(in.deadFactor);
    loads::SuperLoadFactor(in.superFactor);
    loads::FireLoadFactor(in.fireFactor);
    deck::ConstructionStageSpanOver(in.constructionSpanOver);
    deck::SuperLoadSpanOver(in.superSpanOver);
    deck::TotalLoadSpanOver(in.totalSpanOver);
    deck::ConstructionStageMaxDeflection(in.constructionMax_mm);
    deck::SuperLoadMaxDeflection(in.superMax_mm);
}

} // namespace wizard
