// The design-file reader on any bytes. A refused file leaves the open design exactly as it
// was; an accepted one is read back byte for byte by the writer, applies to a new design
// without a sanitizer finding, and leaves a design the writer will save again and that opens
// from that save as the same design.
//
//   build/clang-fuzz/bin/designfile_reader_fuzz -runs=10000000 /tmp/corpus
//   fuzz/corpus/designfile_reader

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "platform/Folders.h"
#include "shell/designfile/DesignFileCodec.h"
#include "shell/designfile/DesignFileModel.h"

namespace {

ProfileCollection &Profiles() {
    static ProfileCollection profiles;
    return profiles;
}

[[noreturn]] void Fail(const char *what) {
    std::fprintf(stderr, "designfile_reader_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // A new design document writes its profile index into the per-user folder.
    const auto scratch = std::filesystem::temp_directory_path() / "vx_designfile_fuzz";
    std::filesystem::create_directories(scratch);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    SetReferenceDataFolder(vx::ProgramFolder());
    ResetDesignData(Profiles());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto before = designfile::Encode(designfile::CaptureDesign());

    const designfile::DecodeResult read = designfile::Decode(bytes);
    if (!read) {
        if (read.error.empty())
            Fail("a refused file without a reason");
        if (designfile::Encode(designfile::CaptureDesign()) != before)
            Fail("a refused file changed the design");
        return 0;
    }
    const auto again = designfile::Encode(*read.record);
    if (bytes.size() < again.size() || !std::equal(again.begin(), again.end(), bytes.begin()))
        Fail("an accepted file does not write back byte for byte");

    designfile::ApplyDesign(*read.record, Profiles());
    const designfile::DesignFileRecord opened = designfile::CaptureDesign();
    if (!designfile::Check(opened).empty())
        Fail("an opened design cannot be saved again");
    // Saved and opened again it is the same design: nothing of it is lost on the way.
    const auto saved = designfile::Encode(opened);
    const designfile::DecodeResult reopened = designfile::Decode(saved);
    if (!reopened)
        Fail("a saved design is refused");
    designfile::ApplyDesign(*reopened.record, Profiles());
    if (designfile::Encode(designfile::CaptureDesign()) != saved)
        Fail("a saved design opens as another design");
    // Back to the new design for the next input, as Open does with a new document.
    designfile::ApplyDesign(*designfile::Decode(before).record, Profiles());
    return 0;
}
