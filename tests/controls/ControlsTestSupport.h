#pragma once
// What the control tests share: texts no mask would let through, the ways a paste reaches an
// edit box, and a record of the lines the controls log.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/FailureLog.h"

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

// Collects the lines the controls log while it lives.
class DiagnosticLines {
public:
    DiagnosticLines() {
        vx::SetFailureLogSink([this](const std::string &line) { lines.push_back(line); });
    }
    ~DiagnosticLines() { vx::SetFailureLogSink(nullptr); }
    std::vector<std::string> lines;
};
