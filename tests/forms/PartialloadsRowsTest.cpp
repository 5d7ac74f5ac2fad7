// Storing rows into the design data's five slots, compacting them and checking them. The
// limits and messages are the partial-load input rules; the stored loads are the shown loads
// spread over their rectangles.

#include <gtest/gtest.h>

#include <limits>

#include "enginedata/VbErrors.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/PaIn.h"
#include "model/PartialLoadValues.h"

using namespace basPALoads;

namespace {

// Both the slots and the module's own state are reset before and after each test, so one test's
// stored loads and line directions never reach the next.
class PartialLoadSlots : public ::testing::Test {
protected:
    void SetUp() override {
        PaIn::Reset();
        ResetModuleState();
    }
    void TearDown() override {
        PaIn::Reset();
        ResetModuleState();
    }

    // An area load of `dead` kN/m² on a rectangle, written straight into slot n.
    static void PutLoad(int16_t n, float x, float along, float y, float across, double dead,
                        int16_t type = kAreaLoad) {
        // Sets every field of the slot except the permanent and temporary loads and the line
        // direction, which the tests set themselves when they need them.
        PaIn::LoadType(n, type);
        PaIn::XStart(n, x);
        PaIn::DimAlongSpan(n, along);
        PaIn::YStart(n, y);
        PaIn::DimAcrossSpan(n, across);
        PaIn::DeadLoad(n, dead);
        PaIn::Concentrated(n, "N");
    }

    // The values of a cleared slot: every number 0, type area and a concentrated flag of one
    // space, which is neither "Y" nor "N".
    static bool SlotIsClear(int16_t n) {
        return PaIn::DimAlongSpan(n) == 0 && PaIn::DimAcrossSpan(n) == 0 && PaIn::XStart(n) == 0 &&
               PaIn::YStart(n) == 0 && PaIn::DeadLoad(n) == 0 && PaIn::SuperLoadPerm(n) == 0 &&
               PaIn::SuperLoadTemp(n) == 0 && PaIn::LoadType(n) == kAreaLoad &&
               PaIn::Concentrated(n) == " ";
    }
};

} // namespace

