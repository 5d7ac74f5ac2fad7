#include "platform/printview/PrintViewError.h"
#include "tests/printview/CanvasFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <map>

using namespace vx::printview;

namespace {
constexpr double kMargin = 850.5;                  // 1.5 cm
constexpr double kA4Width = 210.0 / 25.4 * 1440.0; // twips
constexpr double kA4Height = 297.0 / 25.4 * 1440.0;
constexpr TableSetting kRows = TableSetting::Rows;
constexpr TableSetting kCols = TableSetting::Columns;
constexpr TableSetting kWidth = TableSetting::ColumnWidth;
constexpr TableSetting kText = TableSetting::Text;

// The units of the tables of values below.
const std::vector<std::string> kUnits = {"mm", "kN/m²", "kNm/m"};

// The text runs of a table of one row laid out on a fresh page (left margin 1.5 cm, 10 pt): its
// cells' column widths and texts, the last cell aligned by its code, a table of values of kUnits
// where asked.
std::vector<TextRun> LaidOutRow(const std::vector<std::pair<std::string, std::string>> &cells,
                                int lastAlign = 0, bool tableOfValues = false) {
    PrintCanvas fresh;
    fresh.MarginLeft("1.5cm");
    fresh.FontSize(10);
    fresh.StartDoc();
    fresh.StartTable();
    if (tableOfValues)
        fresh.TableKeepsNumbersWhole(kUnits);
    const int columns = static_cast<int>(cells.size());
    fresh.TableCell(kCols, {}, columns);
    fresh.TableCell(kRows, {}, 1);
    for (int column = 1; column <= columns; ++column) {
        const auto &[width, text] = cells[static_cast<std::size_t>(column - 1)];
        fresh.TableCell(kWidth, {std::nullopt, column}, width);
        fresh.TableCell(kText, {1, column}, text);
    }
    fresh.TableCell(TableSetting::Align, {1, columns}, lastAlign);
    fresh.EndTable();
    std::vector<TextRun> runs;
    for (const auto &item : fresh.Model().PageAt(1).items)
        if (const auto *run = std::get_if<TextRun>(&item))
            runs.push_back(*run);
    return runs;
}
} // namespace

TEST_F(CanvasTest, ATableLandsCellByCellAndATrimmedRowCountDropsTheRest) {
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(kRows, {}, 20);
    canvas.TableCell(kCols, {}, 3);
    canvas.TableCell(kWidth, {std::nullopt, 1}, "3.5cm");
    canvas.TableCell(kWidth, {std::nullopt, 2}, "2cm");
    canvas.TableCell(kWidth, {std::nullopt, 3}, ".3cm");
    canvas.TableCell(kText, {1, 1}, "Slab Details");
    canvas.TableCell(TableSetting::Bold, {1, 1}, true);
    canvas.TableCell(TableSetting::ColumnSpan, {1, 1}, 2);
    canvas.TableCell(kText, {1, 2}, "");
    canvas.TableCell(kText, {1, 3}, "");
    canvas.TableCell(TableSetting::BackColor, {1}, 0xFF0000u);
    canvas.TableCell(TableSetting::ForeColor, {1}, 0xFFFFFFu);
    canvas.TableCell(kText, {2, 1}, "Span:");
    canvas.TableCell(kText, {2, 2}, "3.500");
    canvas.TableCell(TableSetting::Align, {2, 2}, 8);
    canvas.TableCell(kText, {2, 3}, "m");
    canvas.TableCell(kText, {3, 1}, "Planned but not written");
    canvas.TableCell(kRows, {}, 2);
    canvas.EndTable();

    ASSERT_EQ(canvas.Model().tables.size(), 1u);
    const TableRecord &table = canvas.Model().tables[0];
    EXPECT_EQ(table.Rows(), 2);
    ASSERT_EQ(table.Columns(), 3);
    // 567 twips to the centimetre.
    EXPECT_DOUBLE_EQ(table.columnWidths[0], 1984.5);
    EXPECT_DOUBLE_EQ(table.columnWidths[1], 1134.0);
    EXPECT_DOUBLE_EQ(table.columnWidths[2], 170.1);
    EXPECT_EQ(table.Cell(1, 1).text, "Slab Details");
    EXPECT_TRUE(table.Cell(1, 1).bold);
    EXPECT_EQ(table.Cell(1, 1).span, 2);
    EXPECT_EQ(table.Cell(1, 3).backColor, 0xFF0000u);
    EXPECT_EQ(table.Cell(1, 2).foreColor, 0xFFFFFFu);
    EXPECT_FALSE(table.Cell(2, 1).bold);
    EXPECT_EQ(table.Cell(2, 2).align, CellAlign::Right);
    EXPECT_EQ(table.Cell(2, 3).text, "m");

    EXPECT_FALSE(canvas.Model().PageAt(1).HasText("Planned but not written"));
    const TextRun *title = FindRun(1, "Slab Details");
    const TextRun *value = FindRun(1, "3.500");
    const TextRun *unit = FindRun(1, "m");
    ASSERT_TRUE(title && value && unit);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->color, 0xFFFFFFu);
    // Right-aligned in column 2, which runs from 3.5 cm to 5.5 cm past the margin.
    EXPECT_LT(value->x + value->width, kMargin + 1984.5 + 1134.0);
    EXPECT_GT(value->x + value->width, kMargin + 1984.5 + 1134.0 - 200.0);
    EXPECT_GT(value->y, title->y);
    // The coloured band covers the two spanned columns and the third.
    double filled = 0.0;
    for (const auto &item : canvas.Model().PageAt(1).items)
        if (const auto *fill = std::get_if<FillShape>(&item))
            filled += fill->width;
    EXPECT_DOUBLE_EQ(filled, 1984.5 + 1134.0 + 170.1);
}

