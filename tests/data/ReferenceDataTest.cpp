/*
 * Turns CSV text into the fixed-size binary records of the deck and minimum-depth files.
 * CsvTable::Parse reads each source under a file name, BuildDeckRecords joins the profile table to
 * the gauge table, and the Encode functions lay the records out as bytes. Every broken rule comes
 * back as a std::runtime_error whose message starts "file:line:". The tests match those messages
 * by substring.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/generator/Csv.h"
#include "data/generator/ReferenceData.h"

using namespace refdata;
using ::testing::HasSubstr;

namespace {

// Six profiles with identical data, so gauge rows can name as many as six profiles and reach the
// five-profile limit. The comment line and the blank line check that the parser skips both.
const char *const Profiles = R"(# comment lines and blank lines are skipped

name,pitch_mm,nominal_depth_mm,overall_depth_mm,trough_top_mm,trough_bottom_mm,developed_mm,crest_stiffeners,pan_stiffeners,strength_Nmm2,zinc_mm,hog_share,kr,mr,fire_rating_limit
P1,300,60,60,190,140,397,1,1,350,0.04,1.0,0.02,170,1.5
P2,300,60,60,190,140,397,1,1,350,0.04,1.0,0.02,170,1.5
P3,300,60,60,190,140,397,1,1,350,0.04,1.0,0.02,170,1.5
P4,300,60,60,190,140,397,1,1,350,0.04,1.0,0.02,170,1.5
P5,300,60,60,190,140,397,1,1,350,0.04,1.0,0.02,170,1.5
P6,300,60,60,190,140,397,1,1,350,0.04,1.0,0.02,170,1.5
)";

std::string Gauges(const std::string &rows) {
    return "profile,gauge_mm,support_resistance_kN_m\n" + rows;
}

std::vector<DeckRecord> Build(const std::string &gaugeRows) {
    return BuildDeckRecords(CsvTable::Parse(Profiles, "profiles.csv"),
                            CsvTable::Parse(Gauges(gaugeRows), "gauges.csv"));
}

// The message of the runtime_error that building the records throws.
std::string BuildError(const std::string &gaugeRows) {
    // Gives "no error" when building succeeds, so a failed HasSubstr shows readable text and not
    // an empty string.
    try {
        Build(gaugeRows);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(ReferenceData, GaugeTextHasTwoDecimals) {
    EXPECT_EQ(GaugeText(0.9), "0.90");
    EXPECT_EQ(GaugeText(1.0), "1.00");
    // 1.2f widened to double is slightly above 1.2 and must still print as "1.20".
    EXPECT_EQ(GaugeText(1.2f), "1.20"); // the single the file holds reads back the same
}

TEST(ReferenceData, RecordsFollowTheSourceOrder) {
    // Four rows over two profiles, gauges ascending within each. r[3] is P2 at 1.20, the only row
    // with a non-zero resistance.
    const auto r = Build("P1,0.90,0\nP1,1.00,0\nP2,0.90,0\nP2,1.20,12.5\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].profileName, "P2");
    EXPECT_EQ(r[2].gaugeText, "0.90");
    EXPECT_FLOAT_EQ(r[3].supportResistance, 12.5f);
    EXPECT_EQ(EncodeDeckRecords(r).size(), 4 * DeckRecordSize);
}

// Every rule the program relies on is refused with the source line that breaks it.
TEST(ReferenceData, RefusesSourcesThatBreakTheFileRules) {
    struct Case {
        const char *rows;
        const char *message;
    };
    for (const Case c : {
             Case{"P1,0.90,0\nP2,0.90,0\nP1,1.00,0\nP2,1.00,0\n",
                  "gauges.csv:4: the records of P1"},
             Case{"P1,1.00,0\nP1,0.90,0\nP2,0.90,0\nP2,1.00,0\n", "gauges.csv:3: gauges of P1"},
             Case{"P1,1.00,0\nP1,1.00,0\nP2,0.90,0\nP2,1.00,0\n", "gauges.csv:3: gauges of P1"},
             Case{"P1,1,0\nP2,1,0\nP3,1,0\nP4,1,0\nP5,1,0\nP6,1,0\n",
                  "gauges.csv:7: the file may hold at most five"},
             Case{"P1,0.90,0\nP1,1.00,0\nP1,1.20,0\n", "at least four records"},
             Case{"P1,0.905,0\nP1,1.00,0\nP2,0.90,0\nP2,1.00,0\n", "at most two decimals"},
             Case{"P1,0.90,0\nPX,1.00,0\n", "gauges.csv:3: profile PX is not in the profile list"},
             Case{"P1,0.90,-1\n", "support resistance"},
             Case{"P1,0.9o,0\n", "gauges.csv:2: gauge_mm '0.9o' is not a number"},
             Case{"P1,0.90\n", "gauges.csv:2: 2 fields"},
         }) {
        EXPECT_THAT(BuildError(c.rows), HasSubstr(c.message)) << c.rows;
    }
}

// A profile with top and bottom trough widths both 150 must be refused, even though its single
// gauge row is valid.
TEST(ReferenceData, RefusesAProfileWhoseShapeIsUndecided) {
    // Equal trough widths would read as re-entrant in the program; the source must say.
    const std::string profiles =
        "name,pitch_mm,nominal_depth_mm,overall_depth_mm,trough_top_mm,trough_bottom_mm,"
        "developed_mm,crest_stiffeners,pan_stiffeners,strength_Nmm2,zinc_mm,hog_share,kr,mr,"
        "fire_rating_limit\nPX,300,60,60,150,150,400,1,1,350,0.04,1,0.02,170,1\n";
    EXPECT_THROW(BuildDeckRecords(CsvTable::Parse(profiles, "p"),
                                  CsvTable::Parse(Gauges("PX,1.00,0\n"), "g")),
                 std::runtime_error);
}

TEST(ReferenceData, MinimumDepthSourcesAreChecked) {
    const std::string header = "shape,concrete,rating_h,min_depth_mm\n";
    // Same shape as BuildError, but for the minimum-depth source under the name min-depths.csv.
    auto error = [&](const std::string &rows) -> std::string {
        try {
            BuildMinDepthRecords(CsvTable::Parse(header + rows, "min-depths.csv"));
        } catch (const std::runtime_error &e) {
            return e.what();
        }
        return "no error";
    };
    // A second record of the same kind could never be found: the lookup takes the first.
    EXPECT_THAT(error("T,NW,1.0,90\nT,NW,1,95\n"), HasSubstr("min-depths.csv:3: combination"));
    EXPECT_THAT(error("X,NW,1.0,90\n"), HasSubstr("shape must be T or R"));
    EXPECT_THAT(error("T,nw,1.0,90\n"), HasSubstr("concrete must be NW or LW"));
    EXPECT_THAT(error("T,NW,0,90\n"), HasSubstr("rating"));
    EXPECT_THAT(error("T,NW,1.0,0\n"), HasSubstr("minimum depth"));
    EXPECT_THAT(error(""), HasSubstr("at least one record"));

    // One valid row builds one record, and it encodes to exactly one record's bytes.
    const auto ok = BuildMinDepthRecords(CsvTable::Parse(header + "R,LW,1.5,105\n", "m"));
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(EncodeMinDepthRecords(ok).size(), MinDepthRecordSize);
}
