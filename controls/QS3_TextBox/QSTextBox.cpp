// The control's construction, persistence and the members that set its look and state.
#include "controls/QS3_TextBox/QSTextBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QValidator>
#include <QVariant>
#include <limits>
#include <stdexcept>

#include "controls/support/Ambient.h"
#include "controls/support/FormNavigation.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/PropertyValues.h"
#include "controls/support/basCommon.h"
#include "platform/Variant.h"
#include "platform/ui/VbColor.h"

using controls::invalidPropertyValue;
using controls::PropertyBag;
using controls::toColour;
using controls::toInteger16;

namespace {

// The edit box's limit when MaxLength is 0, the stored value for no limit; 32767 is also
// QLineEdit's own default maximum length.
constexpr int32_t QtUnlimitedLength = 32767;

// The box holds one line: a line break that arrives by any way in (typed, pasted, dropped,
// middle-clicked or set) becomes a blank, as the box shows it, so the value a form stores never
// spans two lines of a file.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Text without a line break is accepted untouched. Otherwise both the text and the caret are
    // rewritten, and the caret lands just after the converted form of what stood before it.
    // Example: "ab\r\ncd" with pos 4 (after the pair) becomes "ab cd" with pos 3, because the two
    // characters of the pair turn into one blank. The result is always Acceptable, so no keystroke
    // is ever refused here.
    State validate(QString &input, int &pos) const override {
        if (!input.contains(u'\r') && !input.contains(u'\n'))
            return Acceptable;
        const QString before = input.left(pos);
        input = OneLine(input);
        pos = static_cast<int>(OneLine(before).size());
        return Acceptable;
    }

private:
    // The pair "\r\n" is replaced first so that it yields a single blank rather than two; any lone
    // "\r" or "\n" left after that becomes one blank each.
    static QString OneLine(QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\r', u' ');
        text.replace(u'\n', u' ');
        return text;
    }
};

} // namespace

// The edit box is the control's whole face. Focus given to the control passes to the edit box
// through the focus proxy.
QSTextBox::QSTextBox(QWidget *parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("txtSingleLine"));
    // The validator is parented to the edit box, so it is deleted along with it.
    edit_->setValidator(new OneLineValidator(edit_));
    edit_->move(0, 0);
    // The edit box fills the control from the start; resizeEvent keeps it that way afterwards.
    edit_->resize(size());
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    // The control copies the edit box's size policy, so layouts size it the way they would size a
    // plain edit box.
    setSizePolicy(edit_->sizePolicy());

    // Events of the edit box reach eventFilter. Each text change is handled by onEditTextChanged,
    // run inside runGuarded under the handler's name.
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        controls::runGuarded("QSTextBox change handler", [this] { onEditTextChanged(); });
    });

    // The control always runs in user mode: the focus arrival is watched from the start.
    controls::attachEvent(this, edit_, QEvent::FocusIn);
    // Recorded so that the destructor detaches the focus hook only if it was attached.
    editFocusHooked_ = true;

    // The disabled colour starts as the host's ambient background, which is the same default that
    // InitProperties and ReadProperties use.
    disabledBackColor_ = controls::ambientBackColor(this);
    // Colours and focus policy are applied once here, so a control that is never read from a bag
    // still shows its defaults.
    applyBackColor();
    applyForeColor();
    applyFocusPolicy();
}

QSTextBox::~QSTextBox() {
    // The edit box outlives this body (Qt deletes children later): nothing of it may call back.
    if (editFocusHooked_)
        controls::detachEvent(this, edit_, QEvent::FocusIn);
    unhookEditPaint();
    edit_->removeEventFilter(this);
    // Dropping every connection from the edit box stops a late textChanged from reaching this
    // half-destroyed control.
    disconnect(edit_, nullptr, this, nullptr);
}

// The control asks for exactly the size the edit box asks for.
QSize QSTextBox::sizeHint() const {
    return edit_->sizeHint();
}

void QSTextBox::resizeEvent(QResizeEvent *) {
    // Keeps the edit box covering the whole control at every size.
    edit_->setGeometry(0, 0, width(), height());
}

