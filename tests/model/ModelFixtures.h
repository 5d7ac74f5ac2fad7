#pragma once
// Small reference files built in a test's temporary folder with the on-disk record layouts.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/MinDepthRecord.h"

namespace modeltest {

inline DeckProfileRecord ProfileRecord(const std::string &name, const std::string &gaugeText,
                                       float gauge, float inertia_cm4 = 45.6f) {
    DeckProfileRecord r;
    r.ProfileName = name;
    r.GaugeText = gaugeText;
    r.Gauge = gauge;
    r.NominalDepth = 50;
    r.OverallDepth = 50;
    r.TotalTroughWidTopPerM = 400;
    r.TotalTroughWidBotPerM = 500;
    r.InertiaSag = inertia_cm4;
    r.Area = gauge * 1400;
    // The rest of a whole deck: a profile data file holds no record without them.
    r.MinTroughWidthTroughTop = 60;
    r.MinTroughWidthTroughBot = 75;
    r.TroughsPerMetre = 6.667f;
    r.VolOfConcInTroughs = 0.04f;
    r.YieldStrength = 350;
    r.Weight = gauge * 0.14f;
    r.NeutralAxisHt = 15;
    r.FireArea = gauge * 800;
    r.MomentCapSag = gauge * 6;
    r.MomentCapHog = gauge * 6;
    return r;
}

inline void WriteProfileFile(const std::filesystem::path &path,
                             const std::vector<DeckProfileRecord> &records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto &r : records) {
        const auto bytes = r.Encode();
        out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }
}

inline MinDepthRecord MinDepth(const std::string &shape, const std::string &concrete, float rating,
                               float depth, int16_t firstTemperature = 900) {
    MinDepthRecord r;
    r.ProfileType = shape;
    r.ConcreteCode = concrete;
    r.FireRating = rating;
    r.MinimumDepth = depth;
    for (int i = 1; i <= 10; ++i)
        r.Temperatures(i) = static_cast<int16_t>(firstTemperature - 50 * (i - 1));
    return r;
}

inline void WriteMinDepthFile(const std::filesystem::path &path,
                              const std::vector<MinDepthRecord> &records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto &r : records) {
        const auto bytes = r.Encode();
        out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }
}

// Minimum depths for both shapes and concretes at every rating the forms offer, the first
// record T, NW, 1 hour, 90 mm: a file that covers any profile file.
inline std::vector<MinDepthRecord> CoveringMinDepths() {
    std::vector<MinDepthRecord> records;
    for (const char *shape : {"T", "R"})
        for (const char *concrete : {"NW", "LW"})
            for (float rating : {1.0f, 0.5f, 1.5f, 2.0f, 3.0f, 4.0f})
                records.push_back(MinDepth(shape, concrete, rating, 90 + 20 * (rating - 1.0f)));
    return records;
}

// VX50 at 0.90, 1.00, 1.20 and VX60 at 0.90, 1.00.
inline std::vector<DeckProfileRecord> TwoProfiles() {
    return {ProfileRecord("VX50", "0.90", 0.9f), ProfileRecord("VX50", "1.00", 1.0f),
            ProfileRecord("VX50", "1.20", 1.2f), ProfileRecord("VX60", "0.90", 0.9f),
            ProfileRecord("VX60", "1.00", 1.0f)};
}

inline std::string ReadText(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace modeltest
