/*
 * Wraps CheckDesignDefaults with the program's Yes/No question as the ask callback and, unless
 * silent, shows a failure's message; an empty message means the anchors question was already
 * answered.
 */
#include "forms/wizard/DesignDefaultsValidation.h"

#include "forms/common/DesignFormConventions.h"

namespace wizard {

std::optional<DesignDefaultsFailure> ValidateDesignDefaults(bool Silent,
                                                            float fibreFireLoad_kN_m2) {
    DesignDefaultsCheckOptions options;
    options.silent = Silent;
    options.fibreFireLoad_kN_m2 = fibreFireLoad_kN_m2;
    options.ask = forms::DesignFormConventions::AskYesNo;
    auto failure = CheckDesignDefaults(options);
    if (failure && !Silent && !failure->message.empty())
        forms::DesignFormConventions::ShowCheckMessage(failure->message);
    return failure;
}

} // namespace wizard
