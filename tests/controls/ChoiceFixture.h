#pragma once
// A shown, active form for the check box and option button tests: an edit before and after
// the control under test, a help line stand-in, and a count of Return key presses that got
// past the control to the form.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/support/PropertyBag.h"
#include "tests/controls/HelpLineStandIn.h"

// Counts Return presses that reached the form, i.e. that the focused control let through.
class ReturnCounter : public QObject {
public:
    int returns = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++returns;
        return false;
    }
};

template <typename Control> class ChoiceForm : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        before = new QLineEdit(&form);
        control = new Control(&form);
        control->setObjectName("chkFire");
        after = new QLineEdit(&form);
        layout->addWidget(before);
        layout->addWidget(control);
        layout->addWidget(after);
        control->ReadProperties(controls::PropertyBag());
        control->Caption("Fire rating");
        QObject::connect(control, &Control::Click, [this] { ++clicks; });
        form.installEventFilter(&returnCounter);
        form.resize(240, 160);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        control->setFocus();
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    QWidget form;
    QLineEdit *before = nullptr;
    Control *control = nullptr;
    QLineEdit *after = nullptr;
    HelpLineStandIn helpLine;
    ReturnCounter returnCounter;
    int clicks = 0;
};
