/*
 * Tests the fire table reader and its checks. Records are built as fixed-width text and then
 * loaded, either through FromText or by Load from a folder. The tests check record counts, the
 * first record of each profile block, and capacity lookups that interpolate over applied load and
 * depth. They also cover mesh stepping, the applicability conditions and the trace those
 * conditions write. Lookups read global deck, loads and design-output state, so each test sets
 * that state before asking the table and leaves the fixture to reset it.
 */
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "tests/support/TestEnv.h"

namespace {

// One record in the file layout: 23 characters and CR LF.
std::string Rec(const char *code, char conc, char prop, int minutes, char loc, int depth,
                const char *mesh, double load, double span) {
    // The widths are 2+1+1+3+1+3+3+4+5 = 23 characters, so
    // Rec("60",'N','U',60,'E',130,"142",5.0,3.00) gives "60NU 60E130142 5.0 3.00" plus CR LF, 25
    // in all, which fits the 32-byte buffer. %-2.2s and %3.3s pad or cut the code and mesh, but
    // the numeric widths are minimums, so a load of 100 or more, or a span of 100 or more, would
    // lengthen the record.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%-2.2s%c%c%3d%c%3d%3.3s%4.1f%5.2f\r\n", code, conc, prop,
                  minutes, loc, depth, mesh, load, span);
    return buf;
}

// Records are joined with no separator because each one already ends in CR LF.
std::string Join(const std::vector<std::string> &records) {
    std::string text;
    for (const auto &r : records)
        text += r;
    return text;
}

class MeshFireTable : public ::testing::Test {
protected:
    // Every model module the lookups read is reset, so each test starts at VX60, a 3.0 m span, 1.0
    // m width, 135 mm depth and no loads.
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        deck::qs_profile("VX60");
        deck::qs_inp_span(3.0f);
        deck::SlabWidth(1.0f);
        deck::SlabDepth(135);
        loads::Reset();
        UDL::Reset();
        PaIn::Reset();
    }
    // Sets the applied fire load to the given value through the dead load alone.
    static void AppliedLoad(float kN_m2) { loads::DeadLoad(kN_m2); }
};

// A VX60 block, normal weight, unpropped, 60 minutes, end span, A142, at 130 and 140 mm.
std::vector<std::string> Vx60Rows() {
    // Two depths times two loads: 130 mm gives 3.00 at 5.0 and 2.60 at 7.5, and 140 mm gives 3.40
    // and 3.00, which is the grid the interpolation tests work over.
    return {Rec("60", 'N', 'U', 60, 'E', 130, "142", 5.0, 3.00),
            Rec("60", 'N', 'U', 60, 'E', 130, "142", 7.5, 2.60),
            Rec("60", 'N', 'U', 60, 'E', 140, "142", 5.0, 3.40),
            Rec("60", 'N', 'U', 60, 'E', 140, "142", 7.5, 3.00)};
}

// Every profile's block, in file order, VX60 with the rows above.
std::vector<std::string> FourBlocks() {
    // One VX50 row, four VX60 rows, one VX80 row and one VX146 row (code "14", propped, mesh
    // "000") make 7 records, so the 1-based block starts are 1, 2, 6 and 7.
    std::vector<std::string> rows = {Rec("50", 'N', 'U', 60, 'E', 100, "142", 5.0, 3.0)};
    for (const auto &r : Vx60Rows())
        rows.push_back(r);
    rows.push_back(Rec("80", 'N', 'U', 60, 'E', 140, "142", 5.0, 3.5));
    rows.push_back(Rec("14", 'N', 'P', 30, 'E', 215, "000", 5.0, 5.5));
    return rows;
}

