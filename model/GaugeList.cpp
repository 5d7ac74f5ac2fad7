#include "model/GaugeList.h"

#include "enginedata/EngineData.h"
#include "model/Profile.h"

namespace {

// The rule itself, over any sequence of (name, gauge) items in file order.
template <typename Each> int16_t Fill(Each each) {
    using basVxDsn::gauge_list;
    gauge_list = {};
    int16_t count = 0;
    float added = 0.0f;
    each([&](bool sameName, float gauge) {
        if (!sameName || gauge == added || count == gauge_list.Upper)
            return;
        gauge_list(++count) = gauge;
        added = gauge;
    });
    return count;
}

} // namespace

int16_t FillGaugeList(const ProfileCollection &profiles, const std::string &name) {
    return Fill([&](auto offer) {
        for (const Profile &p : profiles)
            offer(p.Profile == name, p.Gauge);
    });
}

int16_t FillGaugeList(const ProfileDataFile &file, const std::string &name) {
    // Compared as the record holds the name, so that no text is built per record.
    const FixedString<9> wanted(name);
    const bool exact = wanted == name;
    return Fill([&](auto offer) {
        for (int n = 1; n <= file.RecordCount(); ++n) {
            const DeckProfileRecord &r = file.Record(n);
            offer(exact && r.ProfileName == wanted, r.Gauge);
        }
    });
}
