#pragma once
// One design run as the expert form and the wizard make it once every input is in the data
// model: the engine's profile tables and record for the entered profile and gauge; for a
// composite design what the front end works out while it checks it (the minimum depth for
// fire, the largest bars that fit the trough and, on the wizard only, the steel-fibre fire
// load); the fire tables' Used flags cleared; the design, design_done and the verdict; and the
// results taken as a value for the windows and reports that show them. The inputs are taken as
// the forms accept them; the run checks none.

#include "engine/DesignResults.h"

namespace design_run {

// The form that asks for the run. The expert form never computes the steel-fibre fire load:
// it offers no steel fibres, and basStrovane::FireLoad belongs to the wizard's steps.
enum class FrontEnd { Expert, Wizard };

// Makes the entered profile and gauge (deck.qs_profile, deck.Gauge) the engine's current ones,
// as the profile data answer them (FindEnteredProfile, model/EnteredProfile.h): gauge_list
// holds the profile's gauges, profile_idx(1) its position in profile_list, deckran the record
// of the entered gauge, and deck.ProfileType its shape. The one way the profile is made
// current: the design run and the forms' checks call it. Raises vxerr::DataFileError when the
// profile data has no record for them.
void UseEnteredProfile();

// The whole run for the given front end, and its results. Errors of the steps reach the
// caller, as the forms expect.
results::DesignResults RunDesign(FrontEnd frontEnd);

} // namespace design_run
