// The load guides' OK checks and focus rule, and putting the slots back after a refused OK,
// without windows.
#include <gtest/gtest.h>

#include "forms/partialloads/LoadGuideRules.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "model/PaIn.h"

using namespace basPALoads;

namespace {

// A single table row holds the entries and the slab span, width, unit and limit passed to
// CheckGuideEntries, together with the expected step, message and focus box.
struct GuideCase {
    const char *what;
    GuideEntries entries;
    float span, width;
    const char *unit;
    double limit;
    int step;
    const char *message;
    GuideBox focus;
};

// Entries of a load that passes on a 6 m by 3 m slab; each case changes what it tests.
GuideEntries Passing() {
    // Every entry lies inside a 6 m by 3 m slab, and only a dead load is given. Each case changes
    // one or two fields so that a single check fails.
    return {"1.000", "2.000", "0.500", "1.000", "5.000", "", ""};
}
// A pointer to member lets a single helper change any field. e is taken by value, so Passing()
// stays unchanged, and nested calls change two fields.
GuideEntries With(GuideEntries e, std::string GuideEntries::*field, const char *text) {
    e.*field = text;
    return e;
}

const char *const kArea = "kN/m²";

} // namespace

// Failing checks are numbered 1 to 12, and the first one that fails decides the result. "length
// and width 0" reports step 5, Length, even though the width is also zero. Cases that test the 10
// m limits use a span of 12 so that the span check (step 11) cannot fail first. The load limits
// are strict: 100000 fails while 99999.999 passes, and for a point load in kN, 1000 fails while
// 999.999 passes.
TEST(LoadGuideChecks, FirstFailingStepMessageAndBox) {
    using E = GuideEntries;
    const GuideCase cases[] = {
        {"passes", Passing(), 6, 3, kArea, 100000, 0, "", GuideBox::XStart},
        // The boxes take one digit before the point; 10 can only come from the host row.
        {"x 9.999", With(Passing(), &E::XStart, "9.999"), 12, 3, kArea, 100000, 0, "",
         GuideBox::XStart},
        {"x 10", With(Passing(), &E::XStart, "10.000"), 12, 3, kArea, 100000, 1,
         "X Start Must be Less Than 10 m!", GuideBox::XStart},
        {"length 10", With(Passing(), &E::Length, "10.000"), 12, 3, kArea, 100000, 2,
         "Length Must be Less Than 10 m!", GuideBox::Length},
        {"y 10", With(Passing(), &E::YStart, "10.000"), 12, 12, kArea, 100000, 3,
         "Y Start Must be Less Than 10 m!", GuideBox::YStart},
        {"width 10", With(Passing(), &E::Width, "10.000"), 12, 12, kArea, 100000, 4,
         "Width Must be Less Than 10 m!", GuideBox::Width},
        {"length and width 0", With(With(Passing(), &E::Length, "0.000"), &E::Width, "0.000"), 6, 3,
         kArea, 100000, 5, "Length Must be Entered!", GuideBox::Length},
        {"width 0", With(Passing(), &E::Width, "0.000"), 6, 3, kArea, 100000, 6,
         "Width Must be Entered!", GuideBox::Width},
        {"no load", With(Passing(), &E::Dead, ""), 6, 3, kArea, 100000, 7,
         "At Least One Load Must be Entered!", GuideBox::DeadLoad},
        {"temporary alone", E{"1.000", "2.000", "0.500", "1.000", "", "", "0.100"}, 6, 3, kArea,
         100000, 0, "", GuideBox::XStart},
        {"area dead 100000", With(Passing(), &E::Dead, "100000.000"), 6, 3, kArea, 100000, 8,
         "Dead Load Must be Less Than 100000 kN/m²!", GuideBox::DeadLoad},
        {"area dead 99999.999", With(Passing(), &E::Dead, "99999.999"), 6, 3, kArea, 100000, 0, "",
         GuideBox::XStart},
        {"perm at limit", With(Passing(), &E::Perm, "100000"), 6, 3, kArea, 100000, 9,
         "Permanent Super Load Must be Less Than 100000 kN/m²!", GuideBox::SuperLoadPerm},
        {"temp at limit", With(Passing(), &E::Temp, "100000"), 6, 3, kArea, 100000, 10,
         "Temporary Super Load Must be Less Than 100000 kN/m²!", GuideBox::SuperLoadTemp},
        {"point 999.999 kN", With(Passing(), &E::Dead, "999.999"), 6, 3, "kN", 1000, 0, "",
         GuideBox::XStart},
        {"point 1000 kN", With(Passing(), &E::Dead, "1000.000"), 6, 3, "kN", 1000, 8,
         "Dead Load Must be Less Than 1000 kN!", GuideBox::DeadLoad},
        // 4 + 2 ends exactly at a 6 m span; 2.001 passes it.
        {"ends at the span", With(With(Passing(), &E::XStart, "4.000"), &E::Length, "2.000"), 6, 3,
         kArea, 100000, 0, "", GuideBox::XStart},
        {"past the span", With(With(Passing(), &E::XStart, "4.000"), &E::Length, "2.001"), 6, 3,
         kArea, 100000, 11, "The X Start Point Plus Length of Load Exceeds the Input Slab Span!",
         GuideBox::XStart},
        {"past the width", With(With(Passing(), &E::YStart, "2.500"), &E::Width, "0.600"), 6, 3,
         kArea, 100000, 12, "The Y Start Point Plus Width of Load Exceeds the Input Slab Width!",
         GuideBox::YStart},
    };
    // SCOPED_TRACE labels each failure with the case name, so a single loop can report every case.
    for (const GuideCase &c : cases) {
        SCOPED_TRACE(c.what);
        const GuideCheck check = CheckGuideEntries(c.entries, c.span, c.width, c.unit, c.limit);
        EXPECT_EQ(check.Step, c.step);
        EXPECT_EQ(check.Message, c.message);
        // Focus is compared only on failure. For passing cases the table gives XStart as a
        // placeholder.
        if (c.step != 0) {
            EXPECT_EQ(check.Focus, c.focus);
        }
    }
}

