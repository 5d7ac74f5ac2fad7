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
        [] { return !ValidateDesignDefaults(true, basStrovane::EffectiveFireLoad()); },
    };
}

} // namespace wizard
