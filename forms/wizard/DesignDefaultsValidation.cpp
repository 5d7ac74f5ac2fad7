#include "forms/wizard/DesignDefaultsValidation.h"

#include "forms/common/DesignFormConventions.h"

namespace wizard {

std::optional<DesignDefaultsFailure> ValidateDesignDefaults(bool Silent) {
    DesignDefaultsCheckOptions options;
    options.silent = Silent;
    options.ask = forms::DesignFormConventions::AskYesNo;
    auto failure = CheckDesignDefaults(options);
    if (failure && !Silent && !failure->message.empty())
        forms::DesignFormConventions::ShowCheckMessage(failure->message);
    return failure;
}

} // namespace wizard
