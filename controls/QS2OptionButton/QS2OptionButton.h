#pragma once
// The option button of the design-input forms: a standard option button with a help text for
// the host's help line and Return acting as Tab.
//
// The option buttons placed directly on one widget (a form, a frame) are one group: selecting
// one, by the user or by Value = True, clears the others of the group, which raise no Click.
// Click comes exactly when a button becomes selected, after its partners are cleared and
// before the setter returns.

#include <QWidget>

#include "controls/QS2OptionButton/QS2OptionButtonExport.h"
#include "controls/support/ChoiceButton.h"

class QRadioButton;

class QS2OPTIONBUTTON_EXPORT QS2OptionButton : public QWidget, public controls::ChoiceButton {
    Q_OBJECT

public:
    explicit QS2OptionButton(QWidget *parent = nullptr);
    ~QS2OptionButton() override;

    // Persistence: a new instance placed on a form, or one loaded from its stored properties.
    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    bool Value() const;
    void Value(bool value);
    // The host reads the button's state by evaluating the control itself.
    explicit operator bool() const { return Value(); }

    QRadioButton *optStandard() const;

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
    void onUserSelection();
    void clearGroupPartners();

    bool settingValue_ = false;

    void raiseClick() override { emit Click(); }
    void raiseKeyDown(int16_t &keyCode, int16_t &shift) override { emit KeyDown(keyCode, shift); }
    void raiseKeyPress(int16_t &keyAscii) override { emit KeyPress(keyAscii); }
    void raiseKeyUp(int16_t &keyCode, int16_t &shift) override { emit KeyUp(keyCode, shift); }
    void raiseMouseMove(int16_t button, int16_t shift, float x, float y) override {
        emit MouseMove(button, shift, x, y);
    }
    void raisePropertyChanged(const QString &name) override { emit PropertyChanged(name); }
};
