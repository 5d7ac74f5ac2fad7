// Routing to the registered host's rows, the weak registration, and the preview seam.

#include "tests/forms/PartialloadsFixture.h"

#include "common/clsCommon.h"
#include "enginedata/VbErrors.h"

using namespace basPALoads;

// The dead box holds 4 before the host is unregistered. A read of 0 therefore shows that the read
// never reached the row.
TEST_F(PartialLoadHostTest, NoHostReadsZeroAndWritesNothing) {
    host->row(2).DeadBox->NumericValue(vx::Variant(4.0));
    ActiveForm(nullptr);
    EXPECT_EQ(ActiveForm(), nullptr);
    EXPECT_EQ(DeadLoad(2), 0.0f);
    EXPECT_EQ(LoadTypeBox(4), nullptr);
    XStart(1, 2.5f);
    // An empty text shows that the write was dropped and not routed anywhere.
    EXPECT_EQ(host->row(1).XStartBox->Text(), "");
    Concentrated(1, true);
    EXPECT_EQ(host->row(1).ConcentratedBox->Value(), 0);
    PreviewChecked(true);
    EXPECT_EQ(host->preview->Value(), 0);
}

TEST_F(PartialLoadHostTest, RoutesEachFieldToItsRow) {
    ASSERT_EQ(ActiveForm(), host.get());
    DimAlongSpan(3, 1.5f);
    EXPECT_EQ(host->row(3).DimAlongBox->Text(), "1.500");
    SuperLoadTemp(5, 2.0f);
    EXPECT_EQ(host->row(5).TempBox->Text(), QString::fromUtf8("2.000 kN/m²"));
    host->row(4).YStartBox->Text("0.750");
    EXPECT_FLOAT_EQ(YStart(4), 0.75f);
    // Row 3 was never written, so it reads as zero, unaffected by row 4.
    EXPECT_FLOAT_EQ(YStart(3), 0.0f);
    EXPECT_EQ(LoadTypeBox(2), host->row(2).TypeBox);
    Concentrated(2, true);
    EXPECT_EQ(host->row(2).ConcentratedBox->Value(), 1);
    Concentrated(2, false);
    EXPECT_EQ(host->row(2).ConcentratedBox->Value(), 0);
    PreviewChecked(true);
    EXPECT_EQ(host->preview->Value(), 1);
    // Indexes outside 1 to 5 raise the module's subscript error, for reads and writes alike.
    EXPECT_THROW(XStart(6), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(DeadLoad(0, 1.0f), vxerr::SubscriptOutOfRange);
}

TEST_F(PartialLoadHostTest, ValueWrittenToALineRowShowsInItsUnit) {
    // Changing the type to a line load changes the unit shown in the dead box, while the stored
    // number stays as given.
    SetTypeFromCode(1, kLineLoad);
    DeadLoad(1, 2.5f);
    EXPECT_EQ(host->row(1).DeadBox->Text(), "2.500 kN/m");
    // The routing converts nothing.
    EXPECT_FLOAT_EQ(DeadLoad(1), 2.5f);
}

// The registration is weak: destroying the host clears it without an explicit ActiveForm(nullptr).
// After that, writes do nothing and do not throw.
TEST_F(PartialLoadHostTest, DestroyedHostReadsAsNone) {
    host->row(1).DeadBox->NumericValue(vx::Variant(4.0));
    host.reset();
    EXPECT_EQ(ActiveForm(), nullptr);
    EXPECT_EQ(DeadLoad(1), 0.0f);
    EXPECT_EQ(LoadTypeBox(1), nullptr);
    EXPECT_NO_THROW(XStart(1, 2.0f));
}

TEST_F(PartialLoadHostTest, ANewHostReplacesThePrevious) {
    // The local host is destroyed at the end of the test, before TearDown clears the registration.
    FakeLoadHost second;
    ActiveForm(&second);
    EXPECT_EQ(ActiveForm(), &second);
    XStart(1, 2.0f);
    EXPECT_EQ(second.row(1).XStartBox->Text(), "2.000");
    EXPECT_EQ(host->row(1).XStartBox->Text(), "");
}

namespace {

class FakePreview : public QWidget, public PartialLoadPreview {
public:
    // FormLoaded looks forms up by object name, so this name makes the fake count as the preview
    // form.
    FakePreview() { setObjectName("frmPaLdPrev"); }
    QWidget *PreviewForm() override { return this; }
    void RefreshPlan() override { ++refreshes; }
    void FocusSlabWidthBox() override { ++widthFocus; }
    void FocusSpanBox() override { ++spanFocus; }
    int refreshes = 0, widthFocus = 0, spanFocus = 0;
};

} // namespace

// Before any preview is registered, hot keys leave the key as it was and a refresh has nothing to
// reach.
TEST_F(PartialLoadHostTest, PreviewOperationsAreInertWithoutAVisiblePreview) {
    int16_t key = 72, alt = 4;
    PreviewHotKeys(key, alt);
    EXPECT_EQ(key, 72);
    EXPECT_NO_THROW(RefreshPreview());
    EXPECT_FALSE(clsCommon().FormLoaded("frmPaLdPrev"));

    FakePreview preview;
    RegisterPreview(&preview);
    // Loaded but hidden: still nothing.
    RefreshPreview();
    PreviewHotKeys(key, alt);
    EXPECT_EQ(preview.refreshes, 0);
    EXPECT_EQ(key, 72);
    RegisterPreview(nullptr);
}

TEST_F(PartialLoadHostTest, VisiblePreviewTakesItsAccessKeys) {
    auto preview = std::make_unique<FakePreview>();
    RegisterPreview(preview.get());
    preview->show();
    RefreshPreview();
    EXPECT_EQ(preview->refreshes, 1);

    struct Case {
        int16_t key, shift;
        int16_t keyAfter;
        int width, span;
    };
    // A consumed key is set to 0 and the shift state is left as it was. A shift value of 4 carries
    // Alt, and 5 adds Shift to it.
    const Case cases[] = {
        {72, 4, 0, 1, 0},  // Alt+H: slab width
        {80, 4, 0, 0, 1},  // Alt+P: span
        {80, 5, 0, 0, 1},  // Shift+Alt+P: the Alt bit decides
        {72, 0, 72, 0, 0}, // H alone is typed text
        {65, 4, 65, 0, 0}, // another Alt key is left alone
    };
    for (const Case &c : cases) {
        preview->widthFocus = preview->spanFocus = 0;
        int16_t key = c.key, shift = c.shift;
        PreviewHotKeys(key, shift);
        EXPECT_EQ(key, c.keyAfter) << c.key << "/" << c.shift;
        EXPECT_EQ(shift, c.shift);
        EXPECT_EQ(preview->widthFocus, c.width) << c.key << "/" << c.shift;
        EXPECT_EQ(preview->spanFocus, c.span) << c.key << "/" << c.shift;
    }

    // A closed preview is gone from the module.
    preview.reset();
    int16_t key = 72, alt = 4;
    PreviewHotKeys(key, alt);
    EXPECT_EQ(key, 72);
}
