// The printed reports of designs an engineer sends out, each with all eight client fields and a
// long job title: every page carries the page header and the title band, no page ends with a
// heading, and every report has the pages its bodies start (the fullest inputs may add
// continuation pages, headed and counted like the rest), no text is printed over other text
// and no unit stands on a line of its own. A failed design says so in its design summary.
#include "platform/VbText.h"
#include "platform/printview/PdfOutput.h"
#include "reports/print/ReportTable.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/DesignSummaryTexts.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/FirmDetailsFixture.h"
#include "tests/support/ReportDesigns.h"

#include "platform/printview/ReferenceFonts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

using namespace reporttest;

namespace {

class ReportPagination : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        savedMeshTable_ = std::move(g_objFireTable);
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
        UseFibreTable(); // puts the test run's own table back at the end
        g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
        document.fileName = "/home/eng/jobs/Riverside Quarter Block C level 2 slab.VXF";
    }
    void TearDown() override {
        ReportTest::TearDown();
        g_objFireTable = std::move(savedMeshTable_);
    }

    void Design(const vxtest::ReportDesign &design) {
        application.client = design.client();
        application.jobDescription = design.jobTitle();
        basVxDsn::ResetEngineDataToStart();
        ResetDesignData(profiles_);
        results = vxtest::PutAndDesign(design);
    }
    const vx::printview::PageModel &Run(const std::string &procedure) {
        reports_ = std::make_unique<clsReports>(Reports());
        reports_->CallReport(procedure, canvas, results);
        return canvas.Model();
    }
    QStringList PdfPages(const vx::printview::PageModel &model) {
        const QString path = dir_.filePath("report.pdf");
        vx::printview::WritePdf(model, path.toStdString());
        return PdfText(path).split(QChar('\f'), Qt::SkipEmptyParts);
    }
    QString Title() const { return QString::fromStdString(reports_->ReportTitle()); }

    // The last text of the page's body, between the top and the bottom margin (the page number
    // stands above, the footer below).
    static const vx::printview::TextRun *LastBodyRun(const vx::printview::PageModel &model,
                                                     int page) {
        const double top = 1.5 * 567.0, bottom = model.pageHeight - 1.5 * 567.0;
        const vx::printview::TextRun *last = nullptr;
        for (const auto &item : model.PageAt(page).items)
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item))
                if (run->y >= top && run->y + run->lineHeight <= bottom + 1.0 &&
                    (last == nullptr || run->y >= last->y))
                    last = run;
        return last;
    }

    ProfileCollection profiles_;
    std::unique_ptr<clsFireTable> savedMeshTable_;
    std::unique_ptr<clsReports> reports_;
    QTemporaryDir dir_;
};

TEST_F(ReportPagination, EveryPageIsHeadedNoneEndsWithAHeadingAndTheBodiesStartTheirPages) {
    for (const vxtest::ReportDesign &design : vxtest::ReportDesigns()) {
        SCOPED_TRACE(design.name);
        Design(design);
        ASSERT_EQ(!reports::FailedDesignVerdict(results).empty(), design.fails)
            << results.resultText << " " << results.failureText;
        const bool composite = deck::CompositeDesign() == "Y";
        // Input, loads and summary, (four calculation pages,) requirements; the shuttering
        // summary, (its construction-stage page).
        for (const auto &[procedure, pages] : {std::pair{"repSummary", composite ? 3 : 1},
                                               std::pair{"repDetailed", composite ? 7 : 2}}) {
            SCOPED_TRACE(procedure);
            const vx::printview::PageModel &model = Run(procedure);
            if (design.fullestInput)
                EXPECT_GE(model.PageCount(), pages);
            else
                EXPECT_EQ(model.PageCount(), pages);
            const QStringList pdf = PdfPages(model);
            ASSERT_EQ(pdf.size(), model.PageCount());
            const QString count = QString::number(model.PageCount());
            for (int page = 1; page <= model.PageCount(); ++page) {
                SCOPED_TRACE(page);
                const vx::printview::Page &p = model.PageAt(page);
                const QString number = "Page " + QString::number(page) + " of " + count;
                for (const QString &text : {QString("Version:"), QString("Job Title:"), Title(),
                                            QString("Quorvane Toolkit"), number}) {
                    EXPECT_TRUE(p.HasText(text)) << text.toStdString();
                    EXPECT_TRUE(pdf[page - 1].contains(text)) << text.toStdString();
                }
                // The client block is the first page's alone.
                EXPECT_EQ(p.HasText(QString::fromStdString(design.client().add3)), page == 1);
                const vx::printview::TextRun *last = LastBodyRun(model, page);
                ASSERT_NE(last, nullptr);
                EXPECT_FALSE(last->font.bold) << "ends with " << last->text.toStdString();
                EXPECT_NE(last->text, "Slab Depth");
            }
        }
    }
}

