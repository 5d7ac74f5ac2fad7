#pragma once
// The check box of the design-input forms: a standard check box with a help text for the
// host's help line, Return acting as Tab and a Boolean view of its state (IsChecked).
//
// Click comes whenever the state changes, by the user (mouse, space bar, access key) or by
// Value and IsChecked, before the setter returns; assigning the state the box already has
// raises nothing.

#include <cstdint>

#include "ChoiceButton.h"
#include "QS2CheckBoxExport.h"

class QCheckBox;

class QS2CHECKBOX_EXPORT QS2CheckBox : public controls::ChoiceButton {
    Q_OBJECT

public:
    enum qschkValueConstants : int16_t { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit QS2CheckBox(QWidget *parent = nullptr);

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
};
