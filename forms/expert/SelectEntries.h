#pragma once
// What the Select command reads of the expert input form, taken in one pass before it stores
// anything: the choices of its option buttons, lists and check box, and the texts of its boxes
// as they stand. Storing and checking work on this record, so they need no window; the form
// fills it and afterwards only shows messages, sets values and moves the focus.
//
// Box values follow the one reading rule of the entry forms (BoxValue, vx::EnteredNumber): the
// number at the start of the text, 0 for an empty box, NaN for a text that is no number.

#include <optional>
#include <string>
#include <vector>

namespace expert_select {

// The bar option chosen in the fire data, if any.
enum class Bars { None, One, Two, Min };

struct ExpertEntries {
    // Use of product and analysis type.
    bool composite = true;         // optCompDesign (else optPermShutt)
    bool analysisAndDesign = true; // optAnalDesign (else optAnalOnly)

    // Deck: the selected profile list entry and the gauge list's entries ("0.90 mm" ...), with
    // the position of the selected gauge (-1 none).
    std::string profile;
    std::vector<std::string> gauges;
    int gaugeIndex = -1;

    // Span details.
    std::string span, supportWidth; // txtSpan (m), txtSupportWidth (mm)
    bool singleSpan = false;        // optSpanSingle (else double)
    bool unequalSpans = false;      // optSpanUnequal
    std::optional<int> props;       // optPropsNone/One/Two as 0, 1, 2; none selected: empty
    bool endSpan = true;            // optEnd (else internal)

    // Slab details and loads.
    std::string slabWidth, slabDepth, maxSlabDepth, screedDepth;
    std::string consLoad, deadLoad, superLoad;

    // Fire data.
    std::string fireRating;   // cboFireRating text (hours)
    int fireRatingIndex = -1; // its ListIndex
    std::string mesh;         // cboMesh text
    std::optional<Bars> bars;
    std::string barCentres, barHeight, barDiameter, barYield; // barYield may read "Other"

    // Design defaults.
    bool normalWeight = true; // optConcreteTypeNormalWeight
    std::string grade;        // cboConcreteGrade text
    int gradeIndex = -1;      // its ListIndex
    std::string wetDensity, dryDensity;
    std::string endAnchors, endAnchorStrength, endAnchorHeight, modularRatio;
};

// The number a box holds: the number at the start of its text, 0 for an empty box, NaN for a
// text that is no number (the box's check refuses it), an infinity for one beyond a Double.
double BoxValue(const std::string &text);

} // namespace expert_select
