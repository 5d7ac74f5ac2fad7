/*
 * Runs CheckLoading with the silent flag and the program's yes/no question; when not silent, a
 * failure with a message is shown before it is returned.
 */
#include "forms/wizard/LoadingValidation.h"

#include "forms/common/DesignFormConventions.h"

namespace wizard {

std::optional<LoadingFailure> ValidateLoading(bool Silent) {
    LoadingCheckOptions options;
    options.silent = Silent;
    options.ask = forms::DesignFormConventions::AskYesNo;
    auto failure = CheckLoading(options);
    if (failure && !Silent && !failure->message.empty())
        forms::DesignFormConventions::ShowCheckMessage(failure->message);
    return failure;
}

} // namespace wizard
