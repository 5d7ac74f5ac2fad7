// Output that runs past a page: the page it runs onto gets its furniture, a heading row goes
// with the rows it heads, and a short paragraph is never split.
#include "CanvasFixture.h"

using namespace vx::printview;

namespace {

class ContinuationPage : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        furnitureDrawn = 0;
        canvas.OnContinuationPage([this] {
            ++furnitureDrawn;
            canvas.FontSize(8);
            canvas.FontBold(true);
            canvas.TextLine("HEADER");
        });
    }
    // Moves the position to height twips above the bottom margin.
    void LeaveAbove(double height) {
        canvas.CurrentY(canvas.PageHeight() - canvas.MarginBottom() - height);
    }
    double LineHeight() { return canvas.ParagraphHeight("x"); }
    // A table of three columns whose first row is a bold heading over rows of values.
    void HeadedTable(int valueRows) {
        canvas.StartTable();
        canvas.TableCell(TableSetting::Columns, {}, 3);
        canvas.TableCell(TableSetting::Rows, {}, valueRows + 1);
        canvas.TableCell(TableSetting::Text, {1, 1}, "Shear Bond");
        canvas.TableCell(TableSetting::Bold, {1, 1}, true);
        for (int r = 2; r <= valueRows + 1; ++r)
            canvas.TableCell(TableSetting::Text, {r, 2}, "row " + std::to_string(r));
        canvas.EndTable();
    }

    int furnitureDrawn = 0;
};

TEST_F(ContinuationPage, APageTheOutputRunsOntoGetsItsFurnitureAndTheOutputKeepsItsFont) {
    canvas.FontSize(12);
    LeaveAbove(LineHeight() / 2.0);
    canvas.TextLine("runs over");
    ASSERT_EQ(canvas.PageCount(), 2);
    EXPECT_EQ(furnitureDrawn, 1);
    const auto runs = Runs(2);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "HEADER");
    EXPECT_EQ(runs[1].text, "runs over");
    EXPECT_GT(runs[1].y, runs[0].y); // below the furniture, not over it
    EXPECT_EQ(runs[1].font.sizePt, 12.0);
    EXPECT_FALSE(runs[1].font.bold);

    // A page the report starts itself has its own header.
    canvas.NewPage();
    EXPECT_EQ(furnitureDrawn, 1);
    canvas.EndDoc();
    EXPECT_EQ(canvas.PageCount(), 3);
}

TEST_F(ContinuationPage, AParagraphOfUpToThreeLinesStaysWhole) {
    const double line = LineHeight();
    const std::string two = "first line\r\nsecond line\r\n";
    const std::string four = "one\r\ntwo\r\nthree\r\nfour";
    struct Case {
        std::string text;
        double room; // twips left above the bottom margin
        int pageOfFirstLine;
    };
    const Case cases[] = {
        {two, 1.5 * line, 2},       // the second line would not fit: both go over
        {two, 2.0 * line + 1.0, 1}, // just fits
        {four, 1.5 * line, 1},      // a longer paragraph breaks where the page ends
    };
    for (const Case &c : cases) {
        SetUp();
        LeaveAbove(c.room);
        canvas.Text(c.text);
        const QString first = QString::fromStdString(c.text.substr(0, c.text.find('\r')));
        EXPECT_NE(FindRun(c.pageOfFirstLine, first), nullptr) << c.text << " " << c.room;
    }
}

TEST_F(ContinuationPage, AHeadingRowGoesOverWithTheThreeRowsBelowIt) {
    const double row = LineHeight() + 30.0; // the text and the cell's padding
    // Room for the heading and two rows: the heading and its three go onto the next page.
    LeaveAbove(3.5 * row);
    HeadedTable(5);
    EXPECT_EQ(FindRun(1, "Shear Bond"), nullptr);
    EXPECT_NE(FindRun(2, "Shear Bond"), nullptr);
    EXPECT_NE(FindRun(2, "row 4"), nullptr);

    // Room for the heading and three rows: the rest breaks between rows.
    SetUp();
    LeaveAbove(4.5 * row);
    HeadedTable(5);
    EXPECT_NE(FindRun(1, "row 4"), nullptr);
    EXPECT_NE(FindRun(2, "row 5"), nullptr);
    EXPECT_EQ(furnitureDrawn, 1);
}

} // namespace