TEST(PartialLoadRowIndices, EntryFormTextBoxes) {
    // The expected indices fit seven boxes per row: row 3 starts at (3 - 1) x 7 = 14, and
    // dimension along, temporary load and dimension across sit 4, 2 and 6 boxes after the dead
    // load.
    EXPECT_EQ(EntryFormTextBoxIndex(RowField::DimAlongSpan, 3), 18);
    EXPECT_EQ(EntryFormTextBoxIndex(RowField::SuperLoadTemp, 5), 30);
    EXPECT_EQ(EntryFormTextBoxIndex(RowField::DeadLoad, 3), 14);
    EXPECT_EQ(EntryFormTextBoxIndex(RowField::DimAcrossSpan, 5), 34);
    EXPECT_EQ(EntryFormTextBoxIndex(RowField::DeadLoad, 1), 0);
    // Rows are numbered 1 to 5; 0 and 6 throw the subscript error instead of giving an index.
    EXPECT_THROW(EntryFormTextBoxIndex(RowField::DeadLoad, 0), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(EntryFormTextBoxIndex(RowField::DeadLoad, 6), vxerr::SubscriptOutOfRange);
}

TEST_F(PartialLoadSlots, LineLoadTransverseRefusesRowsOutsideOneToFive) {
    // The getter and the setter both check the row number.
    EXPECT_THROW(LineLoadTransverse(0), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(LineLoadTransverse(6), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(LineLoadTransverse(0, -1), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(LineLoadTransverse(6, -1), vxerr::SubscriptOutOfRange);
    LineLoadTransverse(5, -1);
    EXPECT_EQ(LineLoadTransverse(5), -1);
}

TEST_F(PartialLoadSlots, StoringConvertsShownLoadsToAreaLoads) {
    int16_t count = 0;
    // A line along the span, 6 kN/m spread over 0.3 m across.
    LoadRowTexts line{kLineLoad, "6.000 kN/m", "", "0.300 kN/m", "1.000", "2.000",
                      "0.500",   "0.300",      1};
    // Direction 0 spreads the line over the 0.3 m across: 6 / 0.3 = 20 kN/m² dead and 0.3 / 0.3 =
    // 1 kN/m² temporary. The empty permanent box stores 0, and the concentrated value 1 stores
    // "Y".
    StoreLoad(1, line, 0, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(PaIn::LoadType(1), kLineLoad);
    EXPECT_EQ(PaIn::LineLoadTransverse(1), 0);
    EXPECT_FLOAT_EQ(PaIn::XStart(1), 1.0f);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(1), 2.0f);
    EXPECT_FLOAT_EQ(PaIn::YStart(1), 0.5f);
    EXPECT_FLOAT_EQ(PaIn::DimAcrossSpan(1), 0.3f);
    EXPECT_NEAR(PaIn::DeadLoad(1), 6.0 / 0.3, 1e-5);
    EXPECT_EQ(PaIn::SuperLoadPerm(1), 0.0);
    EXPECT_NEAR(PaIn::SuperLoadTemp(1), 1.0, 1e-6);
    EXPECT_EQ(PaIn::Concentrated(1), "Y");

    // 12 kN on 0.4 x 0.3 m: 100 kN/m².
    LoadRowTexts point{kPointLoad, "12.000 kN", "", "", "0.000", "0.400", "0.000", "0.300", 0};
    // 12 kN over 0.4 x 0.3 = 0.12 m² stores 100 kN/m²; the count rises to two stored loads.
    StoreLoad(2, point, -1, count);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(PaIn::DeadLoad(2), 100.0, 1e-4);
    EXPECT_EQ(PaIn::Concentrated(2), "N");
}

TEST_F(PartialLoadSlots, RowWithOnlyAStartPointIsClearedAndValid) {
    int16_t count = 0;
    LoadRowTexts row{kLineLoad, "0.000 kN/m", "", "", "2.000", "0.000", "", "", 1};
    // A start point with no dimensions and a zero load is not counted, and the slot is cleared
    // even though direction 0 was passed.
    StoreLoad(3, row, 0, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(SlotIsClear(3));
    // A cleared slot runs across the span, as a new design's slots do.
    EXPECT_EQ(PaIn::LineLoadTransverse(3), -1);
    // The cleared slot passes at the first step of the check.
    const LoadValidation v = ValidateLoad(3, 6, 3);
    EXPECT_TRUE(v.Valid);
    EXPECT_EQ(v.Step, 1);
}

TEST_F(PartialLoadSlots, CompactionMovesLoadsDownInOrder) {
    // Loads sit in slots 2 and 4 with slots 1 and 3 empty; A carries direction -1 so that the move
    // can be seen to keep it.
    PutLoad(2, 1, 2, 0, 1, 3.0); // A
    PaIn::LineLoadTransverse(2, -1);
    PutLoad(4, 2, 1, 0, 1, 5.0, kPointLoad); // B
    PaIn::NumLoads(2);
    // Compaction moves A to slot 1 and B to slot 2, in their old order, and clears every slot from
    // 3 on; the load count stays 2.
    CompactLoads();
    EXPECT_FLOAT_EQ(PaIn::XStart(1), 1.0f);
    EXPECT_EQ(PaIn::DeadLoad(1), 3.0);
    EXPECT_EQ(PaIn::LineLoadTransverse(1), -1);
    EXPECT_FLOAT_EQ(PaIn::XStart(2), 2.0f);
    EXPECT_EQ(PaIn::DeadLoad(2), 5.0);
    EXPECT_EQ(PaIn::LoadType(2), kPointLoad);
    for (int16_t n = 3; n <= 5; ++n)
        EXPECT_TRUE(SlotIsClear(n)) << "slot " << n;
    // The slot vacated here runs along the span.
    EXPECT_EQ(PaIn::LineLoadTransverse(4), 0);
    EXPECT_EQ(PaIn::NumLoads(), 2);
}

TEST_F(PartialLoadSlots, CompactionLeavesPackedLoadsAlone) {
    PutLoad(1, 1, 2, 0, 1, 3.0);
    PutLoad(2, 2, 1, 0, 1, 5.0);
    PaIn::NumLoads(2);
    CompactLoads();
    EXPECT_EQ(PaIn::DeadLoad(1), 3.0);
    EXPECT_EQ(PaIn::DeadLoad(2), 5.0);
    EXPECT_TRUE(SlotIsClear(3));
}

TEST_F(PartialLoadSlots, CompactionWithNoLaterDimensionAlongTheSpanEndsQuietly) {
    // Slot 1 empty, slot 2 holds a load but no dimension along the span: nothing can move into
    // slot 1, and the check names row 2, the row the user filled.
    PutLoad(2, 0, 0, 0, 1, 2.0);
    PaIn::NumLoads(2);
    // Compaction returns without an error and moves nothing: slot 1 stays empty and the load stays
    // in slot 2.
    EXPECT_NO_THROW(CompactLoads());
    EXPECT_EQ(PaIn::DeadLoad(1), 0.0);
    EXPECT_EQ(PaIn::DeadLoad(2), 2.0);
    const LoadValidation v = ValidateLoad(2, 6, 3);
    EXPECT_FALSE(v.Valid);
    EXPECT_EQ(v.Step, 8);
    EXPECT_EQ(v.Message, "Dimension along the span must be given for load 2!");
}

// One row of the check table; step is the number of the first check that fails, and focus is
// compared only when hasFocus is true.
struct CheckCase {
    const char *what;
    float span, width;
    float x, along, y, across;
    double dead, perm, temp;
    int16_t type;
    int step; // 14: valid
    const char *message;
    bool hasFocus;
    RowField focus;
};

// Only the slots are reset before each case; the module state is reset after it as well.
class ValidateLoadTable : public ::testing::TestWithParam<CheckCase> {
protected:
    void SetUp() override { PaIn::Reset(); }
    void TearDown() override {
        PaIn::Reset();
        ResetModuleState();
    }
};

TEST_P(ValidateLoadTable, FirstFailingStep) {
    const CheckCase &c = GetParam();
    PaIn::LoadType(1, c.type);
    // Direction 0 spreads a line load over the dimension across: 1000 kN/m² x 1 m = 1000 kN/m in
    // the line case. A point load is the stored load times the area: 500 kN/m² x 2 x 1 m = 1000
    // kN.
    PaIn::LineLoadTransverse(1, 0);
    PaIn::XStart(1, c.x);
    PaIn::DimAlongSpan(1, c.along);
    PaIn::YStart(1, c.y);
    PaIn::DimAcrossSpan(1, c.across);
    PaIn::DeadLoad(1, c.dead);
    PaIn::SuperLoadPerm(1, c.perm);
    PaIn::SuperLoadTemp(1, c.temp);
    const LoadValidation v = ValidateLoad(1, c.span, c.width);
    EXPECT_EQ(v.Step, c.step) << c.what;
    EXPECT_EQ(v.Valid, c.step == 14) << c.what;
    EXPECT_EQ(v.Message, c.message) << c.what;
    EXPECT_EQ(v.HasFocus, c.hasFocus) << c.what;
    if (c.hasFocus) {
        EXPECT_EQ(v.Focus, c.focus) << c.what;
    }
}

constexpr RowField kNone = RowField::DeadLoad;
// A NaN X start fails the span check at step 2, and a NaN dead load passes the rectangle checks
// and fails the limit at step 11, so neither is read as 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Steps in order: 2 span, 3 width, 4 to 7 each start or dimension of 10 m or more, 8 and 9 a
// missing dimension, 10 no load, 11 to 13 the dead, permanent and temporary limits, 14 valid. A
// length of 32767 m fails at step 2 before its 10 m limit at step 5.
INSTANTIATE_TEST_SUITE_P(
    PartialLoadChecks, ValidateLoadTable,
    ::testing::Values(
        CheckCase{"ends exactly at the span", 6, 3, 3, 3, 0, 1, 1, 0, 0, kAreaLoad, 14, "", false,
                  kNone},
        // A load beyond the slab is corrected in its extent, where its refusal takes the
        // designer as every other refusal does.
        CheckCase{"beyond the span", 5.9f, 3, 3, 3, 0, 1, 1, 0, 0, kAreaLoad, 2,
                  "The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input Slab "
                  "Span!",
                  true, RowField::DimAlongSpan},
        CheckCase{"beyond the slab width", 6, 1, 0, 1, 0.5f, 0.6f, 1, 0, 0, kAreaLoad, 3,
                  "The Y Start Point Plus Width of Partial Area Load 1 Exceeds the Input Slab "
                  "Width!",
                  true, RowField::DimAcrossSpan},
        // What a typed box never holds, dropped or put in by an input method, is refused by
        // the box's own checks, never taken as 0.
        CheckCase{"32767 m along", 12, 3, 0, 32767, 0, 1, 1, 0, 0, kAreaLoad, 2,
                  "The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input Slab "
                  "Span!",
                  true, RowField::DimAlongSpan},
        CheckCase{"X start no number", 12, 3, kNaN, 1, 0, 1, 1, 0, 0, kAreaLoad, 2,
                  "The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input Slab "
                  "Span!",
                  true, RowField::DimAlongSpan},
        CheckCase{"a dead load that is no number", 12, 3, 0, 2, 0, 1, kNaN, 1, 0, kAreaLoad, 11,
                  "Load 1 Dead Load Must be Less Than 100000 kN/m²!", true, RowField::DeadLoad},
        CheckCase{"X start 10 m", 12, 3, 10, 1, 0, 1, 1, 0, 0, kAreaLoad, 4,
                  "X start must be less than 10 m for load 1!", true, RowField::XStart},
        CheckCase{"10 m along", 12, 3, 0, 10, 0, 1, 1, 0, 0, kAreaLoad, 5,
                  "Dimension along the span must be less than 10 m for load 1!", true,
                  RowField::DimAlongSpan},
        CheckCase{"Y start 10 m", 12, 12, 0, 1, 10, 1, 1, 0, 0, kAreaLoad, 6,
                  "Y start must be less than 10 m for load 1!", true, RowField::YStart},
        CheckCase{"10 m across", 12, 12, 0, 1, 0, 10, 1, 0, 0, kAreaLoad, 7,
                  "Dimension across the span must be less than 10 m for load 1!", true,
                  RowField::DimAcrossSpan},
        CheckCase{"no dimension at all but a load", 6, 3, 0, 0, 0, 0, 1, 0, 0, kAreaLoad, 8,
                  "Dimension along the span must be given for load 1!", true,
                  RowField::DimAlongSpan},
        CheckCase{"no dimension across", 6, 3, 0, 2, 0, 0, 1, 0, 0, kAreaLoad, 9,
                  "Dimension across the span must be given for load 1!", true,
                  RowField::DimAcrossSpan},
        CheckCase{"a rectangle without load", 6, 3, 0, 2, 0, 1, 0, 0, 0, kAreaLoad, 10,
                  "At Least One Load Must be Entered for Area Load 1!", true, RowField::DeadLoad},
        CheckCase{"area load at its limit", 6, 3, 0, 2, 0, 1, 100000, 0, 0, kAreaLoad, 11,
                  "Load 1 Dead Load Must be Less Than 100000 kN/m²!", true, RowField::DeadLoad},
        CheckCase{"area load just below its limit", 6, 3, 0, 2, 0, 1, 99999.999, 0, 0, kAreaLoad,
                  14, "", false, kNone},
        // 1000 kN on 2 x 1 m is 500 kN/m².
        CheckCase{"point load at its limit", 6, 3, 0, 2, 0, 1, 0, 500, 0, kPointLoad, 12,
                  "Load 1 Permanent Super Load Must be Less Than 1000 kN!", true,
                  RowField::SuperLoadPerm},
        // Along the span, 1000 kN/m spread over 1 m across.
        CheckCase{"line load at its limit", 6, 3, 0, 2, 0, 1, 0, 0, 1000, kLineLoad, 13,
                  "Load 1 Temporary Super Load Must be Less Than 1000 kN/m!", true,
                  RowField::SuperLoadTemp}));

TEST_F(PartialLoadSlots, LineLoadLimitAsStoredFromTheRow) {
    // A line along the span spread over 0.3 m: 999.999 kN/m is stored as 999.999 / 0.3 kN/m²
    // and passes; 1000 kN/m is at the limit.
    int16_t count = 0;
    LoadRowTexts row{kLineLoad, "999.999 kN/m", "", "", "0.000", "2.000", "0.000", "0.300", 0};
    // 999.999 kN/m over the 0.3 m strip is stored as 999.999 / 0.3 kN/m², and the check converts
    // it back to below 1000 kN/m.
    StoreLoad(1, row, 0, count);
    EXPECT_TRUE(ValidateLoad(1, 6, 3).Valid);
    row.Dead = "1000.000 kN/m";
    StoreLoad(1, row, 0, count);
    const LoadValidation v = ValidateLoad(1, 6, 3);
    // At the limit the message gives the line unit kN/m, not the 100000 kN/m² of an area load.
    EXPECT_EQ(v.Step, 11);
    EXPECT_EQ(v.Message, "Load 1 Dead Load Must be Less Than 1000 kN/m!");
    // Across the span the same load is spread over the 2 m along it.
    row.Dead = "999.999 kN/m";
    // With direction -1 the same text is spread over the 2 m along, storing about 500 kN/m², which
    // again passes.
    StoreLoad(1, row, -1, count);
    EXPECT_TRUE(ValidateLoad(1, 6, 3).Valid);
}
