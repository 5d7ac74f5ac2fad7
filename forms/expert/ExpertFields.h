#pragma once
// The expert form's fields as the Select command names them, and its number fields in one
// table: the box, where Select keeps the box's text, the data-model value the box shows and the
// text is stored into, the display format and keystroke mask. The form's load and set-up, the
// reading of the form and the storing all take a field from its row.
//
// The rows run in the form's order, which is the order of the stores; the load and the store
// walk the whole table a stretch at a time (WalkNumberFields), with the choices and lists
// between stretches in their places, so a row added anywhere is loaded and stored.

#include <span>
#include <string>

#include "forms/common/FieldTables.h"
#include "forms/expert/SelectEntries.h"

namespace expert_select {

// The controls a check points at.
enum class Field {
    None,
    DeckListBox,
    txtSpan,
    txtSupportWidth,
    txtSlabWidth,
    txtSlabDepth,
    txtMaxSlabDepth,
    txtScreedDepth,
    txtConsLd,
    txtDeadLd,
    txtSuperLd,
    cmdPartialAreaLoads,
    cboFireRating,
    cboMesh,
    txtBarCentres,
    txtBarHeight,
    cboBarDiameter,
    cboBarYield,
    txtConcreteDensityWet,
    txtConcreteDensityDry,
    txtNoOfEndAnchors,
    txtEndAnchorStrength,
    txtEndAnchorHeight,
    txtModularRatio,
};

struct NumberField {
    Field field;                       // a text box, or the text of a combo box
    std::string ExpertEntries::*entry; // where Select keeps the box's text
    forms::ModelNumber model;          // the value the box shows and its text is stored into
    const char *format;                // display format; nullptr: a list showing the plain value
    const char *mask;                  // keystroke mask
    forms::Stored stored;
    // The field of the input rules the box edits, where a refusal of the design gate takes the
    // designer; None for a box no rule judges.
    forms::DesignField design = forms::DesignField::None;
};

// Every number field, in the form's order.
std::span<const NumberField> NumberFields();

using NumberFieldWalk = forms::FieldWalk<NumberField, Field>;
// A walk over every number field, from the first.
NumberFieldWalk WalkNumberFields();

// The lists the chosen profile fills: empty while a design of a profile the profile data lack
// has no profile chosen, when the design keeps the values they would show.
bool FilledByProfile(Field field);

// Stores the texts of the number fields (their number at the start, 0 for none) into the data
// model, as each row's Stored says, passing by the lists of a profile not yet chosen.
void StoreNumbers(const ExpertEntries &entries, std::span<const NumberField> fields);

} // namespace expert_select
