#include "model/PaIn.h"

#include "enginedata/FixedText.h"
#include "model/DesignDataSnapshot.h"

namespace PaIn {

namespace {
Fields f;
} // namespace

int16_t NumLoads() {
    return f.num_loads;
}
void NumLoads(int16_t n) {
    f.num_loads = n;
}

#define VX_SLOT_FIELD(Type, Name)                                                                  \
    Type Name(int16_t n) {                                                                         \
        return f.loadSlots(n).Name;                                                                \
    }                                                                                              \
    void Name(int16_t n, Type value) {                                                             \
        f.loadSlots(n).Name = value;                                                               \
    }
VX_SLOT_FIELD(int16_t, LoadType)
VX_SLOT_FIELD(double, DeadLoad)
VX_SLOT_FIELD(double, SuperLoadPerm)
VX_SLOT_FIELD(double, SuperLoadTemp)
VX_SLOT_FIELD(float, XStart)
VX_SLOT_FIELD(float, YStart)
VX_SLOT_FIELD(float, DimAlongSpan)
VX_SLOT_FIELD(float, DimAcrossSpan)
VX_SLOT_FIELD(int16_t, LineLoadTransverse)
#undef VX_SLOT_FIELD

std::string Concentrated(int16_t n) {
    return f.loadSlots(n).Concentrated;
}
void Concentrated(int16_t n, const std::string &yn) {
    f.loadSlots(n).Concentrated = FitText(yn, 1);
}

void Reset() {
    f = Fields{};
    Slot fresh;
    fresh.LineLoadTransverse = -1;
    f.loadSlots.Fill(fresh);
}

Fields SaveState() {
    return f;
}
void RestoreState(const Fields &state) {
    f = state;
}

} // namespace PaIn