TEST_F(ReportPagination, AFailedDesignsSummarySaysItFailedAndAPassedOneIsAsBefore) {
    for (const vxtest::ReportDesign &design : vxtest::ReportDesigns()) {
        if (std::string(design.name) != "double span" && !design.fails)
            continue;
        SCOPED_TRACE(design.name);
        Design(design);
        const vx::printview::PageModel &model = Run("repSummary");
        const QString plain =
            "Design Summary: " + QString::fromStdString(reports::DesignSummaryText(results));
        // The results window's verdict of this design.
        const QString heading = design.fails ? plain + " - Failed Construction Stage" : plain;
        EXPECT_NE(TableStartingWith(heading), nullptr);
        EXPECT_EQ(TableStartingWith(heading)->Cell(1, 1).text, heading);
        EXPECT_EQ(PdfPages(model).join("").contains("Failed"), design.fails);
    }
}

// A unit of measure as the reports print it after a value: "mm", "kN/m²", "(kNm/m)", "cm4/m".
bool IsUnit(const QString &text) {
    static const QRegularExpression unit(
        R"(^\(?((kNm|kN|N|mm|cm|m|kg)[234²³⁴]?(/(kN|N|mm|cm|m|kg|Anchor)[234²³⁴]?)*|hrs|span/depth)\)?$)");
    return unit.match(text.trimmed()).hasMatch();
}

// The part of a run that shows: the blanks at either end of a padded value take up room but
// print nothing.
struct Ink {
    double left, right, top, bottom;
};
Ink InkOf(vx::printview::TextMeasure &measure, const vx::printview::TextRun &run) {
    const qsizetype lead =
        run.text.size() - QString(run.text).remove(QRegularExpression("^ +")).size();
    const QString shown = QString(run.text).remove(QRegularExpression(" +$"));
    return {run.x + measure.Width(run.font, run.text.left(lead)),
            run.x + measure.Width(run.font, shown), run.y, run.y + run.lineHeight};
}

// Text printed over text cannot be read, and a unit wrapped onto a line of its own reads as
// a value without one.
void ExpectEveryTextClearOfTheOthers(const vx::printview::PageModel &model) {
    vx::printview::TextMeasure measure;
    constexpr double kTolerance_twips = 1.0;
    for (int page = 1; page <= model.PageCount(); ++page) {
        SCOPED_TRACE(page);
        std::vector<const vx::printview::TextRun *> runs;
        std::vector<Ink> inks;
        std::map<long, std::vector<const vx::printview::TextRun *>> lines;
        for (const auto &item : model.PageAt(page).items)
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item))
                if (!run->text.trimmed().isEmpty()) {
                    runs.push_back(run);
                    inks.push_back(InkOf(measure, *run));
                    lines[std::lround(run->y)].push_back(run);
                }
        for (std::size_t i = 0; i < runs.size(); ++i)
            for (std::size_t j = i + 1; j < runs.size(); ++j) {
                const Ink &a = inks[i], &b = inks[j];
                EXPECT_FALSE(
                    a.right > b.left + kTolerance_twips && b.right > a.left + kTolerance_twips &&
                    a.bottom > b.top + kTolerance_twips && b.bottom > a.top + kTolerance_twips)
                    << "[" << runs[i]->text.toStdString() << "] over ["
                    << runs[j]->text.toStdString() << "]";
            }
        for (const auto &[y, line] : lines)
            EXPECT_FALSE(std::all_of(line.begin(), line.end(),
                                     [](const auto *run) { return IsUnit(run->text); }))
                << "[" << line.front()->text.toStdString() << "] alone at y = " << y;
    }
}

// Neither may happen anywhere in a report of any design, with the fullest job and client
// details (a telephone line reaching the fax column among them).
TEST_F(ReportPagination, NoTextStandsOverTextAndNoUnitStandsOnALineOfItsOwn) {
    for (const vxtest::ReportDesign &design : vxtest::ReportDesigns()) {
        SCOPED_TRACE(design.name);
        Design(design);
        for (const char *procedure : {"repSummary", "repDetailed"}) {
            SCOPED_TRACE(procedure);
            ExpectEveryTextClearOfTheOthers(Run(procedure));
        }
    }
}

// A cell that holds a number (digits with a point and decimals, a sign) with a word after a
// blank or without one, and the blanks that pad it: the word, empty for a number alone.
std::optional<QString> WordAfterNumber(const QString &text) {
    static const QRegularExpression number(R"(^-?\d+(\.\d+)?(?: (?<word>\S+))? *$)");
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(u"word");
}

bool IsPrintedUnit(const QString &text) {
    const std::vector<std::string> &units = reports::PrintedUnits();
    return std::find(units.begin(), units.end(), text.toStdString()) != units.end();
}

