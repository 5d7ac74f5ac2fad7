// The help line's stored properties, its face (frame, band, centred text) and its size grip.
#include <QMainWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "controls/support/SizeGrip.h"

namespace {

// The band colour that the pixel checks compare against; textColumns counts any other colour
// inside the band as text, so a band in a different shade would make every column look like text.
const QColor kBand(128, 0, 0); // &H80
const QColor kWhite(255, 255, 255);

// Columns of the band (inside the two-pixel edge, left of the grip) that hold a text pixel.
std::vector<int> textColumns(const QImage &image) {
    // Scans x from 2 up to the width less the two-pixel edge and one grip cell, so neither the
    // frame nor the grip is taken for text. Each column is recorded at most once, because the
    // inner loop stops at its first non-band pixel, and the result is in ascending x order.
    std::vector<int> columns;
    for (int x = 2; x < image.width() - 2 - controls::SizeGrip::kCellPixels; ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (image.pixelColor(x, y) != kBand) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// Places the help line at the bottom of a 400 x 200 main window, below a stretch and with no
// margins, so the line spans the whole width and its size grip lands in the window's bottom-right
// corner.
class HelpLineWindow : public ::testing::Test {
protected:
    void SetUp() override {
        line = new QSHelpLine(&window);
        line->setObjectName(QStringLiteral("hlpMain"));
        window.setCentralWidget(new QWidget(&window));
        auto *layout = new QVBoxLayout(window.centralWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        layout->addWidget(line);
        window.resize(400, 200);
        window.show();
        // The painting and grip checks need a window that is really exposed; without the wait,
        // grab could return a face that was never painted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Renders the line's current face off-screen, so the pixel checks do not depend on what else
    // is on the screen.
    QImage face() { return line->grab().toImage(); }

    QMainWindow window;
    QSHelpLine *line = nullptr;
};

} // namespace

// Reading an empty bag sets every property to its default, and writing straight afterwards stores
// nothing: only values that differ from their defaults go into the bag.
TEST(HelpLineProperties, EmptyBagGivesDarkRedBandWhiteTextAndEmptyTexts) {
    QSHelpLine line;
    line.ReadProperties(controls::PropertyBag());
    EXPECT_EQ(line.BackColor(), 128u);
    EXPECT_EQ(line.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(line.Text(), QString());
    EXPECT_EQ(line.DefaultText(), QString());

    controls::PropertyBag bag;
    line.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << "defaults are not stored";
}

TEST(HelpLineProperties, StoredValuesComeBackInOrderAndEverySetterReportsItsName) {
    QSHelpLine line;
    QSignalSpy changed(&line, &QSHelpLine::PropertyChanged);
    line.BackColor(0xFF0000);
    line.ForeColor(0);
    line.DefaultText(QStringLiteral("Ready"));
    line.Text(QStringLiteral("Slab depth (mm)"));
    // Each setter raises one PropertyChanged carrying the property's name, in the order the
    // setters were called.
    ASSERT_EQ(changed.size(), 4);
    EXPECT_EQ(changed[0][0].toString(), "BackColor");
    EXPECT_EQ(changed[1][0].toString(), "ForeColor");
    EXPECT_EQ(changed[2][0].toString(), "DefaultText");
    EXPECT_EQ(changed[3][0].toString(), "Text");

    controls::PropertyBag bag;
    line.WriteProperties(bag);
    // The bag holds the four names in this order, and a fresh line that reads the bag gets every
    // value back.
    EXPECT_EQ(bag.names(), QStringList({"BackColor", "ForeColor", "DefaultText", "Text"}));
    QSHelpLine copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.BackColor(), 0xFF0000u);
    EXPECT_EQ(copy.ForeColor(), 0u);
    EXPECT_EQ(copy.DefaultText(), "Ready");
    EXPECT_EQ(copy.Text(), "Slab depth (mm)");
}

// InitProperties, run on a line that is placed for the first time, copies the object name into
// both Text and DefaultText.
TEST(HelpLineProperties, FirstPlacementShowsItsNameInBothTexts) {
    QSHelpLine line;
    line.setObjectName(QStringLiteral("QSHelpLine1"));
    line.InitProperties();
    EXPECT_EQ(line.Text(), "QSHelpLine1");
    EXPECT_EQ(line.DefaultText(), "QSHelpLine1");
}

// Through the HelpLineTarget interface, Text writes the same member that the line itself shows.
// Writing DefaultText back into Text is how a caller restores the resting text.
TEST(HelpLineProperties, TheTextTargetIsTheSameMemberThroughTheHelpLineInterface) {
    QSHelpLine line;
    line.DefaultText(QStringLiteral("Velantrix deck design"));
    controls::HelpLineTarget &target = line;
    target.Text(QStringLiteral("Span (m)"));
    EXPECT_EQ(line.Text(), "Span (m)");
    target.Text(target.DefaultText());
    EXPECT_EQ(line.Text(), "Velantrix deck design");
}

TEST_F(HelpLineWindow, PaintsSunkenFrameBandAndCentredText) {
    line->Text(QStringLiteral("Enter the span"));
    const QImage image = face();
    // The band fills the inside of the two-pixel edge.
    EXPECT_EQ(image.pixelColor(3, image.height() - 3), kBand);
    // (2, 2) is the first pixel inside the two-pixel edge, so the band reaches right up to the
    // frame with no gap.
    EXPECT_EQ(image.pixelColor(2, 2), kBand);
    // The sunken edge: the outer top-left line is darker than the bottom-right one.
    EXPECT_NE(image.pixelColor(0, 0), kBand);
    // The pixels at the two opposite corners of the outer edge differ in lightness, dark at the
    // top left and light at the bottom right, which is what makes the frame look sunken.
    EXPECT_LT(image.pixelColor(0, 0).lightness(),
              image.pixelColor(image.width() - 1, image.height() - 1).lightness());

    const std::vector<int> columns = textColumns(image);
    ASSERT_FALSE(columns.empty());
    // The midpoint of the first and last text columns is compared with the middle of the full line
    // width, not of the width left of the grip, with 3 pixels of slack. For example, text spanning
    // columns 160 to 240 has its centre at 200 on a 400-pixel line.
    const double centre = (columns.front() + columns.back()) / 2.0;
    EXPECT_NEAR(centre, image.width() / 2.0, 3.0) << "text centred across the whole line";
}

TEST_F(HelpLineWindow, DoubledAmpersandShowsAsOne) {
    // The forms' help texts write "shuttering && the composite slab", as their captions do.
    line->Text(QStringLiteral("Slab && deck"));
    const std::vector<int> columns = textColumns(face());
    ASSERT_FALSE(columns.empty());
    // The drawn width runs from the first to the last text column, both included. It must match
    // "Slab & deck" within 2 pixels and be clearly narrower than the string with both ampersands,
    // so the pair is drawn as a single ampersand.
    const int drawn = columns.back() - columns.front() + 1;
    const QFontMetrics metrics(line->font());
    EXPECT_NEAR(drawn, metrics.horizontalAdvance(QStringLiteral("Slab & deck")), 2);
    EXPECT_LT(drawn, metrics.horizontalAdvance(QStringLiteral("Slab && deck")) - 2);
}

TEST_F(HelpLineWindow, EmptyTextLeavesOnlyTheBand) {
    line->Text(QStringLiteral("Something"));
    // The line first holds some text, so this checks that clearing it erases the old text, not
    // just that nothing was ever drawn.
    line->Text(QString());
    EXPECT_TRUE(textColumns(face()).empty());
}

TEST_F(HelpLineWindow, LongTextKeepsOneLineHeight) {
    // The expected height is one font line plus 6 pixels, and the line already has this height in
    // the fixture's layout before any text is set.
    const int oneLine = line->fontMetrics().height() + 6; // "Wg" plus the frame and band
    EXPECT_EQ(line->height(), oneLine);
    // Ten repeats are far wider than 400 pixels, yet the height must not grow to wrap the text.
    line->Text(QString("A long help text that wraps ").repeated(10));
    // Lets any layout pass caused by the text change run before the height is read again.
    QApplication::processEvents();
    EXPECT_EQ(line->height(), oneLine);
    EXPECT_EQ(face().height(), oneLine);
}

TEST_F(HelpLineWindow, GripSitsInTheCornerAndHidesWhileTheWindowIsMaximised) {
    controls::SizeGrip *grip = line->sizeGrip();
    ASSERT_TRUE(grip->isVisible());
    // The grip's bottom-right pixel is the line's own bottom-right pixel.
    EXPECT_EQ(grip->geometry().bottomRight(), line->rect().bottomRight());

    // Maximising the window hides the grip; processEvents lets the change of window state reach
    // the line.
    window.showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(grip->isVisible());

    window.showNormal();
    QApplication::processEvents();
    // The line is repainted after the window is restored and before the grip is checked, so the
    // checks see the grip as the line shows it after a paint.
    line->repaint();
    EXPECT_TRUE(grip->isVisible());
    EXPECT_EQ(grip->geometry().bottomRight(), line->rect().bottomRight());
}

TEST_F(HelpLineWindow, GripShowsTheHelpLinesTooltip) {
    line->setToolTip(QStringLiteral("Drag to size the window"));
    // The enter event is sent straight to the grip, without moving the real pointer; that alone is
    // enough for the grip to take the help line's tooltip.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(line->sizeGrip(), &enter);
    EXPECT_EQ(line->sizeGrip()->toolTip(), "Drag to size the window");
}

TEST_F(HelpLineWindow, OnlyALeftDragOnTheGripSizesTheWindow) {
    controls::SizeGrip *grip = line->sizeGrip();
    const QSize before = window.size();
    // Sends a press at the grip's centre, a move of (30, 20) and a release, each with a matching
    // global point. The move carries the button in its held buttons, and the release holds no
    // buttons.
    auto drag = [&](Qt::MouseButton button) {
        const QPointF start = grip->rect().center();
        const QPointF end = start + QPointF(30, 20);
        QMouseEvent press(QEvent::MouseButtonPress, start, grip->mapToGlobal(start), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(grip, &press);
        QMouseEvent move(QEvent::MouseMove, end, grip->mapToGlobal(end), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(grip, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, end, grip->mapToGlobal(end), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &release);
    };
    // A right-button drag must leave the window size as it was; the left drag that follows grows
    // it by exactly the pointer's offset of 30 x 20.
    drag(Qt::RightButton);
    EXPECT_EQ(window.size(), before);
    drag(Qt::LeftButton);
    EXPECT_EQ(window.size(), before + QSize(30, 20));
}
