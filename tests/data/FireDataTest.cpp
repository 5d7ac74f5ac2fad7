// The two fire tables the build writes beside the executables, read back with the program's
// own loaders: record layout, block order, load order, coverage of every key the lookups can
// be asked for, and the monotone rules the spans were derived under.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// Opening at the end lets tellg give the file size. A file that cannot be opened yields an empty
// string, which the layout test asserts against.
std::string ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string text(in ? static_cast<std::size_t>(in.tellg()) : 0u, '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// One 25-byte FIRE-TAB.DAT record. Bytes 0-1 hold the code, 2 concrete, 3 propping, 4-6 minutes, 7
// location, 8-10 depth, 11-13 mesh, 14-17 load, 18-22 span and 23-24 CR LF.
struct Row {
    std::string code;
    char concrete, propping;
    int minutes;
    char location;
    int depth;
    std::string mesh;
    double load, span;
};

// Steps in 25-byte strides and drops any trailing partial record. atoi and atof give 0 for text
// they cannot parse, so a malformed number reads as 0 and does not throw.
std::vector<Row> MeshRows(const std::string &text) {
    std::vector<Row> rows;
    for (std::size_t at = 0; at + 25 <= text.size(); at += 25) {
        const std::string r = text.substr(at, 25);
        rows.push_back(Row{r.substr(0, 2), r[2], r[3], std::atoi(r.substr(4, 3).c_str()), r[7],
                           std::atoi(r.substr(8, 3).c_str()), r.substr(11, 3),
                           std::atof(r.substr(14, 4).c_str()), std::atof(r.substr(18, 5).c_str())});
    }
    return rows;
}

// The gauges of each profile (first four characters) in the shipped profile file.
std::map<std::string, std::vector<std::string>> ShippedGauges() {
    std::map<std::string, std::vector<std::string>> gauges;
    // Records are numbered from 1. Keying by the first four characters puts "VX146" under "VX14",
    // and gauges are kept in file order.
    auto file = ProfileDataFile::Open(vx::ProgramFolder() / "DECKPROP.BIN");
    for (int n = 1; n <= file->RecordCount(); ++n) {
        const auto &r = file->Record(n);
        gauges[r.ProfileName.str().substr(0, 4)].push_back(r.GaugeText.str());
    }
    return gauges;
}

// Codes in the order their blocks must appear. Prefix maps a code to the profile prefix the
// depth-range lookup takes, so "50" gives "VX50" and "14" gives "VX14".
const std::vector<std::string> kCodes = {"50", "60", "80", "14"};
std::string Prefix(const std::string &code) {
    return code == "14" ? "VX14" : "VX" + code;
}

// The size must be a whole number of records, and each one must end in CR LF at bytes 23-24.
TEST(FireTableFile, RecordsAreFixedLengthWithCrLf) {
    const std::string text = ReadAll(vx::ProgramFolder() / "FIRE-TAB.DAT");
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.size() % 25, 0u);
    for (std::size_t at = 0; at < text.size(); at += 25) {
        ASSERT_EQ(text.substr(at + 23, 2), "\r\n") << "record " << at / 25 + 1;
    }
    for (const Row &r : MeshRows(text)) {
        ASSERT_TRUE(r.concrete == 'N' || r.concrete == 'L');
        ASSERT_TRUE(r.location == 'E' || r.location == 'I');
        // VX146 rows are always propped and carry mesh "000", because that profile has no mesh
        // choice.
        if (r.code == "14") {
            EXPECT_EQ(r.propping, 'P');
            EXPECT_EQ(r.mesh, "000");
        } else {
            ASSERT_TRUE(r.propping == 'U' || r.propping == 'P');
            ASSERT_TRUE(r.mesh == "142" || r.mesh == "193" || r.mesh == "252") << r.mesh;
        }
    }
}

