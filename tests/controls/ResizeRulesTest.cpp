// The resize control: its twelve placement rules, the Resize event, the grip and size limits.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "controls/QS3_Resize/QSResize.h"
#include "controls/QS3_Resize/ResizeLine.h"
#include "controls/support/SizeGrip.h"
#include "tests/controls/ControlsTestSupport.h"

namespace {

// A QObject that keeps its end points in plain fields, so a test can add it to the rules as a
// ResizeLine and read back where its points were moved.
class Line : public QObject, public controls::ResizeLine {
public:
    int X1() const override { return x1; }
    void X1(int v) override { x1 = v; }
    int Y1() const override { return y1; }
    void Y1(int v) override { y1 = v; }
    int X2() const override { return x2; }
    void X2(int v) override { x2 = v; }
    int Y2() const override { return y2; }
    void Y2(int v) override { y2 = v; }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A 200 x 100 form with a source box at (20, 10) 60 x 30 and the moved box at (100, 50)
// 40 x 20; borders of 30 twips are 2 pixels.
class ResizeForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(200, 100);
        source = new QWidget(&form);
        source->setGeometry(20, 10, 60, 30);
        control = new QWidget(&form);
        control->setGeometry(100, 50, 40, 20);
        // The fixture's resizer sits on the form; tests that need a clean rule list make their
        // own.
        resizer = new QSResize(&form);
    }
    QWidget form;
    QWidget *source = nullptr;
    QWidget *control = nullptr;
    QSResize *resizer = nullptr;
};

} // namespace

TEST_F(ResizeForm, EachRuleMovesOrStretchesTheControlAgainstTheSource) {
    // Source edges: left 20, top 10, right 80, bottom 40; b = 2. Control 40 x 20 at (100, 50).
    struct Case {
        int rule;
        QRect expected;
    };
    // Align rules move the box and keep its size. SizeTo rules move one edge and keep the opposite
    // one, clamping a negative extent to 0.
    const std::vector<Case> cases = {
        {QSResize::Align_TopToBottom, {100, 42, 40, 20}},    // top := 40 + 2
        {QSResize::Align_BottomToBottom, {100, 18, 40, 20}}, // bottom := 40 - 2
        {QSResize::Align_BottomToTop, {100, -12, 40, 20}},   // bottom := 10 - 2
        {QSResize::Align_LeftToLeft, {22, 50, 40, 20}},      // left := 20 + 2
        {QSResize::Align_LeftToRight, {78, 50, 40, 20}},     // left := 80 - 2
        {QSResize::Align_RightToLeft, {-18, 50, 40, 20}},    // right := 20 + 2
        {QSResize::Align_RightToRight, {38, 50, 40, 20}},    // right := 80 - 2
        {QSResize::SizeTo_Bottom, {100, 50, 40, 0}},         // bottom 38 above top 50: 0
        {QSResize::SizeTo_Top, {100, 50, 40, 0}},            // bottom 8: 0
        {QSResize::SizeTo_Left, {22, 50, 118, 20}},          // left := 22, right stays 140
        {QSResize::SizeTo_Right, {100, 50, 0, 20}},          // right 78 left of 100: 0
        {QSResize::SizeTo_Width, {2, 50, 76, 20}},           // left := b, right := 80 - 2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        control->setGeometry(100, 50, 40, 20);
        // Each case gets a fresh QSResize, so rules from earlier cases do not apply as well.
        QSResize r(&form);
        // The last argument is the border in twips; 30 gives the 2 pixels used in the expected
        // rectangles.
        r.AddControlRule(control, c.rule, source, 30);
        r.Resize();
        EXPECT_EQ(control->geometry(), c.expected);
    }
}

TEST_F(ResizeForm, RulesFollowTheFormOnEveryResizeInTheOrderAdded) {
    // Stretch to the form's right edge less 2 px, then sit 2 px above the form's bottom.
    resizer->AddControlRule(control, QSResize::SizeTo_Right, &form, 30);
    resizer->AddControlRule(control, QSResize::Align_BottomToBottom, &form, 30);
    // When the form is the source, its edges run from 0. At 300 x 160: SizeTo_Right puts the right
    // edge at 298, Align_BottomToBottom sets top 158 - 20 = 138, and SizeTo_Width sets left 10 and
    // right 290. That gives (10, 138, 280, 20).
    resizer->AddControlRule(control, QSResize::SizeTo_Width, &form, 150); // 10 px each side
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(300, 160);
    // The rules run on the form's resize event, so the pending events must be delivered before the
    // geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(control->geometry(), QRect(10, 138, 280, 20));

    // At width 15, SizeTo_Width sets left 10 and right 15 - 10 = 5, so the width is clamped to 0
    // while x stays at 10.
    form.resize(15, 160); // narrower than both borders: the width stops at 0
    QApplication::processEvents();
    EXPECT_EQ(control->geometry().width(), 0);
    EXPECT_EQ(control->x(), 10);
}

TEST_F(ResizeForm, SourceComesToTheFront) {
    auto *other = new QWidget(&form);
    // other is created after source and covers it exactly; after Resize, source must be the widget
    // found at (30, 20).
    other->setGeometry(source->geometry());
    resizer->AddControlRule(control, QSResize::Align_LeftToLeft, source, 0);
    resizer->Resize();
    EXPECT_EQ(form.childAt(30, 20), source);
}