TEST_F(CanvasTest, AddedTableReportsItsWidthAndThePictureItsNaturalExtent) {
    QImage logo(800, 400, QImage::Format_RGB32);
    logo.fill(Qt::white);
    canvas.CurrentY("1.5cm");
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TablePicture(logo);
    canvas.AddTable("<+4.5cm;", "",
                    "Firm Ltd;Street 1;Town;County;AB1 2CD;Tel:\t01234 567890;Fax:\t01234 "
                    "567891;");
    const double tableWidth = canvas.TableWidth();
    const double logoWidth = (canvas.PictureRight() - canvas.PictureLeft()) / 5.0;
    EXPECT_DOUBLE_EQ(tableWidth, 2551.5); // 4.5 cm
    EXPECT_DOUBLE_EQ(logoWidth, 2400.0);  // a fifth of 800 pixels at 15 twips
    const double indent =
        canvas.PageWidth() - canvas.MarginLeft() - canvas.MarginRight() - tableWidth - logoWidth;
    ASSERT_GT(indent, 0.0);
    canvas.TableCell(TableSetting::LeftIndent, {}, indent);
    canvas.TableCell(TableSetting::FontSize, {}, 10.0);
    canvas.TableCell(TableSetting::RowHeight, {1, std::nullopt, 7}, "0.46cm");
    canvas.EndTable();

    const TableRecord &table = canvas.Model().tables.at(0);
    EXPECT_EQ(table.Rows(), 7);
    EXPECT_EQ(table.Cell(7, 1).text, "Fax:\t01234 567891");
    // The table ends where the logo begins, the logo's right edge on the right margin.
    const double tableLeft = kMargin + indent;
    EXPECT_NEAR(tableLeft + tableWidth, kA4Width - kMargin - logoWidth, 0.01);
    const TextRun *tel = FindRun(1, "Tel:");
    const TextRun *number = FindRun(1, "01234 567890");
    ASSERT_TRUE(tel && number);
    EXPECT_GE(tel->x, tableLeft);
    EXPECT_EQ(tel->y, number->y);
    EXPECT_GE(number->x, tel->x + tel->width); // after the tab
    // Seven rows of 0.46 cm from 1.5 cm down.
    EXPECT_NEAR(canvas.CurrentY(), 850.5 + 7 * 260.82, 0.01);
}

