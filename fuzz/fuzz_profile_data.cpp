// The profile loader with any content of DECKPROP.BIN. A damaged file may be refused only with
// the loader's own error, vxerr::DataFileError, and an empty one gives its message and no
// profiles; any other error is a fault. A file that loads must be described whole by the tables
// it fills: every record counted under its profile and found again by its key. Checked then, as
// start-up checks it, against the profiles and gauges the shipped fire tables list, it is either
// whole or refused with the message for a damaged profile data file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "fuzz/ReferenceFileFuzzing.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "platform/Folders.h"

namespace {

using refdatafuzz::Expect;

// The shipped steel-fibre fire table, whose gauges the profile data must hold.
std::unique_ptr<StrovaneFireTable> &Fibres() {
    static std::unique_ptr<StrovaneFireTable> fibres;
    return fibres;
}

void CheckTables(const ProfileCollection &profiles, std::size_t records) {
    using namespace basVxDsn;
    Expect(profile_file && static_cast<std::size_t>(profile_file->RecordCount()) == records,
           "the loaded file is not the file read");
    Expect(static_cast<std::size_t>(profiles.Count()) == records, "a record without its profile");
    if (records == 0)
        return;
    const int positions = profile_idx(1);
    Expect(positions >= 1 && positions <= 5, "a profile count outside 1 to 5");
    std::size_t counted = 0;
    for (int p = 1; p <= positions; ++p) {
        Expect(num_gauges(p) > 0, "a profile without gauges");
        counted += static_cast<std::size_t>(num_gauges(p));
    }
    Expect(counted == records, "the profiles' gauges do not count every record");
    for (int n = 1; n <= profile_file->RecordCount() && n <= INT16_MAX; ++n) {
        const std::string key = profile_file->Record(n).Key();
        const int found = Module2::FindProfileRecord(key);
        Expect(found >= 1 && found <= n && profile_file->Record(found).Key() == key,
               "a record not found by its key");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    refdatafuzz::Initialize("vx_fuzz_profile_data");
    refdatafuzz::Guarded([] { Fibres() = StrovaneFireTable::Load(vx::ProgramFolder()); });
    refdatafuzz::Expect(Fibres()->RowCount() > 0, "no shipped fibre table beside the target");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto path = refdatafuzz::WriteFile("DECKPROP.BIN", bytes);
    refdatafuzz::Guarded([&] {
        ProfileCollection profiles;
        try {
            Module2::LoadProfiles(profiles, path);
        } catch (const vxerr::DataFileError &) {
            return; // a damaged file, refused with the message naming it
        }
        CheckTables(profiles, size / DeckProfileRecord::kRecordSize);
        const std::string missing = Module2::MissingOfferedProfile(Fibres().get());
        Expect(missing.empty() || missing.rfind("The program's data file DECKPROP.BIN is "
                                                "damaged or incomplete: it has no record of ",
                                                0) == 0,
               "a lost record not told as damage of the profile data");
    });
    return 0;
}
