#pragma once
// What the profile data say of the design's entered profile and gauge (deck.qs_profile and
// deck.Gauge), as a value: the record a design of them is made with, the profile's gauges as
// the gauge lists show them, its shape, and its position in the engine's profile tables. The
// entry forms check a design against it and the design run makes it the engine's current
// profile (design_run::UseEnteredProfile), so both take the same record by the same rules:
// - the record is the first of the profile data file with the profile's name and gauge text,
//   the only one the profile index can find;
// - the position is the last in the profile tables that names the profile, should the file
//   list the profile's records in more than one run.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "enginedata/DeckProfileRecord.h"

struct EnteredProfile {
    DeckProfileRecord record;  // as the file holds it (InertiaSag in cm4 per m)
    std::vector<float> gauges; // mm, the profile's gauges (model/GaugeList.h)
    std::string shape;         // "T" trapezoidal or "R" re-entrant (deck.ProfileType)
    int16_t position = 0;      // in profile_list, 1 to 5
};

// Nothing when the profile data hold no record of the entered profile and gauge. Raises
// vxerr::DataFileError when no profile data are loaded, as the design run does: every design
// document loads them, so a design without them cannot be judged at all.
std::optional<EnteredProfile> FindEnteredProfile();

// The nominal depth (mm) of the profile named `name` (all nine characters) before a gauge of
// it is entered: its first record's, which every gauge of a profile shares. Nothing when the
// profile data hold no such profile or none are loaded.
std::optional<float> ProfileNominalDepth(const std::string &name);
