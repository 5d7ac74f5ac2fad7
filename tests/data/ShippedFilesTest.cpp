// The reference files the build writes beside the executables, read back byte by byte at the
// offsets of their record layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "data/generator/SlabTemperatures.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

float SingleAt(const unsigned char *p) {
    return std::bit_cast<float>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

std::int16_t IntegerAt(const unsigned char *p) {
    return static_cast<std::int16_t>(std::uint16_t(p[0]) | std::uint16_t(p[1]) << 8);
}

std::string TextAt(const unsigned char *p, std::size_t n) {
    return std::string(reinterpret_cast<const char *>(p), n);
}

struct Deck {
    std::string name, gaugeText;
    float gauge, dp, overall, topPerM, botPerM, minTop, minBot, troughsPerM, hogShare, kr, mr,
        volconc, yield, galv, fireLimit, wsw, na, inertia_cm4, area, fireArea, msag, mhog, r22, r23,
        rt, r25;
};

std::vector<Deck> ReadDeck() {
    const auto bytes = ReadAll(vx::ProgramFolder() / "DECKPROP.BIN");
    EXPECT_EQ(bytes.size() % 117, 0u) << "records of 117 bytes";
    std::vector<Deck> out;
    for (std::size_t at = 0; at + 117 <= bytes.size(); at += 117) {
        const unsigned char *r = bytes.data() + at;
        Deck d;
        d.name = TextAt(r, 9);
        d.gaugeText = TextAt(r + 9, 4);
        float *fields[] = {&d.gauge,  &d.dp,      &d.overall,     &d.topPerM,  &d.botPerM,
                           &d.minTop, &d.minBot,  &d.troughsPerM, &d.hogShare, &d.kr,
                           &d.mr,     &d.volconc, &d.yield,       &d.galv,     &d.fireLimit,
                           &d.wsw,    &d.na,      &d.inertia_cm4, &d.area,     &d.fireArea,
                           &d.msag,   &d.mhog,    &d.r22,         &d.r23,      &d.rt,
                           &d.r25};
        for (int i = 0; i < 26; ++i)
            *fields[i] = SingleAt(r + 13 + 4 * i);
        out.push_back(d);
    }
    return out;
}

struct MinDepth {
    std::string shape, concrete;
    float rating, depth;
    std::int16_t temps[10];
};

std::vector<MinDepth> ReadMinDepths() {
    const auto bytes = ReadAll(vx::ProgramFolder() / "MINDEPTH.BIN");
    EXPECT_EQ(bytes.size() % 31, 0u) << "records of 31 bytes";
    std::vector<MinDepth> out;
    for (std::size_t at = 0; at + 31 <= bytes.size(); at += 31) {
        const unsigned char *r = bytes.data() + at;
        MinDepth m;
        m.shape = TextAt(r, 1);
        m.concrete = TextAt(r + 1, 2);
        m.rating = SingleAt(r + 3);
        m.depth = SingleAt(r + 7);
        for (int i = 0; i < 10; ++i)
            m.temps[i] = IntegerAt(r + 11 + 2 * i);
        out.push_back(m);
    }
    return out;
}

std::string ShapeOf(const Deck &d) {
    return d.topPerM > d.botPerM ? "T" : "R";
}

Deck Find(const std::vector<Deck> &deck, const std::string &key) {
    const auto it = std::find_if(deck.begin(), deck.end(),
                                 [&](const Deck &d) { return d.name + d.gaugeText == key; });
    if (it == deck.end())
        throw std::runtime_error("no record " + key);
    return *it;
}

const float Ratings[] = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};

} // namespace

