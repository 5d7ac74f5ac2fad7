#include "engine/DesignRun.h"

#include <cstddef>
#include <optional>
#include <string>

#include "engine/DesignProcedure.h"
#include "engine/DesignVerdict.h"
#include "engine/FireMoment.h"
#include "engine/NumericRules.h"
#include "engine/basStrovane.h"
#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/EnteredProfile.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

namespace design_run {

using namespace basVxDsn;

namespace {

void ClearFireTablesUsed() {
    EngineDesignSteps().FireTable.SetUsed(false);
    if (g_objStrovaneFireTable)
        g_objStrovaneFireTable->Used(false);
}

} // namespace

void UseEnteredProfile() {
    if (!profile_file)
        throw vxerr::DataFileError("basVxDsn", "No profile data has been loaded.");
    const std::optional<EnteredProfile> entered = FindEnteredProfile();
    if (!entered) {
        // The message names the profile when the file has none of that name, else its key.
        const std::string name = deck::qs_profile();
        bool listed = false;
        for (int16_t i = profile_list.Lower; i <= profile_list.Upper; ++i)
            listed = listed || profile_list(i) == name;
        throw vxerr::DataFileError("basVxDsn",
                                   "There is No Data for the Input Profile and Gauge! (" +
                                       (listed ? name + deck::Gauge() : vx::Trim(name)) + ")");
    }
    profile_idx(1) = entered->position;
    gauge_list = {};
    for (std::size_t i = 0; i < entered->gauges.size(); ++i)
        gauge_list(static_cast<int>(i) + 1) = entered->gauges[i];
    LoadProfileRecord(deck::Gauge());
    deck::ProfileType(entered->shape);
}

results::DesignResults RunDesign(FrontEnd frontEnd) {
    // Whether to trace is a setting, read once here and handed to the trace: the steps ask it
    // hundreds of times a run, and one run's trace is written whole or not at all.
    const DesignRunTrace trace(Diagnostics());
    UseEnteredProfile();
    bool fibreFireLoadWorkedOut = false;
    // What the front end works out while it checks a composite design, and the design reads.
    if (deck::CompositeDesign() == "Y") {
        // The steel-fibre fire check reads the effective fire load, which only the wizard
        // computes (it alone offers steel fibres). The step also clears the results and leaves
        // its own fire moment behind, so the expert form must not run it.
        if (frontEnd == FrontEnd::Wizard) {
            basStrovane::ComputeFireLoad();
            fibreFireLoadWorkedOut = true;
        }
        // The temperatures of the fire capacities and the insulation depth belong to the
        // rating, shape and concrete of this design.
        if (deck::qs_fire_rate() > 0.0f)
            deckout.min_depth = ToInteger(basWizard::MinimumDepthForFire());
        // The largest bars that fit the trough bound the fire design's search for bars. The
        // forms refuse bars that do not fit before they run a design, so the answer is not
        // needed here.
        basWizard::CheckBarsFitTrough();
    }
    ClearFireTablesUsed();
    Design();
    design_done = "Y";
    Module3::DesignVerdict(1);
    results::DesignResults results = results::CurrentDesignResults();
    // The engine keeps the fire load of the last run that worked one out; a run that did not
    // (the expert form, a permanent shuttering design) has none of its own to report.
    if (!fibreFireLoadWorkedOut)
        results.fibreFireLoad_kN_m2 = 0;
    return results;
}

} // namespace design_run
