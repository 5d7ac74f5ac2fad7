#pragma once
// Up to five partial area, line or point loads (slots 1 to 5) and the number in use. The three
// load values are held per unit area over the load's rectangle whatever the load type. A slot
// number outside 1 to 5 raises the subscript error and changes nothing.

#include <cstdint>
#include <string>

namespace PaIn {

int16_t NumLoads();
void NumLoads(int16_t n);

int16_t LoadType(int16_t n); // 0 area, 1 line, 2 point
void LoadType(int16_t n, int16_t type);
double DeadLoad(int16_t n); // kN/m2
void DeadLoad(int16_t n, double kN_m2);
double SuperLoadPerm(int16_t n); // kN/m2
void SuperLoadPerm(int16_t n, double kN_m2);
double SuperLoadTemp(int16_t n); // kN/m2
void SuperLoadTemp(int16_t n, double kN_m2);
float XStart(int16_t n); // m along the span from the left support
void XStart(int16_t n, float m);
float YStart(int16_t n); // m across the slab
void YStart(int16_t n, float m);
float DimAlongSpan(int16_t n); // m
void DimAlongSpan(int16_t n, float m);
float DimAcrossSpan(int16_t n); // m
void DimAcrossSpan(int16_t n, float m);
std::string Concentrated(int16_t n); // 1 character, "Y" when treated as concentrated
void Concentrated(int16_t n, const std::string &yn);
int16_t LineLoadTransverse(int16_t n); // True (-1) transverse, False (0) longitudinal
void LineLoadTransverse(int16_t n, int16_t flag);

void Reset();

// What a slot holds, told by its two dimensions and three loads alone: its starts play no part,
// so a row with only a start holds nothing. Every value exactly 0: nothing. One below 0 and none
// above: damage, as no form writes it (the boxes refuse the minus key), so a design file that
// holds it was damaged or edited by hand and is refused. Anything else, a value that is no number
// among it: a load, for the load checks to judge.
enum class SlotContent { Empty, Load, Damaged };
SlotContent ContentOf(double DimAlongSpan, double DimAcrossSpan, double DeadLoad,
                      double SuperLoadPerm, double SuperLoadTemp);
// Slot n holds something by that rule. Storing a row, counting the loads, packing them and the
// load checks all ask this one question, so a slot they count is one they keep and judge; a
// damaged slot, which no file and no form puts here, would be kept and refused by the checks.
bool HoldsLoad(int16_t n);
// Puts slot n back to an empty slot with the given direction flag (True -1 across the span).
void ClearSlot(int16_t n, int16_t transverse);
// Moves loads down into the empty slots below NumLoads, keeping their order: each takes the
// next later slot with a dimension along the span, which is then cleared (direction False).
// An empty slot with no such later slot stays empty, so the checks that follow name the slot
// that holds the load. NumLoads is not changed.
void CompactLoads();
// The design's loads as its five slots hold them, whatever the count says: the count set to
// the slots that hold a load and the loads moved down into the first slots. Taken again, it
// changes nothing.
void TakeLoadsFromSlots();

} // namespace PaIn