void QSTextBox::changeEvent(QEvent *event) {
    // A new background of the host leaves a disabled box in its own disabled colour.
    if (event->type() == QEvent::PaletteChange && !enabled_)
        applyBackColor();
    QWidget::changeEvent(event);
}

void QSTextBox::hideEvent(QHideEvent *event) {
    // A form that goes away takes its focused field with it without leaving it (no Dirty, no
    // help-line reset); shown again, the field is entered afresh. Hiding inside a form that
    // stays (a minimised sub-window) keeps the entry open.
    if (!window()->isVisible())
        entered_ = false;
    QWidget::hideEvent(event);
}

// --- Persistence ----------------------------------------------------------------------------

void QSTextBox::InitProperties() {
    // Resets each stored property through its setter, so each one emits PropertyChanged and takes
    // effect at once. Font, BorderStyle, Alignment, Appearance, MaxLength, MouseIcon and
    // PasswordChar are not touched and keep their current values.
    Enabled(true);
    Locked(false);
    AutoHighLight(true);
    DisabledKeys(QString());
    EnableCtrlA(true);
    EnableF2(true);
    EnableReturn(true);
    EnableArrowUp(false);
    EnableArrowDown(false);
    EnableArrowLeft(false);
    EnableArrowRight(false);
    Format(QString());
    InputMask(QString());
    HelpLine(nullptr);
    HelpText(QString());
    ArrowUpToTabIndex(0);
    ArrowDownToTabIndex(0);
    ArrowLeftToTabIndex(0);
    ArrowRightToTabIndex(0);
    BackColor(SystemWindowBackground);
    DisabledBackColor(controls::ambientBackColor(this));
    ForeColor(controls::ambientForeColor(this));
    FormatZeroAsBlank(true);
    Valid(true);
    // A newly placed control shows its own object name as its text.
    Text(objectName());
    FocusBy(FocusByBoth);
    MousePointer(PointerDefault);
    // OldText has a plain setter, so this step emits no PropertyChanged.
    OldText(QString());
}

void QSTextBox::ReadProperties(const PropertyBag &bag) {
    // The order matters: Text after Format and FormatZeroAsBlank so that a stored text is
    // formatted again, Enabled after both colours, Locked after Enabled.
    FocusBy(bag.ReadProperty("FocusBy", FocusByBoth).toInt());
    AutoHighLight(bag.ReadProperty("AutoHighlight", true).toBool());
    DisabledKeys(bag.ReadProperty("DisabledKeys", QString()).toString());
    EnableCtrlA(bag.ReadProperty("EnableCtrlA", true).toBool());
    EnableF2(bag.ReadProperty("EnableF2", true).toBool());
    EnableReturn(bag.ReadProperty("EnableReturn", true).toBool());
    EnableArrowUp(bag.ReadProperty("EnableArrowUp", false).toBool());
    EnableArrowDown(bag.ReadProperty("EnableArrowDown", false).toBool());
    EnableArrowLeft(bag.ReadProperty("EnableArrowLeft", false).toBool());
    EnableArrowRight(bag.ReadProperty("EnableArrowRight", false).toBool());
    Format(bag.ReadProperty("Format", QString()).toString());
    FormatZeroAsBlank(bag.ReadProperty("FormatZeroAsBlank", true).toBool());
    InputMask(bag.ReadProperty("InputMask", QString()).toString());
    // The help line is kept in the bag as a HelpLineTarget pointer inside the variant; a missing
    // entry gives null.
    HelpLine(bag.ReadProperty("HelpLine", QVariant::fromValue<controls::HelpLineTarget *>(nullptr))
                 .value<controls::HelpLineTarget *>());
    HelpText(bag.ReadProperty("HelpText", QString()).toString());
    ArrowUpToTabIndex(bag.ReadProperty("ArrowUpToTabIndex", 0).toInt());
    ArrowDownToTabIndex(bag.ReadProperty("ArrowDownToTabIndex", 0).toInt());
    ArrowLeftToTabIndex(bag.ReadProperty("ArrowLeftToTabIndex", 0).toInt());
    ArrowRightToTabIndex(bag.ReadProperty("ArrowRightToTabIndex", 0).toInt());
    BackColor(toColour(bag.ReadProperty("BackColor", SystemWindowBackground)));
    DisabledBackColor(
        toColour(bag.ReadProperty("DisabledBackColor", controls::ambientBackColor(this))));
    Valid(bag.ReadProperty("Valid", true).toBool());
    // With no stored font, the host's ambient font is used.
    Font(bag.ReadProperty("Font", controls::ambientFont(this)).value<QFont>());
    ForeColor(toColour(bag.ReadProperty("ForeColor", SystemWindowText)));
    Enabled(bag.ReadProperty("Enabled", true).toBool());
    BorderStyle(bag.ReadProperty("BorderStyle", BorderFixedSingle).toInt());
    Alignment(bag.ReadProperty("Alignment", AlignLeftJustify).toInt());
    Appearance(bag.ReadProperty("Appearance", Appearance3D).toInt());
    Locked(bag.ReadProperty("Locked", false).toBool());
    MaxLength(bag.ReadProperty("MaxLength", 0).toInt());
    // MouseIcon has no default. A missing entry gives an invalid variant, and the current icon
    // then stays as it is.
    const QVariant icon = bag.ReadProperty("MouseIcon");
    if (icon.isValid())
        MouseIcon(icon.value<QCursor>());
    MousePointer(bag.ReadProperty("MousePointer", PointerDefault).toInt());
    PasswordChar(bag.ReadProperty("PasswordChar", QString()).toString());
    // Text is set last, so that every format switch read above already applies to it.
    Text(bag.ReadProperty("Text", QString()).toString());
}

