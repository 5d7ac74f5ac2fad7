// The minimum-depth file MINDEPTH.BIN with any content, opened as a new design document opens it
// beside the shipped profile data. A damaged or incomplete file may be refused only with
// vxerr::DataFileError, an empty one only with the application error "Unable to Access File:
// MINDEPTH.BIN!"; any other error is a fault. In a file that opens, every record's shape,
// concrete and rating finds a positive minimum depth.

#include <cstdint>
#include <string>
#include <string_view>

#include "enginedata/EngineData.h"
#include "enginedata/MinDepthRecord.h"
#include "enginedata/VbErrors.h"
#include "fuzz/ReferenceFileFuzzing.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "platform/Folders.h"

namespace {

using refdatafuzz::Expect;

void CheckLookups() {
    using namespace basVxDsn;
    for (int n = 1; n <= mindepth_file->RecordCount(); ++n) {
        const MinDepthRecord record = mindepth_file->Record(n);
        deck::ProfileType(record.ProfileType.str());
        deck::ConcreteType(record.ConcreteCode == "NW" ? int16_t{0} : int16_t{1});
        deck::qs_fire_rate(record.FireRating);
        const float depth = basWizard::MinimumDepthForFire();
        Expect(mindepth_rec_matched && depth > 0.0f, "a record not found by its own key");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    refdatafuzz::Initialize("vx_fuzz_minimum_depths");
    // The depths are checked against the profiles a design document has loaded.
    refdatafuzz::Guarded([] {
        static ProfileCollection profiles;
        Module2::LoadProfiles(profiles, vx::ProgramFolder() / "DECKPROP.BIN");
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto path = refdatafuzz::WriteFile("MINDEPTH.BIN", bytes);
    refdatafuzz::Guarded([&] {
        try {
            basWizard::OpenMinimumDepthFile(path);
        } catch (const vxerr::DataFileError &) {
            return; // a damaged or incomplete file, refused with the message naming it
        } catch (const vxerr::ApplicationError &e) {
            Expect(bytes.empty() && e.code() == vxerr::ApplicationErrorCode(1000),
                   "an application error for a file with records");
            return;
        }
        CheckLookups();
    });
    return 0;
}
