#pragma once
// A shown, active form for the text box tests: a plain edit before and after two text boxes,
// a help line stand-in and counters of the events the hosts handle.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "tests/controls/HelpLineStandIn.h"

class TextBoxForm : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        before = new QLineEdit(&form);
        box = new QSTextBox(&form);
        second = new QSTextBox(&form);
        after = new QLineEdit(&form);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(second);
        layout->addWidget(after);
        QObject::connect(box, &QSTextBox::Change, [this] { ++changes; });
        QObject::connect(box, &QSTextBox::Dirty, [this] { ++dirties; });
        form.resize(240, 160);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        before->setFocus();
    }

    QWidget *focused() const { return QApplication::focusWidget(); }
    QLineEdit *edit() const { return box->txtSingleLine(); }
    // Enters the box from the edit before it, as a user tabbing through the form.
    void tabIntoBox() {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    }

    QWidget form;
    QLineEdit *before = nullptr;
    QSTextBox *box = nullptr;
    QSTextBox *second = nullptr;
    QLineEdit *after = nullptr;
    HelpLineStandIn helpLine;
    int changes = 0;
    int dirties = 0;
};
