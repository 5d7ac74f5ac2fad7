// What the control shows and answers: display and edit forms of numbers, zero as blank, the
// numeric value, Change and Dirty, the help line and the invalid marker.
#include "controls/QS3_TextBox/QSTextBox.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "common/CommonCopies.h"
#include "controls/support/DisplayFormat.h"
#include "controls/support/FocusArrival.h"
#include "controls/support/TextRules.h"
#include "platform/VbText.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

namespace {

const QString MissingArgument = QStringLiteral("[IS MISSING]");

vx::Variant textValue(const QString &text) {
    return vx::Variant(text.toStdString());
}

vx::Variant numericReading(const QString &text) {
    return common_copies::MakeNumericControls(textValue(text), vx::Variant(int16_t{0}));
}

// Rows of the 8 x 8 zigzag pattern under invalid text, top row first, leftmost pixel in the
// highest bit; a 0 bit is drawn in the marker colour. Three rows make a line 3 pixels high
// with a period of 4 pixels.
constexpr unsigned char ZigzagRows[] = {0x77, 0xAA, 0xDD};

} // namespace

// --- Text, format and value -----------------------------------------------------------------

QString QSTextBox::formatted(const QString &text, const QString &pattern) const {
    return QString::fromStdString(vx::Format(textValue(text), pattern.toStdString()));
}

bool QSTextBox::NumericFormat(const QString &pattern) const {
    return controls::isNumericPattern(pattern == MissingArgument ? format_ : pattern);
}

bool QSTextBox::zeroRuleApplies() const {
    return NumericFormat() && formatZeroAsBlank_;
}

QString QSTextBox::Text() const {
    return edit_->text();
}

void QSTextBox::Text(const QString &value) {
    QString old = edit_->text();
    QString shown = value;
    // A Format of blanks still formats here.
    if (!format_.isEmpty()) {
        old = formatted(old, format_);
        shown = formatted(shown, format_);
        if (zeroRuleApplies() && controls::showsZero(shown, format_)) {
            old.clear();
            shown.clear();
        }
    }
    settingText_ = true;
    edit_->setText(shown);
    // A text put in while the user is elsewhere shows its beginning, not where typing would go
    // on (a long e-mail address or job description would show only its end).
    if (!edit_->hasFocus())
        edit_->setCursorPosition(0);
    settingText_ = false;
    // A text that shows as the one before raises nothing, even if the stored text changed.
    if (shown != old) {
        notify("Text");
        onEditTextChanged();
    }
}

void QSTextBox::onEditTextChanged() {
    if (settingText_)
        return;
    repaintInvalidMarker();
    emit Change();
}

void QSTextBox::Format(const QString &value) {
    format_ = value;
    notify("Format");
    if (value.trimmed().isEmpty())
        return;
    QString shown = formatted(Text(), value);
    if (NumericFormat(value) && formatZeroAsBlank_ && controls::showsZero(shown, value))
        shown.clear();
    Text(shown);
}

void QSTextBox::FormatZeroAsBlank(bool value) {
    formatZeroAsBlank_ = value;
    notify("FormatZeroAsBlank");
    if (!value)
        return;
    QString shown = format_.isEmpty() ? Text() : formatted(Text(), format_);
    if (NumericFormat() && controls::showsZero(shown, format_))
        shown.clear();
    Text(shown);
}

// The display text of a value: formatted by Format, blank under the zero rule.
QString QSTextBox::displayForm(const vx::Variant &value) const {
    if (format_.trimmed().isEmpty())
        return QString::fromStdString(vx::ToString(value));
    QString shown = QString::fromStdString(vx::Format(value, format_.toStdString()));
    if (zeroRuleApplies() && controls::showsZero(shown, format_))
        shown.clear();
    return shown;
}

vx::Variant QSTextBox::NumericValue() const {
    return numericReading(Text());
}

void QSTextBox::NumericValue(const vx::Variant &value) {
    Text(displayForm(value));
}

vx::Variant QSTextBox::OldNumericValue() const {
    return numericReading(oldText_);
}

void QSTextBox::OldNumericValue(const vx::Variant &value) {
    oldText_ = displayForm(value);
}

// --- Entering and leaving the field ---------------------------------------------------------

