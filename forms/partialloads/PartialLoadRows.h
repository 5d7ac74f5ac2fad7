#pragma once
// Partial-load rows and the design data's five slots: storing a row into its slot, closing the
// gaps between the loads in use, and the checks of one stored slot. Everything here works on
// PaIn; a host hands over its rows' texts and places the focus where a check names a box.

#include <cstdint>
#include <iterator>
#include <string>

#include "forms/common/DesignGate.h"
#include "model/PaIn.h"
#include "model/PartialLoadValues.h"

namespace basPALoads {

// The seven number boxes of a row, in the order of the entry form's text box array: row n
// uses boxes 7(n-1) to 7(n-1)+6.
enum class RowField : int16_t {
    DeadLoad = 0,
    SuperLoadPerm = 1,
    SuperLoadTemp = 2,
    XStart = 3,
    DimAlongSpan = 4,
    YStart = 5,
    DimAcrossSpan = 6,
};

// Index into the entry form's text box array of a field of row n (1 to 5); another row number
// raises the subscript error.
int EntryFormTextBoxIndex(RowField field, int16_t n);

// What a row shows: its type box's list index, the texts of its seven number boxes and the
// value of its Concentrated box (1 ticked).
struct LoadRowTexts {
    int16_t TypeIndex = 0;
    std::string Dead, Perm, Temp;
    std::string XStart, DimAlongSpan, YStart, DimAcrossSpan;
    int16_t ConcentratedValue = 0;
};

// A row's number boxes, one table for the rectangle and one for the loads: the box, where its
// text is kept and the slot's value it shows and is stored into. Filling, reading and storing a
// row, and copying, clearing and keeping slots, all walk these tables in their order.
struct RowDimension {
    RowField Field;
    std::string LoadRowTexts::*Text;
    float (*Read)(int16_t n);          // m
    void (*Write)(int16_t n, float m); // the text's leading number
};
inline constexpr RowDimension kRowDimensions[] = {
    {RowField::XStart, &LoadRowTexts::XStart, PaIn::XStart, PaIn::XStart},
    {RowField::DimAlongSpan, &LoadRowTexts::DimAlongSpan, PaIn::DimAlongSpan, PaIn::DimAlongSpan},
    {RowField::YStart, &LoadRowTexts::YStart, PaIn::YStart, PaIn::YStart},
    {RowField::DimAcrossSpan, &LoadRowTexts::DimAcrossSpan, PaIn::DimAcrossSpan,
     PaIn::DimAcrossSpan},
};

// The three loads: shown in the unit of the row's type, stored as area loads (kN/m²).
struct RowLoad {
    RowField Field;
    std::string LoadRowTexts::*Text;
    double (*Read)(int16_t n);               // kN/m²
    void (*Write)(int16_t n, double kN_m2);  // the text converted to an area load
    double RowLoads::*Shown;                 // the load in the row's unit
    const char *LoadTypeSettings::*HelpText; // the box's help text for the row's type
    const char *Name;                        // in messages
};
inline constexpr RowLoad kRowLoads[] = {
    {RowField::DeadLoad, &LoadRowTexts::Dead, PaIn::DeadLoad, PaIn::DeadLoad, &RowLoads::Dead,
     &LoadTypeSettings::HelpDead, "Dead Load"},
    {RowField::SuperLoadPerm, &LoadRowTexts::Perm, PaIn::SuperLoadPerm, PaIn::SuperLoadPerm,
     &RowLoads::Perm, &LoadTypeSettings::HelpPerm, "Permanent Super Load"},
    {RowField::SuperLoadTemp, &LoadRowTexts::Temp, PaIn::SuperLoadTemp, PaIn::SuperLoadTemp,
     &RowLoads::Temp, &LoadTypeSettings::HelpTemp, "Temporary Super Load"},
};

// Writes row n into slot n, the loads converted to kN/m² with the slot's own dimensions and
// direction. A row whose dimensions and loads are all 0 clears the slot (direction True);
// any other adds 1 to LoadCount.
void StoreLoad(int16_t LoadNumber, const LoadRowTexts &Row, int16_t Transverse, int16_t &LoadCount);

// Moves loads down into the empty slots below PaIn.NumLoads, keeping their order; a slot
// vacated here gets the direction False. An empty slot with no later slot that has a dimension
// along the span stays empty, so the checks that follow name the row the user filled.
void CompactLoads();

// The result of the checks of one slot: the first failing step with its message and the box
// to focus (HasFocus false: the focus stays where it is); Valid with step 1 (empty slot) or
// 14 (every check passed).
struct LoadValidation {
    bool Valid = true;
    int Step = 14;
    std::string Message;
    bool HasFocus = false;
    RowField Focus = RowField::DeadLoad;
};
// The slot is judged against the span and slab width (m) it must fit: a host's entered ones, or
// the stored design's.
LoadValidation ValidateLoad(int16_t LoadNumber, float Span_m, float SlabWidth_m);

// The design gate's look at the partial loads (forms/common/DesignGate.h): the first of the five
// slots that ValidateLoad refuses against the stored span and slab width, for a composite design
// (permanent shuttering carries none).
std::optional<forms::GateRefusal> PartialLoadRefusal();

// The five slots and the count as they stand, to be put back when a confirmation is refused.
struct SavedLoadSlots {
    struct Slot {
        int16_t LoadType = 0, LineLoadTransverse = 0;
        double Loads[std::size(kRowLoads)] = {};          // as kRowLoads
        float Dimensions[std::size(kRowDimensions)] = {}; // as kRowDimensions
        std::string Concentrated;
    };
    Slot Slots[5];
    int16_t NumLoads = 0;
};
SavedLoadSlots SaveSlots();
void RestoreSlots(const SavedLoadSlots &saved);

} // namespace basPALoads
