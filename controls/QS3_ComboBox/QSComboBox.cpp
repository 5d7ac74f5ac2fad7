// The control's construction, persistence, the switch between its two constituents and the
// members that set its look and state.
#include "controls/QS3_ComboBox/QSComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>
#include <limits>
#include <stdexcept>

#include "controls/QS3_ComboBox/ComboConstituent.h"
#include "controls/support/Ambient.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/PropertyValues.h"
#include "controls/support/basCommon.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/WindowHandles.h"

using controls::invalidPropertyValue;
using controls::PropertyBag;
using controls::toColour;
using controls::toInteger16;

QSComboBox::QSComboBox(QWidget *parent) : QWidget(parent) {
    build();
}

QSComboBox::QSComboBox(int32_t style, QWidget *parent) : QWidget(parent) {
    build();
    switchConstituent(style, sorted_);
}

void QSComboBox::build() {
    combo_ = new ComboConstituent(true, this);
    combo_->setObjectName(QStringLiteral("cboDropdownCombo"));
    list_ = new ComboConstituent(false, this);
    list_->setObjectName(QStringLiteral("cboDropdownList"));
    wireConstituent(combo_);
    wireConstituent(list_);

    // The drop-down combo (Style 0, not sorted) is active from the start; the other waits
    // hidden and out of the form's tab order.
    list_->hide();
    list_->setFocusPolicy(Qt::NoFocus);
    active_ = combo_;
    setFocusProxy(active_);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    placeActive();

    disabledBackColor_ = controls::ambientBackColor(this);
    applyBackColor();
    applyForeColor(combo_);
    applyForeColor(list_);
}

QSComboBox::~QSComboBox() {
    // The constituents outlive this body (Qt deletes children later): nothing of them may
    // call back.
    for (ComboConstituent *c : {combo_, list_}) {
        c->removeEventFilter(this);
        if (QLineEdit *edit = c->lineEdit()) {
            edit->removeEventFilter(this);
            c->view()->removeEventFilter(this);
        }
        disconnect(c, nullptr, this, nullptr);
    }
}

void QSComboBox::wireConstituent(ComboConstituent *c) {
    c->installEventFilter(this);
    if (QLineEdit *edit = c->lineEdit()) {
        edit->installEventFilter(this);      // its double clicks
        c->view()->installEventFilter(this); // typing while the list is shown
    }
    // A choice of the user's: from the list, by the arrow keys, by the list's own search by
    // key or by the mouse wheel. Selections made by the program raise Click where they are
    // made.
    // The hosts' handlers of these events run inside the slots.
    connect(c, &QComboBox::activated, this, [this, c] {
        if (c == active_ && !switching_)
            controls::runGuarded("QSComboBox Click", [this] { emit Click(); });
    });
    connect(c, &ComboConstituent::textEditedByUser, this, [this, c] {
        if (c == active_ && !settingText_ && !switching_)
            controls::runGuarded("QSComboBox Change", [this] { emit Change(); });
    });
    connect(c, &ComboConstituent::droppedDown, this, [this, c] {
        if (c == active_)
            controls::runGuarded("QSComboBox DropDown", [this] { emit DropDown(); });
    });
    connect(c, &ComboConstituent::listScrolled, this, [this, c] {
        if (c == active_)
            controls::runGuarded("QSComboBox Scroll", [this] { emit Scroll(); });
    });
}

QSize QSComboBox::sizeHint() const {
    return active_->sizeHint();
}
QSize QSComboBox::minimumSizeHint() const {
    return active_->minimumSizeHint();
}

// A combo box decides its own height: the control takes it, and gives the active constituent
// its width.
void QSComboBox::placeActive() {
    const int height = active_->sizeHint().height();
    active_->setGeometry(0, 0, width(), height);
    if (this->height() != height)
        resize(width(), height);
}

void QSComboBox::resizeEvent(QResizeEvent *) {
    placeActive();
}

void QSComboBox::changeEvent(QEvent *event) {
    // A new background of the host leaves a disabled control in its own disabled colour.
    if (event->type() == QEvent::PaletteChange && !Enabled())
        applyBackColor();
    QWidget::changeEvent(event);
}

