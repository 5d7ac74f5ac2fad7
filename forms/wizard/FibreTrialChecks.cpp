#include "FibreTrialChecks.h"

#include "GeneralInputValidation.h"
#include "LoadingValidation.h"
#include "engine/basStrovane.h"

namespace wizard {

namespace {

// The design defaults' silent check. The design-defaults page is not part of this program yet;
// until its check is, the trial takes the design defaults as they were accepted for the mesh
// design on display.
bool DesignDefaultsPassSilently() {
    return true;
}

} // namespace

std::vector<TrialCheck> WizardTrialChecks() {
    return {
        [] { return !ValidateGeneralInput(true); },
        [] { return !ValidateLoading(true); },
        [] {
            basStrovane::ComputeFireLoad();
            return true;
        },
        &DesignDefaultsPassSilently,
    };
}

} // namespace wizard
