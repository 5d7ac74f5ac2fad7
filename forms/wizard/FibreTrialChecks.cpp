#include "forms/wizard/FibreTrialChecks.h"

#include "engine/basStrovane.h"
#include "forms/common/DesignGate.h"
#include "forms/wizard/DesignDefaultsValidation.h"
#include "forms/wizard/GeneralInputValidation.h"
#include "forms/wizard/LoadingValidation.h"

namespace wizard {

std::vector<TrialCheck> WizardTrialChecks() {
    return {
        [] { return !ValidateGeneralInput(true); },
        [] { return !ValidateLoading(true); },
        [] { return !ValidateDesignDefaults(true, basStrovane::EffectiveFireLoad()); },
        // Every stored input as the design gate judges it, so the steel fibres are offered only
        // for a design that may run.
        [] { return !forms::CheckStoredDesign(); },
    };
}

} // namespace wizard
