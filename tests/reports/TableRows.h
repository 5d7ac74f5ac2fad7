#pragma once
// The texts of one row of a recorded table, to compare a whole row at once.

#include <QString>
#include <vector>

#include "platform/printview/PageModel.h"

namespace reporttest {

inline std::vector<QString> RowTexts(const vx::printview::TableRecord &table, int row) {
    std::vector<QString> texts;
    for (int column = 1; column <= table.Columns(); ++column)
        texts.push_back(table.Cell(row, column).text);
    return texts;
}

} // namespace reporttest
