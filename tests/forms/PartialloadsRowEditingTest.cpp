// Filling, type change, storing and checking on real text boxes, combo boxes and check boxes.
// The shown values keep each load's total on its rectangle.

#include "tests/forms/PartialloadsFixture.h"

using namespace basPALoads;

namespace {

// Writes only the two dimension boxes; the start boxes and the load boxes keep whatever they
// already hold, so each test sets those itself.
void PutRectangle(const LoadRow &row, const char *along, const char *across) {
    row.DimAlongBox->Text(along);
    row.DimAcrossBox->Text(across);
}

} // namespace

TEST_F(PartialLoadHostTest, FillingShowsEachSlotInItsRowsUnit) {
    // 2 kN/m² across the span on 3 m along by 1 m across: 6 kN/m spread over the 3 m, 6 kN
    // on the 3 m².
    for (int16_t n : {1, 2}) {
        // Slot 1 is a line load and slot 2 a point load on the same 3 x 1 m rectangle, both stored
        // as 2 kN/m², so the two rows show the same total in different units.
        PaIn::LoadType(n, n == 1 ? kLineLoad : kPointLoad);
        PaIn::LineLoadTransverse(n, -1);
        PaIn::DeadLoad(n, 2.0);
        PaIn::XStart(n, 0.5f);
        PaIn::DimAlongSpan(n, 3.0f);
        PaIn::DimAcrossSpan(n, 1.0f);
        PaIn::Concentrated(n, n == 1 ? "Y" : "N");
    }
    // Filling runs in the fill state, in which the type changes that filling causes open no guide
    // and keep the stored direction.
    LoadingState(kLoadingFill);
    for (int16_t n = 1; n <= 5; ++n)
        FillLoadRow(n, host->row(n));
    // Back to idle, so that later edits in these rows count as the user's own changes.
    LoadingState(kLoadingIdle);

    EXPECT_EQ(host->row(1).TypeBox->Text(), "Line");
    // With direction -1 the line is spread over the 3 m along the span: 2 kN/m² x 3 m = 6 kN/m.
    EXPECT_EQ(host->row(1).DeadBox->Text(), "6.000 kN/m");
    EXPECT_EQ(host->row(1).DeadBox->HelpText(),
              "Enter the dead load as a line load acting along the longer dimension (0 - "
              "999.999 kN/m)");
    // The line unit brings its own input mask, and the minus key is refused in the box.
    EXPECT_EQ(host->row(1).DeadBox->InputMask(), "##0.000");
    EXPECT_EQ(host->row(1).DeadBox->DisabledKeys(), "-");
    // Slot 1 was given no permanent load, and its box shows empty text rather than a zero.
    EXPECT_EQ(host->row(1).PermBox->Text(), "");
    EXPECT_EQ(host->row(1).XStartBox->Text(), "0.500");
    EXPECT_EQ(host->row(1).DimAlongBox->Text(), "3.000");
    // A stored "Y" ticks the concentrated box (value 1); the "N" of slot 2 leaves it at 0.
    EXPECT_EQ(host->row(1).ConcentratedBox->Value(), 1);
    // Filling keeps the stored -1, although a 3 x 1 m rectangle, longer than wide, would give a
    // line along the span.
    EXPECT_EQ(LineLoadTransverse(1), -1);

    EXPECT_EQ(host->row(2).DeadBox->Text(), "6.000 kN");
    EXPECT_EQ(host->row(2).ConcentratedBox->Value(), 0);
    // Slot 3 was never written here and fills as an area load.
    EXPECT_EQ(host->row(3).TypeBox->Text(), "Area");
    // Filling opens no guide.
    EXPECT_EQ(host->guidePresses, (std::array<int, 5>{}));
}

TEST_F(PartialLoadHostTest, FillingADisabledTypeBoxMakesTheSlotAnAreaLoad) {
    PaIn::LoadType(1, kPointLoad);
    PaIn::DeadLoad(1, 3.0);
    PaIn::DimAlongSpan(1, 2.0f);
    PaIn::DimAcrossSpan(1, 1.0f);
    // The point load's type box is disabled before filling; the fill then stores the slot as an
    // area load and shows its 3 kN/m² unconverted, not as 3 x 2 x 1 = 6 kN.
    host->row(1).TypeBox->Enabled(false);
    LoadingState(kLoadingFill);
    FillLoadRow(1, host->row(1));
    LoadingState(kLoadingIdle);
    EXPECT_EQ(PaIn::LoadType(1), kAreaLoad);
    EXPECT_EQ(host->row(1).DeadBox->Text(), QString::fromUtf8("3.000 kN/m²"));
}

