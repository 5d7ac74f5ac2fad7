/*
 * Check box control built on a CheckConstituent QCheckBox that it hands to ChoiceButton. The
 * constituent's events, this widget's resizes and its change events all go to ChoiceButton
 * helpers. Value maps the constituent's Qt check state to and from Unchecked, Checked and Grayed,
 * and the persistence methods store and restore it. A user's click raises Click through
 * raiseClickFromUser. A change made by the program through Value emits Click directly, and only
 * when the state really differs.
 */
#include "controls/QS2CheckBox/QS2CheckBox.h"

#include <QCheckBox>
#include <QVariant>

#include "controls/support/PropertyValues.h"
#include "platform/ui/WindowHandles.h"

namespace {

// A click moves a ticked box to clear and any other state, greyed included, to ticked: the
// greyed state is one only the program sets.
class CheckConstituent : public QCheckBox {
public:
    CheckConstituent() { setObjectName(QStringLiteral("chkStandard")); }

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

// Only the three validated values reach here: 1 gives Checked, 2 gives PartiallyChecked, and 0
// (like anything else) gives Unchecked.
Qt::CheckState toCheckState(int16_t value) {
    switch (value) {
    case QS2CheckBox::Checked:
        return Qt::Checked;
    case QS2CheckBox::Grayed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

QS2CheckBox::QS2CheckBox(QWidget *parent)
    : QWidget(parent), ChoiceButton(this, new CheckConstituent) {
    // Routes every event of the constituent through eventFilter below, so ChoiceButton can act on
    // it first.
    chkStandard()->installEventFilter(this);
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString &name) { noticeDisplayName(name); });
    // Changes by the program raise Click where they are made; this is the user's click.
    connect(chkStandard(), &QAbstractButton::clicked, this, [this] { raiseClickFromUser(); });
}

QS2CheckBox::~QS2CheckBox() {
    // The constituent outlives this body (Qt deletes children later): nothing of it may call
    // back.
    chkStandard()->removeEventFilter(this);
    // Drops every connection from the constituent to this object, including the clicked handler,
    // so a late signal cannot reach a half-destroyed control.
    disconnect(chkStandard(), nullptr, this, nullptr);
}

QSize QS2CheckBox::sizeHint() const {
    return constituent()->sizeHint();
}

bool QS2CheckBox::eventFilter(QObject *watched, QEvent *event) {
    // An event that ChoiceButton consumed stops here; any other goes on to the default handling.
    return filterConstituentEvent(watched, event) || QWidget::eventFilter(watched, event);
}

void QS2CheckBox::resizeEvent(QResizeEvent *) {
    placeConstituent();
}

void QS2CheckBox::changeEvent(QEvent *event) {
    noticeChange(event);
    QWidget::changeEvent(event);
}

QCheckBox *QS2CheckBox::chkStandard() const {
    return static_cast<QCheckBox *>(constituent());
}

void QS2CheckBox::InitProperties() {
    initCommonProperties();
    Value(Unchecked);
}

void QS2CheckBox::ReadProperties(const controls::PropertyBag &bag) {
    readCommonProperties(bag);
    // A missing entry reads as Unchecked. Going through the setter keeps the range check, and
    // Click is raised if the stored state differs from the current one.
    Value(bag.ReadProperty("Value", Unchecked).toInt());
    finishReading();
}

void QS2CheckBox::WriteProperties(controls::PropertyBag &bag) const {
    writeCommonProperties(bag);
    bag.WriteProperty("Value", static_cast<int32_t>(Value()), int32_t{Unchecked});
}

int16_t QS2CheckBox::Value() const {
    switch (chkStandard()->checkState()) {
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Grayed;
    default:
        return Unchecked;
    }
}

void QS2CheckBox::Value(int value) {
    const int16_t v = controls::toInteger16(value);
    if (v != Unchecked && v != Checked && v != Grayed)
        controls::invalidPropertyValue();
    // Compared before the state is set, since afterwards Value() would always equal v. Example:
    // the box is ticked and Value(1) is called, so changes is false and no Click is raised.
    const bool changes = v != Value();
    // setCheckState does not emit clicked, so this change is not reported twice.
    chkStandard()->setCheckState(toCheckState(v));
    if (changes)
        emit Click();
    // PropertyChanged is emitted on every call, also when the state stays the same.
    notify("Value");
}

intptr_t QS2CheckBox::hWnd() const {
    return vx::ui::HandleOf(this);
}

intptr_t QS2CheckBox::hWndOfConstituent() const {
    return vx::ui::HandleOf(chkStandard());
}
