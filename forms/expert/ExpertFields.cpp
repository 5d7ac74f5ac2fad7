/*
 * Stores the expert form's number boxes into the data model from one table, in the form's order.
 * Each row ties a Field to the ExpertEntries member that holds the box's text, the model value the
 * text goes into, a display format and mask, a Stored rule and the input-rule field a refusal
 * points at. NumberFields hands out the table as a span, and WalkNumberFields wraps the same span
 * in a FieldWalk keyed by each row's Field. StoreNumbers goes through any span of rows, skips rows
 * the design mode or a missing profile rule out, and writes each remaining text into its model
 * value.
 */
#include "forms/expert/ExpertFields.h"

#include "forms/common/BarYieldLimits.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"

namespace expert_select {

namespace {

using E = ExpertEntries;
using F = forms::DesignField;
using forms::ModelNumber;
using forms::Stored;

// The rows run in the form's order, and StoreNumbers stores them in that order. Fire rating and
// bar diameter carry no DesignField, so no input rule's refusal points at them. Bar diameter is
// the only row with a null format and mask.
const NumberField kNumberFields[] = {
    {Field::txtSpan, &E::span, ModelNumber(deck::qs_inp_span, deck::qs_inp_span), "0.000", "#0.000",
     Stored::Always, F::Span},
    {Field::txtSupportWidth, &E::supportWidth, ModelNumber(deck::SupportWidth, deck::SupportWidth),
     "0", "###0", Stored::Always, F::SupportWidth},
    {Field::txtSlabWidth, &E::slabWidth, ModelNumber(deck::SlabWidth, deck::SlabWidth), "0.000",
     "#0.000", Stored::CompositeOnly, F::SlabWidth},
    {Field::txtSlabDepth, &E::slabDepth, ModelNumber(deck::SlabDepth, deck::SlabDepth), "0", "##0",
     Stored::Always, F::SlabDepth},
    {Field::txtMaxSlabDepth, &E::maxSlabDepth, ModelNumber(deck::MaxSlabDepth, deck::MaxSlabDepth),
     "0", "##0", Stored::CompositeOnly, F::MaxSlabDepth},
    {Field::txtScreedDepth, &E::screedDepth, ModelNumber(deck::ScreedDepth, deck::ScreedDepth), "0",
     "##0", Stored::CompositeOnly, F::ScreedDepth},
    {Field::txtConsLd, &E::consLoad, ModelNumber(loads::ConstructionLoad, loads::ConstructionLoad),
     "0.000", "#0.000", Stored::Always, F::ConstructionLoad},
    {Field::txtDeadLd, &E::deadLoad, ModelNumber(loads::DeadLoad, loads::DeadLoad), "0.000",
     "#0.000", Stored::CompositeOnly, F::DeadLoad},
    {Field::txtSuperLd, &E::superLoad, ModelNumber(loads::SuperLoad, loads::SuperLoad), "0.000",
     "#0.000", Stored::CompositeOnly, F::SuperLoad},
    {Field::cboFireRating, &E::fireRating, ModelNumber(deck::qs_fire_rate, deck::qs_fire_rate),
     "0.0", "0.0", Stored::CompositeOnly},
    {Field::txtBarCentres, &E::barCentres, ModelNumber(fire::BarCentres, fire::BarCentres), "0",
     "##0", Stored::ByBarCount, F::BarCentres},
    {Field::txtBarHeight, &E::barHeight, ModelNumber(fire::BarHeight, fire::BarHeight), "0", "##0",
     Stored::ByBarCount, F::BarHeight},
    {Field::cboBarDiameter, &E::barDiameter, ModelNumber(fire::BarDiameter, fire::BarDiameter),
     nullptr, nullptr, Stored::Always},
    // "Other" reads as 0.
    {Field::cboBarYield, &E::barYield, ModelNumber(fire::BarYield, fire::BarYield), "0", "##0",
     Stored::Always, F::BarYield},
    {Field::txtConcreteDensityWet, &E::wetDensity, ModelNumber(deck::qs_wc_wet, deck::qs_wc_wet),
     "0", "###0", Stored::Always, F::WetDensity},
    {Field::txtConcreteDensityDry, &E::dryDensity, ModelNumber(deck::qs_wc_dry, deck::qs_wc_dry),
     "0", "###0", Stored::Always, F::DryDensity},
    {Field::txtNoOfEndAnchors, &E::endAnchors,
     ModelNumber(deck::EndAnchorsPerMetre, deck::EndAnchorsPerMetre), "0.000", "#0.000",
     Stored::CompositeOnly, F::EndAnchors},
    {Field::txtEndAnchorStrength, &E::endAnchorStrength,
     ModelNumber(deck::EndAnchorStrength, deck::EndAnchorStrength), "0.0", "##0.0", Stored::Always,
     F::EndAnchorStrength},
    {Field::txtEndAnchorHeight, &E::endAnchorHeight,
     ModelNumber(deck::EndAnchorHeight, deck::EndAnchorHeight), "0", "##0", Stored::Always,
     F::EndAnchorHeight},
    {Field::txtModularRatio, &E::modularRatio, ModelNumber(deck::ModularRatio, deck::ModularRatio),
     "0.0", "#0.0", Stored::Always, F::ModularRatio},
};

} // namespace

std::span<const NumberField> NumberFields() {
    return kNumberFields;
}

// cboMesh has no row in the table. So, of the rows StoreNumbers walks, only fire rating and bar
// diameter are held back while no profile is chosen.
bool FilledByProfile(Field field) {
    return field == Field::cboFireRating || field == Field::cboMesh ||
           field == Field::cboBarDiameter;
}

// The walk starts at the table's first row and matches rows by their field member.
NumberFieldWalk WalkNumberFields() {
    return NumberFieldWalk(NumberFields(), &NumberField::field);
}

void StoreNumbers(const ExpertEntries &entries, std::span<const NumberField> fields) {
    // Read once, so every row is judged against the same design mode.
    const bool composite = entries.composite;
    for (const NumberField &field : fields) {
        // A row whose Stored rule does not apply to this mode is left untouched in the model. For
        // example, a CompositeOnly slab width is not stored on a shuttering design.
        if (!forms::StoredPlainly(field.stored, composite))
            continue;
        // With no profile chosen, the profile-filled lists keep the values the design already
        // holds rather than being overwritten.
        if (entries.profile.empty() && FilledByProfile(field.field))
            continue;
        // The member pointer picks this row's text out of the entries, for example entries.span
        // for txtSpan.
        const std::string &text = entries.*field.entry;
        // Only the bar-yield box goes through YieldOfBox, because its list also offers a text
        // entry. Every other box is read as its leading number.
        field.model.Store(field.field == Field::cboBarYield ? forms::YieldOfBox(text)
                                                            : BoxValue(text));
    }
}

} // namespace expert_select
