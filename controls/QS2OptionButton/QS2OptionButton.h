#pragma once
// The option button of the design-input forms: a standard option button with a help text for
// the host's help line and Return acting as Tab.
//
// The option buttons placed directly on one widget (a form, a frame) are one group: selecting
// one, by the user or by Value = True, clears the others of the group, which raise no Click.
// Click comes exactly when a button becomes selected, after its partners are cleared and
// before the setter returns.

#include "ChoiceButton.h"
#include "QS2OptionButtonExport.h"

class QRadioButton;

class QS2OPTIONBUTTON_EXPORT QS2OptionButton : public controls::ChoiceButton {
    Q_OBJECT

public:
    explicit QS2OptionButton(QWidget *parent = nullptr);

    // Persistence: a new instance placed on a form, or one loaded from its stored properties.
    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    bool Value() const;
    void Value(bool value);
    // The host reads the button's state by evaluating the control itself.
    explicit operator bool() const { return Value(); }

    QRadioButton *optStandard() const;

private:
    void onUserSelection();
    void clearGroupPartners();

    bool settingValue_ = false;
};
