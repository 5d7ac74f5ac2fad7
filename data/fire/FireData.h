#pragma once
// The two fire tables the program ships, derived from the engine's own fire capacities:
// for every key the tables can be asked for, the longest span (rounded down to 10 mm) whose
// design fire moment the fire moment capacity still carries. ILLUSTRATIVE DATA.

#include <map>
#include <string>
#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/MinDepthRecord.h"

namespace firedata {

// Applied fire loads tabulated, kN/m2: 1.5 up to 12.0 (14.0 for the 146 mm deck).
std::vector<double> TabulatedLoads(bool vx146);

// Fire ratings of the steel-fibre table, hours, and the dosage (kg/m3) listed for each.
struct FibreRating {
    const char *rating;
    double hours;
    const char *dosage;
};
const std::vector<FibreRating> &FibreRatings();

// The fibre product reference written in every row.
inline constexpr const char *kFibreReference = "SF 65/35";

// One computed case of the engine: the fire moment capacity (kNm/m, at three decimals) and the
// unfactored slab self weight at the fire limit state (kN/m2).
struct Capacity {
    float Mfc = 0;
    float selfWeight = 0;
};

// Longest span (m, rounded down to 10 mm) for which Mfc >= L^2 (self weight + load) / 8.
double SpanFor(const Capacity &c, double load);

// The profile data and minimum-depth records the tables are derived from.
struct Sources {
    std::vector<DeckProfileRecord> profiles; // in file order
    std::vector<MinDepthRecord> minDepths;
};

// Text of FIRE-TAB.DAT: 25-character records (CR LF), blocks VX50, VX60, VX80, VX146, loads
// ascending within each combination.
std::string MeshFireTableText(const Sources &sources);

// Text of StrovaneFireTable.xml in the tag-per-line layout.
std::string FibreFireTableText(const Sources &sources);

} // namespace firedata