// Rows 1 to 4 move the focus to the next row: its type box, or its guide button when fibre is set.
// Row 5 moves it to the confirm button and gives row 0.
TEST(LoadGuideChecks, FocusAfterOkByRowAndFibreCase) {
    struct {
        int16_t row;
        bool fibre;
        GuideFocusTarget target;
        int16_t next;
    } const cases[] = {
        {2, false, GuideFocusTarget::NextTypeBox, 3},
        {2, true, GuideFocusTarget::NextGuideButton, 3},
        {4, true, GuideFocusTarget::NextGuideButton, 5},
        {5, false, GuideFocusTarget::ConfirmButton, 0},
        {5, true, GuideFocusTarget::ConfirmButton, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const GuideFocus focus = FocusAfterGuideOk(c.row, c.fibre);
        EXPECT_EQ(focus.Target, c.target);
        EXPECT_EQ(focus.Row, c.next);
    }
}

// Each of the five rows has a fixed colour, and the guide shows the same value for its row.
TEST(LoadGuideChecks, LoadColoursByRow) {
    EXPECT_EQ(LoadColour(1), 0x0000FFu); // red
    EXPECT_EQ(LoadColour(2), 0x00FFFFu); // yellow
    EXPECT_EQ(LoadColour(3), 0x00FF00u); // green
    EXPECT_EQ(LoadColour(4), 0xFFFF00u); // cyan
    EXPECT_EQ(LoadColour(5), 0xFF0000u); // blue
}

// SaveSlots takes a snapshot that includes the load count. Storing an empty row over slot 1 and
// setting the count to 0 imitates the changes made before a refused OK, and RestoreSlots must undo
// every field, including the "Y" concentrated flag.
TEST(SavedLoadSlots, RestoredAsTheyWere) {
    PaIn::Reset();
    PaIn::LoadType(1, 2);
    PaIn::DeadLoad(1, 100.0);
    PaIn::XStart(1, 1.5f);
    PaIn::DimAlongSpan(1, 0.4f);
    PaIn::DimAcrossSpan(1, 0.3f);
    PaIn::Concentrated(1, "Y");
    PaIn::NumLoads(1);
    const SavedLoadSlots before = SaveSlots();

    int16_t count = 0;
    // count starts at zero, as it would before the first row is stored.
    StoreLoad(1, LoadRowTexts{}, 0, count);
    PaIn::NumLoads(0);
    RestoreSlots(before);

    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_EQ(PaIn::LoadType(1), 2);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(1), 100.0);
    EXPECT_FLOAT_EQ(PaIn::XStart(1), 1.5f);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(1), 0.4f);
    EXPECT_EQ(PaIn::Concentrated(1), "Y");
    // PaIn is global and this test has no fixture to clear it, so it resets PaIn itself.
    PaIn::Reset();
}