// Record numbers are 1-based and a record keeps its CR LF, so Record(2) is 25 characters long and
// equals rows[1]. Reading the table alone leaves Used false.
TEST_F(MeshFireTable, ReadsRecordsAndTheFirstRecordOfEachBlock) {
    const std::vector<std::string> rows = FourBlocks();
    auto table = clsFireTable::FromText(Join(rows));
    EXPECT_EQ(table->RecCount(), 7);
    EXPECT_EQ(table->FirstVX50(), 1);
    EXPECT_EQ(table->FirstVX60(), 2);
    EXPECT_EQ(table->FirstVX80(), 6);
    EXPECT_EQ(table->FirstVX14(), 7);
    EXPECT_EQ(table->Record(2).size(), 25u);
    EXPECT_EQ(table->Record(2), rows[1]);
    EXPECT_FALSE(table->Used());
}

// Every CR is removed, and the two tables must still hold the same four records and give the same
// capacity.
TEST_F(MeshFireTable, LineEndsOfLfAloneReadTheSame) {
    std::string text = Join(Vx60Rows());
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    auto crlf = clsFireTable::FromText(text);
    auto bare = clsFireTable::FromText(lf);
    ASSERT_EQ(bare->RecCount(), 4);
    AppliedLoad(5.0f);
    EXPECT_EQ(bare->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"),
              crlf->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"));
}

// The handler captures the critical message instead of showing it. Load on an empty folder still
// returns a table, with no records, and a lookup on it gives -1, which is the no-capacity value.
TEST_F(MeshFireTable, MissingFileWarnsAndGivesAnEmptyTable) {
    vxtest::TempDir dir;
    std::string shownText, shownTitle;
    SetCriticalMessageHandler([&](const std::string &text, const std::string &title) {
        shownText = text;
        shownTitle = title;
    });
    auto table = clsFireTable::Load(dir.path());
    SetCriticalMessageHandler({});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RecCount(), 0);
    EXPECT_EQ(shownTitle, "Warning");
    EXPECT_EQ(shownText, "Unable to Access File: " + (dir / "FIRE-TAB.DAT").string());
    AppliedLoad(5.0f);
    EXPECT_EQ(table->Capacity("N", "VX60", 0, 0, 1.0f, "E", 130, "A142"), -1.0f);
    EXPECT_FALSE(table->Used());
    // Applicability does not depend on the file.
    EXPECT_TRUE(table->Applicable(2, 1.0f, "A142", "0", "VX60     ", 0, 135));
}

// The file is written in binary so the CR LF ends stay as written, and the inner scope closes it
// before Load reads it.
TEST_F(MeshFireTable, LoadsFromTheFolderWhenPresent) {
    vxtest::TempDir dir;
    {
        std::ofstream out(dir / "FIRE-TAB.DAT", std::ios::binary);
        out << Join(FourBlocks());
    }
    auto table = clsFireTable::Load(dir.path());
    EXPECT_EQ(table->RecCount(), 7);
    EXPECT_TRUE(table->MissingFileWarning().empty());
    // Without a folder: the folder of the other reference files.
    SetReferenceDataFolder(dir.path());
    // Load without a folder reads the reference data folder, which is cleared again afterwards so
    // later tests do not pick it up.
    EXPECT_EQ(clsFireTable::Load()->RecCount(), 7);
    SetReferenceDataFolder({});
}