TEST(ShippedFiles, ProfileRecordsAreTheProfilesAndGaugesTheFormsOffer) {
    const auto deck = ReadDeck();
    const std::vector<std::string> keys = {
        "VX50     0.90", "VX50     1.00", "VX50     1.20", "VX60     0.90", "VX60     1.00",
        "VX60     1.10", "VX60     1.20", "VX80     0.90", "VX80     1.00", "VX80     1.10",
        "VX80     1.20", "VX146    1.00", "VX146    1.20"};
    ASSERT_EQ(deck.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(deck[i].name + deck[i].gaugeText, keys[i]);
    // A new design takes the fourth record.
    EXPECT_EQ(deck[3].name, "VX60     ");
    EXPECT_FLOAT_EQ(deck[3].gauge, 0.90f);
}

TEST(ShippedFiles, ProfileRecordsKeepTheLayoutRules) {
    const auto deck = ReadDeck();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const Deck &d = deck[i];
        SCOPED_TRACE(d.name + d.gaugeText);
        // Gauge text "0.00" is the gauge itself.
        char text[8];
        std::snprintf(text, sizeof text, "%4.2f", d.gauge);
        EXPECT_EQ(d.gaugeText, text);
        if (names.empty() || names.back() != d.name) {
            EXPECT_EQ(std::count(names.begin(), names.end(), d.name), 0) << "profile split";
            names.push_back(d.name);
        } else {
            EXPECT_GT(d.gauge, deck[i - 1].gauge) << "gauges ascend";
        }
        EXPECT_EQ(d.r22, 0.0f);
        EXPECT_EQ(d.r23, 0.0f);
        EXPECT_EQ(d.r25, 0.0f);
    }
    EXPECT_LE(names.size(), 5u);
}

TEST(ShippedFiles, ShapeAndTroughFieldsAgree) {
    for (const Deck &d : ReadDeck()) {
        SCOPED_TRACE(d.name + d.gaugeText);
        // The forms take the shape from the trough widths: only VX50 is re-entrant.
        EXPECT_EQ(ShapeOf(d), d.name.starts_with("VX50") ? "R" : "T");
        EXPECT_EQ(d.minTop > d.minBot, ShapeOf(d) == "T");
        // One kind of trough per profile: the totals are one trough times the count.
        EXPECT_NEAR(d.minTop * d.troughsPerM, d.topPerM, 0.002 * d.topPerM);
        EXPECT_NEAR(d.minBot * d.troughsPerM, d.botPerM, 0.002 * d.botPerM);
        // Concrete in the troughs: the trapezium (top + bottom) / 2 x depth per metre.
        EXPECT_NEAR(d.volconc, (d.topPerM + d.botPerM) / 2 * d.dp * 1e-6, 0.0002);
        EXPECT_GE(d.overall, d.dp);
    }
}

TEST(ShippedFiles, SectionPropertiesAreThoseOfThinSteel) {
    const auto deck = ReadDeck();
    std::map<std::string, double> developed; // area per mm of core, per profile
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const Deck &d = deck[i];
        SCOPED_TRACE(d.name + d.gaugeText);
        // Z275 coat, 0.04 mm over both faces; S350 steel.
        EXPECT_FLOAT_EQ(d.galv, 0.04f);
        EXPECT_FLOAT_EQ(d.yield, 350.0f);
        // Area is core thickness times the developed length per metre, the same for every
        // gauge of a profile.
        const double perCore = d.area / (d.gauge - d.galv);
        if (developed.count(d.name)) {
            EXPECT_NEAR(perCore, developed[d.name], 0.001 * perCore);
        }
        developed[d.name] = perCore;
        // Self weight: the steel at 7850 kg/m3 plus a little zinc.
        const double steel_kN = d.area * 1e-6 * 7850 * 9.81e-3;
        EXPECT_GT(d.wsw, steel_kN);
        EXPECT_LT(d.wsw, 1.05 * steel_kN);
        // The centroid lies inside the profile; the deck loses part of its area in fire.
        EXPECT_GT(d.na, 0.0f);
        EXPECT_LT(d.na, d.dp);
        EXPECT_GT(d.fireArea, 0.0f);
        EXPECT_LT(d.fireArea, d.area);
        // Inertia in cm4 per metre, not mm4: a 50-146 mm deck of about 1 mm lies in the tens
        // to hundreds.
        EXPECT_GT(d.inertia_cm4, 20.0f);
        EXPECT_LT(d.inertia_cm4, 1000.0f);
        // Heavier gauge, stiffer and stronger deck.
        if (i > 0 && deck[i - 1].name == d.name) {
            const Deck &lighter = deck[i - 1];
            EXPECT_GT(d.area, lighter.area);
            EXPECT_GT(d.inertia_cm4, lighter.inertia_cm4);
            EXPECT_GT(d.msag, lighter.msag);
            EXPECT_GT(d.mhog, lighter.mhog);
            EXPECT_GT(d.wsw, lighter.wsw);
            EXPECT_NEAR(d.na, lighter.na, 0.5);
        }
    }
}