void QSComboBox::hideEvent(QHideEvent *event) {
    // A form that goes away takes its focused field with it without leaving it; shown again,
    // the field is entered afresh.
    if (!window()->isVisible())
        entered_ = false;
    QWidget::hideEvent(event);
}

QComboBox *QSComboBox::cboDropdownCombo() const {
    return combo_;
}
QComboBox *QSComboBox::cboDropdownList() const {
    return list_;
}
QComboBox *QSComboBox::activeConstituent() const {
    return active_;
}
bool QSComboBox::isDropdownCombo() const {
    return active_ == combo_;
}

// --- Persistence ----------------------------------------------------------------------------

void QSComboBox::InitProperties() {
    AutoComplete(false);
    AutoExpandDropDown(false);
    LimitToList(true);
    BackColor(SystemWindowBackground);
    DisabledBackColor(controls::ambientBackColor(this));
    DisabledKeys(QString());
    EnableReturn(true);
    ForeColor(controls::ambientForeColor(this));
    Format(QString());
    FormatZeroAsBlank(true);
    HelpLine(nullptr);
    HelpText(QString());
    InputMask(QString());
    MaxLength(0);
    MousePointer(PointerDefault);
    OldText(QString());
    Style(StyleDropdownCombo);
    Sorted(false);
    Text(objectName());
}

void QSComboBox::ReadProperties(const PropertyBag &bag) {
    // Style first, so that every later property lands in the constituent of the stored
    // style; Text after Format and FormatZeroAsBlank, matched against the still empty list.
    Style(bag.ReadProperty("Style", StyleDropdownCombo).toInt());
    AutoComplete(bag.ReadProperty("AutoComplete", false).toBool());
    AutoExpandDropDown(bag.ReadProperty("AutoExpandDropDown", false).toBool());
    LimitToList(bag.ReadProperty("LimitToList", true).toBool());
    BackColor(toColour(bag.ReadProperty("BackColor", SystemWindowBackground)));
    DisabledBackColor(
        toColour(bag.ReadProperty("DisabledBackColor", controls::ambientBackColor(this))));
    DisabledKeys(bag.ReadProperty("DisabledKeys", QString()).toString());
    Enabled(bag.ReadProperty("Enabled", true).toBool());
    EnableReturn(bag.ReadProperty("EnableReturn", true).toBool());
    Font(bag.ReadProperty("Font", controls::ambientFont(this)).value<QFont>());
    ForeColor(toColour(bag.ReadProperty("ForeColor", SystemWindowText)));
    Format(bag.ReadProperty("Format", QString()).toString());
    FormatZeroAsBlank(bag.ReadProperty("FormatZeroAsBlank", true).toBool());
    // Straight into the active constituent, without notification.
    const int appearance = bag.ReadProperty("Appearance", Appearance3D).toInt();
    if (appearance == AppearanceFlat || appearance == Appearance3D)
        active_->appearance = static_cast<int16_t>(appearance);
    Locked(bag.ReadProperty("Locked", false).toBool());
    MaxLength(bag.ReadProperty("MaxLength", 0).toInt());
    const QVariant icon = bag.ReadProperty("MouseIcon");
    if (icon.isValid())
        MouseIcon(icon.value<QCursor>());
    MousePointer(bag.ReadProperty("MousePointer", PointerDefault).toInt());
    Sorted(bag.ReadProperty("Sorted", false).toBool());
    Text(bag.ReadProperty("Text", QString()).toString());
    HelpLine(bag.ReadProperty("HelpLine", QVariant::fromValue<controls::HelpLineTarget *>(nullptr))
                 .value<controls::HelpLineTarget *>());
    HelpText(bag.ReadProperty("HelpText", QString()).toString());
    InputMask(bag.ReadProperty("InputMask", QString()).toString());
}