// Counts runs of equal codes. A code that came back after another block would add a second entry
// and break equality with kCodes.
TEST(FireTableFile, BlocksInProfileOrderAndLoadsAscending) {
    const auto rows = MeshRows(ReadAll(vx::ProgramFolder() / "FIRE-TAB.DAT"));
    std::vector<std::string> blockOrder;
    for (const Row &r : rows)
        if (blockOrder.empty() || blockOrder.back() != r.code)
            blockOrder.push_back(r.code);
    EXPECT_EQ(blockOrder, kCodes); // each block present once, in order

    // Only rows that agree on every field but load and span are compared. A strict rise also rules
    // out two rows with the same load.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row &a = rows[i - 1], &b = rows[i];
        const bool sameCombination =
            std::tie(a.code, a.concrete, a.propping, a.minutes, a.location, a.depth, a.mesh) ==
            std::tie(b.code, b.concrete, b.propping, b.minutes, b.location, b.depth, b.mesh);
        if (sameCombination) {
            ASSERT_LT(a.load, b.load) << "record " << i + 1;
        }
    }
}

// Combo leaves out depth, so depths gathers the tabulated depths per combination and loads gathers
// the load column per combination and depth.
TEST(FireTableFile, CoversEveryKeyTheLookupsCanAskFor) {
    const auto rows = MeshRows(ReadAll(vx::ProgramFolder() / "FIRE-TAB.DAT"));
    using Combo = std::tuple<std::string, char, char, int, char, std::string>;
    std::map<Combo, std::set<int>> depths;
    std::map<std::tuple<Combo, int>, std::vector<double>> loads;
    for (const Row &r : rows) {
        const Combo c{r.code, r.concrete, r.propping, r.minutes, r.location, r.mesh};
        depths[c].insert(r.depth);
        loads[{c, r.depth}].push_back(r.load);
    }
    // Walks every key a lookup can be given. VX146 also has 30 minutes, but only propped and only
    // mesh "000".
    for (const std::string &code : kCodes) {
        const bool vx146 = code == "14";
        const std::vector<int> ratings =
            vx146 ? std::vector<int>{30, 60, 90, 120} : std::vector<int>{60, 90, 120};
        const std::vector<std::string> meshes =
            vx146 ? std::vector<std::string>{"000"} : std::vector<std::string>{"142", "193", "252"};
        for (char concrete : {'N', 'L'})
            for (char propping : vx146 ? std::vector<char>{'P'} : std::vector<char>{'U', 'P'})
                for (int minutes : ratings)
                    for (char location : {'E', 'I'})
                        for (const std::string &mesh : meshes) {
                            // The program's own depth range must equal the smallest and largest
                            // depth the file holds for that combination.
                            int lo = 0, hi = 0;
                            ASSERT_TRUE(clsFireTable::TabulatedDepthRange(Prefix(code), minutes,
                                                                          concrete == 'L', lo, hi));
                            const Combo c{code, concrete, propping, minutes, location, mesh};
                            // The count check comes first, because depths[c] would otherwise
                            // insert an empty set and begin() would read nothing.
                            ASSERT_TRUE(depths.count(c)) << code << concrete << propping << minutes;
                            EXPECT_EQ(*depths[c].begin(), lo);
                            EXPECT_EQ(*depths[c].rbegin(), hi);
                            // Every load column runs from 1.5 to 12, or to 14 for VX146.
                            for (int d : depths[c]) {
                                const auto &l = loads[{c, d}];
                                EXPECT_DOUBLE_EQ(l.front(), 1.5);
                                EXPECT_DOUBLE_EQ(l.back(), vx146 ? 14.0 : 12.0);
                            }
                        }
    }
}

// A row's key packed into one number: profile, concrete, propping, rating, location, depth,
// mesh, load.
std::uint64_t PackedKey(const Row &r) {
    // Packs the key in mixed radix, so each field must stay under its radix: minutes/30 under 8,
    // depth under 1024, load x 10 under 256. The profile "60", L, P, 90 minutes, I, depth 130,
    // mesh 193 at load 1.5 packs to 124913935. Mesh "142" and "000" both give 0, and unknown codes
    // give 3.
    const int code = r.code == "50" ? 0 : r.code == "60" ? 1 : r.code == "80" ? 2 : 3;
    const int mesh = r.mesh == "193" ? 1 : r.mesh == "252" ? 2 : 0;
    std::uint64_t k = std::uint64_t(code);
    k = k * 2 + (r.concrete == 'L');
    k = k * 2 + (r.propping == 'P');
    k = k * 8 + std::uint64_t(r.minutes / 30);
    k = k * 2 + (r.location == 'I');
    k = k * 1024 + std::uint64_t(r.depth);
    k = k * 4 + std::uint64_t(mesh);
    return k * 256 + std::uint64_t(std::lround(r.load * 10));
}

