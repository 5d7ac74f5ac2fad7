#pragma once
// The verdict of a design run: the ratio of design value to capacity of every check, the
// largest of them and its check, and the two texts the results form, the wizard and the
// reports show. A design fails when its critical ratio exceeds 1.001.
//
// A check with no capacity and something to carry has the ratio 999.999 (it fails plainly); a
// value that is not a finite number counts the same, so a broken check can never pass.

#include <array>
#include <cstdint>

#include "engine/DesignChecks.h"

namespace basVxDsn {
struct DeckOut;
}

namespace Module3 {

// The failure threshold: a ratio equal to it passes.
inline constexpr float kFailureRatio = 1.001f;

// Turns deckout into the verdict: deckout.crit_ratio (composite designs), deckout.crit_check,
// modVxw.ResultText and modVxw.FailureText. Does nothing while design_done is not "Y". The
// argument is what the forms pass (1); it has no effect.
void DesignVerdict(int16_t unused = 1);

// The ratios the verdict works with, one for each check; kNoCheck's stays 0.
struct CheckRatios {
    float &operator[](results::DesignCheck check) { return of.at(check); }
    float operator[](results::DesignCheck check) const { return of.at(check); }

    std::array<float, results::kCheckCount> of{};
    // Above half an hour's fire rating the fire ratio counts; below it stays 0.
    bool fire_counted = false;
};
// The ratios of a results record (the engine's own, or a design's results taken from it).
CheckRatios CheckRatiosOf(const basVxDsn::DeckOut &out);

// The construction-stage ratio: deflection over its limit ("Y" ratio mode) or effective span
// over span capacity. A stage that produced no capacity has failed, whatever its span.
float ConstructionRatio(const basVxDsn::DeckOut &out);

// Design value over capacity as the verdict counts it.
float VerdictRatio(float design, float capacity);

} // namespace Module3
