/*
 * Gives each combo test a shown, active window that holds, in tab order, a plain edit, the box
 * under test, a second box and another plain edit. SetUp reads an empty property bag into both
 * boxes before any test touches them. It then wires the box's host events into events, keyPresses,
 * keyDowns and scrolls, so a test can clear those lists and compare them with what a host would
 * have seen. The helpers send keys to whichever widget holds the focus at that moment, which is a
 * box's inner constituent rather than the box itself. TearDown closes both drop-downs.
 */
#pragma once
// A shown, active form for the combo box tests: a plain edit before and after two combo
// boxes, a help line stand-in and a record of the events the hosts handle.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/HelpLineStandIn.h"

class ComboBoxForm : public ::testing::Test {
protected:
    // Widgets are added to the layout in creation order, so Tab runs before, box, second, after;
    // several tests rely on Tab from box reaching second.
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        before = new QLineEdit(&form);
        box = new QSComboBox(&form);
        second = new QSComboBox(&form);
        after = new QLineEdit(&form);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(second);
        layout->addWidget(after);
        // An empty bag leaves every property at its default, which is the state the property tests
        // assert before anything else is set.
        box->ReadProperties(controls::PropertyBag());
        second->ReadProperties(controls::PropertyBag());
        // The events a host sees, in order.
        QObject::connect(box, &QSComboBox::Click, [this] { events << "Click"; });
        // Qt calls slots in the order they were connected, so these recorders see each event
        // before any handler a test connects later.
        QObject::connect(box, &QSComboBox::Change, [this] { events << "Change"; });
        QObject::connect(box, &QSComboBox::Dirty, [this] { events << "Dirty"; });
        QObject::connect(box, &QSComboBox::DropDown, [this] { events << "DropDown"; });
        // Scrolls are only counted, so comparisons of the events list are never disturbed by
        // scrolling.
        QObject::connect(box, &QSComboBox::Scroll, [this] { ++scrolls; });
        // The argument arrives by reference, so the recorded value is the one the box passed
        // before any later handler rewrites it.
        QObject::connect(box, &QSComboBox::KeyPress,
                         [this](int16_t &ascii) { keyPresses << ascii; });
        QObject::connect(box, &QSComboBox::KeyDown,
                         [this](int16_t &code, int16_t &) { keyDowns << code; });
        form.resize(240, 200);
        form.show();
        form.activateWindow();
        // Focus and activation checks need the window to be active; the assert stops the test if
        // it never becomes so.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        before->setFocus();
    }

    void TearDown() override {
        // Closes any list a test left open so its popup does not outlast the test.
        box->DropDownVisible(false);
        second->DropDownVisible(false);
    }

    // Items land at indices 0, 1 and 2, which the tests use directly, as in ListIndex(1) naming
    // "Line".
    void addShapes() {
        for (const char *item : {"Area", "Line", "Point"})
            box->AddItem(QString::fromLatin1(item));
    }
    // For an entered box this is its active constituent, not the box itself, so tests compare it
    // with activeConstituent().
    QWidget *focused() const { return QApplication::focusWidget(); }
    // Enters the box from the edit before it, as a user tabbing through the form.
    void tabIntoBox() {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    }
    // Each character goes to the widget focused at that moment, which is the list's view while a
    // drop-down is shown.
    void type(const char *keys) { QTest::keyClicks(focused(), QString::fromLatin1(keys)); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }
    // Counts only exact name matches in the ordered events list.
    int count(const char *event) const { return static_cast<int>(events.count(event)); }

    QWidget form;
    QLineEdit *before = nullptr;
    QSComboBox *box = nullptr;
    QSComboBox *second = nullptr;
    QLineEdit *after = nullptr;
    HelpLineStandIn helpLine;
    QStringList events;
    QList<int16_t> keyPresses;
    QList<int16_t> keyDowns;
    int scrolls = 0;
};
