#include "model/Fire.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"

namespace fire {

namespace {
struct Fields {
    int32_t ReinforcementType = 0;
    int16_t FibreDosage = 0;
    std::string SpanLocation = FitText("", 1);
    std::string Mesh = FitText("", 4);
    std::string BarsPerTrough = FitText("", 1);
    int16_t BarCentres = 0, BarHeight = 0, BarDiameter = 0, BarYield = 0;
};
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
    f.ReinforcementType = 0;
    f.FibreDosage = 30;
    f.SpanLocation = FitText("E", 1);
    f.Mesh = FitText("Min", 4);
    f.BarsPerTrough = FitText("0", 1);
    f.BarCentres = 0;
    f.BarHeight = 0;
    f.BarDiameter = 6;
    f.BarYield = 460;
}

std::any SaveState() {
    return f;
}
void RestoreState(const std::any &state) {
    f = std::any_cast<const Fields &>(state);
}

} // namespace fire
