#include "engine/ZeroShearPoint.h"

#include <cmath>

#include "engine/CompositeCheckHelpers.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"

namespace basVxDsn {

using composite::Single;

namespace {

constexpr float kTolerance = 0.001f; // kN of shear and m of interval

// Halving a span of a few metres down to 1 mm takes some twenty steps; the cap only stops a
// search whose inputs are not numbers from running for ever.
constexpr int kMaxSteps = 200;

} // namespace

void StartZeroShearSearch(float L_m) {
    zs_left = 0.0f;
    zs_right = L_m;
    zs_x = Single(L_m / 2.0);
    zs_width = L_m;
    zs_load = 0.0f;
}

void ZeroShearPoint(float RL, int16_t n, float &x0, float Wudl) {
    const float L = deck::qs_inp_span();
    for (int step = 0; step < kMaxSteps; ++step) {
        if (std::fabs(Single(double(RL) - zs_load)) <= kTolerance || zs_width <= kTolerance)
            break;

        float load = 0.0f;
        for (int i = 1; i <= n; ++i)
            load = Single(load + composite::LoadLeftOf(pload(i), start(i), load_len(i), zs_x));
        if (L > 0.0f)
            load = Single(load + double(Wudl) / L * zs_x);
        zs_load = load;

        if (Single(double(RL) - zs_load) >= kTolerance) {
            zs_left = zs_x; // shear still positive: the point lies further right
            zs_x = Single((double(zs_x) + zs_right) / 2.0);
        } else if (Single(double(zs_load) - RL) >= kTolerance) {
            zs_right = zs_x;
            zs_x = Single((double(zs_x) + zs_left) / 2.0);
        }
        zs_width = Single(double(zs_right) - zs_left);
    }
    x0 = zs_x;
}

} // namespace basVxDsn