// Maps each packed key to its span, so an easier neighbour can be found by building its Row and
// packing it.
TEST(FireTableFile, SpansAreMonotone) {
    const auto rows = MeshRows(ReadAll(vx::ProgramFolder() / "FIRE-TAB.DAT"));
    std::unordered_map<std::uint64_t, double> span;
    for (const Row &r : rows)
        span[PackedKey(r)] = r.span;
    int compared = 0;
    // A neighbour missing from the table is skipped without counting. Only found neighbours are
    // compared.
    auto atMost = [&](double harder, Row easier) {
        auto e = span.find(PackedKey(easier));
        if (e == span.end())
            return;
        ++compared;
        EXPECT_LE(harder, e->second);
    };
    for (const Row &r : rows) {
        EXPECT_GT(r.span, 0.0);
        Row o = r;
        // A 30-minute row looks for 0 minutes, which never packs to a stored key and is skipped.
        o.minutes -= 30; // lower rating
        atMost(r.span, o);
        if (r.location == 'E') {
            o = r;
            o.location = 'I'; // internal span
            atMost(r.span, o);
        }
        if (r.mesh != "252" && r.code != "14") {
            o = r;
            o.mesh = r.mesh == "142" ? "193" : "252"; // heavier mesh
            atMost(r.span, o);
        }
        // Depths may step unevenly, so every depth up to 10 mm deeper is tried, and each one found
        // must span at least as far.
        for (int d = r.depth + 1; d <= r.depth + 10; ++d) { // next deeper slab
            o = r;
            o.depth = d;
            atMost(r.span, o);
        }
    }
    // A rise in load between adjacent rows stays within one combination. Each run starts at 1.5
    // and ends higher, so a new combination always begins with a drop.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].load > rows[i - 1].load) { // heavier load in the same combination
            EXPECT_LE(rows[i].span, rows[i - 1].span);
        }
    }
    // Guards against the neighbour lookups silently missing, which would leave the monotone checks
    // empty.
    EXPECT_GT(compared, 1000);
}

TEST(FireTableFile, TheProgramsLookupsAnswerAcrossEveryRange) {
    // Clears the program's global engine, load, UDL and PaIn state before the table loads.
    basVxDsn::ResetEngineDataToStart();
    loads::Reset();
    UDL::Reset();
    PaIn::Reset();
    auto table = clsFireTable::Load(vx::ProgramFolder());
    ASSERT_TRUE(table->MissingFileWarning().empty());
    ASSERT_GT(table->RecCount(), 0);
    // Capacity reads its span and dead load from this global state, not from its arguments.
    deck::qs_inp_span(1.0f);
    for (const std::string &code : kCodes) {
        const bool vx146 = code == "14";
        const std::string profile = vx146 ? "VX146" : "VX" + code;
        for (int concrete = 0; concrete <= 1; ++concrete)
            for (int minutes : {30, 60, 90, 120}) {
                int lo = 0, hi = 0;
                // Combinations with no tabulated range, such as 30 minutes on the mesh profiles,
                // are skipped.
                if (!clsFireTable::TabulatedDepthRange(profile, minutes, concrete, lo, hi))
                    continue;
                // A stride of 7 starts at lo but may not reach hi.
                for (int depth = lo; depth <= hi; depth += 7)
                    for (float load : {1.2f, 6.3f, vx146 ? 14.0f : 12.0f}) {
                        loads::DeadLoad(load);
                        // The rating is passed in hours, so 90 minutes becomes 1.5.
                        const float c = table->Capacity("N", profile, concrete, 0,
                                                        float(minutes) / 60.0f, "E", depth, "A193");
                        EXPECT_GT(c, 0.0f) << profile << " " << minutes << " " << depth;
                    }
            }
    }
}

TEST(FibreTableFile, MarkedIllustrativeAndReadByTheProgram) {
    const std::string text = ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml");
    EXPECT_NE(text.find("ILLUSTRATIVE"), std::string::npos);
    // Only checks that the first line feed comes straight after a CR. With no line break at all,
    // npos + 1 wraps to 0 and the check fails.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1); // CR LF lines
    auto table = StrovaneFireTable::Load(vx::ProgramFolder());
    EXPECT_GT(table->RowCount(), 0);
}

