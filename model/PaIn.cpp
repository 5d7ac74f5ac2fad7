#include "model/PaIn.h"

#include "enginedata/FixedText.h"
#include "enginedata/VbArray.h"
#include "model/DesignDataSnapshot.h"

namespace PaIn {

namespace {
struct Slot {
    int16_t LoadType = 0;
    double DeadLoad = 0, SuperLoadPerm = 0, SuperLoadTemp = 0;
    float XStart = 0, YStart = 0, DimAlongSpan = 0, DimAcrossSpan = 0;
    std::string Concentrated = FitText("", 1);
    int16_t LineLoadTransverse = 0;
};
int16_t num_loads = 0;
VbArray<Slot, 1, 5> slots;
} // namespace

int16_t NumLoads() {
    return num_loads;
}
void NumLoads(int16_t n) {
    num_loads = n;
}

#define VX_SLOT_FIELD(Type, Name)                                                                  \
    Type Name(int16_t n) {                                                                         \
        return slots(n).Name;                                                                      \
    }                                                                                              \
    void Name(int16_t n, Type value) {                                                             \
        slots(n).Name = value;                                                                     \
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
    return slots(n).Concentrated;
}
void Concentrated(int16_t n, const std::string &yn) {
    slots(n).Concentrated = FitText(yn, 1);
}

void Reset() {
    num_loads = 0;
    Slot fresh;
    fresh.LineLoadTransverse = -1;
    slots.Fill(fresh);
}

namespace {
struct State {
    int16_t num_loads;
    VbArray<Slot, 1, 5> slots;
};
} // namespace

std::any SaveState() {
    return State{num_loads, slots};
}
void RestoreState(const std::any &state) {
    const auto &saved = std::any_cast<const State &>(state);
    num_loads = saved.num_loads;
    slots = saved.slots;
}

} // namespace PaIn
