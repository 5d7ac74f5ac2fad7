#pragma once
// The gauge list of one deck profile, built by one rule wherever a list of gauges is made: the
// entry forms' gauge lists and the gauges the design run steps along.

#include <string>
#include <vector>

#include "model/ReferenceFiles.h"

class ProfileCollection;

// The gauges (mm) of the profile named `name` (all nine characters, as deck.qs_profile holds
// it) in file order, leaving out a gauge equal to the one added before it (0 before the first),
// so a record repeated in the profile data file is listed once. Eight gauges at most, as many
// as the engine's gauge table holds; further ones are not listed.
std::vector<float> ProfileGauges(const ProfileCollection &profiles, const std::string &name);
std::vector<float> ProfileGauges(const ProfileDataFile &file, const std::string &name);
