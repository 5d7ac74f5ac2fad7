#pragma once
// Typing into the expert form as a user does: a value replaces a box's text and Tab leaves the
// box, so that its change and validation handlers run.

#include <QLineEdit>
#include <QTest>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/expert/frmDeckMain.h"

namespace apptest {

inline void Type(QSTextBox *box, const char *text) {
    QLineEdit *line = box->txtSingleLine();
    line->setFocus(Qt::TabFocusReason);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, QString::fromLatin1(text));
    QTest::keyClick(line, Qt::Key_Tab);
}

// A 3 m office slab, 130 mm deep and allowed to deepen to 200 mm, with the recommended
// construction load and loads on the slab: a design Select runs without a question.
inline void EnterOfficeSlab(frmDeckMain &form) {
    Type(form.txtSpan, "3");
    Type(form.txtSlabDepth, "130");
    Type(form.txtMaxSlabDepth, "200");
    Type(form.txtConsLd, "1.5");
    Type(form.txtDeadLd, "1");
    Type(form.txtSuperLd, "3.5");
}

} // namespace apptest