// Each entry is written together with the same default that ReadProperties falls back to for that
// key.
void QSTextBox::WriteProperties(PropertyBag &bag) const {
    bag.WriteProperty("FocusBy", focusBy_, FocusByBoth);
    bag.WriteProperty("AutoHighLight", autoHighLight_, true);
    bag.WriteProperty("DisabledKeys", disabledKeys_, QString());
    bag.WriteProperty("EnableCtrlA", enableCtrlA_, true);
    bag.WriteProperty("EnableF2", enableF2_, true);
    bag.WriteProperty("EnableReturn", enableReturn_, true);
    bag.WriteProperty("EnableArrowUp", enableArrowUp_, false);
    bag.WriteProperty("EnableArrowDown", enableArrowDown_, false);
    bag.WriteProperty("EnableArrowLeft", enableArrowLeft_, false);
    bag.WriteProperty("EnableArrowRight", enableArrowRight_, false);
    bag.WriteProperty("Format", format_, QString());
    bag.WriteProperty("FormatZeroAsBlank", formatZeroAsBlank_, true);
    bag.WriteProperty("InputMask", inputMask_, QString());
    // The target pointer is stored inside a variant, mirroring how ReadProperties takes it back
    // out.
    bag.WriteProperty("HelpLine", QVariant::fromValue(HelpLine()),
                      QVariant::fromValue<controls::HelpLineTarget *>(nullptr));
    bag.WriteProperty("HelpText", helpText_, QString());
    bag.WriteProperty("ArrowUpToTabIndex", arrowUpToTabIndex_, 0);
    bag.WriteProperty("ArrowDownToTabIndex", arrowDownToTabIndex_, 0);
    bag.WriteProperty("ArrowLeftToTabIndex", arrowLeftToTabIndex_, 0);
    bag.WriteProperty("ArrowRightToTabIndex", arrowRightToTabIndex_, 0);
    bag.WriteProperty("BackColor", backColor_, SystemWindowBackground);
    bag.WriteProperty("DisabledBackColor", disabledBackColor_, controls::ambientBackColor(this));
    bag.WriteProperty("Valid", valid_, true);
    // Font, BorderStyle and Alignment are read back from the edit box through their getters, since
    // they have no field of their own.
    bag.WriteProperty("Font", Font(), controls::ambientFont(this));
    bag.WriteProperty("ForeColor", foreColor_, SystemWindowText);
    bag.WriteProperty("Enabled", enabled_, true);
    bag.WriteProperty("BorderStyle", BorderStyle(), static_cast<int16_t>(BorderFixedSingle));
    bag.WriteProperty("Alignment", Alignment(), static_cast<int16_t>(AlignLeftJustify));
    bag.WriteProperty("Appearance", appearance_, static_cast<int16_t>(Appearance3D));
    bag.WriteProperty("Locked", locked_, false);
    bag.WriteProperty("MaxLength", maxLength_, 0);
    // Without a picture of its own nothing is stored.
    bag.WriteProperty("MouseIcon", hasMouseIcon_ ? QVariant::fromValue(mouseIcon_) : QVariant());
    bag.WriteProperty("MousePointer", mousePointer_, static_cast<int16_t>(PointerDefault));
    bag.WriteProperty("PasswordChar", passwordChar_, QString());
    bag.WriteProperty("Text", Text(), QString());
}