TEST(ShippedFiles, TestDerivedValuesLieInPublishedRanges) {
    for (const Deck &d : ReadDeck()) {
        SCOPED_TRACE(d.name + d.gaugeText);
        EXPECT_GT(d.kr, 0.0f);
        EXPECT_LT(d.kr, 0.1f);
        EXPECT_GT(d.mr, 50.0f);
        EXPECT_LT(d.mr, 300.0f);
        EXPECT_GT(d.hogShare, 0.0f);
        EXPECT_LE(d.hogShare, 1.0f);
        EXPECT_GE(d.fireLimit, 0.5f);
        EXPECT_LE(d.fireLimit, 4.0f);
        // Only the deep profile's own construction check reads a support resistance, and it
        // needs one; 0 elsewhere means "not given".
        if (d.name.starts_with("VX14")) {
            EXPECT_GT(d.rt, 0.0f);
        } else {
            EXPECT_EQ(d.rt, 0.0f);
        }
    }
}

// The shear-bond check limits the deck area to 1.1 times the area of the tested decks, VX60
// 1.00 at 1270.18 and VX80 1.20 at 1705.33 mm2/m: the tested gauges carry those areas.
TEST(ShippedFiles, TestedGaugesCarryTheShearBondTestAreas) {
    const auto deck = ReadDeck();
    EXPECT_NEAR(Find(deck, "VX60     1.00").area, 1270.18, 0.005 * 1270.18);
    EXPECT_NEAR(Find(deck, "VX80     1.20").area, 1705.33, 0.005 * 1705.33);
}

// VX60 1.00 under a 130 mm normal-weight slab, one span, no props, as the construction stage
// takes it: wet concrete 2400 kg/m3, mesh 0.03 kN/m2, construction load 1.5 kN/m2, factors
// 1.4 and 1.6, deflection limit the smaller of 20 mm and span/180.
// By hand, with Msag 7.2 kNm/m, I 73 cm4/m, wsw 0.10 kN/m2 and 0.033 m3/m2 in the troughs:
//   Twtw = (0.070 + 0.033) x 2400 x 0.00981 + 0.10 + 0.03 = 2.56 kN/m2
//   Alf  = 1.4 x 2.56 + 1.6 x 1.5 = 5.98 kN/m2
//   Lmom = sqrt(8 Msag / Alf) = sqrt(8 x 7.2 / 5.98) = 3.10 m
//   L/180: (384 x 210 x I / (5 x 180 x Twtw x 1e6))^(1/3) = (80640 x 73e4 / 2.30e9)^(1/3) = 2.95 m
//   20 mm: (20 x 80640 x I / (5 x Twtw x 1e9))^(1/4) = 3.10 m
// so the deck spans about 3 m, deflection governing.
TEST(ShippedFiles, Vx60Gauge100SpansAboutThreeMetresUnpropped) {
    const Deck d = Find(ReadDeck(), "VX60     1.00");
    const double slab_mm = 130, wet = 2400 * 0.00981;
    const double twtw = ((slab_mm - d.dp) / 1000 + d.volconc) * wet + d.wsw + 0.03;
    const double alf = 1.4 * twtw + 1.6 * 1.5;
    const double inertia = d.inertia_cm4 * 1e4;
    const double lMom = std::sqrt(8 * d.msag / alf);
    const double lAbs = std::pow(20 * 80640 * inertia / (1e9 * 5 * twtw), 0.25);
    const double lRatio = std::cbrt(80640 * inertia / (1e6 * 5 * 180 * twtw));
    const double span = std::min({lMom, lAbs, lRatio});
    EXPECT_GT(span, 2.8);
    EXPECT_LT(span, 3.2);
}

