/*
 * Records each signal the label raises as a line of text in events, with the property name after
 * "PropertyChanged", so a test can compare a whole sequence in one check. The label sits between
 * one edit before it and two edits after it, which is what lets the tests see where a click or
 * access key hands the focus. SetUp leaves the form active with the focus on the first edit.
 */
#pragma once
// A shown, active form for the label tests: an edit, a label before two more edits, and a
// record of the label's events in the order they came.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/QS2Label/QS2Label.h"

class LabelForm : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        first = new QLineEdit(&form);
        label = new QS2Label(&form);
        // The name is set before InitProperties, so the new label's first caption is "lblSpan".
        label->setObjectName("lblSpan");
        second = new QLineEdit(&form);
        third = new QLineEdit(&form);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(label),
                           static_cast<QWidget *>(second), static_cast<QWidget *>(third)})
            layout->addWidget(w);
        label->InitProperties();
        // The signals are connected only after InitProperties, so nothing the label raises while
        // it is being initialised ends up in events.
        record(label);
        form.resize(240, 200);
        form.show();
        form.activateWindow();
        // The focus checks need the form to be the active window; on an inactive window, setFocus
        // would not make first the focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        first->setFocus();
    }

    void record(QS2Label *l) {
        QObject::connect(l, &QS2Label::Change, [this] { events << "Change"; });
        QObject::connect(l, &QS2Label::Click, [this] { events << "Click"; });
        QObject::connect(l, qOverload<bool &>(&QS2Label::HyperLink),
                         [this](bool &) { events << "HyperLink"; });
        QObject::connect(l, &QS2Label::MouseEnter, [this] { events << "MouseEnter"; });
        QObject::connect(l, &QS2Label::MouseLeave, [this] { events << "MouseLeave"; });
        QObject::connect(l, &QS2Label::MouseMove,
                         [this](int16_t, int16_t, float, float) { events << "MouseMove"; });
        QObject::connect(l, &QS2Label::PropertyChanged,
                         [this](const QString &name) { events << "PropertyChanged " + name; });
    }

    QWidget *focused() const { return QApplication::focusWidget(); }
    // The inner QLabel that shows the caption text; the mouse tests click and hover over this
    // widget rather than the QS2Label itself.
    QWidget *caption() const { return label->lblStandard(); }

    QWidget form;
    QLineEdit *first = nullptr;
    QS2Label *label = nullptr;
    QLineEdit *second = nullptr;
    QLineEdit *third = nullptr;
    QStringList events;
};
