#pragma once
// Partial-load values: the unit a load is shown in (kN/m², kN/m or kN by the row's type), the
// conversions between a shown load and the area load in kN/m² that the design data hold, and
// the settings of a row's three load boxes for each type.
//
// A load text is what a load box shows: a number, a blank and the unit ("12.500 kN/m²",
// "3.000 kN/m", "0.750 kN"), a bare number, or nothing. Load texts are read locale-free with the
// leading-number rule, so they never raise: an empty or non-numeric text reads 0.
//
// A line load runs across the span when its Transverse flag is non-zero: its length is then
// the dimension across the span and it is spread over the dimension along the span (the
// spreading dimension); otherwise the other way round.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace basPALoads {

// List index of a row's type box, and PaIn.LoadType of a slot.
inline constexpr int16_t kAreaLoad = 0;
inline constexpr int16_t kLineLoad = 1;
inline constexpr int16_t kPointLoad = 2;

// Every load of a row must be below its type's limit, in the type's unit: the entry form's rows,
// a slot's checks and the load guides' boxes judge by these.
inline constexpr double kAreaLoadLimit_kN_m2 = 100000.0;
inline constexpr double kLineLoadLimit_kN_m = 1000.0;
inline constexpr double kPointLoadLimit_kN = 1000.0;

// The items of a row's type box, by list index.
inline constexpr const char *kLoadTypeItems[] = {"Area", "Line", "Point"};

// The text before the unit: everything before the first blank followed by "k", when that
// blank is not the first character; otherwise the text unchanged.
std::string StripUnit(std::string_view LoadText);

// The number a load text shows, unit stripped, read as every box is (vx::EnteredNumber): 0 for
// an empty text, NaN for one that is no number, which every load check refuses; a signed number
// reads 0.
double LoadTextNumber(std::string_view LoadText);

float SpreadingDimension(float DimAlongSpan, float DimAcrossSpan, int16_t Transverse);

// The load of the text as an area load (kN/m²). The text's unit decides: "kN/m" divides by
// the spreading dimension, "kN" by the rectangle's area, anything else is taken as kN/m².
// A needed dimension of 0 gives 0.
double ConvertAreaLoad(std::string_view LoadText, float DimAlongSpan, float DimAcrossSpan,
                       int16_t Transverse);
// The load of the text as a line load (kN/m) and as a point load (kN).
double ConvertLineLoad(std::string_view LoadText, float DimAlongSpan, float DimAcrossSpan,
                       int16_t Transverse);
double ConvertPointLoad(std::string_view LoadText, float DimAlongSpan, float DimAcrossSpan,
                        int16_t Transverse);
// A stored area load (kN/m²) as a line load and as a point load, as the reports show a slot.
double ConvertLineLoad(double Stored_kN_m2, float DimAlongSpan, float DimAcrossSpan,
                       int16_t Transverse);
double ConvertPointLoad(double Stored_kN_m2, float DimAlongSpan, float DimAcrossSpan,
                        int16_t Transverse);

// The settings a row's three load boxes take for a load type; every load box also refuses the
// minus key (kLoadDisabledKeys).
struct LoadTypeSettings {
    const char *Format;    // display format of the load boxes
    const char *InputMask; // keystroke mask
    const char *Unit;      // unit in messages
    double Limit;          // every load must be below this, in Unit
    const char *HelpDead;  // help texts of the dead, permanent and temporary super load boxes
    const char *HelpPerm;
    const char *HelpTemp;
};
inline constexpr const char *kLoadDisabledKeys = "-";

// A partial load's X and Y start and its two extents are each below this, m: the checks of a
// slot and of the load guides' boxes share it.
inline constexpr double kLoadPlaceLimit_m = 10.0;

// The settings of a list index; nullptr for no type (or any other index).
const LoadTypeSettings *SettingsForType(int16_t TypeIndex);

// The three loads of slot n (dead, permanent super, temporary super) in the unit of a row of
// type TypeIndex, as a row shows them when it is filled from the design data; nothing for an
// index that is no type.
struct RowLoads {
    double Dead = 0, Perm = 0, Temp = 0;
};
std::optional<RowLoads> ShownSlotLoads(int16_t n, int16_t TypeIndex);

// A load text converted into the unit of the new type TypeIndex, so that the total load on the
// rectangle stays the same; nothing for an index that is no type.
std::optional<double> ConvertForType(int16_t TypeIndex, std::string_view LoadText,
                                     float DimAlongSpan, float DimAcrossSpan, int16_t Transverse);

// The direction a line load takes from its rectangle, as the line load guide opens it: across
// the span (True, -1) only when the dimension across exceeds the one along.
int16_t LineDirectionOfRectangle(float DimAlongSpan, float DimAcrossSpan);

// The message of a guide's load box at or above its limit ("Dead Load Must be Less Than
// 1000 kN/m!"); nothing when the box's number is below the limit.
std::optional<std::string> LoadLimitMessage(std::string_view BoxText, std::string_view LoadName,
                                            std::string_view Unit, double Limit);

} // namespace basPALoads
