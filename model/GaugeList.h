#pragma once
// The gauge list of one deck profile, built by one rule wherever a list of gauges is made: the
// entry forms' gauge lists and the design run both fill the engine's gauge_list with it.

#include <cstdint>
#include <string>

#include "model/ReferenceFiles.h"

class ProfileCollection;

// Fills gauge_list with the gauges of the profile named `name` (all nine characters, as
// deck.qs_profile holds it) in file order, leaving out a gauge equal to the one added before it
// (0 before the first), so a record repeated in the profile data file is listed once. The
// positions after the last gauge are set to 0; the list holds eight gauges and further ones are
// not listed. Returns the number of gauges listed.
int16_t FillGaugeList(const ProfileCollection &profiles, const std::string &name);
int16_t FillGaugeList(const ProfileDataFile &file, const std::string &name);