// The load tests go through CapacityInter, which interpolates on load at a single tabulated depth.
TEST_F(MeshFireTable, LoadIsInterpolatedBetweenTabulatedLoads) {
    auto table = clsFireTable::FromText(Join(Vx60Rows()));
    // Rows 5.0 -> 3.0 and 7.5 -> 2.6 at 130 mm: 6.25 lies half way, 3.0 - 0.4 / 2 = 2.8.
    AppliedLoad(6.25f);
    EXPECT_NEAR(table->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"), 2.8f, 1e-6);
    // A load equal to a tabulated one (within 0.0001, from below) takes that row's span.
    AppliedLoad(7.49995f);
    // 7.49995 is within 0.0001 of 7.5 and lies below it, so the 7.5 row's span of 2.6 is returned
    // exactly.
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"), 2.6f);
    // A load above every tabulated load has no capacity.
    AppliedLoad(7.6f);
    // 7.6 is above the highest tabulated load, 7.5, so no row brackets it and the result is -1.
    EXPECT_EQ(table->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"), -1.0f);
}

TEST_F(MeshFireTable, PinnedLoadAndDepthInterpolations) {
    // Loads 5.0 and 7.5 with spans 4.2 and 3.6: at 6.25, 4.2 + (3.6 - 4.2) x 1.25 / 2.5 = 3.9.
    auto loads = clsFireTable::FromText(Rec("60", 'N', 'U', 60, 'E', 130, "142", 5.0, 4.2) +
                                        Rec("60", 'N', 'U', 60, 'E', 130, "142", 7.5, 3.6));
    AppliedLoad(6.25f);
    // The two records are joined by + because each already carries its line end.
    EXPECT_NEAR(loads->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"), 3.9f, 1e-6);

    // Depth 135 between 130 (3.0) and 140 (3.4) at a tabulated load: 3.0 + 0.4 x 5 / 10 = 3.2.
    auto depths = clsFireTable::FromText(Join(Vx60Rows()));
    AppliedLoad(5.0f);
    // Capacity with "N" does no mesh stepping, and it interpolates between the depths tabulated
    // either side of the asked depth.
    EXPECT_NEAR(depths->Capacity("N", "VX60", 0, 0, 1.0f, "E", 135, "A142"), 3.2f, 1e-6);
    EXPECT_TRUE(depths->Used());
    // A tabulated depth is read directly.
    EXPECT_FLOAT_EQ(depths->Capacity("N", "VX60", 0, 0, 1.0f, "E", 140, "A142"), 3.4f);
}

TEST_F(MeshFireTable, LightLoadsAreReadAtOnePointFive) {
    auto table = clsFireTable::FromText(Rec("60", 'N', 'U', 60, 'E', 130, "142", 1.5, 5.0) +
                                        Rec("60", 'N', 'U', 60, 'E', 130, "142", 2.5, 4.0));
    // 1.2 is below the lightest tabulated load, 1.5, and is read at 1.5, so the result is that
    // row's span of 5.0 with no extrapolation.
    AppliedLoad(1.2f);
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"), 5.0f);
}

TEST_F(MeshFireTable, KeyFieldsSelectTheRows) {
    auto table = clsFireTable::FromText(Rec("60", 'N', 'U', 90, 'E', 140, "142", 5.0, 3.1) +
                                        Rec("60", 'L', 'U', 90, 'E', 140, "142", 5.0, 3.2) +
                                        Rec("60", 'N', 'P', 90, 'E', 140, "142", 5.0, 3.3) +
                                        Rec("60", 'N', 'U', 90, 'I', 140, "142", 5.0, 3.4) +
                                        Rec("60", 'N', 'U', 90, 'E', 140, " 98", 5.0, 3.5));
    AppliedLoad(5.0f);
    // 1.5 hours is 90 minutes.
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 0, 1.5f, "E", 140, "A142"), 3.1f);
    // Concrete 1 matches the 'L' row, and the next line's prop 2 matches the 'P' row.
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 1, 0, 1.5f, "E", 140, "A142"), 3.2f);
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 2, 1.5f, "E", 140, "A142"), 3.3f);
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 0, 1.5f, "I", 140, "A142"), 3.4f);
    // "A98 " keys as a blank and 98.
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 0, 1.5f, "E", 140, "A98 "), 3.5f);
    // The span location is compared exactly.
    EXPECT_EQ(table->CapacityInter("VX60", 0, 0, 1.5f, "e", 140, "A142"), -1.0f);
    // 0.75 hours is 45 minutes: no rows.
    EXPECT_EQ(table->CapacityInter("VX60", 0, 0, 0.75f, "E", 140, "A142"), -1.0f);
}

