#pragma once
// Loading the deck profiles of the profile data file and finding a profile record by key.

#include <cstdint>
#include <filesystem>
#include <string>

class ProfileCollection;

namespace Module2 {

// Reads DECKPROP.BIN of the reference data folder once: fills the collection (one item per
// record, file order), the engine's profile tables and current record, keeps the records as the
// engine's open profile data file and rewrites the profile index prop.tmp in the per-user
// folder. An empty file shows "Unable to Access File: DECKPROP.BIN!" and loads nothing. More
// than five profiles, or one to three records, raise vxerr::DataFileError.
void LoadProfiles(ProfileCollection &profiles);
void LoadProfiles(ProfileCollection &profiles, const std::filesystem::path &profileDataFile);

// Record number of the first index line whose 13-character key equals key exactly (case and
// blanks count), or 0. A missing index raises vxerr::FileNotFound.
int16_t FindProfileRecord(const std::string &key);

// Where the profile index is kept.
std::filesystem::path ProfileIndexPath();

} // namespace Module2
