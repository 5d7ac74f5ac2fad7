// The first two pages of a composite slab report as a whole: which sections land on which page,
// the partial-load table only with partial loads, and the page breaks of a design with every
// optional row.
#include "model/Loads.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "platform/printview/PdfOutput.h"
#include "tests/reports/ReportFixture.h"

#include <QTemporaryDir>
#include <map>
#include <set>

using namespace reporttest;
using vx::printview::LineShape;
using vx::printview::TableRecord;
using vx::printview::TextRun;

namespace {

constexpr const char *kSuperLoadNote =
    "(The input super load is taken to be entirely permanent load.)";
constexpr const char *kRequirementsHeading = "Composite Slab Construction Requirements";
// The first cells of the body tables of the first two pages (the design summary's varies).
const QStringList kBodyTables = {
    "Use of Product", "Slab Details",        "Profile Details",    "Concrete Details",
    "Fire Rating:",   "Bottom bar details:", "End Anchor Details", "PARTIAL AREA LOADS"};

class CompositeSummaryPagesTest : public ReportTest {
protected:
    // Every optional row of both pages: steel fibres with a fire rating, a VX146 deck, a screed,
    // both make-ups, five partial loads and a punching check.
    void SetEveryOptionalRow() {
        deck::qs_profile("VX146");
        deck::NumberOfSpans(2);
        deck::NumberOfProps(1);
        deck::ScreedDepth(40.0f);
        deck::qs_fire_rate(1.5f);
        fire::ReinforcementType(1);
        fire::BarsPerTrough("1");
        loads::ConstructionLoad(2.5f);
        results.out.beam_ld = 1.0f;
        UDL::Finishes(0.5f);
        UDL::Permanent(1.0f);
        PaIn::NumLoads(5);
        for (int16_t n = 1; n <= 5; ++n) {
            PaIn::DeadLoad(n, 2.0 * n);
            PaIn::DimAlongSpan(n, 0.5f);
            PaIn::DimAcrossSpan(n, 0.5f);
            PaIn::Concentrated(n, "Y");
        }
        results.out.punch_design = 40.0f;
        results.out.punch_capacity = 80.0f;
        results.out.Mf = 3.0f;
        results.out.Mfc = 3.5f;
        results.out.ins_required = 90.0f;
        results.out.ins_provided = 150.0f;
    }

    // The pages holding a text run equal to the text.
    std::set<int> PagesWith(const QString &text) const {
        std::set<int> pages;
        for (int page = 1; page <= Model().PageCount(); ++page)
            if (Model().PageAt(page).HasText(text))
                pages.insert(page);
        return pages;
    }

