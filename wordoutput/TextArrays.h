#pragma once
// The lists and tables of texts a report provider hands to the table members, indexed from the
// lower bounds the provider chose: a table member counts rows from its list's first index, so
// the bounds carry meaning. An index outside the bounds raises "Subscript out of range".

#include <cstdint>
#include <string>
#include <vector>

#include "wordoutput/WordOutputError.h"

struct TextList {
    int32_t lowerBound = 0;
    std::vector<std::string> items;

    int32_t upperBound() const { return lowerBound + static_cast<int32_t>(items.size()) - 1; }
    const std::string &at(int32_t index) const {
        if (index < lowerBound || index > upperBound())
            throw WordOutputError(WordOutputError::kSubscriptOutOfRange, "Subscript out of range");
        return items[static_cast<std::size_t>(index - lowerBound)];
    }
};

// Rows by columns; every row has the same number of columns.
struct TextGrid {
    int32_t rowLowerBound = 0;
    int32_t columnLowerBound = 0;
    std::vector<std::vector<std::string>> rows;

    int32_t rowUpperBound() const { return rowLowerBound + static_cast<int32_t>(rows.size()) - 1; }
    int32_t columnUpperBound() const {
        return columnLowerBound + (rows.empty() ? 0 : static_cast<int32_t>(rows.front().size())) -
               1;
    }
    const std::string &at(int32_t row, int32_t column) const {
        if (row < rowLowerBound || row > rowUpperBound() || column < columnLowerBound ||
            column > columnUpperBound())
            throw WordOutputError(WordOutputError::kSubscriptOutOfRange, "Subscript out of range");
        const auto &cells = rows[static_cast<std::size_t>(row - rowLowerBound)];
        const auto c = static_cast<std::size_t>(column - columnLowerBound);
        if (c >= cells.size())
            throw WordOutputError(WordOutputError::kSubscriptOutOfRange, "Subscript out of range");
        return cells[c];
    }
};
