#pragma once
// Whether a form's load shows every row of its number table, wherever the row stands: each box
// is given a whole number of its own through the row's data-model value, and shows it when the
// form opens again. A drop-down list shows its own entries only, so its row keeps the value the
// design had.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "forms/common/FormPieces.h"
#include "platform/Variant.h"

namespace formstest {

// open() shows the form and close() unloads it; boxOf(row) is the row's box in the open form
// and nameOf(row) names it in a failure.
template <class Rows, class BoxOf, class NameOf, class Open, class Close>
void ExpectEveryNumberFieldLoaded(const Rows &rows, BoxOf boxOf, NameOf nameOf, Open open,
                                  Close close) {
    open();
    std::vector<bool> listOnly;
    for (const auto &row : rows) {
        const auto *list = qobject_cast<const QSComboBox *>(boxOf(row));
        listOnly.push_back(list && list->Style() == QSComboBox::StyleDropdownList);
    }
    close();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!listOnly[i])
            rows[i].model.Store(static_cast<double>(11 + i));

    open();
    for (const auto &row : rows) {
        const QWidget *box = boxOf(row);
        ASSERT_NE(box, nullptr) << nameOf(row);
        const double stored = vx::ToDouble(row.model.Value());
        EXPECT_NE(stored, 0.0) << nameOf(row);
        EXPECT_EQ(vx::ToDouble(forms::NumberIn(box)), stored) << nameOf(row);
    }
}

} // namespace formstest
