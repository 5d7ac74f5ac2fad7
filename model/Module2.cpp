#include "model/Module2.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/DesignTraceSwitch.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "model/ReferenceDataChecks.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/FileReplace.h"
#include "platform/VbText.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

namespace Module2 {

namespace {

constexpr int kMaxProfiles = 5;
constexpr int kMinRecords = 4; // the fourth record gives every new design its profile

// The profile index of the loaded profile data file: key to the number of the first record
// with that key. prop.tmp holds the same lines for anyone who reads the file, but lookups never
// read it back: nothing of the profile data can change under the running program, and the
// per-user folder may be read-only or full.
std::unordered_map<std::string, int16_t> &Index() {
    static std::unordered_map<std::string, int16_t> index;
    return index;
}

// True when the file at path holds exactly contents.
bool FileHolds(const fs::path &path, const std::string &contents) {
    std::string held;
    return vx::ReadWholeFile(path, held, nullptr, contents.size() + 1) == vx::WholeFileRead::Read &&
           held == contents;
}

// Writes the index through the one atomic replacement, so a reader never sees a half-written
// index and a failed write leaves the previous one intact. An index that already reads as it
// would be written is left as it is: replacing a file makes the file system flush it to disk,
// which would cost every new document milliseconds for the same bytes. Answers an error text,
// empty on success.
std::string WriteIndex(const fs::path &path, const std::string &contents) {
    if (FileHolds(path, contents))
        return {};
    std::string error;
    if (vx::ReplaceFileContents(path, contents, &error))
        return {};
    return error.empty() ? std::string("the file could not be written") : error;
}

// The profile data file whose index the lookups hold and the index file was written for. The
// file read once per process comes back to every new document: its index, in memory and on
// disk, is then already what it would be built as.
struct Indexed {
    std::weak_ptr<const ProfileDataFile> file;
    fs::path indexPath;
};
Indexed &LastIndexed() {
    static Indexed indexed;
    return indexed;
}

// A double quote or a line break in a key would end the key or the line early in prop.tmp, so
// that the index line named some other key than the record's.
bool KeyFitsTheIndex(const std::string &key) {
    return key.find_first_of("\"\r\n") == std::string::npos;
}

} // namespace

fs::path ProfileIndexPath() {
    return PerUserDataFolder() / "prop.tmp";
}

namespace {

void Load(ProfileCollection &profiles, const fs::path &profileDataFile,
          std::shared_ptr<const ProfileDataFile> file) {
    using namespace basVxDsn;
    profile_file = file;

    // Positions beyond this file's profiles must not keep names of an earlier load, and no
    // lookup may answer from the index of an earlier file.
    profile_list = {};
    num_gauges = {};
    max_gauge = {};
    auto &lookup = Index();
    const fs::path indexPath = ProfileIndexPath();
    Indexed &indexed = LastIndexed();
    const bool reindex = indexed.file.lock() != file || indexed.indexPath != indexPath;
    if (reindex) {
        indexed = {};
        lookup.clear();
    }

    const int count = file->RecordCount();
    if (count == 0)
        ShowCriticalMessage("Unable to Access File: DECKPROP.BIN!", "Cannot Proceed");

    std::string index;
    int16_t position = 0;
    for (int n = 1; n <= count; ++n) {
        const DeckProfileRecord &record = file->Record(n);
        const std::string key = record.Key();
        if (!KeyFitsTheIndex(key)) {
            profile_idx(1) = position;
            throw vxerr::DataFileError(
                "Module2", "The profile data file " + profileDataFile.filename().string() +
                               " holds a profile name or gauge text with a double quote or a "
                               "line break (record " +
                               std::to_string(n) + ").");
        }
        deckran = DeckRan::FromRecord(record);
        profiles.Add(Profile{record.ProfileName.str(), record.Gauge});

        if (n == 1 || !(record.ProfileName == file->Record(n - 1).ProfileName)) {
            if (position == kMaxProfiles) {
                profile_idx(1) = position;
                throw vxerr::DataFileError(
                    "Module2", "The profile data file " + profileDataFile.filename().string() +
                                   " lists more than five deck profiles (record " +
                                   std::to_string(n) + ", " + record.ProfileName.str() + ").");
            }
            ++position;
            profile_list(position) = record.ProfileName;
            num_gauges(position) = 1;
        } else {
            // The tables count a profile's records in an Integer; a file with more records of
            // one profile than it holds is no deck data, and its count must not wrap round.
            if (num_gauges(position) == INT16_MAX) {
                profile_idx(1) = position;
                throw vxerr::DataFileError(
                    "Module2", refdata::DamagedFileMessage(
                                   profileDataFile.filename().string(),
                                   vx::Trim(record.ProfileName.str()) + " has more than " +
                                       std::to_string(INT16_MAX) + " records"));
            }
            ++num_gauges(position);
        }
        max_gauge(position) = record.Gauge;

        if (!reindex)
            continue;
        // Only the first record with a key can be found; a record number beyond the Integer
        // range cannot be named at all.
        if (n <= INT16_MAX)
            lookup.emplace(key, static_cast<int16_t>(n));
        index += '"';
        index += key;
        index += "\",";
        index += std::to_string(n);
        index += "\r\n";
    }
    profile_idx(1) = position;
    if (reindex) {
        // The index file is a copy for outside readers; the document works from the index in
        // memory, so a read-only or full per-user folder costs only the copy.
        if (const std::string error = WriteIndex(indexPath, index); !error.empty())
            TraceLine("Unable to write the profile index " + indexPath.string() + ": " + error +
                      ". Profiles are looked up in memory.");
        indexed = {file, indexPath};
    }

    if (count > 0 && count < kMinRecords)
        throw vxerr::DataFileError(
            "Module2", refdata::DamagedFileMessage(profileDataFile.filename().string(),
                                                   "it holds " + std::to_string(count) +
                                                       " records; at least four are needed"));
}

} // namespace

void LoadProfiles(ProfileCollection &profiles) {
    const fs::path path = ReferenceDataFolder() / "DECKPROP.BIN";
    Load(profiles, path, ProfileDataFile::OpenOnce(path));
}

void LoadProfiles(ProfileCollection &profiles, const fs::path &profileDataFile) {
    Load(profiles, profileDataFile, ProfileDataFile::Open(profileDataFile));
}

void LoadProfiles(ProfileCollection &profiles, std::shared_ptr<const ProfileDataFile> records) {
    Load(profiles, "DECKPROP.BIN", std::move(records));
}

std::string MissingOfferedProfile(const StrovaneFireTable *fibres) {
    const std::shared_ptr<const ProfileDataFile> file = basVxDsn::profile_file;
    if (!file)
        return {};
    auto damaged = [](const std::string &fault) {
        return refdata::DamagedFileMessage("DECKPROP.BIN", fault);
    };
    // Profiles are told apart by their first four characters, as the fire tables tell them.
    auto recordOf = [&file](std::string_view profile, const double *gauge) {
        for (int n = 1; n <= file->RecordCount(); ++n) {
            const DeckProfileRecord &r = file->Record(n);
            if (r.ProfileName.str().substr(0, 4) == profile.substr(0, 4) &&
                (!gauge || std::fabs(double(r.Gauge) - *gauge) < 0.0001))
                return true;
        }
        return false;
    };
    for (const std::string &profile : clsFireTable::TabulatedProfiles())
        if (!recordOf(profile, nullptr))
            return damaged("it has no record of " + profile +
                           ", a profile the fire tables are laid out for");
    if (!fibres)
        return {};
    // The fibre table is the fibre maker's and no witness of the profile data: a gauge or profile
    // it lists that the profile data lack, however heavy, is one the maker tested and the deck
    // offer does not hold (or a record profile data cut at their end lost, which nothing shipped
    // beside them can tell). No design can name it, since the forms offer only the profile data's
    // gauges and a design file naming it is refused, so its rows are left unused, with a line in
    // the log.
    std::set<std::pair<std::string_view, double>> listed;
    std::vector<std::string> unused;
    for (int n = 1; n <= fibres->RowCount(); ++n) {
        const StrovaneFireTableRow &row = fibres->Row(n);
        bool plain = false;
        const double gauge = refdata::FieldNumber(row.DeckGauge, plain);
        if (listed.emplace(row.Profile, gauge).second && !recordOf(row.Profile, &gauge))
            unused.push_back(std::string(row.Profile) + " " + vx::Trim(row.DeckGauge));
    }
    for (const std::string &named : unused)
        TraceLine("The steel-fibre fire table lists " + named +
                  ", which the profile data do not hold: no design can name it, and its rows "
                  "are not used.");
    return {};
}

int16_t FindProfileRecord(const std::string &key) {
    const auto &lookup = Index();
    const auto found = lookup.find(key);
    return found == lookup.end() ? 0 : found->second;
}

} // namespace Module2
