#pragma once
// Whether every row of a form's number table marks the design changed when its box is edited
// once the form has loaded (and is no longer Loading): a text box given a new number, a combo box
// another of its entries, and a combo box that takes typing a digit typed after its text. Whether
// the box may be used at the moment is the form's rules' business, not the change marking's: a box
// they disabled is enabled for the typing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignFormConventions.h"
#include "tests/forms/common/DesignFormFixture.h"

namespace formstest {

using BoxEdit = std::pair<const char *, std::function<void()>>;

// The edits a user can make in a box, each named.
inline std::vector<BoxEdit> EditsOf(QWidget *box) {
    std::vector<BoxEdit> edits;
    if (auto *text = qobject_cast<QSTextBox *>(box)) {
        edits.push_back({"a new number", [text] {
                             text->Text(text->Text() == QStringLiteral("7") ? QStringLiteral("8")
                                                                            : QStringLiteral("7"));
                         }});
    } else if (auto *combo = qobject_cast<QSComboBox *>(box)) {
        if (combo->ListCount() > 1)
            edits.push_back({"another entry", [combo] {
                                 combo->ListIndex((combo->ListIndex() + 1) % combo->ListCount());
                             }});
        if (QLineEdit *typing = combo->activeConstituent()->lineEdit())
            edits.push_back({"a digit typed", [box, combo, typing] {
                                 for (QWidget *w = box->parentWidget(); w && !w->isWindow();
                                      w = w->parentWidget())
                                     w->setEnabled(true);
                                 combo->Enabled(true);
                                 designformtest::Focus(typing);
                                 QTest::keyClick(typing, Qt::Key_End);
                                 QTest::keyClicks(typing, QStringLiteral("7"));
                             }});
    }
    return edits;
}

// open() shows the form, loaded afresh for each row, and answers its conventions; close()
// unloads it. boxOf(row) is the row's box in the open form and nameOf(row) names it.
template <class Rows, class BoxOf, class NameOf, class Open, class Close>
void ExpectEveryNumberFieldMarksTheDesign(const Rows &rows, BoxOf boxOf, NameOf nameOf, Open open,
                                          Close close, designformtest::FakeHost &host) {
    for (const auto &row : rows) {
        forms::DesignFormConventions &conventions = open();
        QWidget *box = boxOf(row);
        ASSERT_NE(box, nullptr) << nameOf(row);
        const std::vector<BoxEdit> edits = EditsOf(box);
        EXPECT_FALSE(edits.empty()) << nameOf(row) << " cannot be edited";
        for (const auto &[what, edit] : edits) {
            conventions.Dirty(false);
            host.dirty = false;
            edit();
            QApplication::processEvents();
            EXPECT_TRUE(host.dirty)
                << nameOf(row) << " given " << what << " leaves the design unchanged";
        }
        close();
    }
}

} // namespace formstest