TEST(FibreTableFile, EveryTestedProfileRatingAndGaugeIsCoveredAndVX50HasNoRows) {
    auto table = StrovaneFireTable::Load(vx::ProgramFolder());
    const auto shipped = ShippedGauges();
    // Keyed by four characters, the shipped file must hold exactly four profiles.
    ASSERT_EQ(shipped.size(), 4u);
    const std::string any = StrovaneFireTable::kWildcard;
    for (const auto &[profile, gauges] : shipped) {
        std::set<std::string> rowGauges;
        for (int n = 1; n <= table->RowCount(); ++n)
            if (table->Row(n).Profile.substr(0, 4) == profile)
                rowGauges.emplace(table->Row(n).DeckGauge);
        // The fibres have no fire data on VX50: the results page may offer them to its mesh
        // designs only because the table has no rows for it.
        if (profile == "VX50") {
            EXPECT_TRUE(rowGauges.empty());
            // The wildcard for all seven remaining arguments asks whether the table applies to the
            // profile at all.
            EXPECT_FALSE(table->Applicable(profile, any, any, any, any, any, any, any));
            continue;
        }
        EXPECT_TRUE(table->Applicable(profile, any, any, any, any, any, any, any));
        EXPECT_EQ(rowGauges, std::set<std::string>(gauges.begin(), gauges.end())) << profile;
        EXPECT_EQ(table->MaximumFireRating(profile), 2);
        for (const char *rating : {"1", "1.5", "2"}) {
            EXPECT_FALSE(table->FibreReference(profile, rating).empty());
            EXPECT_EQ(table->FibreDosages(profile, rating).size(), 1u) << profile << rating;
            const int lo = table->minimumSlabDepth(profile, rating);
            const int hi = table->MaximumSlabDepth(profile, rating);
            EXPECT_LT(lo, hi);
            for (const auto &gauge : gauges)
                for (const char *concrete : {"N", "L"})
                    for (int depth = lo; depth <= hi; depth += 17)
                        for (float load : {1.5f, 7.7f, 12.0f}) {
                            const float c = table->SpanCapacity(
                                profile, std::strtof(rating, nullptr), concrete,
                                std::strtof(gauge.c_str(), nullptr), depth, load);
                            // The test treats 0.0001f as the result a covered case must never
                            // give. Used() must be set after each call.
                            EXPECT_NE(c, 0.0001f) << profile << rating << gauge << depth;
                            EXPECT_TRUE(table->Used());
                        }
        }
    }
}

TEST(FibreTableFile, SpansFallWithLoadAndRatingAndRiseWithDepth) {
    auto table = StrovaneFireTable::Load(vx::ProgramFolder());
    using Key = std::tuple<std::string, double, std::string, std::string, int, double>;
    std::map<Key, double> value;
    for (int n = 1; n <= table->RowCount(); ++n) {
        const auto &r = table->Row(n);
        // Depth is parsed as a double and truncated to an int for the key.
        auto number = [](std::string_view text) { return std::atof(std::string(text).c_str()); };
        value[{std::string(r.Profile), number(r.FireRating), std::string(r.DeckGauge),
               std::string(r.ConcreteType), static_cast<int>(number(r.Depth)), number(r.Load)}] =
            number(r.Value);
    }
    for (const auto &[k, v] : value) {
        auto [profile, rating, gauge, concrete, depth, load] = k;
        EXPECT_GT(v, 0.1);
        auto check = [&](const Key &easier) {
            auto it = value.find(easier);
            if (it != value.end()) {
                EXPECT_LE(v, it->second);
            }
        };
        // Rating values are multiples of 0.5, so subtracting 0.5 gives an exact key. For example,
        // 1.5 - 0.5 equals 1.0.
        check({profile, rating - 0.5, gauge, concrete, depth, load});
        for (int d = depth + 1; d <= depth + 10; ++d)
            check({profile, rating, gauge, concrete, d, load});
        // The next key in order shares the first five fields only when it is the same case at the
        // next heavier load, which must not span further.
        auto next = value.upper_bound(k);
        if (next != value.end()) {
            auto [p2, r2, g2, c2, d2, l2] = next->first;
            if (std::tie(p2, r2, g2, c2, d2) == std::tie(profile, rating, gauge, concrete, depth)) {
                EXPECT_LE(next->second, v); // heavier load
            }
        }
    }
}

} // namespace
