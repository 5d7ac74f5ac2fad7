/*
 * Turns the parsed profile, gauge and minimum-depth tables into checked records, then packs them
 * into the bytes of the two reference files. BuildDeckRecords reads every profile row into a map
 * by name. It then walks the gauge rows in file order, computing each gauge's section with
 * ComputeDeckSection and rounding the results. BuildMinDepthRecords validates each row and runs
 * one slab-heating simulation for all distinct fire ratings. It samples that run per record. The
 * Encode functions write the fields in file order and throw std::logic_error if a record's byte
 * count departs from the declared size.
 */
#include "data/generator/ReferenceData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "data/generator/DeckSection.h"
#include "platform/BinaryRecord.h"

namespace refdata {
namespace {

// Values are stored as a data sheet prints them, which also keeps the files identical from
// one compiler to the next.
float Rounded(double value, int decimals) {
    // Rounds half away from zero at the given decimals before narrowing to float: Rounded(123.456,
    // 1) scales to 1234.56, rounds to 1235 and returns 123.5.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::round(value * scale) / scale);
}

// Drawn geometry for ComputeDeckSection, plus steel and test values that are copied into every
// record of the profile.
struct ProfileSource {
    ProfileGeometry geometry;
    double strength = 0, zinc = 0, hogShare = 0, kr = 0, mr = 0, fireRatingLimit = 0;
};

// Every source check ends here, so each failure reads as the row's file:line (or the file name)
// followed by the rule broken.
void Require(bool condition, const std::string &where, const std::string &what) {
    if (!condition)
        throw std::runtime_error(where + ": " + what);
}

// Only names and test values are checked per row; the geometry is validated later by
// ComputeDeckSection, and only for profiles that some gauge row names.
std::map<std::string, ProfileSource> ReadProfiles(const CsvTable &t) {
    std::map<std::string, ProfileSource> out;
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        ProfileSource p;
        ProfileGeometry &g = p.geometry;
        g.name = t.Text(r, "name");
        // The limit of 9 matches the nine-character name field of the deck record.
        Require(!g.name.empty() && g.name.size() <= 9, t.Where(r),
                "profile name must have 1 to 9 characters");
        // Rejects space, control characters and codes from 127 up; where char is signed, bytes
        // above 127 are negative and fail the first test.
        Require(
            std::all_of(g.name.begin(), g.name.end(), [](char c) { return c > ' ' && c < 127; }),
            t.Where(r), "profile name must be printable ASCII without blanks");
        Require(!out.count(g.name), t.Where(r), "profile " + g.name + " listed twice");
        g.pitch_mm = t.Number(r, "pitch_mm");
        g.nominalDepth_mm = t.Number(r, "nominal_depth_mm");
        g.overallDepth_mm = t.Number(r, "overall_depth_mm");
        g.troughTop_mm = t.Number(r, "trough_top_mm");
        g.troughBottom_mm = t.Number(r, "trough_bottom_mm");
        g.developedLength_mm = t.Number(r, "developed_mm");
        g.crestStiffeners = t.Integer(r, "crest_stiffeners");
        g.panStiffeners = t.Integer(r, "pan_stiffeners");
        p.strength = t.Number(r, "strength_Nmm2");
        p.zinc = t.Number(r, "zinc_mm");
        p.hogShare = t.Number(r, "hog_share");
        p.kr = t.Number(r, "kr");
        p.mr = t.Number(r, "mr");
        p.fireRatingLimit = t.Number(r, "fire_rating_limit");
        Require(g.troughTop_mm != g.troughBottom_mm, t.Where(r),
                "trough top and bottom widths must differ: they tell the profile's shape");
        // kr and mr must be above zero, while hogShare and fireRatingLimit may be zero.
        Require(p.hogShare >= 0 && p.kr > 0 && p.mr > 0 && p.fireRatingLimit >= 0, t.Where(r),
                "test values must be positive");
        out.emplace(g.name, p);
    }
    return out;
}

} // namespace

