/*
 * Runs the general-input checks over the stored design through CheckGeneralInput. A call that is
 * not silent asks the retain-fire-data question through the message service and shows any
 * non-empty failure message.
 */
#include "forms/wizard/GeneralInputValidation.h"

#include "forms/common/DesignFormConventions.h"
#include "platform/ui/MessageService.h"
#include "shell/ProgramIdentity.h"

namespace wizard {

std::optional<CheckFailure> ValidateGeneralInput(bool Silent,
                                                 std::optional<std::string> yieldText) {
    CheckOptions options;
    options.silent = Silent;
    // A silent call drops the yield text, so the yield is not judged.
    if (!Silent)
        options.yieldText = std::move(yieldText);
    options.retainFireData = [] {
        vx::ui::MessageRequest question;
        question.prompt = kRetainFireDataQuestion;
        question.style = vx::ui::vbYesNo | vx::ui::vbQuestion;
        question.title = kProgramTitle;
        // Any answer other than No counts as keeping the fire data.
        return vx::ui::ShowMessage(question) != vx::ui::vbNo;
    };
    auto failure = CheckGeneralInput(options);
    // A failure with an empty message is returned without showing a box.
    if (failure && !Silent && !failure->message.empty())
        forms::DesignFormConventions::ShowCheckMessage(failure->message);
    return failure;
}

} // namespace wizard
