/*
 * Tests PreviewView, a scrolling widget that shows the pages of its own PrintCanvas. The fixture
 * sizes it to 700 x 900, draws a three-page report into its canvas, then calls Refresh and show.
 * The tests check the grabbed pixels, the fitted zoom modes, the clamping of the previewed page
 * and scrolling measured in twips.
 */
#include "platform/printview/PreviewView.h"

#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace vx::printview;

namespace {

// The tests take one screen pixel at 100% zoom as 15 twips, so an inch of 1440 twips is 96 pixels.
constexpr double kTwipsPerPixel = 15.0;

// Three pages, the first with a blue title band table.
void DrawReport(PrintCanvas &canvas) {
    canvas.MarginLeft("1.5cm");
    canvas.MarginRight("1.5cm");
    canvas.MarginTop("1.5cm");
    canvas.MarginBottom("1.5cm");
    canvas.StartDoc();
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(TableSetting::Rows, {}, 1);
    canvas.TableCell(TableSetting::Columns, {}, 1);
    // A nullopt row addresses column 1 of every row.
    canvas.TableCell(TableSetting::ColumnWidth, {std::nullopt, 1}, "18cm");
    canvas.TableCell(TableSetting::RowHeight, {1}, "2cm");
    // The grab test counts this band as blue pixels, so the value's high byte is the blue one.
    canvas.TableCell(TableSetting::BackColor, {1}, 0xFF0000u);
    canvas.TableCell(TableSetting::ForeColor, {1}, 0xFFFFFFu);
    canvas.TableCell(TableSetting::Text, {1, 1}, "Composite Slab Design Summary Report");
    canvas.EndTable();
    canvas.FontSize(24);
    canvas.Text("Slab Details\r\n");
    canvas.NewPage();
    canvas.Text("Page two");
    canvas.NewPage();
    canvas.Text("Page three");
    canvas.EndDoc();
}

class PreviewViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(700, 900);
        DrawReport(view.Canvas());
        view.Refresh();
        view.show();
    }
    PreviewView view;
};

} // namespace

TEST_F(PreviewViewTest, AGrabShowsThePageAndItsTable) {
    view.ZoomMode(ZoomMode::WholePage);
    // This grabs what the viewport shows while the whole page is fitted.
    const QImage image = view.viewport()->grab().toImage();
    int white = 0, blue = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == Qt::white)
                ++white;
            else if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                ++blue;
            else if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                ++dark;
        }
    }
    // The sheet covers much of the window, the 18 x 2 cm band a part of it, and the black
    // heading some pixels.
    EXPECT_GT(white, image.width() * image.height() / 3);
    EXPECT_GT(blue, 1000);
    EXPECT_GT(dark, 50);
    // Pixel (1, 1) lies outside the sheet, on the backdrop.
    EXPECT_NE(image.pixelColor(1, 1), QColor(Qt::white)); // the desk around the sheet
}

TEST_F(PreviewViewTest, FittedModesComputeTheirPercentage) {
    const double pageWidthAt100 = view.Canvas().PageWidth() / kTwipsPerPixel;
    const double pageHeightAt100 = view.Canvas().PageHeight() / kTwipsPerPixel;
    // The contents rectangle is the room the fitted modes divide by.
    const QSize room = view.contentsRect().size();

    view.ZoomMode(ZoomMode::WholePage);
    const double whole = view.Zoom();
    EXPECT_LE(pageWidthAt100 * whole / 100, room.width());
    EXPECT_LE(pageHeightAt100 * whole / 100, room.height());
    // Worked: at 100% the page is 11905.5 / 15 ≈ 793.7 by 16837.8 / 15 ≈ 1122.5 pixels. The room
    // allows about 900 / 1122.5 ≈ 0.80 of the height against 700 / 793.7 ≈ 0.88 of the width, so
    // the height decides.
    EXPECT_GT(pageHeightAt100 * whole / 100, room.height() * 0.9); // portrait: height binds

    view.ZoomMode(ZoomMode::PageWidth);
    const double byWidth = view.Zoom();
    EXPECT_GT(byWidth, whole);
    EXPECT_LE(pageWidthAt100 * byWidth / 100, room.width());
    EXPECT_GT(pageWidthAt100 * byWidth / 100, room.width() * 0.9);

    // A wider window fits the width at a larger zoom.
    view.resize(900, 900);
    EXPECT_GT(view.Zoom(), byWidth);

    // Setting a number switches the mode to Percentage.
    view.Zoom(150);
    EXPECT_EQ(view.ZoomMode(), ZoomMode::Percentage);
    EXPECT_DOUBLE_EQ(view.Zoom(), 150.0);
}

TEST_F(PreviewViewTest, APageOutsideTheDocumentShowsTheNearestPage) {
    view.PreviewPage(2);
    EXPECT_EQ(view.PreviewPage(), 2);
    // Page 0 is clamped to the first page and page 9 to the last of the three.
    view.PreviewPage(0);
    EXPECT_EQ(view.PreviewPage(), 1);
    view.PreviewPage(9);
    EXPECT_EQ(view.PreviewPage(), 3);
}

TEST_F(PreviewViewTest, ScrollPositionsAndStepsAreInTwips) {
    view.Zoom(100);
    // These are the small and large steps in twips, which this test reads as 150 and 600 for the
    // vertical bar.
    view.ScrollSteps(150, 600, 150, 600);
    view.ScrollTop(600);
    // The scroll bar moves in whole pixels, so positions match only to within one pixel of 15
    // twips.
    EXPECT_NEAR(view.ScrollTop(), 600.0, kTwipsPerPixel);
    view.ScrollTop(view.ScrollTop() + view.VerticalLargeStep());
    EXPECT_NEAR(view.ScrollTop(), 1200.0, kTwipsPerPixel);
    // At 100% one twip step of 150 is ten screen pixels.
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), 10);
    // 600 / 15 = 40 pixels.
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 40);
}