// A142 and A193 reach only 2.5 and A252 reaches 3.5, against an input span of 3.2.
TEST_F(MeshFireTable, MeshSteppingTakesTheFirstMeshThatReachesTheSpan) {
    std::vector<std::string> rows;
    for (const char *mesh : {"142", "193", "252"}) {
        // Only "252" starts with '2', so it alone gets 3.5.
        const double span = mesh[0] == '2' ? 3.5 : 2.5;
        rows.push_back(Rec("60", 'N', 'U', 60, 'E', 130, mesh, 5.0, span));
    }
    auto table = clsFireTable::FromText(Join(rows));
    AppliedLoad(5.0f);
    deck::qs_inp_span(3.2f);
    basVxDsn::deckout.mesh_curr = "A142";
    basVxDsn::deckout.Ds_curr = 150; // the depth the design's checks reached
    // With "Y" the meshes are tried in turn: A142 (2.5) and A193 (2.5) fall short of 3.2, A252
    // (3.5) reaches it, and mesh_curr becomes A252.
    const float c = table->Capacity("Y", "VX60", 0, 0, 1.0f, "E", 130, "A142");
    EXPECT_FLOAT_EQ(c, 3.5f);
    EXPECT_EQ(basVxDsn::deckout.mesh_curr, "A252");
    EXPECT_TRUE(table->Used());
    // The design keeps the depth its checks used; the table never reports the input depth.
    EXPECT_EQ(basVxDsn::deckout.Ds_curr, 150);

    // When no mesh reaches the span the result is that of A252, mesh and Used untouched.
    table->Used(false);
    // The mesh is put back to A142 so the next check shows whether stepping changes it.
    basVxDsn::deckout.mesh_curr = "A142";
    deck::qs_inp_span(4.0f);
    // At 4.0 no mesh reaches the span, so the last mesh tried, A252, supplies 3.5.
    EXPECT_FLOAT_EQ(table->Capacity("Y", "VX60", 0, 0, 1.0f, "E", 130, "A142"), 3.5f);
    EXPECT_EQ(basVxDsn::deckout.mesh_curr, "A142");
    EXPECT_FALSE(table->Used());

    // Without stepping only the given mesh is read; Used becomes True on a result.
    EXPECT_FLOAT_EQ(table->Capacity("N", "VX60", 0, 0, 1.0f, "E", 130, "A142"), 2.5f);
    EXPECT_TRUE(table->Used());
    EXPECT_EQ(basVxDsn::deckout.mesh_curr, "A142");
}

TEST_F(MeshFireTable, Vx146RowsAreKeyedWithoutMeshAndAlwaysPropped) {
    // The VX146 block is coded "14", with mesh "000" and the propped flag.
    auto table = clsFireTable::FromText(Rec("14", 'N', 'P', 60, 'I', 215, "000", 5.0, 6.0));
    AppliedLoad(5.0f);
    // The deck profile is switched to VX146, matching the profile passed to Capacity.
    deck::qs_profile("VX146");
    // Unpropped and any mesh: still the propped row without mesh.
    EXPECT_FLOAT_EQ(table->Capacity("Y", "VX146", 0, 0, 1.0f, "I", 215, "A393"), 6.0f);
    EXPECT_TRUE(table->Used());
    // A miss sets Used to False on this profile.
    EXPECT_EQ(table->Capacity("Y", "VX146", 0, 0, 1.0f, "E", 215, "A393"), -1.0f);
    EXPECT_FALSE(table->Used());
}

TEST_F(MeshFireTable, BlocksOutOfOrderOrMissingStillServeTheirOwnRows) {
    // VX80 before VX60 and no VX50 block at all.
    auto table = clsFireTable::FromText(Rec("80", 'N', 'U', 60, 'E', 140, "142", 5.0, 3.7) +
                                        Rec("60", 'N', 'U', 60, 'E', 130, "142", 5.0, 3.0) +
                                        Rec("14", 'N', 'P', 60, 'E', 215, "000", 5.0, 6.0));
    AppliedLoad(5.0f);
    EXPECT_FLOAT_EQ(table->CapacityInter("VX80", 0, 0, 1.0f, "E", 140, "A142"), 3.7f);
    EXPECT_FLOAT_EQ(table->CapacityInter("VX60", 0, 0, 1.0f, "E", 130, "A142"), 3.0f);
    // No "50" record exists, so VX50 gets -1.
    EXPECT_EQ(table->CapacityInter("VX50", 0, 0, 1.0f, "E", 130, "A142"), -1.0f);
}