    // True when some page holds the start of every non-empty cell text of the row within one
    // row's height: the row was drawn whole. A caption too long for its column wraps onto a
    // second line inside its row.
    bool RowDrawnWhole(const TableRecord &table, int row) const {
        std::vector<QString> texts;
        for (int c = 1; c <= table.Columns(); ++c)
            if (!table.Cell(row, c).text.isEmpty())
                texts.push_back(table.Cell(row, c).text);
        if (texts.empty())
            return true;
        for (int page = table.firstPage; page <= table.lastPage; ++page) {
            std::vector<const TextRun *> runs;
            for (const auto &item : Model().PageAt(page).items)
                if (const auto *run = std::get_if<TextRun>(&item); run && !run->text.isEmpty())
                    runs.push_back(run);
            auto startsCell = [](const TextRun *run, const QString &text) {
                return text.startsWith(run->text);
            };
            for (const TextRun *first : runs) {
                if (!startsCell(first, texts.front()))
                    continue;
                bool whole = true;
                for (const QString &text : texts) {
                    bool found = false;
                    for (const TextRun *other : runs)
                        found = found || (startsCell(other, text) &&
                                          std::abs(other->y - first->y) < 2.0 * first->lineHeight);
                    whole = whole && found;
                }
                if (whole)
                    return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(CompositeSummaryPagesTest, EachSectionIsOnItsPageInThePdf) {
    PaIn::NumLoads(1);
    RunReport("repSummary");
    QTemporaryDir dir;
    const QString path = dir.filePath("summary.pdf");
    vx::printview::WritePdf(Model(), path.toStdString());
    const QStringList pages = PdfText(path).split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    for (const char *section : {"Slab Details", "Profile Data", "Fire Reinforcement Details"}) {
        EXPECT_TRUE(pages[0].contains(section)) << section;
        EXPECT_FALSE(pages[1].contains(section)) << section;
    }
    for (const char *section : {"End Anchor Details", "PARTIAL AREA LOADS", "Design Summary:"}) {
        EXPECT_TRUE(pages[1].contains(section)) << section;
        EXPECT_FALSE(pages[0].contains(section)) << section;
    }
}

TEST_F(CompositeSummaryPagesTest, WithoutPartialLoadsTheRuleLineFollowsTheLoadsTable) {
    RunReport("repSummary");
    EXPECT_EQ(TableStartingWith("PARTIAL AREA LOADS"), nullptr);

    // The load row, below the load factor row of the same caption.
    const TextRun *superLoad = nullptr;
    for (const auto &item : Model().PageAt(2).items)
        if (const auto *run = std::get_if<TextRun>(&item); run && run->text == "Super Load:")
            superLoad = run;
    const TextRun *note = FindRun(2, kSuperLoadNote);
    ASSERT_NE(superLoad, nullptr);
    ASSERT_NE(note, nullptr);
    const LineShape *rule = nullptr;
    for (const auto &item : Model().PageAt(2).items)
        if (const auto *line = std::get_if<LineShape>(&item))
            rule = line;
    ASSERT_NE(rule, nullptr);
    // The rule line stands one text line below the table's last row (the rule line's own empty
    // line); a further empty line would push it a whole line lower. The last row's text sits
    // within its row, less than half a line below the row's top.
    const double rowPitch = note->y - superLoad->y;
    const double lineHeight = note->lineHeight;
    const double belowLastRow = rule->y1 - (note->y + rowPitch);
    EXPECT_LE(belowLastRow, lineHeight + 1e-6);
    EXPECT_GT(belowLastRow, lineHeight / 2.0);
}

TEST_F(CompositeSummaryPagesTest, EveryOptionalRowStillFitsTheLoadsPageAndEveryPageIsNumbered) {
    SetEveryOptionalRow();
    RunReport("repSummary");
    const int pages = Model().PageCount();
    // Below page 2's header (5.5 cm), 47 rows of 10-point lines (0.41 cm: 26 loads, 10
    // partial-load, 11 summary) and a few blank lines reach some 26 cm down the page, above
    // the bottom margin at 28.2 cm.
    ASSERT_EQ(pages, 3);

    // One "Page i of n" on every page, all with the same n.
    for (int page = 1; page <= pages; ++page) {
        int numbers = 0;
        for (const QString &text : Model().PageAt(page).Texts())
            if (text.startsWith("Page ") && text.contains(" of ")) {
                EXPECT_EQ(text, QString("Page %1 of %2").arg(page).arg(pages));
                ++numbers;
            }
        EXPECT_EQ(numbers, 1) << page;
    }

    // Page 1 is the input page, page 2 the loads and the design summary, page 3 the
    // requirements.
    EXPECT_EQ(PagesWith("Slab Details"), std::set<int>{1});
    EXPECT_EQ(PagesWith("End Anchor Details"), std::set<int>{2});
    EXPECT_EQ(PagesWith(kRequirementsHeading), std::set<int>{3});
    const TableRecord *summary = TableStartingWith("Design Summary: ");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->firstPage, 2);
    EXPECT_EQ(summary->lastPage, 2);

    // No row of a body table is split over two pages.
    for (const auto &table : Model().tables) {
        const QString first = table.Cell(1, 1).text;
        if (!kBodyTables.contains(first) && !first.startsWith("Design Summary: "))
            continue; // the page furniture
        for (int row = 1; row <= table.Rows(); ++row)
            EXPECT_TRUE(RowDrawnWhole(table, row))
                << "row " << row << " of the table starting " << first.toStdString();
    }
}
