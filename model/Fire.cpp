/*
 * Keeps the fire reinforcement inputs in one file-local record that the accessor pairs read and
 * write; Reset sets a new design's defaults, and SaveState and RestoreState copy the whole record
 * out and back.
 */
#include "model/Fire.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"

namespace fire {

namespace {
Fields f;
} // namespace

VX_VALUE_FIELD(int32_t, ReinforcementType)
VX_VALUE_FIELD(int16_t, FibreDosage)
VX_TEXT_FIELD(SpanLocation, 1)
VX_TEXT_FIELD(Mesh, 4)
VX_TEXT_FIELD(BarsPerTrough, 1)
VX_VALUE_FIELD(int16_t, BarCentres)
VX_VALUE_FIELD(int16_t, BarHeight)
VX_VALUE_FIELD(int16_t, BarDiameter)
VX_VALUE_FIELD(int16_t, BarYield)

void Reset() {
    // From the record's own defaults (0 and blank text); the values below differ.
    f = Fields{};
    // Texts are fitted to their field lengths, so Mesh holds "Min " with a trailing blank.
    f.FibreDosage = 30;
    f.SpanLocation = FitText("E", 1);
    f.Mesh = FitText("Min", 4);
    f.BarsPerTrough = FitText("0", 1);
    f.BarDiameter = 6;
    f.BarYield = 460;
}

Fields SaveState() {
    return f;
}
void RestoreState(const Fields &state) {
    f = state;
}

} // namespace fire
