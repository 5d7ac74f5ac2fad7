#pragma once
// What the control tests share: texts no mask would let through, the ways a paste reaches an
// edit box, a drop and an input method's commit as they reach it, and a record of the lines the
// controls log.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/FailureLog.h"

// Texts in failure messages as texts.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

// Numbers beyond the range of a Double (about 1.8E+308), as a user may type or paste them.
inline QStringList outOfRangeNumbers() {
    return {QStringLiteral("1e400"), QString(309, u'9'), QString(400, u'9')};
}

enum class PastePath { CtrlV, ShiftInsert, ContextMenu };
inline constexpr PastePath allPastePaths[] = {PastePath::CtrlV, PastePath::ShiftInsert,
                                              PastePath::ContextMenu};

// A paste into an empty field.
struct PasteCase {
    const char *mask;
    int maxLength;
    const char *pasted;
    const char *expected; // the field's text after the paste
};

inline const char *pastePathName(PastePath path) {
    switch (path) {
    case PastePath::CtrlV:
        return "Ctrl+V";
    case PastePath::ShiftInsert:
        return "Shift+Insert";
    case PastePath::ContextMenu:
        return "context menu";
    }
    return "";
}

// Pastes the clipboard into the focused edit box as a user would.
inline void pasteInto(QLineEdit *edit, QWidget *focused, PastePath path) {
    switch (path) {
    case PastePath::CtrlV:
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        return;
    case PastePath::ShiftInsert:
        QTest::keyClick(focused, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case PastePath::ContextMenu: {
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no context menu";
            return;
        }
        // The item as the user reads it: the edit box's own "&Paste".
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
                paste = action;
        if (!paste)
            ADD_FAILURE() << "no Paste in the context menu";
        else
            paste->trigger();
        menu->close();
        return;
    }
    }
}

// Texts another program may hand a number box whole, by a drop or an input method: a
// hexadecimal, a not-a-number and an infinity as programs write them, Arabic-Indic digits, a
// number beyond the range of a Double and a 300-digit number.
inline QStringList foreignNumberTexts() {
    return {QStringLiteral("0x10"),  QStringLiteral("NaN"),
            QStringLiteral("inf"),   QString::fromUtf8("\u0661\u0662\u0663"),
            QStringLiteral("1e400"), QString(300, u'9')};
}

// A text that reaches an empty field whole (pasted, dropped, committed by an input method): a
// number field as the forms set one up, or a text field without format or mask, and the field's
// text afterwards.
struct ArrivalCase {
    QString text;
    bool numberField;
    QString expected;
};

// The texts of foreignNumberTexts, which no number mask takes and a text field takes as they
// stand, the texts given that the number field takes and refuses, and a number the text field
// takes as it stands.
inline std::vector<ArrivalCase> arrivalCases(const QStringList &numberTakes,
                                             const QStringList &numberRefuses) {
    std::vector<ArrivalCase> cases;
    for (const QString &text : foreignNumberTexts()) {
        cases.push_back({text, true, QString()});
        cases.push_back({text, false, text});
    }
    for (const QString &text : numberTakes)
        cases.push_back({text, true, text});
    for (const QString &text : numberRefuses)
        cases.push_back({text, true, QString()});
    cases.push_back({QStringLiteral("12.5"), false, QStringLiteral("12.5")});
    return cases;
}

inline std::string traceOf(const ArrivalCase &c) {
    return c.text.left(12).toStdString() + (c.numberField ? " into a number" : " into a text");
}

// A drag from another program (no source in this one) that enters target at `at`, moves over
// it and is dropped there. Answers whether the drop was taken.
inline bool dropOnto(QWidget *target, const QMimeData &mime, QPoint at) {
    constexpr Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A plain text dropped onto the middle of an edit box.
inline bool dropText(QLineEdit *edit, const QString &text) {
    QMimeData mime;
    mime.setText(text);
    return dropOnto(edit, mime, edit->rect().center());
}

// An input method's commit of a whole text (an on-screen keyboard, a compose method) to the
// widget that has the focus.
inline void commitText(const QString &text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

// Collects the lines the controls log while it lives.
class DiagnosticLines {
public:
    DiagnosticLines() {
        vx::SetFailureLogSink([this](const std::string &line) { lines.push_back(line); });
    }
    ~DiagnosticLines() { vx::SetFailureLogSink(nullptr); }
    std::vector<std::string> lines;
};