// A row given a height shows every line of a text too long for it: the row grows to hold them,
// its cells from the top, and the rows below move down. A row whose text fits keeps its height.
TEST_F(CanvasTest, ARowGivenAHeightGrowsToShowEveryLineOfItsText) {
    const QString title = "Riverside Quarter Phase 2, Block C: office floors levels 2 to 7 and "
                          "the roof plant deck, composite slab on profiled steel decking over "
                          "the plant room and loading bay, with the transfer slab at level 1 "
                          "over the basement car park ramp";
    const double top = canvas.CurrentY();
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(kRows, {}, 3);
    canvas.TableCell(kCols, {}, 2);
    canvas.TableCell(kWidth, {std::nullopt, 1}, "1.9cm");
    canvas.TableCell(kWidth, {std::nullopt, 2}, "7.25cm");
    canvas.TableCell(TableSetting::RowHeight, {1}, "0.55cm");
    canvas.TableCell(TableSetting::RowHeight, {2}, "1.65cm");
    canvas.TableCell(TableSetting::RowHeight, {3}, "0.55cm");
    canvas.TableCell(kText, {1, 1}, "Job No.:");
    canvas.TableCell(kText, {1, 2}, "J-1042");
    canvas.TableCell(kText, {2, 1}, "Job Title:");
    canvas.TableCell(kText, {2, 2}, title.toStdString());
    canvas.TableCell(kText, {3, 1}, "Filename:");
    canvas.TableCell(kText, {3, 2}, "Slab A.VXF");
    canvas.EndTable();

    const double valuesLeft = kMargin + 1077.3, valuesRight = valuesLeft + 4110.75;
    const TextRun *caption = FindRun(1, "Job Title:");
    const TextRun *file = FindRun(1, "Filename:");
    ASSERT_TRUE(caption && file);
    std::vector<TextRun> lines;
    for (const TextRun &run : Runs(1))
        if (run.x >= valuesLeft && run.y >= caption->y && run.y < file->y)
            lines.push_back(run);
    // More lines than the 1.65 cm row holds in 10-point type (four).
    ASSERT_GT(lines.size(), 4u);
    QStringList shown;
    for (const TextRun &run : lines) {
        shown << run.text;
        EXPECT_LE(run.x + run.width, valuesRight) << run.text.toStdString();
    }
    EXPECT_EQ(shown.join(' '), title);
    EXPECT_DOUBLE_EQ(caption->y, lines.front().y);
    const double lineHeight = lines.front().lineHeight;
    const double row1 = 0.55 * 567.0;
    EXPECT_DOUBLE_EQ(caption->y, top + row1);
    // The row below follows the last line, its own line centred in its 0.55 cm.
    const double row3Top = caption->y + static_cast<double>(lines.size()) * lineHeight;
    EXPECT_NEAR(file->y, row3Top + (row1 - lineHeight) / 2.0, 1e-6);
    EXPECT_NEAR(canvas.CurrentY(), row3Top + row1, 1e-6);
}

// A caption, a tab and a value too long for the rest of the line: the value's next line starts
// under its first, as the value column of a word processor's hanging indent.
TEST_F(CanvasTest, AValueAfterACaptionAndTabWrapsUnderItself) {
    canvas.AddTable("<+4.5cm;", "", "Tel:\t+44 (0)1473 555 010;Fax:\t+44 (0)1473 555 011;");
    const TextRun *tel = FindRun(1, "Tel:");
    const TextRun *fax = FindRun(1, "Fax:");
    ASSERT_TRUE(tel && fax);
    std::vector<TextRun> number;
    for (const TextRun &run : Runs(1))
        if (run.y >= tel->y && run.y < fax->y && run.text != "Tel:")
            number.push_back(run);
    // "Tel:", the tab to 1.27 cm and the number are wider than the 4.5 cm column.
    ASSERT_GE(number.size(), 2u);
    QStringList shown;
    for (const TextRun &run : number) {
        shown << run.text;
        EXPECT_DOUBLE_EQ(run.x, tel->x + kTabStopTwips);
        EXPECT_LE(run.x + run.width, kMargin + 2551.5);
    }
    EXPECT_EQ(shown.join(' '), "+44 (0)1473 555 010");
    EXPECT_DOUBLE_EQ(fax->y, number.back().y + number.back().lineHeight);
}

