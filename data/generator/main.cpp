// Writes the reference data files DECKPROP.BIN and MINDEPTH.BIN from the readable sources.
// Run by the build; a fault in the sources stops the build with the file and line.
//
//   refdata_generator --sources <folder> --out <folder> [--report]

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/generator/Csv.h"
#include "data/generator/ReferenceData.h"

namespace fs = std::filesystem;
using namespace refdata;

namespace {

// Through a temporary file and a rename, so an interrupted build never leaves half a file that
// a later build would take as up to date.
void WriteFile(const fs::path &target, const std::vector<std::uint8_t> &bytes) {
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error(temp.string() + ": cannot be written");
    }
    fs::rename(temp, target);
}

void Report(const std::vector<DeckRecord> &deck, const std::vector<MinDepthEntry> &depths) {
    std::printf("%-6s %-5s %7s %7s %6s %6s %7s %6s %6s %6s %5s\n", "name", "gauge", "A", "Afire",
                "wsw", "NA", "I cm4", "Msag", "Mhog", "vol", "Rt");
    for (const DeckRecord &d : deck)
        std::printf("%-6s %-5s %7.1f %7.1f %6.3f %6.1f %7.1f %6.2f %6.2f %6.4f %5.1f\n",
                    d.profileName.c_str(), d.gaugeText.c_str(), d.area, d.fireArea, d.weight,
                    d.neutralAxis, d.inertiaSag_cm4, d.momentSag, d.momentHog, d.concreteInTroughs,
                    d.supportResistance);
    std::printf("\nshape conc rating depth   temperatures at 10..100 mm\n");
    for (const MinDepthEntry &e : depths) {
        std::printf("%c     %s   %4.1f   %5.0f  ", e.shape, e.concrete.c_str(), e.rating_h,
                    e.minDepth_mm);
        for (int16_t t : e.temperatures)
            std::printf(" %4d", t);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv) {
    fs::path sources, out;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--sources" && i + 1 < argc)
            sources = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--report")
            report = true;
        else {
            std::cerr << "usage: " << argv[0] << " --sources <folder> --out <folder> [--report]\n";
            return 2;
        }
    }
    if (sources.empty() || out.empty()) {
        std::cerr << "usage: " << argv[0] << " --sources <folder> --out <folder> [--report]\n";
        return 2;
    }
    try {
        const auto deck = BuildDeckRecords(CsvTable::Read(sources / "profiles.csv"),
                                           CsvTable::Read(sources / "gauges.csv"));
        const auto depths = BuildMinDepthRecords(CsvTable::Read(sources / "min-depths.csv"));
        fs::create_directories(out);
        WriteFile(out / "DECKPROP.BIN", EncodeDeckRecords(deck));
        WriteFile(out / "MINDEPTH.BIN", EncodeMinDepthRecords(depths));
        if (report)
            Report(deck, depths);
    } catch (const std::exception &e) {
        std::cerr << "reference data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
