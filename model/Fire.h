#pragma once
// Fire reinforcement of the design.

#include <cstdint>
#include <string>

namespace fire {

// The heaviest effective fire load (kN/m²) a slab of steel fibres alone is designed for, the
// largest the fibres were tested at: the wizard refuses a heavier one, so a fibre table's row
// past it is read by no design.
inline constexpr double kHeaviestFibreFireLoad_kN_m2 = 12.0;

int32_t ReinforcementType(); // 0 mesh and bars, 1 steel fibres
void ReinforcementType(int32_t type);
int16_t FibreDosage(); // kg/m3
void FibreDosage(int16_t kg_m3);
std::string SpanLocation(); // 1 character: "E" end span, "I" internal span
void SpanLocation(const std::string &code);
std::string Mesh(); // 4 characters: "Min " or A98 ... A393
void Mesh(const std::string &mesh);
std::string BarsPerTrough(); // 1 character: "0", "1", "2" or "M"
void BarsPerTrough(const std::string &bars);
int16_t BarCentres(); // mm
void BarCentres(int16_t mm);
int16_t BarHeight(); // mm
void BarHeight(int16_t mm);
int16_t BarDiameter(); // mm
void BarDiameter(int16_t mm);
int16_t BarYield(); // N/mm2
void BarYield(int16_t n_mm2);

void Reset();

} // namespace fire
