#pragma once
// The check box of the design-input forms: a standard check box with a help text for the
// host's help line, Return acting as Tab and a Boolean view of its state (IsChecked).
//
// Click comes whenever the state changes, by the user (mouse, space bar, access key) or by
// Value and IsChecked, before the setter returns; assigning the state the box already has
// raises nothing.

#include <QWidget>
#include <cstdint>

#include "controls/QS2CheckBox/QS2CheckBoxExport.h"
#include "controls/support/ChoiceButton.h"

class QCheckBox;

class QS2CHECKBOX_EXPORT QS2CheckBox : public QWidget, public controls::ChoiceButton {
    Q_OBJECT

public:
    enum qschkValueConstants : int16_t { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit QS2CheckBox(QWidget *parent = nullptr);
    ~QS2CheckBox() override;

    // Persistence: a new instance placed on a form, or one loaded from its stored properties.
    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    int16_t Value() const;
    void Value(int value); // 0, 1 or 2; others are refused
    bool IsChecked() const { return Value() == Checked; }
    void IsChecked(bool value) { Value(value ? Checked : Unchecked); }

    intptr_t hWnd() const;
    intptr_t hWndOfConstituent() const;

    QCheckBox *chkStandard() const;

    QSize sizeHint() const override;

signals:
    void Click();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void PropertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void raiseClick() override { emit Click(); }
    void raiseKeyDown(int16_t &keyCode, int16_t &shift) override { emit KeyDown(keyCode, shift); }
    void raiseKeyPress(int16_t &keyAscii) override { emit KeyPress(keyAscii); }
    void raiseKeyUp(int16_t &keyCode, int16_t &shift) override { emit KeyUp(keyCode, shift); }
    void raiseMouseMove(int16_t button, int16_t shift, float x, float y) override {
        emit MouseMove(button, shift, x, y);
    }
    void raisePropertyChanged(const QString &name) override { emit PropertyChanged(name); }
};