// A word wider than its cell breaks inside it, between characters, as a word processor breaks a
// word it cannot break elsewhere: nothing is drawn past the cell's right edge and nothing is lost.
// A value after a caption and a tab goes on under itself.
TEST_F(CanvasTest, AWordWiderThanItsCellBreaksInsideTheCell) {
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        {"a web address", "www.quorvane-decking-technical-services.example.co.uk"},
        {"a long word among short ones",
         "See https://projects.example.co.uk/northgate/blockC/level4/slab-rev-D for drawings"},
        {"a number without blanks after a caption", "Tel:\t+44(0)1536555014/+44(0)7700900123"},
    };
    const double cellLeft = kMargin, cellRight = kMargin + 2551.5; // 4.5 cm
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TextRun> runs = LaidOutRow({{"4.5cm", c.text.toStdString()}});
        ASSERT_FALSE(runs.empty());
        QString shown;
        for (const TextRun &run : runs) {
            EXPECT_GE(run.x, cellLeft) << run.text.toStdString();
            EXPECT_LE(run.x + run.width, cellRight) << run.text.toStdString();
            EXPECT_NE(run.text.front().category(), QChar::Mark_NonSpacing)
                << run.text.toStdString();
            shown += run.text;
        }
        QString expected = c.text;
        expected.remove(QRegularExpression("\\s"));
        EXPECT_EQ(shown.remove(' ').toStdString(), expected.toStdString());
        if (c.text.startsWith("Tel:")) {
            ASSERT_EQ(runs.front().text, "Tel:");
            for (std::size_t i = 2; i < runs.size(); ++i)
                EXPECT_DOUBLE_EQ(runs[i].x, runs[1].x);
        }
    }
}

// In a table of values a number is never broken: one wider than its cell at the table's size,
// alone or with one of the table's units, is set in the largest half-point step at which it
// fits, on the line of the caption beside it; a number that fits, and a word that is not a
// number, keep the table's size. The widest value the forms can bring about, a deflection of
// 143,935,200 mm, stands in a value column of 1.5 cm.
TEST_F(CanvasTest, ANumberWiderThanItsCellIsSetSmallerOnTheCaptionsLineNeverBroken) {
    const struct {
        const char *what, *width, *text, *shown;
        int align;
    } cases[] = {
        {"the widest deflection at the forms' limits", "1.5cm", "143935200.000", "143935200.000",
         8},
        {"a punching shear just too wide", "2.2cm", "7360000.000", "7360000.000", 8},
        {"a negative value with its unit", "1.5cm", "-1059519.000 mm", "-1059519.000 mm", 0},
        {"a load with its unit", "2cm", "99999.999 kN/m²", "99999.999 kN/m²", 8},
        {"a value padded with blanks, centred", "2cm", "19996000.000        ", "19996000.000", 7},
    };
    TextMeasure measure;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TextRun> runs =
            LaidOutRow({{"3cm", "Deflection:"}, {c.width, c.text}}, c.align, true);
        ASSERT_EQ(runs.size(), 2u);
        const TextRun &caption = runs[0], &value = runs[1];
        EXPECT_EQ(value.text.toStdString(), c.shown);
        const double cellLeft = kMargin + 3 * 567.0;
        const double cellRight = cellLeft + Length(c.width).Twips();
        EXPECT_GE(value.x, cellLeft);
        EXPECT_LE(value.x + value.width, cellRight);
        // The largest step that fits: half a point more does not.
        const double inner = cellRight - cellLeft - 120.0; // 60 twips clear on either side
        EXPECT_LT(value.font.sizePt, 10.0);
        EXPECT_LE(measure.Width(value.font, value.text), inner);
        FontSpec larger = value.font;
        larger.sizePt += 0.5;
        EXPECT_GT(measure.Width(larger, value.text), inner);
        EXPECT_NEAR(value.y + value.ascent, caption.y + caption.ascent, 1e-6) << "one baseline";
        EXPECT_DOUBLE_EQ(caption.font.sizePt, 10.0);
    }
}

