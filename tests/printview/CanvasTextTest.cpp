/*
 * Tests of PrintCanvas text layout, paging, footers, overlays, errors, lines and pictures, run on
 * the CanvasTest fixture's `canvas` and read back through its FindRun and Runs helpers, which pick
 * text runs off one page of the model. Each test draws through the canvas API and then compares
 * the positions recorded in the page model, in twips, with A4 sizes and a 1.5 cm margin. The tests
 * therefore assume that the fixture's canvas starts on A4 with that margin on every side they
 * check.
 */
#include "platform/printview/PrintViewError.h"
#include "tests/printview/CanvasFixture.h"

#include <QImage>

using namespace vx::printview;

namespace {
// A4 is 210 x 297 mm: 1440 twips an inch of 25.4 mm.
constexpr double kA4Width = 210.0 / 25.4 * 1440.0;
// Worked: 297 / 25.4 * 1440 ≈ 16837.8 twips high, and the width above is 210 / 25.4 * 1440 ≈
// 11905.5 twips.
constexpr double kA4Height = 297.0 / 25.4 * 1440.0;
// At 567 twips a centimetre, 1.5 * 567 = 850.5.
constexpr double kMargin = 850.5; // 1.5 cm
} // namespace

// A canvas built here rather than the fixture's, so the defaults are seen before any setup.
TEST_F(CanvasTest, StartsOnA4PortraitUnderThePdfDevice) {
    PrintCanvas fresh;
    EXPECT_EQ(fresh.DeviceName(), "PDF file");
    EXPECT_NEAR(fresh.PageWidth(), kA4Width, 0.01);
    EXPECT_NEAR(fresh.PageHeight(), kA4Height, 0.01);
    // Landscape swaps the sides, so the width becomes the former A4 height.
    fresh.Orientation(Orientation::Landscape);
    EXPECT_NEAR(fresh.PageWidth(), kA4Height, 0.01);
}

TEST_F(CanvasTest, LineBreaksEndLinesAndTwoLeaveAnEmptyLine) {
    // The first break ends the line of "First" and the second leaves an empty line that draws no
    // run, so only two runs exist, two line heights apart.
    canvas.Text("First\r\n\r\nThird");
    const TextRun *first = FindRun(1, "First");
    const TextRun *third = FindRun(1, "Third");
    ASSERT_TRUE(first && third);
    EXPECT_DOUBLE_EQ(first->x, kMargin);
    EXPECT_DOUBLE_EQ(third->x, kMargin);
    EXPECT_DOUBLE_EQ(third->y - first->y, 2 * first->lineHeight);
    EXPECT_EQ(Runs(1).size(), 2u);
}

TEST_F(CanvasTest, TextGoesOnAtTheCurrentPositionUntilALineBreak) {
    canvas.Text("Telephone: 0123");
    // "10cm" is 10 * 567 = 5670 twips, measured from the paper's left edge rather than from the
    // margin, as the check on the fax run shows.
    canvas.CurrentX("10cm");
    // The trailing break sends X back to the left margin and moves Y down one line of the
    // telephone run.
    canvas.Text("Fax: 0456\r\n");
    const TextRun *tel = FindRun(1, "Telephone: 0123");
    const TextRun *fax = FindRun(1, "Fax: 0456");
    ASSERT_TRUE(tel && fax);
    EXPECT_DOUBLE_EQ(fax->x, 5670.0);
    EXPECT_DOUBLE_EQ(fax->y, tel->y);
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), kMargin);
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), tel->y + tel->lineHeight);
}

TEST_F(CanvasTest, ParagraphsEndTheirLineOnce) {
    // A paragraph of one break is one empty line; a text ending in a break adds no second one.
    const double top = canvas.CurrentY();
    // A lone break gives the height of one line, which the later steps are measured in.
    canvas.PrintParagraph("\r\n");
    const double line = canvas.CurrentY() - top;
    EXPECT_GT(line, 0.0);
    canvas.PrintParagraph("Indented line\r\n");
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), top + 2 * line);
    // Two breaks end two lines, so Y moves down by two line heights.
    canvas.PrintParagraph("\r\n\r\n");
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), top + 4 * line);
}

TEST_F(CanvasTest, LongTextWrapsAtTheRightMarginBetweenWords) {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "bearing ";
    // Sixty copies of "bearing " are far wider than the printable width of 11905.5 - 2 * 850.5 =
    // 10204.5 twips, so the text must wrap at least twice.
    canvas.Text(text);
    const auto runs = Runs(1);
    ASSERT_GT(runs.size(), 2u);
    for (const TextRun &run : runs) {
        EXPECT_DOUBLE_EQ(run.x, kMargin);
        EXPECT_LE(run.x + run.width, kA4Width - kMargin + 0.01);
        EXPECT_TRUE(run.text.startsWith("bearing")) << run.text.toStdString();
    }
    EXPECT_GT(runs[1].y, runs[0].y);
}

TEST_F(CanvasTest, OutputReachingTheBottomMarginGoesOnAtTheTopOfANewPage) {
    for (int i = 1; i <= 80; ++i)
        canvas.Text("Line " + std::to_string(i) + "\r\n");
    ASSERT_EQ(canvas.PageCount(), 2);
    const auto first = Runs(1);
    const auto second = Runs(2);
    // The bottom margin lies at 16837.8 - 850.5 ≈ 15987.3 twips, and the last line of page 1 must
    // end at or above it.
    EXPECT_LE(first.back().y + first.back().lineHeight, kA4Height - kMargin + 0.01);
    // The overflow restarts at the top margin of page 2.
    EXPECT_DOUBLE_EQ(second.front().y, kMargin);
    EXPECT_EQ(first.size() + second.size(), 80u);
}