TEST_F(PartialLoadHostTest, UsersChangeToLineTakesTheGuidesDirection) {
    // 10 kN/m² on 2 m along by 0.5 m across, the row's stored direction across the span (as
    // for a new row). The line guide opens this rectangle along the span, so the row must show
    // 10 kN over the 0.5 m strip: 5 kN/m, stored back as 10 kN/m².
    SetTypeFromCode(1, kAreaLoad);
    const LoadRow &row = host->row(1);
    PutRectangle(row, "2.000", "0.500");
    row.DeadBox->Text("10.000");
    // Direction -1 is set by hand, so the assertions below show that the guide's direction
    // replaces it.
    LineLoadTransverse(1, -1);

    // A change at idle opens the line guide once and takes its direction from the rectangle: 2 m
    // along against 0.5 m across gives 0.
    row.TypeBox->ListIndex(kLineLoad);
    EXPECT_EQ(row.DeadBox->Text(), "5.000 kN/m");
    EXPECT_EQ(LineLoadTransverse(1), 0);
    EXPECT_EQ(host->guidePresses[0], 1);

    int16_t count = 0;
    // Storing divides the shown 5 kN/m by the 0.5 m strip, giving back 10 kN/m², and counts the
    // row as one load.
    StoreLoad(1, row, LineLoadTransverse(1), count);
    EXPECT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(1), 10.0);

    // Wider than long: across the span, spread over the 0.5 m along.
    SetTypeFromCode(2, kAreaLoad);
    PutRectangle(host->row(2), "0.500", "2.000");
    host->row(2).DeadBox->Text("10.000");
    // A 0.5 x 2 m rectangle is wider than long, so the line runs across the span: 10 kN/m² x 0.5 m
    // along = 5 kN/m.
    host->row(2).TypeBox->ListIndex(kLineLoad);
    EXPECT_EQ(host->row(2).DeadBox->Text(), "5.000 kN/m");
    EXPECT_EQ(LineLoadTransverse(2), -1);
}

TEST_F(PartialLoadHostTest, TypeSetFromCodeKeepsTheStoredDirectionAndOpensNoGuide) {
    struct Case {
        int32_t state;
        int16_t type;
        const char *shown;
        int presses;
    };
    // 10 kN/m² on 2 x 0.5 m, stored across the span: a line spread over the 2 m along.
    const Case cases[] = {
        {kLoadingFill, kLineLoad, "20.000 kN/m", 0},
        {kLoadingZero, kPointLoad, "10.000 kN", 0},
        {kLoadingGuideCancel, kLineLoad, "20.000 kN/m", 0},
        {kLoadingIdle, kPointLoad, "10.000 kN", 1},
    };
    // Each case restores the same row, 10 kN/m² on 2 x 0.5 m with direction -1, and zeroes row 3's
    // guide count, so no case sees the previous one.
    for (const Case &c : cases) {
        SetTypeFromCode(3, kAreaLoad);
        const LoadRow &row = host->row(3);
        PutRectangle(row, "2.000", "0.500");
        row.DeadBox->Text("10.000");
        LineLoadTransverse(3, -1);
        host->guidePresses[2] = 0;

        // Fill, zero and guide cancel each change the type without a guide; only idle counts a
        // press. In every case the stored -1 stays: a line is 10 x 2 = 20 kN/m, a point 10 x 2 x
        // 0.5 = 10 kN.
        LoadingState(c.state);
        row.TypeBox->ListIndex(c.type);
        LoadingState(kLoadingIdle);
        EXPECT_EQ(row.DeadBox->Text(), c.shown) << "state " << c.state;
        EXPECT_EQ(host->guidePresses[2], c.presses) << "state " << c.state;
        EXPECT_EQ(LineLoadTransverse(3), -1) << "state " << c.state;
    }
}

TEST_F(PartialLoadHostTest, TypeChangeConvertsEveryLoadBoxBackAndForth) {
    SetTypeFromCode(1, kPointLoad);
    const LoadRow &row = host->row(1);
    // 0.4 x 0.3 m is 0.12 m², the area that the point loads below are divided by and multiplied
    // by.
    PutRectangle(row, "0.400", "0.300");
    row.DeadBox->Text("12.000");
    // An empty box stays empty through both conversions; it is no load, not a load of 0.
    row.PermBox->Text("");
    row.TempBox->Text("1.200");
    SetTypeFromCode(1, kAreaLoad);
    // 12 kN on 0.12 m² is 100 kN/m²; 1.2 kN is 10 kN/m².
    EXPECT_EQ(row.DeadBox->Text(), QString::fromUtf8("100.000 kN/m²"));
    EXPECT_EQ(row.PermBox->Text(), "");
    EXPECT_EQ(row.TempBox->Text(), QString::fromUtf8("10.000 kN/m²"));
    // Back to point: 100 x 0.12 = 12 kN and 10 x 0.12 = 1.2 kN, the values first typed.
    SetTypeFromCode(1, kPointLoad);
    EXPECT_EQ(row.DeadBox->Text(), "12.000 kN");
    EXPECT_EQ(row.TempBox->Text(), "1.200 kN");
}

