#include "forms/expert/ExpertFields.h"

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"

namespace expert_select {

namespace {

using E = ExpertEntries;
using forms::ModelNumber;
using forms::Stored;

const NumberField kNumberFields[] = {
    {Field::txtSpan, &E::span, ModelNumber(deck::qs_inp_span, deck::qs_inp_span), "0.000", "#0.000",
     Stored::Always},
    {Field::txtSupportWidth, &E::supportWidth, ModelNumber(deck::SupportWidth, deck::SupportWidth),
     "0", "###0", Stored::Always},
    {Field::txtSlabWidth, &E::slabWidth, ModelNumber(deck::SlabWidth, deck::SlabWidth), "0.000",
     "#0.000", Stored::CompositeOnly},
    {Field::txtSlabDepth, &E::slabDepth, ModelNumber(deck::SlabDepth, deck::SlabDepth), "0", "##0",
     Stored::Always},
    {Field::txtMaxSlabDepth, &E::maxSlabDepth, ModelNumber(deck::MaxSlabDepth, deck::MaxSlabDepth),
     "0", "##0", Stored::CompositeOnly},
    {Field::txtScreedDepth, &E::screedDepth, ModelNumber(deck::ScreedDepth, deck::ScreedDepth), "0",
     "##0", Stored::CompositeOnly},
    {Field::txtConsLd, &E::consLoad, ModelNumber(loads::ConstructionLoad, loads::ConstructionLoad),
     "0.000", "#0.000", Stored::Always},
    {Field::txtDeadLd, &E::deadLoad, ModelNumber(loads::DeadLoad, loads::DeadLoad), "0.000",
     "#0.000", Stored::CompositeOnly},
    {Field::txtSuperLd, &E::superLoad, ModelNumber(loads::SuperLoad, loads::SuperLoad), "0.000",
     "#0.000", Stored::CompositeOnly},
    {Field::cboFireRating, &E::fireRating, ModelNumber(deck::qs_fire_rate, deck::qs_fire_rate),
     "0.0", "0.0", Stored::CompositeOnly},
    {Field::txtBarCentres, &E::barCentres, ModelNumber(fire::BarCentres, fire::BarCentres), "0",
     "##0", Stored::ByBarCount},
    {Field::txtBarHeight, &E::barHeight, ModelNumber(fire::BarHeight, fire::BarHeight), "0", "##0",
     Stored::ByBarCount},
    {Field::cboBarDiameter, &E::barDiameter, ModelNumber(fire::BarDiameter, fire::BarDiameter),
     nullptr, nullptr, Stored::Always},
    // "Other" reads as 0.
    {Field::cboBarYield, &E::barYield, ModelNumber(fire::BarYield, fire::BarYield), "0", "##0",
     Stored::Always},
    {Field::txtConcreteDensityWet, &E::wetDensity, ModelNumber(deck::qs_wc_wet, deck::qs_wc_wet),
     "0", "###0", Stored::Always},
    {Field::txtConcreteDensityDry, &E::dryDensity, ModelNumber(deck::qs_wc_dry, deck::qs_wc_dry),
     "0", "###0", Stored::Always},
    {Field::txtNoOfEndAnchors, &E::endAnchors,
     ModelNumber(deck::EndAnchorsPerMetre, deck::EndAnchorsPerMetre), "0.000", "#0.000",
     Stored::CompositeOnly},
    {Field::txtEndAnchorStrength, &E::endAnchorStrength,
     ModelNumber(deck::EndAnchorStrength, deck::EndAnchorStrength), "0.0", "##0.0", Stored::Always},
    {Field::txtEndAnchorHeight, &E::endAnchorHeight,
     ModelNumber(deck::EndAnchorHeight, deck::EndAnchorHeight), "0", "##0", Stored::Always},
    {Field::txtModularRatio, &E::modularRatio, ModelNumber(deck::ModularRatio, deck::ModularRatio),
     "0.0", "#0.0", Stored::Always},
};

} // namespace

std::span<const NumberField> NumberFields() {
    return kNumberFields;
}

NumberFieldWalk WalkNumberFields() {
    return NumberFieldWalk(NumberFields(), &NumberField::field);
}

void StoreNumbers(const ExpertEntries &entries, std::span<const NumberField> fields) {
    const bool composite = entries.composite;
    for (const NumberField &field : fields) {
        if (forms::StoredPlainly(field.stored, composite))
            field.model.Store(BoxValue(entries.*field.entry));
    }
}

} // namespace expert_select
