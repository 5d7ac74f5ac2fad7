#include "model/Module2.h"

#include <fstream>
#include <random>

#include "engine/EngineData.h"
#include "model/FixedText.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "model/VbErrors.h"

namespace fs = std::filesystem;

namespace Module2 {

namespace {

constexpr int kMaxProfiles = 5;
constexpr int kMinRecords = 4; // the fourth record gives every new design its profile

// Writes the index beside its final name and renames it into place, so a reader never sees a
// half-written index and a failed write leaves the previous one intact.
void WriteIndex(const fs::path &path, const std::string &contents) {
    std::random_device rd;
    const fs::path temp =
        path.parent_path() / (path.filename().string() + "." + std::to_string(rd()) + ".new");
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << contents;
        out.flush();
        written = static_cast<bool>(out);
    }
    std::error_code ec;
    if (written)
        fs::rename(temp, path, ec);
    if (!written || ec) {
        fs::remove(temp, ec);
        throw vxerr::RuntimeError(vx::VbErrorCode::PathFileAccess, "Module2",
                                  "Path/File access error: " + path.string());
    }
}

} // namespace

fs::path ProfileIndexPath() {
    return PerUserDataFolder() / "prop.tmp";
}

void LoadProfiles(ProfileCollection &profiles) {
    LoadProfiles(profiles, ReferenceDataFolder() / "DECKPROP.BIN");
}

void LoadProfiles(ProfileCollection &profiles, const fs::path &profileDataFile) {
    using namespace basVxDsn;
    auto file = ProfileDataFile::Open(profileDataFile);
    profile_file = file;

    // Positions beyond this file's profiles must not keep names of an earlier load.
    profile_list = {};
    num_gauges = {};
    max_gauge = {};

    const int count = file->RecordCount();
    if (count == 0)
        ShowCriticalMessage("Unable to Access File: DECKPROP.BIN!", "Cannot Proceed");

    std::string index;
    int16_t position = 0;
    for (int n = 1; n <= count; ++n) {
        const DeckProfileRecord &record = file->Record(n);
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
            ++num_gauges(position);
        }
        max_gauge(position) = record.Gauge;

        index += "\"" + record.Key() + "\"," + std::to_string(n) + "\r\n";
    }
    profile_idx(1) = position;
    WriteIndex(ProfileIndexPath(), index);

    if (count > 0 && count < kMinRecords)
        throw vxerr::DataFileError(
            "Module2", "The profile data file " + profileDataFile.filename().string() + " holds " +
                           std::to_string(count) + " records; at least four are needed.");
}

int16_t FindProfileRecord(const std::string &key) {
    const fs::path path = ProfileIndexPath();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw vxerr::FileNotFound("Module2", path.filename().string());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // "<key>",<record number>
        if (line.size() < 2 || line.front() != '"')
            continue;
        const auto close = line.find('"', 1);
        if (close == std::string::npos)
            continue;
        if (FitText(line.substr(1, close - 1), 13) != key)
            continue;
        const auto comma = line.find(',', close);
        if (comma == std::string::npos)
            continue;
        try {
            const long n = std::stol(line.substr(comma + 1));
            if (n >= 1 && n <= 32767)
                return static_cast<int16_t>(n);
        } catch (const std::exception &) {
        }
        // A damaged line cannot name a record; keep looking as if it were not there.
    }
    return 0;
}

} // namespace Module2