void QSComboBox::WriteProperties(PropertyBag &bag) const {
    bag.WriteProperty("AutoComplete", autoComplete_, false);
    bag.WriteProperty("AutoExpandDropDown", autoExpandDropDown_, false);
    bag.WriteProperty("LimitToList", limitToList_, true);
    bag.WriteProperty("BackColor", backColor_, SystemWindowBackground);
    bag.WriteProperty("DisabledBackColor", disabledBackColor_, controls::ambientBackColor(this));
    bag.WriteProperty("DisabledKeys", disabledKeys_, QString());
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("EnableReturn", enableReturn_, true);
    bag.WriteProperty("Font", Font(), controls::ambientFont(this));
    bag.WriteProperty("ForeColor", ForeColor(), SystemWindowText);
    bag.WriteProperty("Format", format_, QString());
    bag.WriteProperty("FormatZeroAsBlank", formatZeroAsBlank_, true);
    bag.WriteProperty("Appearance", Appearance(), static_cast<int16_t>(Appearance3D));
    // Written for the form's record of the selection; never read back.
    bag.WriteProperty("ListIndex", ListIndex(), static_cast<int16_t>(0));
    bag.WriteProperty("Locked", Locked(), false);
    bag.WriteProperty("MaxLength", maxLength_, static_cast<int16_t>(0));
    // Without a picture of its own nothing is stored.
    bag.WriteProperty("MouseIcon",
                      active_->hasMouseIcon ? QVariant::fromValue(active_->mouseIcon) : QVariant());
    bag.WriteProperty("MousePointer", mousePointer_, static_cast<int16_t>(PointerDefault));
    bag.WriteProperty("Sorted", sorted_, false);
    bag.WriteProperty("Style", style_, static_cast<int32_t>(StyleDropdownCombo));
    bag.WriteProperty("Text", Text(), QString());
    bag.WriteProperty("HelpLine", QVariant::fromValue(HelpLine()),
                      QVariant::fromValue<controls::HelpLineTarget *>(nullptr));
    bag.WriteProperty("HelpText", helpText_, QString());
    bag.WriteProperty("InputMask", inputMask_, QString());
}

// --- Style ----------------------------------------------------------------------------------

ComboConstituent *QSComboBox::constituentFor(int32_t style, bool sorted) const {
    if (style == StyleDropdownCombo && !sorted)
        return combo_;
    if (style == StyleDropdownList)
        return list_;
    return nullptr; // no sorted list and no other style: the request changes nothing
}

void QSComboBox::Style(int32_t value) {
    switchConstituent(value, sorted_);
    notify("Style");
}

void QSComboBox::Sorted(bool value) {
    switchConstituent(style_, value);
    notify("Sorted");
}

void QSComboBox::switchConstituent(int32_t style, bool sorted) {
    ComboConstituent *target = constituentFor(style, sorted);
    if (!target || target == active_)
        return;
    ComboConstituent *from = active_;
    const bool hadFocus = from->hasFocus();
    switching_ = true;

    from->hide();
    from->setFocusPolicy(Qt::NoFocus);
    // The look and state go across; the lists stay where they are.
    target->appearance = from->appearance;
    target->setPalette(from->palette());
    target->setEnabled(from->isEnabledTo(this));
    target->setFont(from->font());
    target->foreColor = from->foreColor;
    target->setLocked(from->locked());
    target->mouseIcon = from->mouseIcon;
    target->hasMouseIcon = from->hasMouseIcon;
    if (from->testAttribute(Qt::WA_SetCursor))
        target->setCursor(from->cursor());
    else
        target->unsetCursor();
    // The selection and the text, as far as the target takes them: a drop-down list takes no
    // selection and only a text that names one of its items.
    const QString text = from->currentText();
    if (QLineEdit *edit = target->lineEdit()) {
        const QLineEdit *fromEdit = from->lineEdit();
        edit->setText(text);
        target->forgetSelection();
        if (fromEdit && fromEdit->hasSelectedText())
            edit->setSelection(fromEdit->selectionStart(),
                               static_cast<int>(fromEdit->selectedText().size()));
        else if (fromEdit)
            edit->setCursorPosition(fromEdit->cursorPosition());
    } else {
        const int index = target->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            target->selectIndex(index);
    }

    active_ = target;
    setFocusProxy(target);
    target->setFocusPolicy(Qt::StrongFocus);
    target->show();
    placeActive();
    if (hadFocus)
        target->setFocus(Qt::OtherFocusReason);
    switching_ = false;

    style_ = style;
    sorted_ = sorted;
}

// --- Plain stored switches ------------------------------------------------------------------