// Fixed notation with two decimals and no locale: 0.9 gives "0.90". The 16-byte buffer holds any
// gauge below 10, the range BuildDeckRecords enforces.
std::string GaugeText(double gauge_mm) {
    char buffer[16];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, gauge_mm, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// One record per gauge row, in gauge-file order. Section errors are reported against the gauge
// row, so a bad profile geometry surfaces at the first gauge that uses it.
std::vector<DeckRecord> BuildDeckRecords(const CsvTable &profiles, const CsvTable &gauges) {
    const auto sources = ReadProfiles(profiles);
    std::vector<DeckRecord> records;
    std::vector<std::string> order; // distinct names in file order
    for (std::size_t r = 0; r < gauges.RowCount(); ++r) {
        const std::string where = gauges.Where(r);
        const std::string &name = gauges.Text(r, "profile");
        const auto found = sources.find(name);
        Require(found != sources.end(), where, "profile " + name + " is not in the profile list");
        const ProfileSource &src = found->second;

        const double gauge = gauges.Number(r, "gauge_mm");
        Require(gauge > 0 && gauge < 10, where, "gauge must lie between 0 and 10 mm");
        // Keeps GaugeText exact: 0.905 fails because 90.5 lies half a unit from 91, while 0.90
        // passes; the tolerance absorbs binary representation error.
        Require(std::fabs(gauge * 100 - std::round(gauge * 100)) < 1e-9, where,
                "gauge must have at most two decimals so that its text equals it");

        // order grows only when the name changes, so a name already in it means its rows were
        // split: A, B, A fails at the second A.
        const bool newProfile = order.empty() || order.back() != name;
        if (newProfile) {
            Require(std::find(order.begin(), order.end(), name) == order.end(), where,
                    "the records of " + name + " must stand together");
            order.push_back(name);
            Require(order.size() <= 5, where, "the file may hold at most five profiles");
        } else {
            // Compares with the float stored in the previous record, strictly, so a repeated gauge
            // for the same profile fails.
            Require(gauge > records.back().gauge, where,
                    "gauges of " + name + " must ascend: the last is taken as the heaviest");
        }

        const double rt = gauges.Number(r, "support_resistance_kN_m");
        Require(rt >= 0, where, "support resistance cannot be negative");

        DeckSectionProperties s;
        try {
            s = ComputeDeckSection(src.geometry, {gauge, src.zinc, src.strength});
        } catch (const std::invalid_argument &e) {
            throw std::runtime_error(where + ": " + e.what());
        }
        const ProfileGeometry &g = src.geometry;
        DeckRecord d;
        d.profileName = name;
        d.gaugeText = GaugeText(gauge);
        // Not passed through Rounded: the two-decimal check above already fixes the value.
        d.gauge = static_cast<float>(gauge);
        d.nominalDepth = Rounded(g.nominalDepth_mm, 1);
        d.overallDepth = Rounded(g.overallDepth_mm, 1);
        d.troughTopPerM = Rounded(s.troughTopPerMetre_mm, 1);
        d.troughBottomPerM = Rounded(s.troughBottomPerMetre_mm, 1);
        d.minTroughTop = Rounded(g.troughTop_mm, 1);
        d.minTroughBottom = Rounded(g.troughBottom_mm, 1);
        d.troughsPerMetre = Rounded(s.troughsPerMetre, 3);
        d.hogShare = Rounded(src.hogShare, 3);
        d.kr = Rounded(src.kr, 4);
        d.mr = Rounded(src.mr, 1);
        d.concreteInTroughs = Rounded(s.concreteInTroughs_m3_per_m2, 4);
        d.strength = Rounded(src.strength, 0);
        d.zinc = Rounded(src.zinc, 3);
        d.fireRatingLimit = Rounded(src.fireRatingLimit, 2);
        d.weight = Rounded(s.weight_kN_per_m2, 3);
        d.neutralAxis = Rounded(s.neutralAxis_mm, 1);
        // Divides by 1e4 to turn mm4 into cm4, e.g. 1,234,567 mm4 per m becomes 123.5.
        d.inertiaSag_cm4 = Rounded(s.inertiaSagging_mm4_per_m / 1e4, 1);
        d.area = Rounded(s.area_mm2_per_m, 1);
        d.fireArea = Rounded(s.fireArea_mm2_per_m, 1);
        d.momentSag = Rounded(s.momentSagging_kNm_per_m, 2);
        d.momentHog = Rounded(s.momentHogging_kNm_per_m, 2);
        d.supportResistance = Rounded(rt, 1);
        records.push_back(d);
    }
    // The fourth record is every new design's profile and gauge.
    Require(records.size() >= 4, gauges.Origin(), "at least four records are needed");
    return records;
}

// Temperatures are filled in only after all rows are read, because one heat run serves every
// rating.
std::vector<MinDepthEntry> BuildMinDepthRecords(const CsvTable &t) {
    std::vector<MinDepthEntry> out;
    std::set<std::tuple<char, std::string, float>> seen;
    std::set<double> ratings;
    std::vector<double> rowRating;
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        const std::string where = t.Where(r);
        MinDepthEntry e;
        const std::string &shape = t.Text(r, "shape");
        Require(shape == "T" || shape == "R", where, "shape must be T or R");
        e.shape = shape[0];
        e.concrete = t.Text(r, "concrete");
        Require(e.concrete == "NW" || e.concrete == "LW", where, "concrete must be NW or LW");
        const double rating = t.Number(r, "rating_h");
        Require(rating > 0 && rating <= 6, where, "rating must lie between 0 and 6 hours");
        e.rating_h = static_cast<float>(rating);
        // Rounded before the positivity test, so a depth such as 0.04 mm becomes 0 and is
        // rejected.
        e.minDepth_mm = Rounded(t.Number(r, "min_depth_mm"), 1);
        Require(e.minDepth_mm > 0, where, "minimum depth must be positive");
        Require(seen.insert({e.shape, e.concrete, e.rating_h}).second, where,
                "combination listed twice: only the first record would ever be found");
        ratings.insert(rating);
        rowRating.push_back(rating);
        out.push_back(e);
    }
    Require(!out.empty(), t.Origin(), "the file needs at least one record");

    // The set iterates ascending without repeats, giving HeatFlatSlab the sorted times it demands:
    // ratings 1, 1.5 and 2 h become 60, 90 and 120 minutes.
    std::vector<double> minutes;
    for (double h : ratings)
        minutes.push_back(60.0 * h);
    const SlabHeating heat = HeatFlatSlab(RecordSlabThickness_mm, minutes);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The rating's rank in the set indexes its snapshot: with ratings {1, 1.5, 2}, a 1.5 h row
        // takes profiles[1]. Every rowRating value was inserted into ratings, so find always
        // succeeds.
        const auto k = std::distance(ratings.begin(), ratings.find(rowRating[i]));
        out[i].temperatures =
            TemperaturesForRecord(heat.profiles[k], out[i].shape, out[i].concrete == "LW");
    }
    return out;
}

