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

// Slot n holds a load when its dimensions or loads are not all exactly 0, as a stored row is
// judged; its start point plays no part (a row with only a start holds nothing).
bool HoldsLoad(int16_t n);
// Slot n's dimensions and loads are all 0 or less: nothing for the load checks to judge and
// room for a later load to move into.
bool EmptyForChecks(int16_t n);
// Puts slot n back to an empty slot with the given direction flag (True -1 across the span).
void ClearSlot(int16_t n, int16_t transverse);
// Moves loads down into the empty slots below NumLoads, keeping their order: each takes the
// next later slot with a dimension along the span, which is then cleared (direction False).
// An empty slot with no such later slot stays empty, so the checks that follow name the slot
// that holds the load. NumLoads is not changed.
void CompactLoads();
// The design's loads as its five slots hold them, whatever the count says: the count set to
// the slots that hold a load, the loads moved down into the first slots, and the count taken
// again in case a slot that held nothing to check was filled from a later one.
void TakeLoadsFromSlots();

} // namespace PaIn