TEST_F(MeshFireTable, AppliedLoadAddsThePartialLoads) {
    loads::DeadLoad(1.0f);
    UDL::Partitions(1.0f);
    UDL::Permanent(0.5f);
    UDL::Temporary(2.5f);
    loads::FireLoadFactor(0.8f);
    PaIn::NumLoads(1);
    PaIn::DeadLoad(1, 1.0);
    PaIn::SuperLoadPerm(1, 0.5);
    PaIn::SuperLoadTemp(1, 1.0);
    // A default-built table has no records but still sums the applied load from the loads, UDL and
    // partial-area modules.
    clsFireTable table;
    // 1.0 + 1.0 + 0.5 + 0.8 x 2.5 = 4.5 uniform, 1.0 + 0.5 + 0.8 x 1.0 = 2.3 partial.
    EXPECT_NEAR(table.UltAppLoad(), 6.8f, 1e-6);
}

// Applicable's arguments in order, followed by the applied load the case sets and the expected
// answer.
struct ApplicableCase {
    const char *name;
    int spans;
    float rate;
    const char *mesh;
    const char *bars;
    const char *profile;
    int concrete;
    int depth;
    float load;
    bool expected;
};

// Taking MeshFireTable as the base gives every parameterised case the same reset in SetUp.
class MeshFireTableApplicable : public MeshFireTable,
                                public ::testing::WithParamInterface<ApplicableCase> {};

TEST_P(MeshFireTableApplicable, ConditionsInOrder) {
    const ApplicableCase &c = GetParam();
    // The applied load is set first because the load limit is one of the conditions checked.
    AppliedLoad(c.load);
    clsFireTable table;
    EXPECT_EQ(table.Applicable(c.spans, c.rate, c.mesh, c.bars, c.profile, c.concrete, c.depth),
              c.expected)
        << c.name;
}

