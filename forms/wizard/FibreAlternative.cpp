#include "forms/wizard/FibreAlternative.h"

#include <cstdio>
#include <exception>
#include <string>

#include "common/Globals.h"
#include "engine/DesignRun.h"
#include "forms/common/DesignGate.h"
#include "forms/wizard/DesignDefaultsRules.h"
#include "model/Deck.h"
#include "model/DesignDataSnapshot.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

constexpr int32_t kMesh = 0;
constexpr int32_t kFibres = 1;

// The densities the concrete type puts in with the given reinforcement.
void UseDensities(bool fibres) {
    const ConcreteDensities d = DefaultConcreteDensities(deck::ConcreteType() != 0, fibres);
    deck::qs_wc_wet(d.wet_kgm3);
    deck::qs_wc_dry(d.dry_kgm3);
}

void LogTrialFailure(const std::string &what) {
    const std::string line = "Steel-fibre trial abandoned: " + what;
    if (g_objErrorLog)
        g_objErrorLog->LogError(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Whether the profile can be offered fibres at all: never the deep deck, and never a profile
// the steel-fibre fire table already covers (its users choose fibres on the first page).
bool ProfileMayBeOffered() {
    const std::string profile = deck::qs_profile();
    if (deck::IsVX146(profile))
        return false;
    if (!g_objStrovaneFireTable)
        return false;
    const std::string any = StrovaneFireTable::kWildcard;
    return !g_objStrovaneFireTable->Applicable(profile, any, any, any, any, any, any, any, any);
}

} // namespace

results::DesignResults RunWizardDesign() {
    return forms::RunGatedDesign(design_run::FrontEnd::Wizard);
}

bool TryFibreAlternative(const std::vector<TrialCheck> &checks) {
    const DesignDataSnapshot inputs;
    bool offer = false;
    try {
        fire::ReinforcementType(kFibres);
        UseDensities(true);
        if (ProfileMayBeOffered()) {
            bool passed = true;
            for (const TrialCheck &check : checks)
                if (!(passed = check()))
                    break;
            if (passed)
                offer = RunWizardDesign().resultText == "Passed Design";
        }
    } catch (const std::exception &e) {
        LogTrialFailure(e.what());
        offer = false;
    } catch (...) {
        LogTrialFailure("unknown error");
        offer = false;
    }
    // The user's inputs as they were, and the engine back on the design on display.
    inputs.Restore();
    RunWizardDesign();
    return offer;
}

results::DesignResults SwitchToFibres() {
    fire::ReinforcementType(kFibres);
    UseDensities(true);
    return RunWizardDesign();
}

results::DesignResults SwitchToMesh() {
    fire::ReinforcementType(kMesh);
    UseDensities(false);
    return RunWizardDesign();
}

FibreChoice ReinforcementRules(int32_t typeAtLoad, const std::vector<TrialCheck> &checks) {
    if (fire::ReinforcementType() != kFibres)
        return TryFibreAlternative(checks) ? FibreChoice::Offer : FibreChoice::None;
    return typeAtLoad == kMesh ? FibreChoice::WayBack : FibreChoice::None;
}

} // namespace wizard