// --- Plain stored switches ------------------------------------------------------------------

void QSTextBox::AutoHighLight(bool value) {
    // This switch and those below only store the value and emit PropertyChanged; none of them
    // changes the edit box at once.
    autoHighLight_ = value;
    notify("AutoHighLight");
}
void QSTextBox::EnableCtrlA(bool value) {
    enableCtrlA_ = value;
    notify("EnableCtrlA");
}
void QSTextBox::EnableF2(bool value) {
    enableF2_ = value;
    notify("EnableF2");
}
void QSTextBox::EnableReturn(bool value) {
    enableReturn_ = value;
    notify("EnableReturn");
}
void QSTextBox::EnableArrowUp(bool value) {
    enableArrowUp_ = value;
    notify("EnableArrowUp");
}
void QSTextBox::EnableArrowDown(bool value) {
    enableArrowDown_ = value;
    notify("EnableArrowDown");
}
void QSTextBox::EnableArrowLeft(bool value) {
    enableArrowLeft_ = value;
    notify("EnableArrowLeft");
}
void QSTextBox::EnableArrowRight(bool value) {
    enableArrowRight_ = value;
    notify("EnableArrowRight");
}
void QSTextBox::ArrowUpToTabIndex(int value) {
    // Tab indexes are narrowed to 16 bits by toInteger16 before they are kept.
    arrowUpToTabIndex_ = toInteger16(value);
    notify("ArrowUpToTabIndex");
}
void QSTextBox::ArrowDownToTabIndex(int value) {
    arrowDownToTabIndex_ = toInteger16(value);
    notify("ArrowDownToTabIndex");
}
void QSTextBox::ArrowLeftToTabIndex(int value) {
    arrowLeftToTabIndex_ = toInteger16(value);
    notify("ArrowLeftToTabIndex");
}
void QSTextBox::ArrowRightToTabIndex(int value) {
    arrowRightToTabIndex_ = toInteger16(value);
    notify("ArrowRightToTabIndex");
}
void QSTextBox::InputMask(const QString &value) {
    inputMask_ = value;
    notify("InputMask");
}
void QSTextBox::DisabledKeys(const QString &value) {
    disabledKeys_ = value;
    notify("DisabledKeys");
}
void QSTextBox::InterceptTabs(bool value) {
    // InterceptTabs is neither persisted nor announced through PropertyChanged.
    interceptTabs_ = value;
}

void QSTextBox::FocusBy(int value) {
    focusBy_ = toInteger16(value);
    notify("FocusBy");
    // Unlike the switches above, FocusBy takes effect at once on the edit box's focus policy.
    applyFocusPolicy();
}

// --- State and colours ----------------------------------------------------------------------

void QSTextBox::Enabled(bool value) {
    // The edit box follows the value. The control window is touched only while the control is
    // unlocked, because a locked box keeps its window disabled whatever Enabled says. The
    // background then switches between BackColor and DisabledBackColor.
    enabled_ = value;
    notify("Enabled");
    edit_->setEnabled(value);
    if (!locked_)
        setControlWindowEnabled(value);
    applyBackColor();
}

