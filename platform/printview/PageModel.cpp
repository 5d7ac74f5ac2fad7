/*
 * Answers simple questions about laid-out tables and pages: a table's width as the sum of its
 * column widths, and the text runs of a page, either in drawn order or by exact match.
 */
#include "platform/printview/PageModel.h"

#include <numeric>

namespace vx::printview {

double TableRecord::Width() const {
    return std::accumulate(columnWidths.begin(), columnWidths.end(), 0.0);
}

std::vector<QString> Page::Texts() const {
    std::vector<QString> texts;
    for (const PageItem &item : items)
        if (const auto *run = std::get_if<TextRun>(&item))
            texts.push_back(run->text);
    return texts;
}

bool Page::HasText(const QString &text) const {
    for (const PageItem &item : items)
        if (const auto *run = std::get_if<TextRun>(&item); run && run->text == text)
            return true;
    return false;
}

} // namespace vx::printview
