#pragma once
// The calculation pages of a composite detailed report as the report fixture's design prints
// them, and where their text runs stand relative to each other, to check the blank lines that
// separate the parts of a section.

#include <QString>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/printview/PageModel.h"
#include "platform/printview/PrintCanvas.h"
#include "tests/reports/ReportFixture.h"

namespace reporttest {

// The summary takes pages 1 and 2 of the detailed report; the calculation pages follow.
inline constexpr int kShearPage = 4;              // shear bond, vertical shear
inline constexpr int kPunchingDeflectionPage = 5; // punching shear, deflections

// A report fixture that prints the detailed report into a fresh canvas at each run, so that one
// test can run a table of cases.
class DetailedReportTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        deck::SlabWidth(1.0f);
    }
    const vx::printview::PageModel &Detailed() {
        report_ = std::make_unique<vx::printview::PrintCanvas>();
        Reports().CallReport("repDetailed", *report_, results);
        return report_->Model();
    }
    bool TableLeftOpen() const { return report_->IsTableOpen(); }

private:
    std::unique_ptr<vx::printview::PrintCanvas> report_;
};

// The first table whose cell (1, 1) is the text; throws when there is none.
inline const vx::printview::TableRecord &RequireTable(const vx::printview::PageModel &model,
                                                      const QString &firstCell) {
    for (const auto &table : model.tables)
        if (table.Rows() > 0 && table.Columns() > 0 && table.Cell(1, 1).text == firstCell)
            return table;
    throw std::runtime_error("no table starting with " + firstCell.toStdString());
}

// Whole lines from the top of one run to the top of a later one, in the upper run's line
// height: 1 for consecutive lines, 2 with one blank line between them. A table cell's text
// stands a little below the top of its row, which rounding down absorbs.
inline int LinesBetween(const vx::printview::TextRun &above, const vx::printview::TextRun &below) {
    return static_cast<int>(std::floor((below.y - above.y) / above.lineHeight + 1e-6));
}

// The runs of a page whose text begins with the prefix, in drawing order.
inline std::vector<const vx::printview::TextRun *> RunsStartingWith(const vx::printview::Page &page,
                                                                    const QString &prefix) {
    std::vector<const vx::printview::TextRun *> runs;
    for (const auto &item : page.items)
        if (const auto *run = std::get_if<vx::printview::TextRun>(&item);
            run && run->text.startsWith(prefix))
            runs.push_back(run);
    return runs;
}

// The run of the page whose text is the text; nullptr when none is.
inline const vx::printview::TextRun *FindRunOn(const vx::printview::Page &page,
                                               const QString &text) {
    for (const auto &item : page.items)
        if (const auto *run = std::get_if<vx::printview::TextRun>(&item); run && run->text == text)
            return run;
    return nullptr;
}

// The tables that begin on the page whose cell (1, 1) is the text, in order.
inline std::vector<const vx::printview::TableRecord *>
TablesOnPage(const vx::printview::PageModel &model, int page, const QString &firstCell) {
    std::vector<const vx::printview::TableRecord *> found;
    for (const auto &table : model.tables)
        if (table.firstPage == page && table.Rows() > 0 && table.Columns() > 0 &&
            table.Cell(1, 1).text == firstCell)
            found.push_back(&table);
    return found;
}

// A paragraph as the page drew it: a long one is wrapped over several lines.
struct DrawnParagraph {
    const vx::printview::TextRun *first = nullptr;
    const vx::printview::TextRun *last = nullptr;
    QString text; // the lines joined by a blank, where wrapping broke them
};

// The paragraph whose first line begins with the prefix, with the lines drawn right below it;
// nothing when no line begins so.
inline std::optional<DrawnParagraph> ParagraphStartingWith(const vx::printview::Page &page,
                                                           const QString &prefix) {
    std::optional<DrawnParagraph> paragraph;
    for (const auto &item : page.items) {
        const auto *run = std::get_if<vx::printview::TextRun>(&item);
        if (run == nullptr)
            continue;
        if (!paragraph) {
            if (run->text.startsWith(prefix))
                paragraph = DrawnParagraph{run, run, run->text};
            continue;
        }
        const double below = run->y - paragraph->last->y;
        if (below <= 0.0 || below > 1.5 * paragraph->last->lineHeight)
            break;
        paragraph->text += " " + run->text;
        paragraph->last = run;
    }
    return paragraph;
}

} // namespace reporttest
