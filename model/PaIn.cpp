/*
 * Holds one design's partial loads in the file-scope value f that every function here shares: the
 * count in use and five slots reached through f.loadSlots(n). ContentOf is the one rule for what a
 * slot holds, and HoldsLoad, CompactLoads and TakeLoadsFromSlots count and pack loads by it.
 * SaveState and RestoreState copy the whole value out and back.
 */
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
    // Every slot then reads across the span (-1), whereas a slot emptied by packing reads 0.
    Slot fresh;
    fresh.LineLoadTransverse = -1;
    f.loadSlots.Fill(fresh);
}

SlotContent ContentOf(double DimAlongSpan, double DimAcrossSpan, double DeadLoad,
                      double SuperLoadPerm, double SuperLoadTemp) {
    // Examples: all five values 0 give Empty; a dead load of -1 with the rest 0 gives Damaged;
    // dimensions 2 and 1 with a dead load of -1 give Load, since one value above 0 outweighs any
    // below.
    bool zero = true, belowZero = false, aboveZero = false;
    for (const double value :
         {DimAlongSpan, DimAcrossSpan, DeadLoad, SuperLoadPerm, SuperLoadTemp}) {
        zero = zero && value == 0.0;
        belowZero = belowZero || value < 0.0;
        // A value that is no number is as good as one above 0: the load checks refuse it.
        aboveZero = aboveZero || !(value <= 0.0);
    }
    if (zero)
        return SlotContent::Empty;
    return belowZero && !aboveZero ? SlotContent::Damaged : SlotContent::Load;
}

bool HoldsLoad(int16_t n) {
    const Slot &s = f.loadSlots(n);
    return ContentOf(s.DimAlongSpan, s.DimAcrossSpan, s.DeadLoad, s.SuperLoadPerm,
                     s.SuperLoadTemp) != SlotContent::Empty;
}

void ClearSlot(int16_t n, int16_t transverse) {
    Slot cleared;
    cleared.LineLoadTransverse = transverse;
    f.loadSlots(n) = cleared;
}

void CompactLoads() {
    // Only slots up to the count are filled, but sources are sought up to slot 5. With a count of
    // 3 and a load only in slot 3, slot 1 takes it and slot 3 is cleared. Slot 2 then finds no
    // later slot with a dimension along the span, so it stays empty.
    for (int16_t i = 1; i <= 5 && i <= f.num_loads; ++i) {
        if (HoldsLoad(i))
            continue;
        int16_t source = i + 1;
        while (source <= 5 && f.loadSlots(source).DimAlongSpan == 0.0f)
            ++source;
        if (source > 5)
            continue;
        f.loadSlots(i) = f.loadSlots(source);
        ClearSlot(source, 0);
    }
}

void TakeLoadsFromSlots() {
    // All five slots are counted, not only those below the old count.
    int16_t held = 0;
    for (int16_t n = 1; n <= 5; ++n)
        held += HoldsLoad(n) ? 1 : 0;
    f.num_loads = held;
    // A slot with a dimension along the span holds a load, so packing only moves loads into
    // empty slots: the count stays right, and once packed nothing is left to move.
    CompactLoads();
}

// Returned by value, so later changes to f leave the saved copy as it was.
Fields SaveState() {
    return f;
}
void RestoreState(const Fields &state) {
    f = state;
}

} // namespace PaIn
