// Writes FIRE-TAB.DAT and StrovaneFireTable.xml into the program folder from the profile data
// and minimum-depth files already there:
//     vx_fire_data_generator --folder <program folder>
// Each file is written beside its final name and then renamed, so a failed run never leaves a
// half-written table behind.

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "data/fire/FireData.h"
#include "model/ReferenceFiles.h"

namespace fs = std::filesystem;

namespace {

void WriteAtomically(const fs::path &path, const std::string &text) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

} // namespace

int main(int argc, char **argv) {
    fs::path folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            folder = argv[++i];
    }
    if (folder.empty()) {
        std::cerr << "usage: vx_fire_data_generator --folder <program folder>\n";
        return 2;
    }
    try {
        firedata::Sources sources;
        const auto profiles = ProfileDataFile::Open(folder / "DECKPROP.BIN");
        for (int n = 1; n <= profiles->RecordCount(); ++n)
            sources.profiles.push_back(profiles->Record(n));
        const auto minDepths = MinDepthFile::Open(folder / "MINDEPTH.BIN");
        for (int n = 1; n <= minDepths->RecordCount(); ++n)
            sources.minDepths.push_back(minDepths->Record(n));

        WriteAtomically(folder / "FIRE-TAB.DAT", firedata::MeshFireTableText(sources));
        WriteAtomically(folder / "StrovaneFireTable.xml", firedata::FibreFireTableText(sources));
    } catch (const std::exception &e) {
        std::cerr << "vx_fire_data_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
