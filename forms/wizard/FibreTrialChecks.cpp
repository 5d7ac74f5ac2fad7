#include "FibreTrialChecks.h"

#include "DesignDefaultsValidation.h"
#include "GeneralInputValidation.h"
#include "LoadingValidation.h"
#include "engine/basStrovane.h"

namespace wizard {

std::vector<TrialCheck> WizardTrialChecks() {
    return {
        [] { return !ValidateGeneralInput(true); },
        [] { return !ValidateLoading(true); },
        [] {
            basStrovane::ComputeFireLoad();
            return true;
        },
        [] { return !ValidateDesignDefaults(true); },
    };
}

} // namespace wizard
