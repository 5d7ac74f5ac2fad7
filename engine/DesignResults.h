#pragma once
// A design's results as a value: everything the results windows, the wizard's results page and
// the printed and word reports show of one design run, taken from the engine's module data
// when the run ends. The engine keeps its module data to itself; its readers are handed this
// value (design_run::RunDesign returns it, the design document keeps the last one), so what a
// window or a report shows is the run it was given, whatever runs after it.
//
// The design's inputs are not part of it: the readers take them from the data model, which
// holds what the run was made from until the user changes it (and a change closes the results).

#include <cstdint>
#include <string>

#include "enginedata/EngineData.h"

namespace results {

struct DesignResults {
    // The results record: critical values, capacities, ratios, critical loads, the gauge,
    // depth, mesh and bars reached, the governing check.
    basVxDsn::DeckOut out;
    // The profile record at the gauge the design reached, under the engine's names.
    basVxDsn::DeckRan profile;
    // The verdict's two texts.
    std::string resultText;
    std::string failureText;
    // Which fire table gave the fire span capacity, if either did.
    bool meshFireTableUsed = false;
    bool fibreFireTableUsed = false;
    // The effective total ultimate fire load of a steel-fibre design, kN/m2, as the wizard
    // worked it out for the run (0 when it did not).
    float fibreFireLoad_kN_m2 = 0;

    // Partial loads: the loads without a punching perimeter (entry n is n for such a load, 0
    // for one with a perimeter), the edges of each load's effective widths, and the strips of
    // the two shear checks' critical loads, m from Y = 0.
    VbArray<int16_t, 1, 5> pa_zero_perimeter;
    VbArray<basVxDsn::PaWidths, 1, 5> pa_widths;
    float sbEffectiveWidthFrom_m = 0, sbEffectiveWidthTo_m = 0;
    float vsEffectiveWidthFrom_m = 0, vsEffectiveWidthTo_m = 0;
    // The unfactored loads (kN) of each partial load within each load's strip: dead, super,
    // permanent and temporary super on the moment width; dead and super as the shear bond and
    // the vertical shear checks took them.
    basVxDsn::PaTable pa_tdm, pa_tsm, pa_tpm, pa_ttm;
    basVxDsn::PaTable pa_tds_a, pa_tss_a, pa_tds_b, pa_tss_b;
};

// The engine's results as its module data hold them now.
DesignResults CurrentDesignResults();

} // namespace results