TEST(ShippedFiles, MinimumDepthsForEveryShapeConcreteAndRating) {
    const auto records = ReadMinDepths();
    std::set<std::tuple<std::string, std::string, float>> seen;
    for (const MinDepth &m : records)
        EXPECT_TRUE(seen.insert({m.shape, m.concrete, m.rating}).second)
            << "a second " << m.shape << m.concrete << m.rating << " could never be found";
    for (const char *shape : {"T", "R"})
        for (const char *concrete : {"NW", "LW"})
            for (float rating : Ratings)
                EXPECT_TRUE(seen.count({shape, concrete, rating}))
                    << shape << " " << concrete << " " << rating << " h missing";
    EXPECT_EQ(records.size(), 24u);
}

TEST(ShippedFiles, TemperaturesFallWithHeightAndRiseWithRating) {
    std::map<std::tuple<std::string, std::string, float>, MinDepth> by;
    for (const MinDepth &m : ReadMinDepths())
        by[{m.shape, m.concrete, m.rating}] = m;
    for (const char *shape : {"T", "R"}) {
        for (const char *concrete : {"NW", "LW"}) {
            const MinDepth *previous = nullptr;
            for (float rating : Ratings) {
                const MinDepth &m = by.at({shape, concrete, rating});
                SCOPED_TRACE(std::string(shape) + concrete + std::to_string(rating));
                // Standard fire at 4 h is 1153 deg C: nothing in the slab is hotter.
                EXPECT_LT(m.temps[0], 1153);
                for (int i = 1; i < 10; ++i)
                    EXPECT_LT(m.temps[i], m.temps[i - 1]);
                EXPECT_GT(m.temps[9], 20);
                if (previous) {
                    EXPECT_GE(m.depth, previous->depth);
                    for (int i = 0; i < 10; ++i)
                        EXPECT_GT(m.temps[i], previous->temps[i]);
                }
                previous = &m;
                // A trapezoidal rib runs hotter than a flat soffit, lightweight concrete
                // cooler than normal weight.
                const MinDepth &r = by.at({"R", concrete, rating});
                const MinDepth &nw = by.at({shape, "NW", rating});
                for (int i = 0; i < 10; ++i) {
                    EXPECT_GE(m.temps[i], r.temps[i]);
                    EXPECT_LE(m.temps[i], nw.temps[i]);
                }
            }
        }
    }
}

// The minimum depths keep the unexposed face within the 140 K insulation rise of the same heat
// model that gives the temperatures. For a re-entrant slab the depth is the slab depth; for a
// trapezoidal one the insulation check adds half the profile depth at 1 to 2 hours and the
// whole profile depth at the other ratings, and the concrete in the ribs counts for half the
// profile depth (effective thickness), taken here for the shallowest trapezoidal deck, 60 mm.
TEST(ShippedFiles, MinimumDepthsInsulate) {
    for (const MinDepth &m : ReadMinDepths()) {
        SCOPED_TRACE(m.shape + m.concrete + std::to_string(m.rating));
        double effective = m.depth;
        if (m.shape == "T" && (m.rating < 1.0f || m.rating > 2.0f))
            effective = m.depth + 60.0 / 2;
        const double flat = refdata::EquivalentFlatThickness_mm(effective, m.concrete == "LW");
        const double rise = refdata::HeatFlatSlab(flat, {60.0 * m.rating}).unexposedRise_K[0];
        EXPECT_LE(rise, 140.0);
    }
}