void QSComboBox::AutoComplete(bool value) {
    autoComplete_ = value;
    notify("AutoComplete");
}
void QSComboBox::AutoExpandDropDown(bool value) {
    autoExpandDropDown_ = value;
    notify("AutoExpandDropDown");
}
void QSComboBox::LimitToList(bool value) {
    limitToList_ = value;
    notify("LimitToList");
}
void QSComboBox::EnableReturn(bool value) {
    enableReturn_ = value;
    notify("EnableReturn");
}
void QSComboBox::DisabledKeys(const QString &value) {
    disabledKeys_ = value;
    notify("DisabledKeys");
}
void QSComboBox::InputMask(const QString &value) {
    inputMask_ = value;
    notify("InputMask");
}
void QSComboBox::MaxLength(int value) {
    // Only the keystroke filter uses it; the constituents have no limit of their own.
    maxLength_ = toInteger16(value);
    notify("MaxLength");
}

// --- State and colours ----------------------------------------------------------------------

bool QSComboBox::Enabled() const {
    return active_->isEnabledTo(const_cast<QSComboBox *>(this));
}

void QSComboBox::Enabled(bool value) {
    active_->setEnabled(value);
    notify("Enabled");
    QWidget::setEnabled(value);
    applyBackColor();
}

bool QSComboBox::Locked() const {
    return active_->locked();
}

void QSComboBox::Locked(bool value) {
    // Neither the enabled state nor the colours change.
    active_->setLocked(value);
    notify("Locked");
}

void QSComboBox::BackColor(uint32_t value) {
    backColor_ = value;
    notify("BackColor");
    if (Enabled())
        applyBackColor();
}

void QSComboBox::DisabledBackColor(uint32_t value) {
    disabledBackColor_ = value;
    notify("DisabledBackColor");
    if (!Enabled())
        applyBackColor();
}

void QSComboBox::applyBackColor() {
    const QColor colour =
        vx::ui::ColorFromVb(Enabled() ? backColor_ : disabledBackColor_, QWidget::palette());
    QPalette palette = active_->palette();
    // One colour in every group: a disabled control shows exactly its disabled colour. The
    // edit shows Base, the face of the list Button.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    active_->setPalette(palette);
    active_->update();
}

uint32_t QSComboBox::ForeColor() const {
    return active_->foreColor;
}

void QSComboBox::ForeColor(uint32_t value) {
    active_->foreColor = value;
    applyForeColor(active_);
    notify("ForeColor");
}

void QSComboBox::applyForeColor(ComboConstituent *c) {
    QPalette palette = c->palette();
    const QColor colour = vx::ui::ColorFromVb(c->foreColor, QWidget::palette());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    c->setPalette(palette);
}

// --- Members of the active constituent ------------------------------------------------------

QFont QSComboBox::Font() const {
    return active_->font();
}

void QSComboBox::Font(const QFont &value) {
    active_->setFont(value);
    QWidget::setFont(value);
    placeActive(); // the height follows the font
    notify("Font");
}

int16_t QSComboBox::Appearance() const {
    return active_->appearance;
}

void QSComboBox::Appearance(int value) {
    const int16_t v = toInteger16(value);
    if (v != AppearanceFlat && v != Appearance3D)
        invalidPropertyValue();
    // Qt's styles draw one kind of frame: the value is kept for the form, the look is the
    // style's.
    active_->appearance = v;
    notify("Appearance");
}

QCursor QSComboBox::MouseIcon() const {
    return active_->mouseIcon;
}

void QSComboBox::MouseIcon(const QCursor &value) {
    active_->mouseIcon = value;
    active_->hasMouseIcon = value.shape() == Qt::BitmapCursor;
    if (mousePointer_ == PointerCustom)
        basCommon::SetMousePointer(active_, mousePointer_, active_->mouseIcon);
    notify("MouseIcon");
}

void QSComboBox::MousePointer(int value) {
    mousePointer_ = toInteger16(value);
    basCommon::SetMousePointer(active_, mousePointer_, active_->mouseIcon);
    notify("MousePointer");
}

void QSComboBox::Refresh() {
    active_->repaint();
}

intptr_t QSComboBox::hWnd() const {
    return vx::ui::HandleOf(this);
}

intptr_t QSComboBox::hWndOfConstituent() const {
    return vx::ui::HandleOf(active_);
}