// A cell that holds a number, alone or with one of the units the reports print.
bool IsNumberCell(const QString &text) {
    const std::optional<QString> word = WordAfterNumber(text);
    return word && (word->isEmpty() || IsPrintedUnit(*word));
}

// Every number of the report's tables, with the unit its cell holds, is drawn whole on one line
// between its cell's edges: as many runs show it there as cells hold it (a number cut in two
// shows as two runs, neither of them the number).
void ExpectEveryNumberWholeInItsCell(const vx::printview::PageModel &model, double marginLeft) {
    std::map<std::tuple<QString, long, long>, int> cells;
    for (const vx::printview::TableRecord &table : model.tables) {
        std::vector<double> edges{marginLeft + table.leftIndent};
        for (const double width : table.columnWidths)
            edges.push_back(edges.back() + width);
        for (int row = 1; row <= table.Rows(); ++row)
            for (int column = 1; column <= table.Columns(); ++column) {
                const vx::printview::TableCellData &cell = table.Cell(row, column);
                if (!IsNumberCell(cell.text))
                    continue;
                const int last = std::min(table.Columns(), column + cell.span - 1);
                ++cells[{cell.text.trimmed(), std::lround(edges[column - 1]),
                         std::lround(edges[last])}];
            }
    }
    ASSERT_FALSE(cells.empty());
    for (const auto &[place, count] : cells) {
        const auto &[number, left, right] = place;
        int shown = 0;
        for (int page = 1; page <= model.PageCount(); ++page)
            for (const auto &item : model.PageAt(page).items)
                if (const auto *run = std::get_if<vx::printview::TextRun>(&item))
                    shown += run->text.trimmed() == number && run->x >= left - 1.0 &&
                             run->x + run->width <= right + 1.0;
        EXPECT_GE(shown, count) << number.toStdString() << " between " << left << " and " << right
                                << " twips";
    }
}

// The units a report's tables keep whole with their numbers are the units the reports print, and
// only the page header's tables (the firm's, the job table, the title band) wrap a number like
// any text: every other table of the reports keeps its numbers whole with those units, a word
// after a number in its cell is one of them, and each of them stands in the reports of the
// designs, after a number in its cell or in the cell beside one.
TEST_F(ReportPagination, TheReportTablesKeepNumbersWholeWithTheUnitsTheReportsPrint) {
    std::vector<QString> units;
    for (const std::string &unit : reports::PrintedUnits())
        units.push_back(QString::fromStdString(unit));
    std::vector<vxtest::ReportDesign> designs = vxtest::ReportDesigns();
    for (const vxtest::ReportDesign &design : vxtest::DesignsAtTheFormsLimits())
        designs.push_back(design);
    std::set<QString> printed;
    for (const vxtest::ReportDesign &design : designs) {
        SCOPED_TRACE(design.name);
        Design(design);
        for (const char *procedure : {"repSummary", "repDetailed"}) {
            SCOPED_TRACE(procedure);
            for (const vx::printview::TableRecord &table : Run(procedure).tables) {
                const QString first = table.Rows() > 0 ? table.Cell(1, 1).text : QString();
                if (!table.keepsNumbersWhole) {
                    EXPECT_TRUE(first == "Version:" || first == "Quorvane Deck Systems" ||
                                first == Title())
                        << first.toStdString();
                    continue;
                }
                EXPECT_EQ(table.numberUnits, units) << first.toStdString();
                for (int row = 1; row <= table.Rows(); ++row)
                    for (int column = 1; column <= table.Columns(); ++column) {
                        const QString text = table.Cell(row, column).text;
                        const std::optional<QString> word = WordAfterNumber(text);
                        if (!word)
                            continue;
                        if (!word->isEmpty()) {
                            EXPECT_TRUE(IsPrintedUnit(*word)) << text.toStdString();
                            printed.insert(*word);
                        } else if (column < table.Columns()) {
                            printed.insert(table.Cell(row, column + 1).text.trimmed());
                        }
                    }
            }
        }
    }
    for (const QString &unit : units)
        EXPECT_TRUE(printed.count(unit)) << unit.toStdString() << " is printed by no report";
}

