#include "data/fire/FireData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/FireMoment.h"
#include "engine/FireSection.h"
#include "engine/MinimumMesh.h"
#include "engine/NumericRules.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/ReferenceFiles.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"

namespace firedata {

namespace {

// ---- The engine, set up for one slab -------------------------------------------------------

struct SlabCase {
    const DeckProfileRecord *record = nullptr;
    int concrete = 0;   // 0 normal weight, 1 lightweight
    int props = 0;      // temporary props per span
    float hours = 1.0f; // fire rating
    std::string location = "E";
    int depth = 0;             // mm
    std::string mesh = "A142"; // a designation of the mesh table, or "Min"
};

Capacity Evaluate(const SlabCase &c) {
    using namespace basVxDsn;
    const DeckProfileRecord &rec = *c.record;
    deck::qs_profile(rec.ProfileName.str());
    deck::ProfileType(rec.ShapeCode());
    deck::NumberOfSpans(2);
    deck::NumberOfProps(static_cast<int16_t>(c.props));
    deck::ConcreteType(static_cast<int16_t>(c.concrete));
    deck::ConcreteGrade(30.0f);
    deck::qs_wc_dry(c.concrete == 0 ? 2350.0f : 1800.0f);
    deck::qs_fire_rate(c.hours);
    deck::qs_inp_span(1.0f);
    deck::AnalysisAndDesign("N");
    fire::SpanLocation(c.location);
    fire::ReinforcementType(0);
    fire::BarsPerTrough("0");
    fire::Mesh(c.mesh);
    PaIn::NumLoads(0);

    deckran = DeckRan::FromRecord(rec);
    deckran.inertia = deckran.inertia * 10000.0f;
    deckout.Ds_curr = static_cast<int16_t>(c.depth);
    deckout.nbars_curr = 0;
    deckout.bar_dia_curr = 0;
    deckout.d = 0; // no ponding: the tables are for the slab as cast level

    FillMeshTables();
    MinimumMesh(); // with fire.Mesh set, this makes that mesh (or the minimum) current
    if (c.mesh != "Min") {
        mesh_size = c.mesh;
        mesh_area = static_cast<float>(MeshAreaOf(c.mesh));
        for (int i = 1; i <= 5; ++i)
            if (mesh_table(i) == mesh_size)
                mesh_dia = mesh_wire_dia(i);
    }

    basWizard::MinimumDepthForFire();
    if (!mindepth_rec_matched)
        throw std::runtime_error("MINDEPTH.BIN has no temperatures for " + rec.ShapeCode() +
                                 (c.concrete == 0 ? " NW " : " LW ") + std::to_string(c.hours) +
                                 " h");

    // The deep deck's end-span rows serve its single spans: no hogging is counted there.
    const bool simplySupported = deck::IsVX146(rec.ProfileName.str()) && c.location == "E";
    deck::NumberOfSpans(simplySupported ? 1 : 2);
    float Ms = 0, dmh = 0, Mh = 0;
    FireSaggingMoment(Ms, dmh);
    if (!simplySupported)
        FireHoggingMoment(Mh, dmh);
    Capacity out;
    out.Mfc = RoundN(CombinedFireCapacity(Ms, Mh), 3);
    int16_t fireCheck = 5;
    SelfWeights(fireCheck);
    out.selfWeight = slab_self;
    return out;
}

// ---- Monotone spans -----------------------------------------------------------------------

// Lowers values until the table is monotone along every ordered axis: a span may not exceed
// the span of a neighbouring key that is easier in one respect (lighter load, lower rating,
// deeper slab, heavier mesh or gauge, internal span). Each step lists the candidate
// neighbours nearest first; the first one tabulated counts. rank orders the keys so that every
// easier neighbour ranks lower, so one pass in rank order settles the whole table. Values only
// ever fall, so every span stays one that the engine's capacity carries.
template <typename Key>
void MakeMonotone(std::map<Key, double> &spans, const std::function<int(const Key &)> &rank,
                  const std::vector<std::function<std::vector<Key>(const Key &)>> &easier) {
    std::vector<std::pair<int, typename std::map<Key, double>::iterator>> order;
    order.reserve(spans.size());
    for (auto it = spans.begin(); it != spans.end(); ++it)
        order.emplace_back(rank(it->first), it);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[r, it] : order) {
        for (const auto &step : easier) {
            for (const Key &other : step(it->first)) {
                auto found = spans.find(other);
                if (found == spans.end())
                    continue;
                if (rank(other) >= r)
                    throw std::logic_error("fire tables: a neighbour does not rank lower");
                it->second = std::min(it->second, found->second);
                break;
            }
        }
    }
}

// The next tabulated depths above d lie within 10 mm.
template <typename Key> std::vector<Key> DeeperKeys(const Key &k) {
    std::vector<Key> out;
    for (int d = 1; d <= 10; ++d) {
        Key o = k;
        o.depth = k.depth + d;
        out.push_back(o);
    }
    return out;
}

std::vector<int> Depths(int lowest, int highest) {
    std::vector<int> depths{lowest};
    for (int d = (lowest / 10 + 1) * 10; d < highest; d += 10)
        depths.push_back(d);
    if (highest != lowest)
        depths.push_back(highest);
    return depths;
}

std::vector<const DeckProfileRecord *> RecordsOf(const Sources &s, const std::string &prefix) {
    std::vector<const DeckProfileRecord *> out;
    for (const auto &r : s.profiles)
        if (r.ProfileName.str().substr(0, 4) == prefix)
            out.push_back(&r);
    return out;
}

std::string Trimmed(const std::string &s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

} // namespace

std::vector<double> TabulatedLoads(bool vx146) {
    std::vector<double> loads = {1.5, 2.0, 2.5, 3.0, 3.5,  4.0,  5.0,
                                 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0};
    if (vx146) {
        loads.push_back(13.0);
        loads.push_back(14.0);
    }
    return loads;
}

const std::vector<FibreRating> &FibreRatings() {
    static const std::vector<FibreRating> ratings = {
        {"1.0", 1.0, "30"}, {"1.5", 1.5, "35"}, {"2.0", 2.0, "40"}};
    return ratings;
}

double SpanFor(const Capacity &c, double load) {
    const double w = double(c.selfWeight) + load;
    if (!(c.Mfc > 0.0f) || !(w > 0.0))
        return 0.0;
    const double L = std::sqrt(8.0 * double(c.Mfc) / w);
    // Rounded down to 10 mm, with a small allowance so that an exact 4.20 stays 4.20.
    return std::floor(L * 100.0 + 1e-7) / 100.0;
}

// ---- FIRE-TAB.DAT --------------------------------------------------------------------------

namespace {

struct MeshKey {
    int profile; // block order 0..3
    int concrete;
    int propped;
    int minutes;
    int location; // 0 E, 1 I
    int depth;
    int mesh; // 0 A142, 1 A193, 2 A252; 0 for VX146
    int load; // index into the load list
    auto Tie() const {
        return std::tie(profile, concrete, propped, minutes, location, depth, mesh, load);
    }
    bool operator<(const MeshKey &o) const { return Tie() < o.Tie(); }
};

struct ProfileBlock {
    const char *prefix; // first four characters of the name
    const char *code;   // the record's profile code
    std::vector<int> minutes;
};

} // namespace

std::string MeshFireTableText(const Sources &sources) {
    basVxDsn::mindepth_file = MinDepthFile::FromRecords(sources.minDepths);
    const ProfileBlock blocks[] = {{"VX50", "50", {60, 90, 120}},
                                   {"VX60", "60", {60, 90, 120}},
                                   {"VX80", "80", {60, 90, 120}},
                                   {"VX14", "14", {30, 60, 90, 120}}};
    const char *const meshes[] = {"A142", "A193", "A252"};

    std::map<MeshKey, double> spans;
    for (int b = 0; b < 4; ++b) {
        const auto records = RecordsOf(sources, blocks[b].prefix);
        if (records.empty())
            throw std::runtime_error(std::string("DECKPROP.BIN has no ") + blocks[b].prefix);
        // The lightest gauge: its deck counts least in fire, so the table errs on the safe side.
        const DeckProfileRecord *record = records.front();
        const bool vx146 = b == 3;
        const auto loads = TabulatedLoads(vx146);
        for (int concrete = 0; concrete <= 1; ++concrete) {
            for (int propped = vx146 ? 1 : 0; propped <= 1; ++propped) {
                for (int minutes : blocks[b].minutes) {
                    int lowest = 0, highest = 0;
                    if (!clsFireTable::TabulatedDepthRange(blocks[b].prefix, minutes, concrete,
                                                           lowest, highest))
                        continue;
                    for (int location = 0; location <= 1; ++location) {
                        for (int depth : Depths(lowest, highest)) {
                            for (int m = 0; m < (vx146 ? 1 : 3); ++m) {
                                SlabCase c;
                                c.record = record;
                                c.concrete = concrete;
                                c.props = propped;
                                c.hours = static_cast<float>(minutes / 60.0);
                                c.location = location == 0 ? "E" : "I";
                                c.depth = depth;
                                // The deep deck's rows hold for any mesh: its minimum mesh.
                                c.mesh = vx146 ? "Min" : meshes[m];
                                const Capacity cap = Evaluate(c);
                                for (int l = 0; l < int(loads.size()); ++l)
                                    spans[MeshKey{b, concrete, propped, minutes, location, depth, m,
                                                  l}] = SpanFor(cap, loads[l]);
                            }
                        }
                    }
                }
            }
        }
    }

    // Falling with load and rating, rising with depth and mesh, internal spans at least as
    // long as end spans.
    using Step = std::function<std::vector<MeshKey>(const MeshKey &)>;
    auto one = [](MeshKey k, auto change) {
        change(k);
        return std::vector<MeshKey>{k};
    };
    const std::vector<Step> easier = {
        [&](const MeshKey &k) {
            return k.load > 0 ? one(k, [](MeshKey &o) { --o.load; }) : std::vector<MeshKey>{};
        },
        [&](const MeshKey &k) { return one(k, [](MeshKey &o) { o.minutes -= 30; }); },
        [](const MeshKey &k) { return DeeperKeys(k); },
        [&](const MeshKey &k) { return one(k, [](MeshKey &o) { ++o.mesh; }); },
        [&](const MeshKey &k) {
            return k.location == 0 ? one(k, [](MeshKey &o) { o.location = 1; })
                                   : std::vector<MeshKey>{};
        },
    };
    MakeMonotone<MeshKey>(
        spans,
        [](const MeshKey &k) {
            return k.load + k.minutes / 30 + (400 - k.depth) + (2 - k.mesh) + (1 - k.location);
        },
        easier);

    std::string text;
    for (const auto &[k, span] : spans) {
        const bool vx146 = k.profile == 3;
        const double load = TabulatedLoads(vx146)[std::size_t(k.load)];
        const char *mesh = vx146 ? "000" : (k.mesh == 0 ? "142" : k.mesh == 1 ? "193" : "252");
        char rec[40];
        std::snprintf(rec, sizeof rec, "%s%c%c%3d%c%3d%s%4.1f%5.2f\r\n", blocks[k.profile].code,
                      k.concrete == 0 ? 'N' : 'L', k.propped ? 'P' : 'U', k.minutes,
                      k.location == 0 ? 'E' : 'I', k.depth, mesh, load, span);
        text += rec;
    }
    return text;
}

// ---- StrovaneFireTable.xml -----------------------------------------------------------------

namespace {

struct FibreKey {
    int profile;
    int rating; // index into FibreRatings
    int gauge;  // index among the profile's records
    int concrete;
    int depth;
    int load;
    auto Tie() const { return std::tie(profile, rating, gauge, concrete, depth, load); }
    bool operator<(const FibreKey &o) const { return Tie() < o.Tie(); }
};

// Depths of the fibre rows by profile: from the depth the fibre tests start at for each rating
// to the largest depth tested.
struct FibreProfile {
    const char *prefix;
    int lowest[3];
    int highest;
    // Whether the fibres were fire tested on the profile: an untested profile has no rows.
    bool tested;
};

} // namespace

std::string FibreFireTableText(const Sources &sources) {
    basVxDsn::mindepth_file = MinDepthFile::FromRecords(sources.minDepths);
    // No fire data exists for the fibres on the re-entrant VX50: its users design with mesh
    // and bars, and the results page may offer fibres to a mesh design that needs no fire
    // table (half an hour or less).
    const FibreProfile profiles[] = {{"VX50", {100, 110, 125}, 250, false},
                                     {"VX60", {130, 140, 150}, 250, true},
                                     {"VX80", {140, 150, 160}, 250, true},
                                     {"VX14", {215, 225, 235}, 305, true}};
    const auto &ratings = FibreRatings();
    const auto loads = TabulatedLoads(false);

    std::map<FibreKey, double> spans;
    std::vector<std::vector<const DeckProfileRecord *>> records;
    for (int p = 0; p < 4; ++p) {
        records.push_back(RecordsOf(sources, profiles[p].prefix));
        if (!profiles[p].tested)
            continue;
        for (int r = 0; r < int(ratings.size()); ++r)
            for (int g = 0; g < int(records[std::size_t(p)].size()); ++g)
                for (int concrete = 0; concrete <= 1; ++concrete)
                    for (int depth : Depths(profiles[p].lowest[r], profiles[p].highest)) {
                        // The fibres are taken to do the work of an A142 mesh in a propped,
                        // continuous end span; each gauge's own deck counts where the
                        // rating allows.
                        SlabCase c;
                        c.record = records[std::size_t(p)][std::size_t(g)];
                        c.concrete = concrete;
                        c.props = 1;
                        c.hours = static_cast<float>(ratings[std::size_t(r)].hours);
                        c.location = "E";
                        c.depth = depth;
                        c.mesh = "A142";
                        const Capacity cap = Evaluate(c);
                        for (int l = 0; l < int(loads.size()); ++l)
                            spans[FibreKey{p, r, g, concrete, depth, l}] = SpanFor(cap, loads[l]);
                    }
    }

    using Step = std::function<std::vector<FibreKey>(const FibreKey &)>;
    auto one = [](FibreKey k, auto change) {
        change(k);
        return std::vector<FibreKey>{k};
    };
    const std::vector<Step> easier = {
        [&](const FibreKey &k) { return one(k, [](FibreKey &o) { --o.load; }); },
        [&](const FibreKey &k) { return one(k, [](FibreKey &o) { --o.rating; }); },
        [](const FibreKey &k) { return DeeperKeys(k); },
        [&](const FibreKey &k) { return one(k, [](FibreKey &o) { ++o.gauge; }); },
    };
    MakeMonotone<FibreKey>(
        spans,
        [](const FibreKey &k) { return k.load + k.rating + (400 - k.depth) + (10 - k.gauge); },
        easier);

    std::string text;
    auto line = [&text](const std::string &l) { text += l + "\r\n"; };
    auto element = [&line](const char *tag, const std::string &value, int indent) {
        line(std::string(std::size_t(indent), ' ') + "<" + tag + ">" + value + "</" + tag + ">");
    };
    line("<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    line("<!-- ILLUSTRATIVE DATA - not the fibre or deck manufacturer's tested values. Replace "
         "before any real design. -->");
    line("<StrovaneFireTable>");
    char buf[32];
    int lastProfile = -1, lastRating = -1, lastGauge = -1, lastConcrete = -1, lastDepth = -1;
    for (const auto &[k, span] : spans) {
        const DeckProfileRecord &rec = *records[std::size_t(k.profile)][std::size_t(k.gauge)];
        const FibreRating &rating = ratings[std::size_t(k.rating)];
        const bool newGroup = k.profile != lastProfile || k.rating != lastRating ||
                              k.gauge != lastGauge || k.concrete != lastConcrete;
        if (newGroup) {
            element("Profile", Trimmed(rec.ProfileName.str()), 2);
            element("FireRating", rating.rating, 2);
            element("DeckGauge", rec.GaugeText.str(), 2);
            element("FibreReference", kFibreReference, 2);
            element("FibreDosage", rating.dosage, 2);
            element("ConcreteType", k.concrete == 0 ? "N" : "L", 2);
            lastDepth = -1;
        }
        if (k.depth != lastDepth)
            element("Depth", std::to_string(k.depth), 4);
        std::snprintf(buf, sizeof buf, "%.1f", loads[std::size_t(k.load)]);
        element("Load", buf, 6);
        std::snprintf(buf, sizeof buf, "%.2f", span);
        element("Value", buf, 6);
        lastProfile = k.profile;
        lastRating = k.rating;
        lastGauge = k.gauge;
        lastConcrete = k.concrete;
        lastDepth = k.depth;
    }
    line("</StrovaneFireTable>");
    return text;
}

} // namespace firedata
