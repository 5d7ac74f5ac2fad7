#pragma once
// Numerical analysis of a simply supported beam of span deck.qs_inp_span under up to six
// uniformly distributed loads, each on part of the span (the load slots wload, wlen, wstart
// of the engine data: kN/mm over mm from mm). Shear is summed at 100 stations from support to
// support and integrated twice by Simpson's rule to moment, then (through the curvature M/EI,
// E = 210 kN/mm2) to slope and deflection.

#include <cstdint>

namespace basVxDsn {

// What one analysis finds; stations are numbered 1 (left support) to 100 (right support).
struct BeamAnalysisResult {
    float defl_mm = 0; // largest downward deflection, 0 when none is positive
    int16_t defl_station = 0;
    float max_pos_shear_kN = 0;
    int16_t max_pos_shear_station = 0;
    float max_neg_shear_kN = 0;
    int16_t max_neg_shear_station = 0;
    float max_moment_kNmm = 0; // largest absolute moment
    int16_t max_moment_station = 0;
    float defl_over_span = 0;
};

// Larger than any deflection limit: what a loaded section without stiffness deflects.
inline constexpr float kUnstiffenedDeflection_mm = 1.0e6f;

// The analysis for slots 1 to n (1 to 6) and the section's inertia (mm4, steel units).
BeamAnalysisResult AnalyseBeam(int16_t n, float inertia_mm4);

// The engine's entry: defl receives the largest deflection (mm); writes the trace.
void BeamAnalysis(int16_t &n, float &defl, float &inertia);

} // namespace basVxDsn