void QSTextBox::Locked(bool value) {
    locked_ = value;
    notify("Locked");
    // Unlocking changes nothing at once; the next Enabled gives the control its input back.
    if (value)
        setControlWindowEnabled(false);
}

// The value is always stored but painted only while the control is enabled. A disabled box goes on
// showing DisabledBackColor until Enabled(true) is set.
void QSTextBox::BackColor(uint32_t value) {
    backColor_ = value;
    notify("BackColor");
    if (enabled_)
        applyBackColor();
}

// Painted at once only while the control is disabled; otherwise the colour waits for
// Enabled(false).
void QSTextBox::DisabledBackColor(uint32_t value) {
    disabledBackColor_ = value;
    notify("DisabledBackColor");
    if (!enabled_)
        applyBackColor();
}

void QSTextBox::ForeColor(uint32_t value) {
    foreColor_ = value;
    applyForeColor();
    notify("ForeColor");
}

void QSTextBox::applyBackColor() {
    QPalette palette = edit_->palette();
    const QColor colour =
        vx::ui::ColorFromVb(enabled_ ? backColor_ : disabledBackColor_, QWidget::palette());
    // One colour in every group: a disabled box shows exactly its disabled colour.
    palette.setColor(QPalette::Base, colour);
    edit_->setPalette(palette);
    edit_->update();
}

void QSTextBox::applyForeColor() {
    // Only the Active and Inactive text colours are set. The Disabled group keeps the palette's
    // disabled text colour, so a disabled box still looks disabled.
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Active, QPalette::Text,
                     vx::ui::ColorFromVb(foreColor_, QWidget::palette()));
    palette.setColor(QPalette::Inactive, QPalette::Text,
                     vx::ui::ColorFromVb(foreColor_, QWidget::palette()));
    edit_->setPalette(palette);
}

// The control window, once disabled, takes neither the focus nor input, while the edit box
// keeps its enabled look and colours (that is what Locked means).
void QSTextBox::setControlWindowEnabled(bool enabled) {
    controlWindowEnabled_ = enabled;
    // Mouse events pass through the edit box to the control, so clicks no longer reach it.
    // Together with NoFocus from applyFocusPolicy, this cuts off input while the edit box stays
    // enabled.
    edit_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    applyFocusPolicy();
}

// A disabled control window always means no focus. Otherwise FocusByNone still allows focus by
// click and only removes the tab stop, while every other value allows both Tab and click.
void QSTextBox::applyFocusPolicy() {
    if (!controlWindowEnabled_)
        edit_->setFocusPolicy(Qt::NoFocus);
    else
        edit_->setFocusPolicy(focusBy_ == FocusByNone ? Qt::ClickFocus : Qt::StrongFocus);
}

// --- Pass-through members of the edit box ---------------------------------------------------

QFont QSTextBox::Font() const {
    return edit_->font();
}

void QSTextBox::Font(const QFont &value) {
    edit_->setFont(value);
    // Text measured by the control uses the edit box's font.
    QWidget::setFont(value);
    notify("Font");
}

int16_t QSTextBox::BorderStyle() const {
    // Reflects the edit box's frame, so the result is only ever BorderNone or BorderFixedSingle.
    return edit_->hasFrame() ? BorderFixedSingle : BorderNone;
}

void QSTextBox::BorderStyle(int value) {
    const int16_t v = toInteger16(value);
    // Any value other than 0 or 1 goes to invalidPropertyValue before the frame is changed.
    if (v != BorderNone && v != BorderFixedSingle)
        invalidPropertyValue();
    edit_->setFrame(v == BorderFixedSingle);
    notify("BorderStyle");
}

int16_t QSTextBox::Alignment() const {
    // Only the horizontal bits are read. Right is tested before centre, and any other value,
    // justify included, reads as left.
    const Qt::Alignment a = edit_->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight)
        return AlignRightJustify;
    if (a & Qt::AlignHCenter)
        return AlignCenter;
    return AlignLeftJustify;
}