std::vector<std::uint8_t> EncodeDeckRecords(const std::vector<DeckRecord> &records) {
    vx::RecordWriter w;
    for (const DeckRecord &d : records) {
        const std::size_t start = w.size();
        w.WriteText(d.profileName, 9);
        w.WriteText(d.gaugeText, 4);
        // The list fixes the file's field order; three slots are written as 0.0f, two before
        // supportResistance and one after it.
        for (float v : {d.gauge,
                        d.nominalDepth,
                        d.overallDepth,
                        d.troughTopPerM,
                        d.troughBottomPerM,
                        d.minTroughTop,
                        d.minTroughBottom,
                        d.troughsPerMetre,
                        d.hogShare,
                        d.kr,
                        d.mr,
                        d.concreteInTroughs,
                        d.strength,
                        d.zinc,
                        d.fireRatingLimit,
                        d.weight,
                        d.neutralAxis,
                        d.inertiaSag_cm4,
                        d.area,
                        d.fireArea,
                        d.momentSag,
                        d.momentHog,
                        0.0f,
                        0.0f,
                        d.supportResistance,
                        0.0f})
            w.WriteSingle(v);
        // Catches any change in field widths or count before the bytes are returned.
        if (w.size() - start != DeckRecordSize)
            throw std::logic_error("profile record is not 117 bytes");
    }
    return w.bytes();
}

std::vector<std::uint8_t> EncodeMinDepthRecords(const std::vector<MinDepthEntry> &records) {
    vx::RecordWriter w;
    for (const MinDepthEntry &e : records) {
        const std::size_t start = w.size();
        w.WriteText(std::string(1, e.shape), 1);
        w.WriteText(e.concrete, 2);
        w.WriteSingle(e.rating_h);
        w.WriteSingle(e.minDepth_mm);
        for (int16_t t : e.temperatures)
            w.WriteInt16(t);
        if (w.size() - start != MinDepthRecordSize)
            throw std::logic_error("minimum-depth record is not 31 bytes");
    }
    return w.bytes();
}

} // namespace refdata