TEST_F(ResizeForm, LinesAreMovedByTheirEndPoints) {
    Line line;
    // A horizontal line at y 60 running from x 5 to x 50.
    line.x1 = 5, line.y1 = 60, line.x2 = 50, line.y2 = 60;
    // For a line, SizeTo_Right moves only the second end point, to the form's right edge of 200;
    // x1 stays at 5.
    resizer->AddControlRule(&line, QSResize::SizeTo_Right, &form, 0);
    // The line is the source here: its bottom is y 60, and the 15-twip border adds one pixel,
    // giving a top of 61.
    resizer->AddControlRule(control, QSResize::Align_TopToBottom, &line, 15); // 1 px below
    resizer->Resize();
    EXPECT_EQ(line.x2, 200);
    EXPECT_EQ(line.x1, 5);
    EXPECT_EQ(control->y(), 61);
}

TEST_F(ResizeForm, WithoutRulesResizeOnlyRaisesTheEventAndPlacesTheGrip) {
    QSignalSpy resized(resizer, &QSResize::Resized);
    const QRect before = control->geometry();
    resizer->Resize();
    EXPECT_EQ(resized.size(), 1);
    EXPECT_EQ(control->geometry(), before);
    // The grip is 16 x 16 and fills the form's bottom-right corner: 200 - 16 = 184 and 100 - 16 =
    // 84.
    EXPECT_EQ(resizer->geometry(), QRect(184, 84, 16, 16));
}

TEST_F(ResizeForm, AnObjectThatIsNotAWidgetStopsTheRulesAfterIt) {
    QObject plain;
    resizer->AddControlRule(&plain, QSResize::Align_LeftToLeft, source, 0);
    resizer->AddControlRule(control, QSResize::Align_LeftToLeft, source, 0);
    // The plain QObject in the first rule makes Resize throw, so the second rule never runs and
    // the control keeps x 100.
    EXPECT_THROW(resizer->Resize(), std::invalid_argument);
    EXPECT_EQ(control->x(), 100);
}

TEST_F(ResizeForm, ARuleThatFailsWhenTheFormIsResizedIsWrittenToTheLog) {
    QObject plain;
    resizer->AddControlRule(&plain, QSResize::Align_LeftToLeft, source, 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Collects the diagnostic lines written from here on. When the rules run on the resize event,
    // the failure appears as exactly one logged line.
    DiagnosticLines log;
    form.resize(300, 160);
    QApplication::processEvents();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Object doesn't support this property or method"),
              std::string::npos)
        << log.lines[0];
}

TEST_F(ResizeForm, MaximisedFormHidesTheGripAndRestoringShowsItInTheNewCorner) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(resizer->sizeGrip()->isVisible());
    form.showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(resizer->sizeGrip()->isVisible());
    form.showNormal();
    form.resize(250, 120);
    QApplication::processEvents();
    EXPECT_TRUE(resizer->sizeGrip()->isVisible());
    // Restored at 250 x 120, the resizer moves into the new corner at (250 - 16, 120 - 16).
    EXPECT_EQ(resizer->pos(), QPoint(234, 104));
}

TEST_F(ResizeForm, LimitsOfZeroLeaveTheSizeFree) {
    resizer->LimitFormSize(true);
    // With every limit still 0, turning the limits on sets no minimum and Qt's largest maximum.
    EXPECT_EQ(form.minimumSize(), QSize(0, 0));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(ResizeForm, ANewLimitResizesAFormOutsideItOnlyWhileLimitsAreOn) {
    // 4500 twips = 300 px; 1200 twips = 80 px.
    resizer->MinFormWidth(4500);
    resizer->MaxFormHeight(1200);
    EXPECT_EQ(form.size(), QSize(200, 100)) << "limits off: stored, not applied";

    resizer->LimitFormSize(true);
    resizer->MinFormWidth(4500);
    resizer->MaxFormHeight(1200);
    EXPECT_EQ(form.size(), QSize(300, 80));
    EXPECT_EQ(form.minimumWidth(), 300);
    EXPECT_EQ(form.maximumHeight(), 80);

    resizer->LimitFormSize(false);
    // Turning the limits off brings back the form's own limits, here Qt's defaults.
    EXPECT_EQ(form.minimumSize(), QSize(0, 0)) << "the form's own limits come back";
    EXPECT_EQ(form.maximumHeight(), QWIDGETSIZE_MAX);
}

TEST(ResizeProperties, StoredLimitsComeBackAndSwitchTheLimitsOnLast) {
    QSResize control;
    controls::PropertyBag empty;
    control.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty());

    control.MinFormWidth(3000);
    control.LimitFormSize(true);
    controls::PropertyBag bag;
    control.WriteProperties(bag);
    // Only the two non-default values are written, with LimitFormSize first even though it was set
    // after MinFormWidth.
    EXPECT_EQ(bag.names(), QStringList({"LimitFormSize", "MinFormWidth"}));

    QWidget form;
    form.resize(100, 100);
    auto *copy = new QSResize(&form);
    copy->ReadProperties(bag);
    EXPECT_TRUE(copy->LimitFormSize());
    EXPECT_FLOAT_EQ(copy->MinFormWidth(), 3000.0f);
    // After reading, the stored minimum of 3000 twips, which is 200 pixels at the 15 twips per
    // pixel used throughout these tests, is applied to the parent form.
    EXPECT_EQ(form.minimumWidth(), 200);
}
