#include "controls/support/ChoiceButton.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>

#include "controls/support/Ambient.h"
#include "controls/support/FocusArrival.h"
#include "controls/support/FormNavigation.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/KeyRouting.h"
#include "controls/support/MousePointerValues.h"
#include "controls/support/PropertyValues.h"
#include "controls/support/basCommon.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

namespace controls {

namespace {

constexpr int16_t ShiftAlone = 1;

} // namespace

ChoiceButton::ChoiceButton(QWidget *control, QAbstractButton *constituent)
    : control_(control), button_(constituent) {
    button_->setParent(control_);
    button_->move(0, 0);
    button_->resize(control_->size());
    button_->show();
    button_->setMouseTracking(true); // MouseMove without a button held
    // The control's back colour (kept in the Window role) fills it; a Qt button would fill
    // with the Button role.
    button_->setBackgroundRole(QPalette::Window);
    control_->setFocusProxy(button_);
    control_->setFocusPolicy(Qt::StrongFocus);
    control_->setSizePolicy(button_->sizePolicy());
    ambientBackColor_ = ambientBackColor(control_);
}

ChoiceButton::~ChoiceButton() = default;

void ChoiceButton::placeConstituent() {
    button_->setGeometry(0, 0, control_->width(), control_->height());
}

// --- Persistence ----------------------------------------------------------------------------

void ChoiceButton::initCommonProperties() {
    rememberedDisplayName_ = control_->objectName();
    Alignment(AlignLeftJustify);
    Appearance(Appearance3D);
    ambientBackColor_ = ambientBackColor(control_);
    BackColor(ambientBackColor_);
    Caption(control_->objectName());
    Enabled(true);
    EnableReturn(true);
    ForeColor(ambientForeColor(control_));
    HelpLine(nullptr);
    HelpText(QString());
    MouseIcon(QCursor());
    MousePointer(PointerDefault);
}

void ChoiceButton::readCommonProperties(const PropertyBag &bag) {
    ambientBackColor_ = ambientBackColor(control_);
    Alignment(bag.ReadProperty("Alignment", AlignLeftJustify).toInt());
    Appearance(bag.ReadProperty("Appearance", Appearance3D).toInt());
    BackColor(toColour(bag.ReadProperty("BackColor", SystemButtonFace)));
    // An empty caption is never stored: it comes back as the host's name for the control.
    Caption(bag.ReadProperty("Caption", control_->objectName()).toString());
    Enabled(bag.ReadProperty("Enabled", true).toBool());
    EnableReturn(bag.ReadProperty("EnableReturn", true).toBool());
    Font(bag.ReadProperty("Font", ambientFont(control_)).value<QFont>());
    ForeColor(toColour(bag.ReadProperty("ForeColor", SystemWindowText)));
    HelpLine(bag.ReadProperty("HelpLine", QVariant::fromValue<HelpLineTarget *>(nullptr))
                 .value<HelpLineTarget *>());
    HelpText(bag.ReadProperty("HelpText", QString()).toString());
    MouseIcon(bag.ReadProperty("MouseIcon", QVariant::fromValue(QCursor())).value<QCursor>());
    MousePointer(bag.ReadProperty("MousePointer", PointerDefault).toInt());
}

void ChoiceButton::finishReading() {
    rememberedDisplayName_ = control_->objectName();
}

void ChoiceButton::writeCommonProperties(PropertyBag &bag) const {
    bag.WriteProperty("Alignment", alignment_, AlignLeftJustify);
    bag.WriteProperty("Appearance", appearance_, Appearance3D);
    bag.WriteProperty("BackColor", backColor_, SystemButtonFace);
    bag.WriteProperty("Caption", Caption(), QString());
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("EnableReturn", enableReturn_, true);
    bag.WriteProperty("Font", Font(), ambientFont(control_));
    bag.WriteProperty("ForeColor", foreColor_, SystemWindowText);
    bag.WriteProperty("HelpLine", QVariant::fromValue(HelpLine()),
                      QVariant::fromValue<HelpLineTarget *>(nullptr));
    bag.WriteProperty("HelpText", helpText_, QString());
    // Without a picture of its own nothing is stored.
    bag.WriteProperty("MouseIcon", hasMouseIcon_ ? QVariant::fromValue(mouseIcon_) : QVariant());
    bag.WriteProperty("MousePointer", mousePointer_, PointerDefault);
}

// --- Members --------------------------------------------------------------------------------

void ChoiceButton::Alignment(int32_t value) {
    alignment_ = value;
    notify("Alignment");
    if (value != AlignLeftJustify && value != AlignRightJustify)
        invalidPropertyValue();
    // Right justified puts the caption before the box, as a right-to-left button does.
    button_->setLayoutDirection(value == AlignRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void ChoiceButton::Appearance(int32_t value) {
    if (value != AppearanceFlat && value != Appearance3D)
        invalidPropertyValue();
    // Qt's styles draw one kind of box: the value is kept for the form, the look is the style's.
    appearance_ = value;
    notify("Appearance");
}

void ChoiceButton::BackColor(uint32_t value) {
    backColor_ = value;
    applyColours();
    notify("BackColor");
}

void ChoiceButton::ForeColor(uint32_t value) {
    foreColor_ = value;
    applyColours();
    notify("ForeColor");
}

void ChoiceButton::applyColours() {
    QPalette palette = button_->palette();
    const QColor back = vx::ui::ColorFromVb(backColor_, control_->palette());
    const QColor fore = vx::ui::ColorFromVb(foreColor_, control_->palette());
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Active, QPalette::WindowText, fore);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    palette.setColor(QPalette::Active, QPalette::ButtonText, fore);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, fore);
    button_->setPalette(palette);
    button_->setAutoFillBackground(true);
}

QString ChoiceButton::Caption() const {
    return button_->text();
}

void ChoiceButton::Caption(const QString &value) {
    button_->setText(value);
    notify("Caption");
}

bool ChoiceButton::Enabled() const {
    // The constituent's own setting, not whether its form lets it take input just now.
    return !button_->testAttribute(Qt::WA_ForceDisabled);
}

void ChoiceButton::Enabled(bool value) {
    button_->setEnabled(value);
    notify("Enabled");
    // A disabled control takes neither the focus nor mouse input.
    control_->setEnabled(value);
}

void ChoiceButton::EnableReturn(bool value) {
    enableReturn_ = value;
    notify("EnableReturn");
}

QFont ChoiceButton::Font() const {
    return button_->font();
}

void ChoiceButton::Font(const QFont &value) {
    button_->setFont(value);
    notify("Font");
    control_->setFont(value);
}

void ChoiceButton::HelpLine(HelpLineTarget *target) {
    helpLine_.set(target);
    notify("HelpLine");
}

void ChoiceButton::HelpText(const QString &value) {
    if (value != helpText_) {
        helpText_ = value;
        // Shown at once, whether or not the control has the focus.
        if (HelpLineTarget *help = HelpLine())
            help->Text(value);
    }
    notify("HelpText");
}

void ChoiceButton::MouseIcon(const QCursor &value) {
    mouseIcon_ = value;
    hasMouseIcon_ = value.shape() == Qt::BitmapCursor;
    if (mousePointer_ == PointerCustom)
        basCommon::SetMousePointer(button_, PointerCustom, mouseIcon_);
    notify("MouseIcon");
}

void ChoiceButton::MousePointer(int32_t value) {
    mousePointer_ = value;
    notify("MousePointer");
    const int16_t pointer = toInteger16(value);
    if (!isKnownMousePointer(pointer))
        invalidPropertyValue();
    const bool extended = pointer == PointerHandCursor || pointer >= 200;
    if (extended) {
        // The hand and the icons become the constituent's own picture.
        mouseIcon_ = basCommon::LoadMousePicture(pointer);
        hasMouseIcon_ = mouseIcon_.shape() == Qt::BitmapCursor;
    }
    basCommon::SetMousePointer(button_, pointer, mouseIcon_);
}

void ChoiceButton::Refresh() {
    button_->repaint();
}

void ChoiceButton::raiseClickFromUser() {
    runGuarded("Click", [this] { raiseClick(); });
}

// --- Host's name and ambient colours --------------------------------------------------------

void ChoiceButton::noticeDisplayName(const QString &name) {
    runGuarded("DisplayName", [this, &name] {
        // A caption that still shows the old name follows the renaming; any other stays.
        if (Caption().trimmed() == rememberedDisplayName_.trimmed())
            Caption(name);
        rememberedDisplayName_ = name;
    });
}

void ChoiceButton::noticeChange(QEvent *event) {
    // A new back colour of the form overwrites the control's own; its other colours and its
    // font change nothing.
    if (event->type() != QEvent::PaletteChange)
        return;
    const uint32_t ambient = ambientBackColor(control_);
    if (ambient != ambientBackColor_) {
        ambientBackColor_ = ambient;
        runGuarded("BackColor", [this, ambient] { BackColor(ambient); });
    }
}

// --- Keys, focus and mouse of the constituent -----------------------------------------------

bool ChoiceButton::filterConstituentEvent(QObject *watched, QEvent *event) {
    if (watched != button_)
        return false;
    bool consumed = false;
    runGuarded("ChoiceButton", [&] {
        switch (event->type()) {
        case QEvent::KeyPress:
            consumed = onKeyPress(static_cast<QKeyEvent *>(event));
            break;
        case QEvent::KeyRelease:
            onKeyRelease(static_cast<QKeyEvent *>(event));
            break;
        case QEvent::FocusIn:
            onFocusIn();
            break;
        case QEvent::FocusOut:
            onFocusOut(*static_cast<QFocusEvent *>(event));
            break;
        case QEvent::MouseMove:
            onMouseMove(static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
    });
    return consumed;
}

bool ChoiceButton::onKeyPress(QKeyEvent *event) {
    // Tab belongs to the form's navigation; the control never sees it as a key.
    if (isTabKey(*event))
        return false;
    int16_t keyCode = static_cast<int16_t>(vx::ui::VbKeyCode(*event));
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    raiseKeyDown(keyCode, shift);
    // The key as the host left it: a cleared Return keeps the focus here.
    if (keyCode == vx::ui::vbKeyReturn && enableReturn_)
        sendTabKeystroke(shift == ShiftAlone);

    int16_t keyAscii = static_cast<int16_t>(vx::ui::VbKeyAscii(*event));
    if (keyAscii == 0)
        return keyCode == 0;
    raiseKeyPress(keyAscii);
    if (keyAscii == vx::ui::vbKeyReturn && enableReturn_)
        keyAscii = 0;
    // A character taken away never reaches the constituent (Return, or one the host cleared).
    return keyAscii == 0;
}

void ChoiceButton::onKeyRelease(QKeyEvent *event) {
    if (isTabKey(*event))
        return;
    int16_t keyCode = static_cast<int16_t>(vx::ui::VbKeyCode(*event));
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    raiseKeyUp(keyCode, shift);
}

void ChoiceButton::onFocusIn() {
    if (HelpLineTarget *help = HelpLine())
        help->Text(helpText_);
}

void ChoiceButton::onFocusOut(const QFocusEvent &event) {
    // A message box or popup taking the focus is no leaving of the control.
    if (isWindowDeactivation(event))
        return;
    if (HelpLineTarget *help = HelpLine())
        help->Text(help->DefaultText());
}

void ChoiceButton::onMouseMove(QMouseEvent *event) {
    // The host's tooltip for the control shows anywhere over it.
    button_->setToolTip(control_->toolTip());
    const int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    const float x = static_cast<float>(vx::ui::PixelsToTwips(event->position().x()));
    const float y = static_cast<float>(vx::ui::PixelsToTwips(event->position().y()));
    raiseMouseMove(mouseButtonMask(event->buttons()), shift, x, y);
}

} // namespace controls
