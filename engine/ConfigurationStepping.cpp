#include "engine/ConfigurationStepping.h"

#include <algorithm>

#include "engine/ConstructionStage.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace basVxDsn {

namespace {

// A VX60 deck in the shear-bond check is never taken beyond this gauge.
constexpr double kVx60ShearBondGaugeLimit_mm = 1.1;

// One position up the gauge list. The list and max_gauge come from the same profile data, but
// a damaged file could name a heaviest gauge the list does not hold: the step never takes an
// empty slot of the list for a gauge.
void StepGauge() {
    const int next = profile_idx(2) + 1;
    if (!gauge_list.InRange(next) || !(gauge_list(next) > 0.0f))
        return;
    profile_idx(2) = static_cast<int16_t>(next);
    deckout.gauge_curr = gauge_list(next);
    new_gauge = "Y";
}

bool ProfileIsVX60() {
    return deck::qs_profile().compare(0, 4, "VX60") == 0;
}

} // namespace

void NextConfiguration(const std::string &stage, const std::string &slabOnly) {
    new_gauge = "N";
    new_slab = "N";
    const float heaviest = max_gauge(profile_idx(1));

    if (stage == "cnst") {
        if (deckout.gauge_curr < heaviest)
            StepGauge();
        return;
    }
    if (stage != "comp" && stage != "cshb")
        return;

    if (slabOnly == "N") {
        double limit = heaviest;
        // The shear-bond limit of VX60 only ever lowers the limit: a profile whose heaviest
        // gauge lies below it must not be stepped past its heaviest gauge.
        if (stage == "cshb" && ProfileIsVX60())
            limit = std::min(limit, kVx60ShearBondGaugeLimit_mm);
        if (deckout.gauge_curr < limit)
            StepGauge();
    }
    if (new_gauge == "N" && deckout.Ds_curr < deck::MaxSlabDepth()) {
        const int deeper = std::min(deckout.Ds_curr + 5, static_cast<int>(deck::MaxSlabDepth()));
        deckout.Ds_curr = static_cast<int16_t>(deeper);
        new_slab = "Y";
    }
}

std::string GaugeText(float gauge_mm) {
    return vx::Format(gauge_mm, "0.00");
}

void LoadCurrentGaugeRecord() {
    LoadProfileRecord(GaugeText(deckout.gauge_curr));
}

bool StepAfterFailedCheck(const std::string &stage, const std::string &slabOnly,
                          bool &slabDeepened) {
    NextConfiguration(stage, slabOnly);
    design_trace::Line("    After deck/slab config change:");
    design_trace::Line("      modify slab only? ", slabOnly);
    design_trace::Line("      new gauge = ", new_gauge, "  new slab = ", new_slab);
    slabDeepened = new_slab == "Y";
    if (new_gauge == "Y")
        LoadCurrentGaugeRecord();
    if (new_gauge != "Y" && new_slab != "Y")
        return false;
    runrpt = 1;
    ConstructionStage();
    return true;
}

void RunCheckLoop(const CheckLoop &loop) {
    // The strips depend on the slab depth: they are worked out on the first pass and after
    // every deeper slab. The flag is kept here because the construction stage, run between
    // passes, asks for configurations of its own and so rewrites new_slab.
    bool stripsDue = true;
    new_slab = "Y";
    design_trace::EmptyLine();
    design_trace::Line(loop.name, " loop start.");

    bool passed = false;
    for (;;) {
        const std::string stage = "comp";
        design_trace::EmptyLine();
        design_trace::Line(loop.name, " loop for new config.   Stage = ", stage);
        loop.pass(stripsDue);

        *loop.capacity = RoundN(*loop.capacity, 3);
        *loop.designValue = RoundN(*loop.designValue, 3);

        passed = *loop.capacity >= *loop.designValue;
        loop.traceVerdict(passed);
        if (passed || deck::AnalysisAndDesign() != "Y")
            break;
        if (!loop.step(stripsDue))
            break;
    }

    last_run(loop.lastRun) = ConfigPair{deckout.gauge_curr, float(deckout.Ds_curr)};
    if (!passed)
        deckout.check_failed = "Y";
}

} // namespace basVxDsn
