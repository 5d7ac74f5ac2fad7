#pragma once
// The sample designs of the tests and benchmarks, kept as design files beside this header and
// put into the data model by the program's own design-file reader, as opening them would.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "shell/designfile/DesignFileModel.h"
#include "shell/designfile/DesignFileStorage.h"

namespace sampledesigns {

inline std::filesystem::path DesignPath(const std::string &fileName) {
    return std::filesystem::path(VX_SAMPLE_DESIGNS_DIR) / fileName;
}

// Sets every input of the data model from the design file (e.g. "OfficeSlab.VXF") as opening it
// does: a new design's values first, then what the file holds, so an input the file does not hold
// has its new-design value and never what the test before left. Throws std::runtime_error with
// the reader's reason when the file cannot be used. Each file is read once per process: a sweep
// puts the same design back thousands of times.
inline void LoadSampleDesign(const std::string &fileName) {
    static std::map<std::string, designfile::DesignFileRecord> records;
    auto found = records.find(fileName);
    if (found == records.end()) {
        const designfile::DecodeResult read = designfile::ReadDesignFile(DesignPath(fileName));
        if (!read)
            throw std::runtime_error("Sample design " + fileName + ": " + read.error);
        found = records.emplace(fileName, *read.record).first;
    }
    // A new design starts on the profile data's fourth record, which the file's own profile and
    // gauge then replace: the reset is given the file's, and needs no profile data.
    const designfile::DesignFileRecord &record = found->second;
    ProfileCollection own;
    for (int n = 1; n <= 4; ++n)
        own.Add(Profile{record.Profile.str(), static_cast<float>(vx::Val(record.Gauge.str()))});
    deck::Reset(own);
    loads::Reset();
    UDL::Reset();
    fire::Reset();
    PaIn::Reset();
    // The files store each profile name whole, as the profile list holds it, so an empty list
    // leaves the name as matching it against the shipped list would.
    designfile::ApplyDesign(record, ProfileCollection{});
}

} // namespace sampledesigns