void QSTextBox::onEditGotFocus(const QFocusEvent &event) {
    // The focus coming back after a message box or popup is no new entry: the field was never
    // left, so the text saved on entry and the edit form stay as they are.
    if (controls::isWindowDeactivation(event) && entered_)
        return;
    entered_ = true;
    oldText_ = Text();

    if (NumericFormat()) {
        QString bare = controls::editFormOf(edit_->text(), format_);
        if (formatZeroAsBlank_ && controls::showsZero(bare, format_))
            bare.clear();
        // Straight into the edit box, not through Text: the host sees this as a Change.
        if (bare != edit_->text())
            edit_->setText(bare);
    }

    const bool byMouse =
        event.reason() == Qt::MouseFocusReason || vx::ui::IsVbKeyDown(vx::ui::vbKeyLButton);
    if (autoHighLight_ && !byMouse)
        selectAll();
    else if (!autoHighLight_ && !byMouse)
        edit_->deselect(); // the edit box selects on Tab by itself

    if (controls::HelpLineTarget *help = HelpLine())
        help->Text(helpText_);
}

void QSTextBox::onEditLostFocus(const QFocusEvent &event) {
    // A message box or popup taking the focus is no leaving of the field.
    if (controls::isWindowDeactivation(event) || !entered_)
        return;
    entered_ = false;

    if (!format_.isEmpty()) {
        QString shown = formatted(edit_->text(), format_);
        if (zeroRuleApplies() && controls::showsZero(shown, format_))
            shown.clear();
        Text(shown);
    }
    // Display texts are compared, so a value retyped as it was raises nothing.
    if (Text() != oldText_)
        emit Dirty();
    if (controls::HelpLineTarget *help = HelpLine())
        help->Text(help->DefaultText());
}

// --- Help line ------------------------------------------------------------------------------

controls::HelpLineTarget *QSTextBox::HelpLine() const {
    // A help line that is a QObject and has gone counts as none.
    if (helpLineIsObject_ && !helpLineObject_)
        return nullptr;
    return helpLine_;
}

void QSTextBox::HelpLine(controls::HelpLineTarget *target) {
    helpLine_ = target;
    QObject *object = dynamic_cast<QObject *>(target);
    helpLineObject_ = object;
    helpLineIsObject_ = object != nullptr;
    notify("HelpLine");
}

void QSTextBox::HelpText(const QString &value) {
    if (value != helpText_) {
        helpText_ = value;
        controls::HelpLineTarget *help = HelpLine();
        if (help && hasFocusInForm())
            help->Text(value);
    }
    notify("HelpText");
}

bool QSTextBox::hasFocusInForm() const {
    return entered_;
}

// --- Invalid marker -------------------------------------------------------------------------

void QSTextBox::Valid(bool value) {
    valid_ = value;
    notify("Valid");
    repaintInvalidMarker();
    if (value)
        unhookEditPaint();
    else
        hookEditPaint();
}

void QSTextBox::hookEditPaint() {
    unhookEditPaint();
    controls::attachEvent(this, edit_, QEvent::Paint);
    paintHooked_ = true;
}

void QSTextBox::unhookEditPaint() {
    if (!paintHooked_)
        return;
    controls::detachEvent(this, edit_, QEvent::Paint);
    paintHooked_ = false;
}

void QSTextBox::repaintInvalidMarker() {
    edit_->update();
}

// Drawn after the edit box has painted itself: a zigzag under the text from its first
// character to its end, red while the box is enabled, in the button-shadow colour while not.
void QSTextBox::paintInvalidMarker() {
    if (valid_)
        return;
    const QString shown = edit_->displayText();
    if (shown.isEmpty())
        return;

    const QFontMetrics metrics(edit_->font());
    // The caret rectangle reaches 5 pixels to the left of the caret and spans the text line.
    const QRect caret = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.left() + 5;
    const int beforeCaret = metrics.horizontalAdvance(shown.left(edit_->cursorPosition()));
    const int x0 = caretX - beforeCaret;
    const int textWidth = metrics.horizontalAdvance(shown);

    // Just under the text line, pulled up into the text's descent when the box is too low
    // for that, so the marker never falls onto or under the frame.
    QStyleOptionFrame option;
    option.initFrom(edit_);
    const int frame = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      &option, edit_)
                                        : 0;
    const int lowestTop = edit_->height() - frame - 3;
    const int top = qMin(caret.top() + metrics.height() + 1, lowestTop);

    const QColor colour =
        enabled_ ? vx::ui::ColorFromVb(vx::ui::VbRgb(255, 0, 0))
                 : vx::ui::ColorFromVb(0x80000010u /* button shadow */, edit_->palette());
    QPainter painter(edit_);
    painter.setPen(colour);
    for (int row = 0; row < 3; ++row)
        for (int x = qMax(x0, 0); x < x0 + textWidth && x < edit_->width(); ++x)
            if ((ZigzagRows[row] & (0x80 >> (x % 8))) == 0)
                painter.drawPoint(x, top + row);
}