// At the limits the forms accept the deflections run to hundreds of millions of millimetres and
// a punching shear to tens of millions of kilonewtons, wider than the columns both reports give
// them; every number still prints whole, on one line inside its column, and no text stands over
// another.
TEST_F(ReportPagination, EveryNumberAtTheFormsLimitsPrintsWholeOnOneLineInItsColumn) {
    vx::printview::TextMeasure measure;
    for (const vxtest::ReportDesign &design : vxtest::DesignsAtTheFormsLimits()) {
        SCOPED_TRACE(design.name);
        Design(design);
        ASSERT_FALSE(reports::FailedDesignVerdict(results).empty());
        for (const char *procedure : {"repSummary", "repDetailed"}) {
            SCOPED_TRACE(procedure);
            const vx::printview::PageModel &model = Run(procedure);
            ExpectEveryNumberWholeInItsCell(model, canvas.MarginLeft());
            ExpectEveryTextClearOfTheOthers(model);
        }
        // The values the narrow columns of the calculation pages hold.
        struct Value {
            const char *caption;
            float value;
            const char *pattern;
        };
        std::vector<Value> values = {
            {reports::kMaximumSuperLoadDeflectionCaption, results.out.sl_defl, "#0.000"},
            {reports::kMaximumTotalLoadDeflectionCaption, results.out.tl_defl, "#0.000"}};
        if (PaIn::NumLoads() > 0)
            values.push_back({"Design Punching Shear:", results.out.punch_design, "##0.000"});
        for (const Value &v : values) {
            SCOPED_TRACE(v.caption);
            bool found = false;
            for (const vx::printview::TableRecord &table : canvas.Model().tables)
                for (int row = 1; row <= table.Rows() && table.Columns() >= 2; ++row)
                    if (table.Cell(row, 1).text == v.caption) {
                        found = true;
                        const QString text = table.Cell(row, 2).text;
                        EXPECT_EQ(text.toStdString(), vx::Format(v.value, v.pattern));
                        // Wider than the column at the table's size: the case is a real one.
                        EXPECT_GT(measure.Width({table.fontName, table.fontSizePt, false}, text),
                                  table.columnWidths[1] - 120.0);
                    }
            EXPECT_TRUE(found);
        }
    }
    // The concentrated load's factored weight: (1.4 x 99,999.999 + 1.6 x 2 x 99,999.999) kN/m²
    // over 4 x 4 m.
    Design(vxtest::DesignsAtTheFormsLimits().back());
    const vx::printview::PageModel &model = Run("repDetailed");
    EXPECT_EQ(std::count_if(model.tables.begin(), model.tables.end(),
                            [](const vx::printview::TableRecord &table) {
                                return table.Rows() >= 14 &&
                                       table.Cell(14, 1).text == "Design Punching Shear:" &&
                                       table.Cell(14, 2).text == "7360000.000";
                            }),
              1);
}

// The firm's details as an installer gives them, each line wrapping in the firm's column, and a
// job title of a paragraph: the header grows, and a page whose body no longer fits below it
// runs onto a continuation page, headed like the rest; every report still has the pages its
// bodies start, no page ends with a heading and no text stands over another.
TEST_F(ReportPagination, AnInstalledFirmsHeaderHeadsEveryPageAndKeepsClearOfTheBody) {
    const vxtest::ScopedInstalledFirmDetails installed(vxtest::kFullFirmDetails);
    for (const vxtest::ReportDesign &design : vxtest::ReportDesigns()) {
        SCOPED_TRACE(design.name);
        Design(design);
        application.jobDescription = vxtest::ParagraphJobTitle();
        const bool composite = deck::CompositeDesign() == "Y";
        for (const auto &[procedure, pages] : {std::pair{"repSummary", composite ? 3 : 1},
                                               std::pair{"repDetailed", composite ? 7 : 2}}) {
            SCOPED_TRACE(procedure);
            const vx::printview::PageModel &model = Run(procedure);
            EXPECT_GE(model.PageCount(), pages);
            const QString count = QString::number(model.PageCount());
            for (int page = 1; page <= model.PageCount(); ++page) {
                SCOPED_TRACE(page);
                const vx::printview::Page &p = model.PageAt(page);
                for (const QString &text :
                     {QString("Job Title:"), QString("NN17 4QX"), QString("Fax:"), Title(),
                      "Page " + QString::number(page) + " of " + count})
                    EXPECT_TRUE(p.HasText(text)) << text.toStdString();
                const vx::printview::TextRun *last = LastBodyRun(model, page);
                ASSERT_NE(last, nullptr);
                EXPECT_FALSE(last->font.bold) << "ends with " << last->text.toStdString();
            }
            ExpectEveryTextClearOfTheOthers(model);
        }
    }
}

// Every page draws the one logo the report decoded, so the PDF holds one picture, and the
// detailed report of the fullest design stays a file that goes by e-mail (under 60 KB).
TEST_F(ReportPagination, TheLogoIsInThePdfOnceAndTheDetailedReportIsSmall) {
    Design(vxtest::ReportDesigns().back());
    const vx::printview::PageModel &model = Run("repDetailed");
    ASSERT_GE(model.PageCount(), 7);
    const QString path = dir_.filePath("logo.pdf");
    vx::printview::WritePdf(model, path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);
    EXPECT_LT(pdf.size(), 60 * 1024);
}

} // namespace
