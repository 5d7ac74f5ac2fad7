#include "DesignDefaultsValidation.h"

#include "DesignFormConventions.h"
#include "MessageService.h"
#include "ProgramIdentity.h"

namespace wizard {

std::optional<DesignDefaultsFailure> ValidateDesignDefaults(bool Silent) {
    DesignDefaultsCheckOptions options;
    options.silent = Silent;
    options.ask = [](const std::string &text) {
        vx::ui::MessageRequest question;
        question.prompt = text;
        question.style = vx::ui::vbYesNo | vx::ui::vbQuestion;
        question.title = kProgramTitle;
        return vx::ui::ShowMessage(question) == vx::ui::vbYes;
    };
    auto failure = CheckDesignDefaults(options);
    if (failure && !Silent && !failure->message.empty())
        forms::DesignFormConventions::ShowCheckMessage(failure->message);
    return failure;
}

} // namespace wizard