void QSTextBox::Alignment(int value) {
    const int16_t v = toInteger16(value);
    Qt::Alignment a;
    switch (v) {
    case AlignLeftJustify:
        a = Qt::AlignLeft;
        break;
    case AlignRightJustify:
        a = Qt::AlignRight;
        break;
    case AlignCenter:
        a = Qt::AlignHCenter;
        break;
    default:
        invalidPropertyValue();
    }
    // Vertical centring is added to each choice; the getter masks it off again.
    edit_->setAlignment(a | Qt::AlignVCenter);
    notify("Alignment");
}

void QSTextBox::Appearance(int value) {
    const int16_t v = toInteger16(value);
    if (v != AppearanceFlat && v != Appearance3D)
        invalidPropertyValue();
    // Qt's styles draw one kind of frame: the value is kept for the form, the look is the
    // style's.
    appearance_ = v;
    notify("Appearance");
}

void QSTextBox::MaxLength(int32_t value) {
    // A negative length goes to invalidPropertyValue. Example: MaxLength(0) keeps 0 for the form
    // while the edit box allows 32767 characters; MaxLength(10) sets both to 10.
    if (value < 0)
        invalidPropertyValue();
    maxLength_ = value;
    edit_->setMaxLength(value == 0 ? QtUnlimitedLength : value);
    notify("MaxLength");
}

void QSTextBox::MouseIcon(const QCursor &value) {
    mouseIcon_ = value;
    // Only a bitmap cursor counts as an icon of the control's own, and that decides whether
    // WriteProperties stores it. The cursor is applied at once only while MousePointer is
    // PointerCustom; otherwise it waits for MousePointer(99).
    hasMouseIcon_ = value.shape() == Qt::BitmapCursor;
    if (mousePointer_ == PointerCustom)
        basCommon::SetMousePointer(edit_, mousePointer_, mouseIcon_);
    notify("MouseIcon");
}

void QSTextBox::MousePointer(int value) {
    mousePointer_ = toInteger16(value);
    notify("MousePointer");
    // Applied at once, together with the current icon, which the pointer uses when it is
    // PointerCustom.
    basCommon::SetMousePointer(edit_, mousePointer_, mouseIcon_);
}

void QSTextBox::PasswordChar(const QString &value) {
    // One character hides the text; the style draws its own mask character for it.
    passwordChar_ = value.left(1);
    edit_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    notify("PasswordChar");
}

void QSTextBox::Refresh() {
    // Repaints at once rather than scheduling a later paint.
    edit_->repaint();
}

int32_t QSTextBox::SelStart() const {
    // With a selection, this is the selection's start; without one it is the caret, since
    // selectionStart gives -1 when nothing is selected.
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void QSTextBox::SelStart(int32_t value) {
    if (value < 0)
        invalidPropertyValue();
    // Values past the end are clamped to the text length: 10 in a four-character text puts the
    // caret at 4. Moving the caret also clears any selection.
    edit_->setCursorPosition(qMin<int32_t>(value, static_cast<int32_t>(edit_->text().size())));
}

int32_t QSTextBox::SelLength() const {
    return static_cast<int32_t>(edit_->selectedText().size());
}

void QSTextBox::SelLength(int32_t value) {
    if (value < 0)
        invalidPropertyValue();
    // Selects forward from SelStart, cut to what text remains. Example: in "abcdef" with SelStart
    // 4, SelLength(5) gives room 2 and selects "ef".
    const int32_t start = SelStart();
    const int32_t room = static_cast<int32_t>(edit_->text().size()) - start;
    edit_->setSelection(start, qMin(value, room));
}

QString QSTextBox::SelText() const {
    return edit_->selectedText();
}

void QSTextBox::SelText(const QString &value) {
    // QLineEdit::insert replaces the current selection, if there is one, with the given text.
    edit_->insert(value);
}

int QSTextBox::tabIndex() const {
    // tabIndexOf takes a non-const pointer, so the const is cast away only to look the index up.
    return controls::tabIndexOf(const_cast<QSTextBox *>(this));
}
