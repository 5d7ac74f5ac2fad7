// The partial-load entry form offscreen: opening over the expert form, OK storing, checking and
// compacting the rows, a refused OK, and the reset of its rows.
#include "tests/forms/PartialloadsFormsFixture.h"

using namespace partialloadstest;

namespace {

void PutLoad(int16_t n, int16_t type, double dead_kN_m2, float x, float along, float across) {
    PaIn::LoadType(n, type);
    PaIn::DeadLoad(n, dead_kN_m2);
    PaIn::XStart(n, x);
    PaIn::DimAlongSpan(n, along);
    PaIn::DimAcrossSpan(n, across);
}

} // namespace

TEST_F(PartialLoadFormsTest, WithoutLoadsOkStoresNoneAndCaptionsTheButton) {
    frmPaLoads *f = openEntryForm();
    // The expert form is hidden while the entry form is open; every row opens as an area load.
    EXPECT_FALSE(form->isVisible());
    for (int16_t n = 1; n <= 5; ++n)
        EXPECT_EQ(row(n).TypeBox->Text(), QStringLiteral("Area"));
    EXPECT_EQ(row(1).DeadBox->Text(), QString::fromUtf8("0.000 kN/m²"));
    // Filling the rows marks the design changed, as the entry form's handlers always do.
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(basPALoads::ActiveForm(), static_cast<basPALoads::PartialLoadHost *>(f));

    f->cmdCommandButton[0]->click();
    settle();
    EXPECT_EQ(PaIn::NumLoads(), 0);
    EXPECT_EQ(form->cmdPartialAreaLoads->text(),
              QStringLiteral("Partial Area Loads (None Entered)..."));
    EXPECT_TRUE(entry.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(basPALoads::ActiveForm(), nullptr);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PartialLoadFormsTest, RowsOneAndThreeCompactIntoTheFirstTwoSlots) {
    frmPaLoads *f = openEntryForm();
    for (int16_t n : {1, 3}) {
        setText(row(n).XStartBox, "1.000");
        setText(row(n).DimAlongBox, "2.000");
        setText(row(n).DimAcrossBox, "1.000");
        setText(row(n).DeadBox, n == 1 ? "2.000" : "3.000");
    }
    f->cmdCommandButton[0]->click();
    settle();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(PaIn::NumLoads(), 2);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(1), 2.0);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(2), 3.0); // row 3 moved down
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(3), 0.0);
    EXPECT_EQ(form->cmdPartialAreaLoads->text(),
              QStringLiteral("Partial Area Loads (2 Entered)..."));
    // Stored rows keep their direction, the slot vacated by compaction is False, slots cleared
    // by storing are True.
    const int16_t flags[] = {-1, -1, 0, -1, -1};
    for (int16_t n = 1; n <= 5; ++n)
        EXPECT_EQ(PaIn::LineLoadTransverse(n), flags[n - 1]) << "slot " << n;
}

TEST_F(PartialLoadFormsTest, RefusedOkLeavesTheDesignDataAsBefore) {
    deck::qs_inp_span(6.0f);
    PutLoad(1, 0, 2.0, 0.5f, 1.0f, 1.0f); // load A
    PaIn::NumLoads(1);
    frmPaLoads *f = openEntryForm();
    setText(row(2).XStartBox, "5.000");
    setText(row(2).DimAlongBox, "3.000");
    setText(row(2).DimAcrossBox, "1.000");
    setText(row(2).DeadBox, "1.000");

    f->cmdCommandButton[0]->click();
    settle();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text,
              "The X Start Point Plus Length of Partial Area Load 2 Exceeds the Input Slab Span!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    ASSERT_FALSE(entry.isNull());
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(2), 0.0f);

    f->cmdCommandButton[1]->click(); // Cancel
    settle();
    EXPECT_TRUE(entry.isNull());
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(1), 2.0);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(2), 0.0f);
    EXPECT_EQ(form->cmdPartialAreaLoads->text(),
              QStringLiteral("Partial Area Loads (1 Entered)..."));
}

TEST_F(PartialLoadFormsTest, ZeroValuesClearsLineAndPointRowsWithoutGuides) {
    PutLoad(1, 1, 2.0, 0.5f, 2.0f, 1.0f);
    PutLoad(2, 2, 100.0, 1.0f, 0.4f, 0.3f);
    PaIn::Concentrated(2, "Y");
    PaIn::NumLoads(2);
    frmPaLoads *f = openEntryForm();
    ASSERT_EQ(row(2).DeadBox->Text(), QStringLiteral("12.000 kN"));

    messages.answer(vx::ui::vbNo);
    f->cmdCommandButton[7]->click();
    settle();
    EXPECT_EQ(row(1).TypeBox->Text(), QStringLiteral("Line"));

    messages.answer(vx::ui::vbYes);
    f->cmdCommandButton[7]->click();
    settle();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.last().text, "Clear Partial Area Loads Input in the Current Window?");
    EXPECT_EQ(messages.last().title, "Clear Current Window Input");
    for (int16_t n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(row(n).TypeBox->Text(), QStringLiteral("Area"));
        EXPECT_EQ(row(n).XStartBox->Text(), QStringLiteral("0.000"));
        EXPECT_EQ(row(n).DimAlongBox->Text(), QStringLiteral("0.000"));
        EXPECT_EQ(row(n).DeadBox->Text(), QString::fromUtf8("0.000 kN/m²"));
        EXPECT_EQ(row(n).ConcentratedBox->Value(), 0);
    }
    EXPECT_EQ(guide<frmALdGuide>(), nullptr);
    EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);
    // Nothing reaches the design data before OK.
    EXPECT_EQ(PaIn::LoadType(1), 1);
    EXPECT_EQ(PaIn::NumLoads(), 2);
}

TEST_F(PartialLoadFormsTest, ResetFromTheOptionsMenuOpensNoGuide) {
    PutLoad(1, 2, 100.0, 1.0f, 0.4f, 0.3f);
    PaIn::NumLoads(1);
    frmPaLoads *f = openEntryForm();
    messages.answer(vx::ui::vbYes);
    // The main window's Options entry calls the active form's reset by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(f, "ResetFields"));
    settle();
    EXPECT_EQ(row(1).TypeBox->Text(), QStringLiteral("Area"));
    EXPECT_EQ(guide<frmALdGuide>(), nullptr);
    EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);
}