// Depth limits from the table of prepared ranges.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshFireTableApplicable,
    ::testing::Values(
        ApplicableCase{"double span VX60", 2, 1.0f, "A142", "0", "VX60", 0, 130, 5, true},
        ApplicableCase{"single span", 1, 1.0f, "A142", "0", "VX60", 0, 130, 5, false},
        ApplicableCase{"single span VX146", 1, 1.0f, "A393", "1", "VX146", 0, 215, 5, true},
        ApplicableCase{"45 minutes", 2, 0.75f, "A142", "0", "VX60", 0, 130, 5, false},
        ApplicableCase{"30 minutes VX60", 2, 0.5f, "A142", "0", "VX60", 0, 130, 5, false},
        ApplicableCase{"30 minutes VX146", 1, 0.5f, "A393", "0", "VX146", 0, 215, 5, true},
        ApplicableCase{"A98", 2, 1.0f, "A98 ", "0", "VX60", 0, 130, 5, false},
        ApplicableCase{"A393 VX60", 2, 1.0f, "A393", "0", "VX60", 0, 130, 5, false},
        ApplicableCase{"one bar", 2, 1.0f, "A142", "1", "VX60", 0, 130, 5, false},
        ApplicableCase{"bars M", 2, 1.0f, "A142", "M", "VX60", 0, 130, 5, true},
        ApplicableCase{"load 12", 2, 1.0f, "A142", "0", "VX60", 0, 130, 12.0f, true},
        ApplicableCase{"load 12.1", 2, 1.0f, "A142", "0", "VX60", 0, 130, 12.1f, false},
        ApplicableCase{"VX146 load 14", 1, 1.0f, "A142", "0", "VX146", 0, 215, 14.0f, true},
        ApplicableCase{"VX60 NW 90 min 139", 2, 1.5f, "A142", "0", "VX60", 0, 139, 5, false},
        ApplicableCase{"VX60 NW 90 min 140", 2, 1.5f, "A142", "0", "VX60", 0, 140, 5, true},
        ApplicableCase{"VX60 LW 90 min 130", 2, 1.5f, "A142", "0", "VX60", 1, 130, 5, true},
        ApplicableCase{"VX60 250", 2, 2.0f, "A142", "0", "VX60", 0, 250, 5, true},
        ApplicableCase{"VX60 251", 2, 2.0f, "A142", "0", "VX60", 0, 251, 5, false},
        ApplicableCase{"VX80 NW 120 min 165", 2, 2.0f, "A142", "0", "VX80", 0, 165, 5, true},
        ApplicableCase{"VX146 NW 120 min 230", 1, 2.0f, "A142", "0", "VX146", 0, 230, 5, false},
        ApplicableCase{"other profile", 2, 1.0f, "A142", "0", "VX70", 0, 150, 5, false}),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so "load 12.1" becomes
        // "load_12_1".
        std::string n = info.param.name;
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(MeshFireTable, PartialLoadsMustCoverTheWholeSlab) {
    clsFireTable table;
    AppliedLoad(3.0f);
    deck::qs_inp_span(3.0f);
    deck::SlabWidth(2.0f);
    PaIn::NumLoads(1);
    PaIn::DimAlongSpan(1, 3.0f);
    PaIn::DimAcrossSpan(1, 2.0f);
    // A single partial load of 3.0 by 2.0 starting at 0 exactly covers a 3.0 m span and a 2.0 m
    // width, so the check passes.
    EXPECT_TRUE(table.Applicable(2, 1.0f, "A142", "0", "VX60", 0, 135));
    // Moving the start by only 0.0002 is already enough to fail the check.
    PaIn::XStart(1, 0.0002f);
    EXPECT_FALSE(table.Applicable(2, 1.0f, "A142", "0", "VX60", 0, 135));
    PaIn::XStart(1, 0.0f);
    // Back at the origin, a width of 1.9 leaves part of the 2.0 m slab uncovered.
    PaIn::DimAcrossSpan(1, 1.9f);
    EXPECT_FALSE(table.Applicable(2, 1.0f, "A142", "0", "VX60", 0, 135));
}

TEST_F(MeshFireTable, ApplicableTraceNamesEachPassedCheck) {
    std::vector<std::string> lines;
    // Tracing only runs while the diagnostics source says true, and the sink gathers each line.
    // Both are cleared after the call so other tests write no trace.
    SetDiagnosticsSource([] { return true; });
    SetTraceSink([&](const std::string &l) { lines.push_back(l); });
    clsFireTable table;
    // 13 exceeds the VX60 load limit of 12 shown in the cases above, so the first five checks pass
    // and the load check fails.
    AppliedLoad(13.0f);
    EXPECT_FALSE(table.Applicable(2, 1.0f, "A142", "0", "VX60", 0, 135));
    SetDiagnosticsSource({});
    SetTraceSink({});
    // Each message is preceded by an empty line, and the loads are printed without decimals when
    // they are whole.
    const std::vector<std::string> expected = {
        "", "QS: Fire Table Lookup Applicable Check - Passed Span Type",
        "", "QS: Fire Table Lookup Applicable Check - Passed Fire Rate",
        "", "QS: Fire Table Lookup Applicable Check - Passed Mesh",
        "", "QS: Fire Table Lookup Applicable Check - Passed No of Bars",
        "", "QS: Fire Table Lookup Applicable Check - Passed Partial Area Loads Check",
        "", "QS: FIRE_UDL_APPLIED = 13 FIRE_PA_APPLIED = 0 FIRE_APPLIED = 13",
        "", "QS: Fire Table Lookup Applicable Check - Failed FIRE_APPLIED = 13"};
    EXPECT_EQ(lines, expected);
}

} // namespace