TEST_F(PartialLoadHostTest, ConcentratedBoxFollowsTheTypeAndTheDesign) {
    const LoadRow &row = host->row(1);
    // Under "N" the box starts enabled for an area load, a line load disables it, and a later
    // change back to area leaves it disabled.
    deck::CompositeDesign("N"); // permanent shuttering only
    SetTypeFromCode(1, kAreaLoad);
    EXPECT_TRUE(row.ConcentratedBox->Enabled());
    SetTypeFromCode(1, kLineLoad);
    EXPECT_FALSE(row.ConcentratedBox->Enabled());
    SetTypeFromCode(1, kAreaLoad);
    EXPECT_FALSE(row.ConcentratedBox->Enabled());

    // Under "Y" an area load enables the box again and a point load disables it.
    deck::CompositeDesign("Y");
    SetTypeFromCode(1, kPointLoad);
    EXPECT_FALSE(row.ConcentratedBox->Enabled());
    SetTypeFromCode(1, kAreaLoad);
    EXPECT_TRUE(row.ConcentratedBox->Enabled());
}

TEST_F(PartialLoadHostTest, FailedCheckShowsItsMessageAndFocusesTheBox) {
    Span(12);
    SlabWidth(3);
    SetTypeFromCode(1, kAreaLoad);
    const LoadRow &row = host->row(1);
    // On a 12 m span an X start of 10 m fails the 10 m start limit while start plus length, 11 m,
    // stays within the span.
    row.XStartBox->Text("10.000");
    PutRectangle(row, "1.000", "1.000");
    row.DeadBox->Text("1.000");
    int16_t count = 0;
    StoreLoad(1, row, LineLoadTransverse(1), count);
    ASSERT_EQ(count, 1);

    // Focus is put on another box first, so any move of the focus by the check can be seen.
    row.TempBox->setFocus();
    // With true the check fails quietly: no message is shown and the focus stays where it was.
    EXPECT_FALSE(ValidateLoad(1, row, true));
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(QApplication::focusWidget(), row.TempBox->txtSingleLine());

    // With false the same failure shows its critical message with an OK button and focuses the
    // failing X start box.
    EXPECT_FALSE(ValidateLoad(1, row, false));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().text, "X start must be less than 10 m for load 1!");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_EQ(messages.last().buttons, (std::vector<int32_t>{vx::ui::vbOK}));
    EXPECT_EQ(QApplication::focusWidget(), row.XStartBox->txtSingleLine());
}

TEST_F(PartialLoadHostTest, SpanCheckTakesTheFocusToTheExtentAlongTheSpan) {
    // X start 3 plus length 3 is 6 m, past a 5.9 m span.
    Span(5.9f);
    SlabWidth(3);
    SetTypeFromCode(2, kAreaLoad);
    const LoadRow &row = host->row(2);
    row.XStartBox->Text("3.000");
    PutRectangle(row, "3.000", "1.000");
    row.DeadBox->Text("1.000");
    int16_t count = 0;
    StoreLoad(2, row, LineLoadTransverse(2), count);
    row.PermBox->setFocus();
    EXPECT_FALSE(ValidateLoad(2, row, false));
    EXPECT_EQ(messages.last().text,
              "The X Start Point Plus Length of Partial Area Load 2 Exceeds the Input Slab Span!");
    // The span refusal focuses the length along the span, not the X start.
    EXPECT_EQ(QApplication::focusWidget(), row.DimAlongBox->txtSingleLine());
    // A load that ends exactly at the span passes, and no further message is added.
    Span(6);
    EXPECT_TRUE(ValidateLoad(2, row, false));
    EXPECT_EQ(messages.count(), 1u);
}

TEST_F(PartialLoadHostTest, GuideLimitCheckOnALoadBox) {
    QSTextBox *box = host->row(1).DeadBox;
    // The format makes the typed text show with its unit, as the assertion on "1000.000 kN/m"
    // shows.
    box->Format("0.000 kN/m");
    box->Text("999.999");
    // The check returns true when it refuses, so 999.999 kN/m against a limit of 1000 passes
    // silently.
    EXPECT_FALSE(CheckLoadLimit(box, "Dead Load", "kN/m", 1000));
    EXPECT_EQ(messages.count(), 0u);

    box->Text("1000");
    ASSERT_EQ(box->Text(), "1000.000 kN/m");
    // The focus is moved away first, so the refusal's return of the focus to the load box can be
    // seen.
    host->row(1).PermBox->setFocus();
    EXPECT_TRUE(CheckLoadLimit(box, "Dead Load", "kN/m", 1000));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Dead Load Must be Less Than 1000 kN/m!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), box->txtSingleLine());
}
