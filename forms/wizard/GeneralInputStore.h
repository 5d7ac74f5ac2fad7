#pragma once
// The general-input page's transfer rules that need no window: the texts the page shows for
// the stored codes, and the storing of what the page holds into the design data in the order
// of the page's fields.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/FieldTables.h"

namespace wizard {

// The text a list shows for a stored code; nullopt leaves the list as it is.
std::string ProductUseText(const std::string &compositeDesign);
std::string AnalysisTypeText(const std::string &analysisAndDesign);
std::optional<std::string> SpanTypeText(int numberOfSpans, const std::string &unequalSpans);
std::optional<std::string> PropsText(int numberOfProps);
std::optional<std::string> BarsText(const std::string &barsPerTrough);
// The stored code of a bars text ("None" "0", "One" "1", "Two" "2", "Min" "M"), blanks
// trimmed; nullopt for any other text.
std::optional<std::string> BarsCode(const std::string &barsText);
// The gauge list's entry for a stored gauge text ("0.9" gives "0.90 mm").
std::string GaugeItemText(const std::string &gauge);

// What the page holds when its input is stored: texts of the lists, the numbers of the boxes
// (their NumericValue) and the chosen options.
struct GeneralInput {
    std::string productUse;
    std::string analysisType;
    std::optional<std::string> profile; // the selected profile entry; nullopt: none
    std::vector<std::string> gauges;    // every gauge entry, "0.90 mm"
    int gaugeIndex = -1;                // the selected gauge entry; -1 none
    double span_m = 0;
    double supportWidth_mm = 0;
    std::string spanType;
    std::string props;
    bool endSpan = false; // optEnd
    double slabWidth_m = 0;
    double minSlabDepth_mm = 0;
    double maxSlabDepth_mm = 0;
    double screedDepth_mm = 0;
    double fireRating_h = 0;
    bool fibres = false; // optStrovaneFibresReinforcement
    double fibreDosage_kgm3 = 0;
    std::string mesh;
    std::string bars;
    double centres_mm = 0;
    double height_mm = 0;
    double diameter_mm = 0;
    double yield_Nmm2 = 0;
};

// The page's number fields in its order, which is the order of the stores: the box's name (a
// text box, or a combo box's number), where the stored input keeps its number and the
// data-model value the box shows and is stored into. The page fills and reads its boxes, and
// StoreGeneralInput stores them, from this table, walking the whole table a stretch at a time
// with the lists and options between stretches in their places.
using GeneralNumber = forms::NamedNumberField<GeneralInput, double>;
std::span<const GeneralNumber> GeneralNumbers();
using GeneralNumberWalk = forms::NamedFieldWalk<GeneralInput, double>;
// A walk over every row, from the first.
GeneralNumberWalk WalkGeneralNumbers();

// Stores the page's input into the design data, field by field in the page's order, and marks
// the fire input complete. A shuttering design keeps its composite-only fields.
void StoreGeneralInput(const GeneralInput &input);

// The steps of the store that stand on their own.
// Mesh or steel fibres, with the concrete densities of a change of reinforcement.
void SwitchReinforcement(bool fibres);
// fire.Mesh from the mesh text; the minimum mesh for a composite design at half an hour or
// less.
void StoreMesh(const std::string &mesh);
// Bar centres and height for the stored bar count.
void StoreBarPlacing(double centres_mm, double height_mm);

} // namespace wizard
