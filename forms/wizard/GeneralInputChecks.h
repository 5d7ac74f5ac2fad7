#pragma once
// The checks of the wizard's general input over the design data, in their fixed order: the
// first failure ends them. Besides judging, they make the entered profile and gauge the
// engine's current profile as the design run does (design_run::UseEnteredProfile), whatever
// follows, so a design that passes has its profile data ready.

#include <functional>
#include <optional>
#include <string>

#include "forms/common/DesignGate.h"

namespace wizard {

struct CheckFailure {
    int step = 0;
    std::string message; // empty when the designer declined the fire-rating question
    std::string focus;   // the object name of the page's control to correct
};

struct CheckOptions {
    // A silent check asks nothing (the fire-rating question counts as answered Yes) and skips
    // the yield box, which only a page on screen has.
    bool silent = false;
    // The yield box's text; not given, the yield is not judged.
    std::optional<std::string> yieldText;
    // "Do you wish to retain current fire reinforcement data?": true for Yes. Asked only when
    // not silent.
    std::function<bool()> retainFireData;
};

std::optional<CheckFailure> CheckGeneralInput(const CheckOptions &options);

// The profile data hold no record of the entered profile and gauge.
inline constexpr const char *kNoProfileData = forms::kNoProfileDataMessage;

// A steel-fibre design without a chosen dosage.
inline constexpr const char *kFibreDosageMissing = "Fibre Dosage Must be Selected!";

// The question's text.
inline constexpr const char *kRetainFireDataQuestion =
    "Do you wish to retain current \rfire reinforcement data?";

} // namespace wizard
