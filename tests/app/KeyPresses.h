#pragma once
// Keys and focus as a user meets them in the real main window: letting the program settle after
// an action, where the focus is, whether a menu took a key, and Alt with a key pressed where the
// focus is.

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/mdiMain.h"

namespace apptest {

// Runs what an action left waiting, windows that closed included.
inline void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The focus is in the control (or in a part of it).
inline bool FocusIn(const QWidget *control) {
    const QWidget *focused = QApplication::focusWidget();
    return control && focused && (focused == control || control->isAncestorOf(focused));
}

// No menu of the main window was opened or entered by a key.
inline bool MenusClosed(mdiMain &main) {
    return QApplication::activePopupWidget() == nullptr &&
           main.menuBar()->activeAction() == nullptr;
}

// Alt with the key in the control that has the focus (in `window` when none has), as the
// keyboard gives it: the window's shortcuts, the menu titles among them, are asked first.
inline void PressAlt(Qt::Key key, QWidget *window = nullptr) {
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        focused = window;
    ASSERT_NE(focused, nullptr) << "no control has the focus";
    QTest::keyClick(focused, key, Qt::AltModifier);
    Settle();
}

} // namespace apptest