// Only a number, or a number and one of the units of a table of values, is set smaller: a number
// followed by any other word, and any text of a table that is not a table of values (a page
// header's job title of digits alone), wraps within its cell at the table's size like any other
// text, a word wider than the cell broken inside it.
TEST_F(CanvasTest, AnyOtherTextWithDigitsWrapsAtTheTablesSize) {
    const QString longWord = "Northgate_Hospital_Block_C_Level_4_Composite_Floor_Slab_Rev_D";
    const struct {
        const char *what;
        bool tableOfValues;
        QString text;
    } cases[] = {
        {"a number and a word that is no unit", true, "1 " + longWord},
        {"a value and a unit the table does not print", true, "143935200.000 kN"},
        {"a number and a word in a table of texts", false, "1 " + longWord},
        {"digits alone in a table of texts", false, QString(50, '7')},
        {"a number and its unit in a table of texts", false, "-1059519.000 mm"},
    };
    const double cellLeft = kMargin + 3 * 567.0, cellRight = cellLeft + 2 * 567.0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TextRun> runs =
            LaidOutRow({{"3cm", "Job Title:"}, {"2cm", c.text.toStdString()}}, 0, c.tableOfValues);
        EXPECT_GT(runs.size(), 2u) << "the text takes more than one line";
        QString shown;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            const TextRun &run = runs[i];
            EXPECT_DOUBLE_EQ(run.font.sizePt, 10.0) << run.text.toStdString();
            EXPECT_GE(run.x, cellLeft) << run.text.toStdString();
            EXPECT_LE(run.x + run.width, cellRight) << run.text.toStdString();
            if (i > 1) {
                EXPECT_GT(run.y, runs[i - 1].y) << "a line of its own";
            }
            shown += run.text;
        }
        EXPECT_EQ(shown.remove(' ').toStdString(), QString(c.text).remove(' ').toStdString());
    }
}

TEST_F(CanvasTest, ALongTableBreaksBetweenRowsWithFullPagesAlike) {
    canvas.MarginTop("5cm");
    canvas.MarginBottom("5cm");
    canvas.CurrentY(canvas.MarginTop());
    constexpr int kRowCount = 100;
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(kRows, {}, kRowCount);
    canvas.TableCell(kCols, {}, 2);
    canvas.TableCell(TableSetting::RowHeight, {1, std::nullopt, kRowCount}, "0.5cm");
    for (int r = 1; r <= kRowCount; ++r) {
        canvas.TableCell(kText, {r, 1}, "Row " + std::to_string(r));
        canvas.TableCell(kText, {r, 2}, std::to_string(r * 10));
    }
    canvas.EndTable();

    // 0.5 cm rows in the 29.7 - 10 cm between the margins.
    const double usable = kA4Height - 2 * 2835.0;
    const int perPage = static_cast<int>(std::floor(usable / 283.5));
    const int expectedPages = (kRowCount + perPage - 1) / perPage;
    EXPECT_EQ(canvas.PageCount(), expectedPages);

    std::map<int, int> rowsOnPage;
    int lastRow = 0;
    for (int page = 1; page <= canvas.PageCount(); ++page) {
        for (const TextRun &run : Runs(page)) {
            if (!run.text.startsWith("Row "))
                continue;
            const int row = run.text.mid(4).toInt();
            EXPECT_EQ(row, lastRow + 1); // rows in order, none split or lost
            lastRow = row;
            ++rowsOnPage[page];
            EXPECT_GE(run.y, 2835.0);
            EXPECT_LE(run.y + run.lineHeight, kA4Height - 2835.0);
        }
    }
    EXPECT_EQ(lastRow, kRowCount);
    for (int page = 1; page < canvas.PageCount(); ++page)
        EXPECT_EQ(rowsOnPage[page], perPage) << page;
    EXPECT_EQ(canvas.Model().tables.at(0).firstPage, 1);
    EXPECT_EQ(canvas.Model().tables.at(0).lastPage, expectedPages);
}

TEST_F(CanvasTest, BadTableSettingsRaise) {
    EXPECT_THROW(canvas.TableCell(kRows, {}, 2), PrintViewError); // no table started
    EXPECT_THROW(canvas.TableKeepsNumbersWhole(kUnits), PrintViewError);
    canvas.StartTable();
    canvas.TableCell(kRows, {}, 2);
    canvas.TableCell(kCols, {}, 2);
    EXPECT_THROW(canvas.TableCell(kText, {3, 1}, "x"), PrintViewError);
    EXPECT_THROW(canvas.TableCell(kText, {1, 3}, "x"), PrintViewError);
    EXPECT_THROW(canvas.TableCell(TableSetting::Align, {1, 1}, 5), PrintViewError);
    EXPECT_THROW(canvas.TableCell(kWidth, {std::nullopt, 1}, "3.5 inches"), PrintViewError);
    EXPECT_THROW(canvas.TableCell(TableSetting::ColumnSpan, {1, 1}, 0), PrintViewError);
    EXPECT_THROW(canvas.TableCell(static_cast<TableSetting>(99), {1, 1}, 1), PrintViewError);
    EXPECT_THROW(canvas.StartTable(), PrintViewError);
    canvas.EndTable();
    EXPECT_THROW(canvas.EndTable(), PrintViewError);
}
