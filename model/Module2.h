#pragma once
// Loading the deck profiles of the profile data file and finding a profile record by key.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "model/ReferenceFiles.h"

class ProfileCollection;
class StrovaneFireTable;

namespace Module2 {

// Reads DECKPROP.BIN of the reference data folder (once per process; the overload with a path
// reads the file it is given each time) and fills the collection (one item per
// record, file order), the engine's profile tables and current record, keeps the records as the
// engine's open profile data file, builds the profile index in memory and rewrites its copy
// prop.tmp in the per-user folder. An index file that cannot be written is logged and costs
// nothing else. An empty file shows "Unable to Access File: DECKPROP.BIN!" and loads nothing.
// A damaged file (cut short, unreadable names, numbers out of range, a dimension or section
// property that is not above zero, one to three records, more records of one profile than an
// Integer counts) raises vxerr::DataFileError with the message for a damaged file.
// More than five profiles, or a profile name or gauge text holding a double quote or a line
// break (the index could not tell its key) raise vxerr::DataFileError.
void LoadProfiles(ProfileCollection &profiles);
void LoadProfiles(ProfileCollection &profiles, const std::filesystem::path &profileDataFile);
// The same for records made in memory rather than read from a file (a deck drawn for a test or
// a tool): the records are taken as they are, without the checks of a file's records.
void LoadProfiles(ProfileCollection &profiles, std::shared_ptr<const ProfileDataFile> records);

// The message for a damaged profile data file when the loaded profile data lack a record the
// program offers designs on, else empty: a record of each profile the mesh fire table is laid
// out for. A profile or gauge the steel-fibre fire table lists (when there is one) and the
// profile data lack, the last profile's heavier gauges among them, is the fibre maker's and
// witnesses nothing of the profile data: no design can name it, and a line in the log says its
// rows are not used. The fire tables are read after the first design document has read the
// profile data, so start-up asks this once they are.
std::string MissingOfferedProfile(const StrovaneFireTable *fibres);

// Record number of the first record of the loaded profile data file whose 13-character key
// equals key exactly (case and blanks count), or 0; answered from the index held in memory.
int16_t FindProfileRecord(const std::string &key);

// Where the profile index is kept.
std::filesystem::path ProfileIndexPath();

} // namespace Module2