TEST_F(CanvasTest, FooterPartsStandOnEveryPageAndOverlaysOnTheirPageOnly) {
    canvas.FooterFontName("Arial");
    canvas.FooterFontSize(8);
    // As the checks below show, the text before the first '|' is empty, the second part is centred
    // and the third is set flush to the right margin.
    canvas.Footer("|Quorvane Toolkit|01 March 2024  10:15");
    canvas.Text("one");
    canvas.NewPage();
    canvas.Text("two");
    canvas.NewPage();
    canvas.Text("three");
    // The footers are checked after EndDoc, on each of the three pages.
    canvas.EndDoc();
    for (int page = 1; page <= 3; ++page) {
        const TextRun *centre = FindRun(page, "Quorvane Toolkit");
        const TextRun *right = FindRun(page, "01 March 2024  10:15");
        ASSERT_TRUE(centre && right) << page;
        // The midpoint of the centred part is 11905.5 / 2 ≈ 5952.75 twips.
        EXPECT_NEAR(centre->x + centre->width / 2, kA4Width / 2, 0.01);
        EXPECT_NEAR(right->x + right->width, kA4Width - kMargin, 0.01);
        EXPECT_GT(centre->y, kA4Height - kMargin); // in the bottom margin
    }

    // The page numbers go in after the document ended, 0.75 cm below the paper's top edge.
    for (int page = 1; page <= canvas.PageCount(); ++page) {
        // StartOverlay reopens a page of the finished document, and the position is then set
        // absolutely on it.
        canvas.StartOverlay(page);
        canvas.CurrentX(canvas.MarginLeft());
        // 850.5 - 425 = 425.5 twips, about 0.75 cm below the paper's top edge.
        canvas.CurrentY(canvas.MarginTop() - 425);
        canvas.TextLine("Page " + std::to_string(page) + " of 3");
        canvas.EndOverlay();
    }
    canvas.StartOverlay(2);
    canvas.Text("Draft");
    canvas.EndOverlay();
    EXPECT_FALSE(canvas.Model().PageAt(1).HasText("Draft"));
    EXPECT_TRUE(canvas.Model().PageAt(2).HasText("Draft"));
    EXPECT_FALSE(canvas.Model().PageAt(3).HasText("Draft"));
    const TextRun *number = FindRun(2, "Page 2 of 3");
    ASSERT_TRUE(number);
    EXPECT_DOUBLE_EQ(number->y, kMargin - 425);
    // Drawing into overlays adds no page.
    EXPECT_EQ(canvas.PageCount(), 3);
}

// With one page, overlay page 0 and page 2 are both out of range. An unmatched EndOverlay, an
// unreadable length, a font size or copy count of 0, a border outside an open table and an empty
// picture each raise. After EndDoc, text and new pages raise too.
TEST_F(CanvasTest, CallsThatCannotBeCarriedOutRaise) {
    EXPECT_THROW(canvas.StartOverlay(0), PrintViewError);
    EXPECT_THROW(canvas.StartOverlay(2), PrintViewError);
    EXPECT_THROW(canvas.EndOverlay(), PrintViewError);
    EXPECT_THROW(canvas.MarginLeft("wide"), PrintViewError);
    EXPECT_THROW(canvas.FontSize(0), PrintViewError);
    EXPECT_THROW(canvas.Copies(0), PrintViewError);
    EXPECT_THROW(canvas.TableBorder(1), PrintViewError);
    EXPECT_THROW(canvas.DrawPicture(QImage(), 0, 0, 100, 100), PrintViewError);
    canvas.EndDoc();
    EXPECT_THROW(canvas.Text("after the end"), PrintViewError);
    EXPECT_THROW(canvas.NewPage(), PrintViewError);
}

TEST_F(CanvasTest, LinesAndPicturesLandWhereTheyAreDrawn) {
    canvas.LineColor(0xFF0000);
    canvas.PenWidth(0);
    // String lengths and plain twip numbers mix: "1.5 cm" becomes 850.5 and "19.5cm" becomes
    // 11056.5.
    canvas.DrawLine("1.5 cm", 2000, "19.5cm", 2000);
    QImage logo(800, 400, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    canvas.DrawPicture(logo, 9000, "2cm", "20%", "20%");
    const auto &items = canvas.Model().PageAt(1).items;
    // The items keep drawing order, so the line comes first and the picture second.
    ASSERT_EQ(items.size(), 2u);
    const auto &line = std::get<LineShape>(items[0]);
    EXPECT_DOUBLE_EQ(line.x1, 850.5);
    EXPECT_DOUBLE_EQ(line.x2, 11056.5);
    EXPECT_EQ(line.color, 0xFF0000u);
    const auto &picture = std::get<PictureShape>(items[1]);
    // A fifth of 800 x 400 pixels at 15 twips a pixel.
    EXPECT_DOUBLE_EQ(picture.width, 2400.0);
    EXPECT_DOUBLE_EQ(picture.height, 1200.0);
    // "2cm" is 2 * 567 = 1134 twips.
    EXPECT_DOUBLE_EQ(picture.y, 1134.0);
}
