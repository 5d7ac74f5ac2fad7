/*
 * Works out the shear, moment, slope and deflection of a simply supported beam from the engine's
 * load slots and span. AnalyseBeam sums the shear at each station, integrates it to moment, turns
 * moment into curvature, and integrates that twice to slope and deflection. It then scans the
 * stations for the extremes. Each step works in double and stores its result as a float through
 * Single. BeamAnalysis runs the analysis, passes the deflection back, and writes the trace.
 */
#include "engine/BeamAnalysis.h"

#include <array>
#include <cmath>

#include "engine/CompositeCheckHelpers.h"
#include "engine/DesignTrace.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"

namespace basVxDsn {

using composite::Single;

namespace {

constexpr int kStations = 100;
constexpr double kE_kN_mm2 = 210.0;

// Stations 1 to 100 plus station 101, one step beyond the right support, whose shear and
// curvature stay 0 so that the integrations can run into it. Index 0 is unused.
using StationArray = std::array<float, kStations + 2>;

} // namespace

BeamAnalysisResult AnalyseBeam(int16_t n, float inertia_mm4) {
    BeamAnalysisResult result;
    const float L = Single(double(deck::qs_inp_span()) * 1000.0);
    if (!(L > 0.0f))
        return result; // no span, nothing bends
    // 99 steps put station 1 at the left support and station 100 at L; a 4950 mm span gives dx =
    // 50 mm.
    const float dx = Single(double(L) / 99.0);

    StationArray x{}, V{}, M{}, c{}, theta{}, y{};
    for (int i = 1; i <= kStations; ++i)
        x[i] = Single((i - 1) * double(dx));

    for (int j = 1; j <= n; ++j) {
        const float q = wload(j);
        const float len = wlen(j);
        const float from = wstart(j);
        const float Wj = Single(double(len) * q);
        // Moments about the left support, with each load acting at its centre. For q = 0.01 kN/mm
        // over 1000 mm from 0 on a 5000 mm span: Wj = 10, Rr = 10 × 500 / 5000 = 1 and Rl = 9 kN.
        const float Rr = Single(double(Wj) * (len / 2.0 + from) / L);
        const float Rl = Single(double(Wj) - Rr);
        for (int i = 1; i <= kStations; ++i) {
            const float d = Single(double(x[i]) - from);
            const float beyond = Single(double(d) - len);
            // A station exactly at the load's start, with d = 0, still takes the whole left
            // reaction.
            if (d <= 0.0f)
                V[i] = Single(double(V[i]) + Rl);
            else if (beyond <= 0.0f)
                V[i] = Single(double(V[i]) + (Rl - double(d) * q));
            else
                V[i] = Single(double(V[i]) - Rr);
        }
    }

    M[1] = 0.0f;
    // The first step is a trapezoid because Simpson's rule needs a station on each side. Each
    // later step spans two intervals from M[i-1], and the last one reads V[101] = 0.
    M[2] = Single(M[1] + dx * (double(V[1]) + V[2]) / 2.0);
    for (int i = 2; i <= kStations; ++i)
        M[i + 1] = Single(M[i - 1] + dx * (double(V[i - 1]) + 4.0 * V[i] + V[i + 1]) / 3.0);

    // A section without stiffness: any bending gives a deflection no limit accepts.
    if (!(inertia_mm4 > 0.0f)) {
        // Without stiffness, only a nonzero moment gives the oversized deflection; an unloaded
        // beam returns all zeros.
        for (int i = 1; i <= kStations; ++i) {
            if (M[i] != 0.0f) {
                result.defl_mm = kUnstiffenedDeflection_mm;
                break;
            }
        }
        return result;
    }

    for (int i = 1; i <= kStations; ++i)
        c[i] = Single(M[i] / (kE_kN_mm2 * inertia_mm4));
    c[kStations + 1] = 0.0f;

    // Slope at the left support from the moment of the curvature about the right support.
    float sum = 0.0f;
    // Each interval's curvature area times its arm to the right support, where the midpoint of
    // interval i sits at (i − 0.5)·dx. Dividing by L gives the left-end slope that brings the
    // deflection back to zero at the right support.
    for (int i = 1; i <= kStations; ++i)
        sum = Single(sum + dx * (double(c[i]) + c[i + 1]) / 2.0 *
                               (double(L) - i * double(dx) + dx / 2.0));
    theta[1] = Single(1.0 / L * sum);
    for (int i = 1; i <= kStations; ++i)
        theta[i + 1] = Single(theta[i] - dx * (double(c[i]) + c[i + 1]) / 2.0);

    y[1] = 0.0f;
    y[2] = Single(dx * (double(theta[1]) + theta[2]) / 2.0);
    for (int i = 2; i <= kStations; ++i)
        y[i + 1] =
            Single(y[i - 1] + dx * (double(theta[i - 1]) + 4.0 * theta[i] + theta[i + 1]) / 3.0);

    // Strict comparisons keep the first station on a tie. Deflection starts at 0, so without a
    // positive value its station stays 0.
    for (int i = 1; i <= kStations; ++i) {
        if (y[i] > result.defl_mm) {
            result.defl_mm = y[i];
            result.defl_station = int16_t(i);
        }
        if (V[i] > result.max_pos_shear_kN) {
            result.max_pos_shear_kN = V[i];
            result.max_pos_shear_station = int16_t(i);
        }
        if (V[i] < result.max_neg_shear_kN) {
            result.max_neg_shear_kN = V[i];
            result.max_neg_shear_station = int16_t(i);
        }
        if (std::fabs(M[i]) > result.max_moment_kNmm) {
            result.max_moment_kNmm = std::fabs(M[i]);
            result.max_moment_station = int16_t(i);
        }
    }
    result.defl_over_span = Single(double(result.defl_mm) / L);
    return result;
}

void BeamAnalysis(int16_t &n, float &defl, float &inertia) {
    // All six slots are traced whatever n is.
    for (int j = 1; j <= 6; ++j)
        design_trace::Line(" Load ", j, "  wload = ", wload(j), "  wlen = ", wlen(j));
    const BeamAnalysisResult r = AnalyseBeam(n, inertia);
    defl = r.defl_mm;
    design_trace::Line(" Max +ve shear =  ", r.max_pos_shear_kN, "     ", " at ",
                       r.max_pos_shear_station);
    design_trace::Line(" Max -ve shear =  ", r.max_neg_shear_kN, "     ", " at ",
                       r.max_neg_shear_station);
    design_trace::EmptyLine();
    design_trace::Line(" Max moment = ", r.max_moment_kNmm, " at location ", r.max_moment_station);
    design_trace::EmptyLine();
    design_trace::EmptyLine();
    design_trace::Line(" Max. deflection = ", r.defl_mm, "     ", " at location ", r.defl_station);
    design_trace::Line(" Ratio of max deflection to span = ", r.defl_over_span);
}

} // namespace basVxDsn
