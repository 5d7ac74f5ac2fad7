// What the control shares with the text box: numeric display formats with zero shown blank,
// the numeric value, the text saved on entering the field and the Dirty event on leaving it,
// and the help text shown in the host's help line. Every text goes through the control's own
// Text, which selects a matching item, where the text box formats again.
#include "controls/QS3_ComboBox/QSComboBox.h"

#include <QFocusEvent>

#include "common/CommonCopies.h"
#include "controls/QS3_ComboBox/ComboConstituent.h"
#include "controls/support/DisplayFormat.h"
#include "controls/support/FocusArrival.h"
#include "controls/support/TextRules.h"
#include "platform/VbText.h"

namespace {

bool hasNoBlanksOnly(const QString &pattern) {
    for (QChar c : pattern)
        if (c != u' ')
            return true;
    return false;
}

} // namespace

// The zero-as-blank rule, where it applies.
QString QSComboBox::zeroRule(const QString &text, bool applies) const {
    return applies && controls::showsZero(text, format_) ? QString() : text;
}

// --- Format and value -----------------------------------------------------------------------

vx::Variant QSComboBox::NumericValue() const {
    return common_copies::MakeNumericControls(vx::Variant(Text().toStdString()),
                                              vx::Variant(int16_t{0}));
}

void QSComboBox::NumericValue(const vx::Variant &value) {
    QString shown;
    if (hasNoBlanksOnly(format_)) {
        shown = QString::fromStdString(vx::Format(value, format_.toStdString()));
        shown = zeroRule(shown, controls::isNumericPattern(format_) && formatZeroAsBlank_);
    } else {
        shown = QString::fromStdString(vx::ToString(value));
    }
    Text(shown);
}

void QSComboBox::Format(const QString &value) {
    format_ = value;
    notify("Format");
    if (!hasNoBlanksOnly(value))
        return;
    const QString shown = controls::formatText(Text(), value);
    Text(zeroRule(shown, formatZeroAsBlank_ && controls::isNumericPattern(value)));
}

void QSComboBox::FormatZeroAsBlank(bool value) {
    formatZeroAsBlank_ = value;
    notify("FormatZeroAsBlank");
    if (!value)
        return;
    // Without a format the text stays as it is.
    const QString shown = format_.isEmpty() ? Text() : controls::formatText(Text(), format_);
    Text(zeroRule(shown, controls::isNumericPattern(format_)));
}

// --- Entering and leaving the field ---------------------------------------------------------

void QSComboBox::onGotFocus(const QFocusEvent &event) {
    // The focus coming back after a message box or the control's own list is no new entry:
    // the field was never left.
    if (controls::isWindowDeactivation(event) && entered_)
        return;
    entered_ = true;
    oldText_ = Text();

    if (controls::isNumericPattern(format_)) {
        // The bare number for editing.
        const QString bare = controls::editFormOf(Text(), format_);
        Text(zeroRule(bare, formatZeroAsBlank_));
    }
    if (controls::HelpLineTarget *help = HelpLine())
        help->Text(helpText_);
    if (autoExpandDropDown_)
        DropDownVisible(true);
}

void QSComboBox::onLostFocus(const QFocusEvent &event) {
    // A message box or the control's own list taking the focus is no leaving of the field:
    // the list, once shown, takes the focus a second time from inside its own window.
    if (controls::isWindowDeactivation(event) || active_->focusInOwnList() || !entered_)
        return;
    entered_ = false;

    if (!format_.isEmpty()) {
        const QString shown = controls::formatText(Text(), format_);
        Text(zeroRule(shown, formatZeroAsBlank_ && controls::isNumericPattern(format_)));
    }
    // Display texts are compared, so a value retyped as it was raises nothing.
    if (Text() != oldText_)
        emit Dirty();
    if (controls::HelpLineTarget *help = HelpLine())
        help->Text(help->DefaultText());
}

// --- Help line ------------------------------------------------------------------------------

controls::HelpLineTarget *QSComboBox::HelpLine() const {
    // A help line that is a QObject and has gone counts as none.
    if (helpLineIsObject_ && !helpLineObject_)
        return nullptr;
    return helpLine_;
}

void QSComboBox::HelpLine(controls::HelpLineTarget *target) {
    helpLine_ = target;
    QObject *object = dynamic_cast<QObject *>(target);
    helpLineObject_ = object;
    helpLineIsObject_ = object != nullptr;
    notify("HelpLine");
}

void QSComboBox::HelpText(const QString &value) {
    if (value != helpText_) {
        helpText_ = value;
        // Shown at once while the field is entered, else on the next entry.
        controls::HelpLineTarget *help = HelpLine();
        if (help && entered_)
            help->Text(value);
    }
    notify("HelpText");
}
