#pragma once
// The checks of the wizard's design defaults over the design data as the page stored it, with
// the concrete, fire and end-anchor inputs of the earlier pages they depend on, in their fixed
// order: the first failure ends them. They read no box, so the results page's steel-fibre trial
// checks a stored design with no page at all; a page on screen shows the message, ticks its
// "Modify Design Defaults" box and moves the focus as the failure says.
//
// The profile data are asked for the entered profile's record; the steel-fibre fire load is
// given, as the engine works it out for the stored design just before the checks
// (basStrovane::EffectiveFireLoad). The checks only judge: the design run works out the
// minimum slab depth for fire insulation again for itself.

#include <functional>
#include <optional>
#include <string>

#include "forms/wizard/GeneralInputChecks.h"

namespace wizard {

struct DesignDefaultsCheckOptions {
    // A silent check shows, asks and changes nothing: the anchors question counts as a
    // failure.
    bool silent = false;
    // Asks a Yes/No question (Yes the default button); true for Yes. Used only when not silent.
    std::function<bool(const std::string &question)> ask;
    // The effective total ultimate applied fire load of the stored design, kN/m², which the
    // limits of steel fibres without bars judge.
    float fibreFireLoad_kN_m2 = 0;
};

// A failure: its step (1 to 24; 0 when the profile data hold no record of the entered profile
// and gauge, which the first page refuses), its message (empty after the anchors question,
// which the designer has answered), the object name of the page's control to focus, and
// whether the page ticks its modify box first. A Yes to the anchors question also puts one anchor
// per trough into the anchors box; the design data keep the count until the page is stored again.
struct DesignDefaultsFailure : CheckFailure {
    bool tick = true;
    std::optional<float> anchorsShown;
};

std::optional<DesignDefaultsFailure> CheckDesignDefaults(const DesignDefaultsCheckOptions &options);

// The question offering one anchor per trough: T troughs per metre of profile P.
std::string AnchorsPerTroughQuestion(float troughs_per_m, const std::string &profile);

} // namespace wizard
