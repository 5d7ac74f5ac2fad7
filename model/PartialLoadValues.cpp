/*
 * Turns a load box's text into the kN/m² area load that PaIn slots hold, and turns a stored area
 * load into the unit of a row's type. Line and point loads from text go through the area load and
 * are then multiplied back, so a change of type keeps the total load on the rectangle. kSettings
 * gives each type's box settings by its list index.
 */
#include "model/PartialLoadValues.h"

#include <cmath>

#include "model/PaIn.h"
#include "platform/VbText.h"

namespace basPALoads {

namespace {

// Rows follow kAreaLoad, kLineLoad and kPointLoad (0, 1, 2), since SettingsForType indexes the
// table by type. The upper bound in each help text sits just below its row's limit.
constexpr LoadTypeSettings kSettings[] = {
    {"0.000 kN/m²", "####0.000", "kN/m²", kAreaLoadLimit_kN_m2,
     "Enter the dead load as a UDL acting over the whole load area (0 - 99999.999 kN/m²)",
     "Enter the permanent super load as a UDL acting over the whole load area (0 - 99999.999 "
     "kN/m²)",
     "Enter the temporary super load as a UDL acting over the whole load area (0 - 99999.999 "
     "kN/m²)"},
    {"0.000 kN/m", "##0.000", "kN/m", kLineLoadLimit_kN_m,
     "Enter the dead load as a line load acting along the longer dimension (0 - 999.999 kN/m)",
     "Enter the permanent super load as a line load acting along the longer dimension (0 - "
     "999.999 kN/m)",
     "Enter the temporary super load as a line load acting along the longer dimension (0 - "
     "999.999 kN/m)"},
    {"0.000 kN", "##0.000", "kN", kPointLoadLimit_kN,
     "Enter the dead load as a point load (0 - 999.999 kN)",
     "Enter the permanent super load as a point load (0 - 999.999 kN)",
     "Enter the temporary super load as a point load (0 - 999.999 kN)"},
};

// The unit a load text names: from the first "kN" to the end when the text holds " kN" after
// its first character; a text without one is an area load.
std::string UnitOf(std::string_view LoadText) {
    // "3.000 kN/m" finds " kN" at 5 and gives "kN/m", and "0.750 kN" gives "kN". A bare "12", or a
    // text opening with " kN", gives kN/m².
    const auto marked = LoadText.find(" kN");
    if (marked == std::string_view::npos || marked == 0)
        return "kN/m²";
    return vx::Trim(LoadText.substr(LoadText.find("kN")));
}

// The rectangle's area as the single-precision product the stored loads were divided by, so
// that a point load shown, stored and shown again comes back unchanged.
double AreaOf(float DimAlongSpan, float DimAcrossSpan) {
    // The product is rounded as a float before widening, so the division here and the
    // multiplication back use the same value.
    const float area = DimAlongSpan * DimAcrossSpan;
    return static_cast<double>(area);
}

} // namespace

std::string StripUnit(std::string_view LoadText) {
    const auto unit = LoadText.find(" k");
    if (unit == std::string_view::npos || unit == 0)
        return std::string(LoadText);
    return std::string(LoadText.substr(0, unit));
}

double LoadTextNumber(std::string_view LoadText) {
    const std::string number = StripUnit(LoadText);
    const double value = vx::EnteredNumber(number);
    // A sign cannot be typed into these boxes. A signed number has always read as 0 here (the
    // reading put a "0" before the text), and that stays: only a text that is no number at all
    // is refused rather than read as 0.
    const std::string trimmed = vx::Trim(number);
    if (!std::isnan(value) && !trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+'))
        return 0.0;
    return value;
}

float SpreadingDimension(float DimAlongSpan, float DimAcrossSpan, int16_t Transverse) {
    return Transverse != 0 ? DimAlongSpan : DimAcrossSpan;
}

double ConvertAreaLoad(std::string_view LoadText, float DimAlongSpan, float DimAcrossSpan,
                       int16_t Transverse) {
    // Example: along 2, across 1.5, Transverse 0. "3.000 kN/m" is spread over 1.5 and gives 2
    // kN/m², "0.750 kN" is divided by 3 and gives 0.25, and a bare "3" stays 3. A zero dimension
    // returns 0 rather than dividing.
    const double v = LoadTextNumber(LoadText);
    const std::string unit = UnitOf(LoadText);
    if (unit == "kN/m") {
        const float d = SpreadingDimension(DimAlongSpan, DimAcrossSpan, Transverse);
        return d == 0.0f ? 0.0 : v / d;
    }
    if (unit == "kN") {
        if (DimAlongSpan == 0.0f || DimAcrossSpan == 0.0f)
            return 0.0;
        return v / AreaOf(DimAlongSpan, DimAcrossSpan);
    }
    return v;
}

double ConvertLineLoad(std::string_view LoadText, float DimAlongSpan, float DimAcrossSpan,
                       int16_t Transverse) {
    // The double area load selects the stored-load overload, not this one again. With along 2,
    // across 1.5, Transverse 0, "3.000 kN" becomes 1 kN/m² and then 1.5 kN/m, which is still 3 kN
    // over the length of 2.
    return ConvertLineLoad(ConvertAreaLoad(LoadText, DimAlongSpan, DimAcrossSpan, Transverse),
                           DimAlongSpan, DimAcrossSpan, Transverse);
}

double ConvertPointLoad(std::string_view LoadText, float DimAlongSpan, float DimAcrossSpan,
                        int16_t Transverse) {
    return ConvertPointLoad(ConvertAreaLoad(LoadText, DimAlongSpan, DimAcrossSpan, Transverse),
                            DimAlongSpan, DimAcrossSpan, Transverse);
}

double ConvertLineLoad(double Stored_kN_m2, float DimAlongSpan, float DimAcrossSpan,
                       int16_t Transverse) {
    return Stored_kN_m2 * SpreadingDimension(DimAlongSpan, DimAcrossSpan, Transverse);
}

double ConvertPointLoad(double Stored_kN_m2, float DimAlongSpan, float DimAcrossSpan,
                        int16_t /*Transverse*/) {
    // Transverse plays no part, because a point load covers the whole rectangle; AreaOf matches
    // the divisor that ConvertAreaLoad used.
    return AreaOf(DimAlongSpan, DimAcrossSpan) * Stored_kN_m2;
}

const LoadTypeSettings *SettingsForType(int16_t TypeIndex) {
    // The table has three rows, so any other index returns nullptr instead of reading past its
    // end.
    if (TypeIndex < kAreaLoad || TypeIndex > kPointLoad)
        return nullptr;
    return &kSettings[TypeIndex];
}

std::optional<RowLoads> ShownSlotLoads(int16_t n, int16_t TypeIndex) {
    const double stored[] = {PaIn::DeadLoad(n), PaIn::SuperLoadPerm(n), PaIn::SuperLoadTemp(n)};
    const float along = PaIn::DimAlongSpan(n);
    const float across = PaIn::DimAcrossSpan(n);
    const int16_t transverse = PaIn::LineLoadTransverse(n);
    double shown[3];
    // An index that is no type returns on the first pass, so a row is never half converted.
    for (int i = 0; i < 3; ++i) {
        switch (TypeIndex) {
        case kAreaLoad:
            shown[i] = stored[i];
            break;
        case kLineLoad:
            shown[i] = ConvertLineLoad(stored[i], along, across, transverse);
            break;
        case kPointLoad:
            shown[i] = ConvertPointLoad(stored[i], along, across, transverse);
            break;
        default:
            return std::nullopt;
        }
    }
    return RowLoads{shown[0], shown[1], shown[2]};
}

std::optional<double> ConvertForType(int16_t TypeIndex, std::string_view LoadText,
                                     float DimAlongSpan, float DimAcrossSpan, int16_t Transverse) {
    // The text keeps the unit of the old type, so a bare number is taken as kN/m² whatever that
    // type was.
    switch (TypeIndex) {
    case kAreaLoad:
        return ConvertAreaLoad(LoadText, DimAlongSpan, DimAcrossSpan, Transverse);
    case kLineLoad:
        return ConvertLineLoad(LoadText, DimAlongSpan, DimAcrossSpan, Transverse);
    case kPointLoad:
        return ConvertPointLoad(LoadText, DimAlongSpan, DimAcrossSpan, Transverse);
    default:
        return std::nullopt;
    }
}

int16_t LineDirectionOfRectangle(float DimAlongSpan, float DimAcrossSpan) {
    // A tie stays longitudinal (0): along 2, across 3 gives -1, while along 3, across 3 gives 0.
    return DimAcrossSpan > DimAlongSpan ? int16_t{-1} : int16_t{0};
}

std::optional<std::string> LoadLimitMessage(std::string_view BoxText, std::string_view LoadName,
                                            std::string_view Unit, double Limit) {
    // A text that is no number reads NaN, which compares false, so it gets the message; a signed
    // number reads 0 and passes.
    if (LoadTextNumber(BoxText) < Limit)
        return std::nullopt;
    return std::string(LoadName) + " Must be Less Than " + vx::CStr(Limit) + " " +
           std::string(Unit) + "!";
}

} // namespace basPALoads
