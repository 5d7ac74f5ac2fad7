#include "forms/wizard/FibreTrialChecks.h"

#include "engine/basStrovane.h"
#include "forms/wizard/DesignDefaultsValidation.h"
#include "forms/wizard/GeneralInputValidation.h"
#include "forms/wizard/LoadingValidation.h"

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
