#include "model/GaugeList.h"

#include <cstddef>

#include "model/Profile.h"

namespace {

constexpr std::size_t kMostGauges = 8;

// The rule itself, over any sequence of (name, gauge) items in file order.
template <typename Each> std::vector<float> Gauges(Each each) {
    std::vector<float> gauges;
    float added = 0.0f;
    each([&](bool sameName, float gauge) {
        if (!sameName || gauge == added || gauges.size() == kMostGauges)
            return;
        gauges.push_back(gauge);
        added = gauge;
    });
    return gauges;
}

} // namespace

std::vector<float> ProfileGauges(const ProfileCollection &profiles, const std::string &name) {
    return Gauges([&](auto offer) {
        for (const Profile &p : profiles)
            offer(p.Profile == name, p.Gauge);
    });
}

std::vector<float> ProfileGauges(const ProfileDataFile &file, const std::string &name) {
    // Compared as the record holds the name, so that no text is built per record.
    const FixedString<9> wanted(name);
    const bool exact = wanted == name;
    return Gauges([&](auto offer) {
        for (int n = 1; n <= file.RecordCount(); ++n) {
            const DeckProfileRecord &r = file.Record(n);
            offer(exact && r.ProfileName == wanted, r.Gauge);
        }
    });
}
