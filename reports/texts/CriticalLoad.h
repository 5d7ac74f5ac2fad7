#pragma once
// Which load case governed each of the six checks that the engine decides by a critical load,
// the strip of slab width it acts on, and how much of each partial load falls within that
// strip. Shared by the printed and the word-processor detailed reports.

#include <array>
#include <string>
#include <vector>

#include "engine/DesignResults.h"

namespace reports {

enum class CriticalLoadCheck {
    UltimateMoment,
    ShearBond,
    VerticalShear,
    SuperLoadDeflection,
    TotalLoadDeflection,
    FireMoment,
};

// True when c is the number of a partial load of the design (1 to PaIn.NumLoads).
bool IsPartialLoadInUse(int c);

struct CriticalLoad {
    // The uniform load governs: no partial load is critical, the strip is the whole slab width.
    bool uniform = true;
    int load = 0; // the critical partial load; 0 in the uniform case
    float from_m = 0;
    float to_m = 0;
};

// The critical load of a check as the design found it. Any index that is not a partial load in
// use (0, 6 for "the uniform load alone", or a number left by an earlier design) is the uniform
// case: no table of the design is read at it.
CriticalLoad CriticalLoadOf(const results::DesignResults &results, CriticalLoadCheck check);

// "Load 3".
std::string LoadNumberText(int n);

// The captions of the strip's two edges.
inline constexpr const char *kEffectiveSlabWidthFromCaption = "Effective Slab Width From:";
inline constexpr const char *kEffectiveSlabWidthToCaption = "To:";

// "Critical Load: UDL" or "Critical Load: Load 3".
std::string CriticalLoadCaption(const CriticalLoad &critical);
// An edge of the strip, m with three decimals.
std::string CriticalLoadWidthText(float m);

// The headings of a contribution table before its value columns, two lines of a caption
// ("Partial area" over "loads active:"), of the load column ("Load" over "No.") and the title
// over the values, in reading order.
inline constexpr std::array<const char *, 5> kContributionHeadings = {
    "Partial area", "loads active:", "Load", "No.", "Unfactored load contributions"};

// One column of a check's unfactored load contributions: its heading and the table of the
// results it shows.
struct ContributionColumn {
    std::string heading;
    const basVxDsn::PaTable *table;
};
std::vector<ContributionColumn> ContributionColumnsOf(const results::DesignResults &results,
                                                      CriticalLoadCheck check);

// Partial load n's contribution (kN) from the table within the strip of the critical load;
// the critical load must not be the uniform case.
float Contribution(const basVxDsn::PaTable &table, const CriticalLoad &critical, int n);

// The load slots 1 to 5, ascending, that contribute to the critical strip: those with a value
// above 0 in one of the check's tested tables. Every slot is tested; the engine leaves 0 where
// the design wrote nothing. Empty in the uniform case.
std::vector<int> ContributingLoads(const results::DesignResults &results, CriticalLoadCheck check,
                                   const CriticalLoad &critical);

} // namespace reports
