// The label's construction, persistence, the members that set its caption and look, and the
// layout of its caption and of the etched copies it shows while disabled.
#include "controls/QS2Label/QS2Label.h"

#include <QTimer>
#include <QVariant>

#include "common/CommonCopies.h"
#include "controls/QS2Label/CaptionLabel.h"
#include "controls/support/Ambient.h"
#include "controls/support/DisplayFormat.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/PropertyValues.h"
#include "controls/support/basCommon.h"
#include "platform/VbText.h"
#include "platform/ui/VbColor.h"

using controls::invalidPropertyValue;
using controls::PropertyBag;
using controls::toColour;
using controls::toInteger16;

namespace {

constexpr int MouseOverPollMs = 50;

int16_t checkedValue(int value, int16_t highest) {
    const int16_t v = toInteger16(value);
    if (v < 0 || v > highest)
        invalidPropertyValue();
    return v;
}

// How far the lower copy of the etched caption sits to the right and down: one pixel, or past
// the border (two pixels flat, three 3-D) when there is one.
int etchOffset(int16_t borderStyle, int16_t appearance) {
    if (borderStyle != QS2Label::BorderFixedSingle)
        return 1;
    return appearance == QS2Label::Appearance3D ? 3 : 2;
}

} // namespace

QS2Label::QS2Label(QWidget *parent) : QWidget(parent) {
    standard_ = new CaptionLabel(CaptionLabel::Mnemonics::AsSet, this);
    standard_->setObjectName(QStringLiteral("lblStandard"));
    standard_->setCaption(QStringLiteral("Enabled"));
    standard_->setUseMnemonic(true);
    standard_->move(0, 0);
    standard_->setMouseTracking(true); // mouse-over starts at the first move
    standard_->installEventFilter(this);

    // The etched copies only draw: the mouse goes to the control beneath them. Made after the
    // caption label, they lie over it, the highlight copy on top.
    shadow_ = makeEtchedCopy(QStringLiteral("lblShadow"));
    shadow_->setBorderStyle(BorderNone);
    highlight_ = makeEtchedCopy(QStringLiteral("lblHighlight"));

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("tmrMouseOver"));
    timer_->setInterval(MouseOverPollMs);
    connect(timer_, &QTimer::timeout, this, [this] { onTimerTick(); });

    foreColor_ = controls::ambientForeColor(this);
    standard_->setTextColour(colourOf(foreColor_));
    applyBackground();
    connect(this, &QObject::objectNameChanged, this, [this](const QString &name) {
        controls::runGuarded("DisplayName", [this, &name] { onDisplayNameChanged(name); });
    });
}

QS2Label::~QS2Label() {
    // The constituents outlive this body (Qt deletes children later): nothing of them may
    // call back.
    timer_->stop();
    standard_->removeEventFilter(this);
}

QLabel *QS2Label::lblStandard() const {
    return standard_;
}
QLabel *QS2Label::lblShadow() const {
    return shadow_;
}
QLabel *QS2Label::lblHighlight() const {
    return highlight_;
}

CaptionLabel *QS2Label::makeEtchedCopy(const QString &name) {
    auto *copy = new CaptionLabel(CaptionLabel::Mnemonics::AlwaysShown, this);
    copy->setObjectName(name);
    copy->setCaption(QStringLiteral("Disabled"));
    copy->move(0, 0);
    copy->setAttribute(Qt::WA_TransparentForMouseEvents);
    copy->hide();
    return copy;
}

QSize QS2Label::sizeHint() const {
    return standard_->sizeHint();
}

QColor QS2Label::colourOf(uint32_t value) const {
    return vx::ui::ColorFromVb(value, palette());
}

// --- Persistence ----------------------------------------------------------------------------

void QS2Label::InitProperties() {
    rememberedDisplayName_ = objectName();
    BackColor(controls::ambientBackColor(this));
    Caption(objectName());
    ForeColor(controls::ambientForeColor(this));
    MouseOverColor(SystemButtonText);
    MouseOverUnderline(false);
    AllowMouseOver(false);
    MousePointer(PointerDefault);
    HyperLink(QString());
    Format(QString());
    ToolTipFromHyperLink(true);
}

void QS2Label::ReadProperties(const PropertyBag &bag) {
    // HyperLink before ToolTipFromHyperLink, so that a stored link becomes the tooltip;
    // MouseIcon before MousePointer, so that the hand and icon pointers replace a stored icon.
    // Properties applied straight report no change and lay nothing out: the caption's own
    // change and the Font after it do.
    MouseOverUnderline(bag.ReadProperty("MouseOverUnderline", false).toBool());
    AllowMouseOver(bag.ReadProperty("AllowMouseOver", false).toBool());
    MouseOverColor(toColour(bag.ReadProperty("MouseOverColor", SystemButtonText)));
    HyperLink(bag.ReadProperty("HyperLink", QString()).toString());
    ToolTipFromHyperLink(bag.ReadProperty("ToolTipFromHyperLink", true).toBool());
    Format(bag.ReadProperty("Format", QString()).toString());
    backColor_ = toColour(bag.ReadProperty("BackColor", SystemButtonFace));
    backStyle_ = checkedValue(bag.ReadProperty("BackStyle", BackOpaque).toInt(), BackOpaque);
    applyBackground();
    standard_->setEnabled(bag.ReadProperty("Enabled", true).toBool());
    standard_->setAppearance(
        checkedValue(bag.ReadProperty("Appearance", Appearance3D).toInt(), Appearance3D));
    ForeColor(toColour(bag.ReadProperty("ForeColor", SystemButtonText)));
    standard_->setBorderStyle(
        checkedValue(bag.ReadProperty("BorderStyle", BorderNone).toInt(), BorderFixedSingle));
    standard_->setAlignmentValue(
        checkedValue(bag.ReadProperty("Alignment", AlignLeftJustify).toInt(), AlignCenter));
    standard_->setAutoSize(bag.ReadProperty("AutoSize", false).toBool());
    setCaptionStraight(bag.ReadProperty("Caption", objectName()).toString());
    Font(bag.ReadProperty("Font", controls::ambientFont(this)).value<QFont>());
    MouseIcon(bag.ReadProperty("MouseIcon", QVariant::fromValue(QCursor())).value<QCursor>());
    MousePointer(bag.ReadProperty("MousePointer", PointerDefault).toInt());
    standard_->setUseMnemonic(bag.ReadProperty("UseMnemonic", true).toBool());
    whatsThisHelpId_ = bag.ReadProperty("WhatsThisHelpID", 0).toInt();
    standard_->setCaptionWordWrap(bag.ReadProperty("WordWrap", false).toBool());
    rememberedDisplayName_ = objectName();
}

void QS2Label::WriteProperties(PropertyBag &bag) const {
    bag.WriteProperty("MouseOverUnderline", mouseOverUnderline_, false);
    bag.WriteProperty("AllowMouseOver", allowMouseOver_, false);
    bag.WriteProperty("MouseOverColor", mouseOverColor_, SystemButtonText);
    bag.WriteProperty("HyperLink", hyperLink_, QString());
    bag.WriteProperty("ToolTipFromHyperLink", toolTipFromHyperLink_, true);
    bag.WriteProperty("Format", format_, QString());
    bag.WriteProperty("BackColor", backColor_, SystemButtonFace);
    bag.WriteProperty("BackStyle", backStyle_, static_cast<int16_t>(BackOpaque));
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("ForeColor", foreColor_, SystemButtonText);
    bag.WriteProperty("BorderStyle", BorderStyle(), static_cast<int16_t>(BorderNone));
    bag.WriteProperty("Alignment", Alignment(), static_cast<int16_t>(AlignLeftJustify));
    bag.WriteProperty("Appearance", Appearance(), static_cast<int16_t>(Appearance3D));
    bag.WriteProperty("AutoSize", AutoSize(), false);
    bag.WriteProperty("Caption", Caption(), objectName());
    bag.WriteProperty("Font", Font(), controls::ambientFont(this));
    // Without a picture of its own nothing is stored.
    bag.WriteProperty("MouseIcon", hasMouseIcon_ ? QVariant::fromValue(mouseIcon_) : QVariant());
    bag.WriteProperty("MousePointer", mousePointer_, static_cast<int16_t>(PointerDefault));
    bag.WriteProperty("UseMnemonic", UseMnemonic(), true);
    bag.WriteProperty("WhatsThisHelpID", whatsThisHelpId_, 0);
    bag.WriteProperty("WordWrap", WordWrap(), false);
}

void QS2Label::onDisplayNameChanged(const QString &name) {
    // A caption that still shows the old name follows the renaming; any other stays.
    if (Caption().trimmed() == rememberedDisplayName_.trimmed())
        Caption(name);
    rememberedDisplayName_ = name;
}

// --- Caption, pattern and value -------------------------------------------------------------

QString QS2Label::Caption() const {
    return standard_->caption();
}

// The caption label's own change notice: the layout follows the caption, then Change.
void QS2Label::setCaptionStraight(const QString &value) {
    if (!standard_->setCaption(value))
        return;
    UpdateLayout();
    emit Change();
}

void QS2Label::Caption(const QString &value) {
    setCaptionStraight(value);
    notify("Caption");
    UpdateLayout();
}

void QS2Label::Format(const QString &value) {
    format_ = value;
    notify("Format");
    if (!value.trimmed().isEmpty())
        Caption(controls::formatText(Caption(), value));
}

vx::Variant QS2Label::NumericValue() const {
    return common_copies::MakeNumericControls(vx::Variant(Caption().toStdString()),
                                              vx::Variant(int16_t{0}));
}

void QS2Label::NumericValue(const vx::Variant &value) {
    if (!format_.trimmed().isEmpty())
        Caption(QString::fromStdString(vx::Format(value, format_.toStdString())));
    else
        Caption(QString::fromStdString(vx::ToString(value)));
}

// --- Look -----------------------------------------------------------------------------------

bool QS2Label::Enabled() const {
    // The caption label's own setting, not whether its form lets it take input just now.
    return !standard_->testAttribute(Qt::WA_ForceDisabled);
}

void QS2Label::Enabled(bool value) {
    standard_->setEnabled(value);
    notify("Enabled");
    UpdateLayout();
}

void QS2Label::BackColor(uint32_t value) {
    backColor_ = value;
    applyBackground();
    notify("BackColor");
}

void QS2Label::BackStyle(int value) {
    backStyle_ = checkedValue(value, BackOpaque);
    applyBackground();
    notify("BackStyle");
}

void QS2Label::applyBackground() {
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(backColor_));
    setPalette(p);
    setAutoFillBackground(backStyle_ == BackOpaque);
    update();
}

void QS2Label::ForeColor(uint32_t value) {
    foreColor_ = value;
    notify("ForeColor");
    standard_->setTextColour(colourOf(value));
}

QFont QS2Label::Font() const {
    return standard_->font();
}

void QS2Label::Font(const QFont &value) {
    standard_->setFont(value);
    notify("Font");
    QWidget::setFont(value);
    UpdateLayout();
}

int16_t QS2Label::BorderStyle() const {
    return standard_->borderStyle();
}

void QS2Label::BorderStyle(int value) {
    standard_->setBorderStyle(checkedValue(value, BorderFixedSingle));
    notify("BorderStyle");
    UpdateLayout();
}

int16_t QS2Label::Alignment() const {
    return standard_->alignmentValue();
}

void QS2Label::Alignment(int value) {
    standard_->setAlignmentValue(checkedValue(value, AlignCenter));
    notify("Alignment");
    UpdateLayout();
}

int16_t QS2Label::Appearance() const {
    return standard_->appearance();
}

void QS2Label::Appearance(int value) {
    standard_->setAppearance(checkedValue(value, Appearance3D));
    notify("Appearance");
    UpdateLayout();
}

bool QS2Label::AutoSize() const {
    return standard_->autoSize();
}

void QS2Label::AutoSize(bool value) {
    standard_->setAutoSize(value);
    notify("AutoSize");
    UpdateLayout();
}

bool QS2Label::UseMnemonic() const {
    return standard_->useMnemonic();
}

void QS2Label::UseMnemonic(bool value) {
    standard_->setUseMnemonic(value);
    notify("UseMnemonic");
}

void QS2Label::WhatsThisHelpID(int32_t value) {
    whatsThisHelpId_ = value;
    notify("WhatsThisHelpID");
}

bool QS2Label::WordWrap() const {
    return standard_->captionWordWrap();
}

void QS2Label::WordWrap(bool value) {
    // The etched copies take it at the next layout.
    standard_->setCaptionWordWrap(value);
    notify("WordWrap");
}

void QS2Label::Refresh() {
    standard_->repaint();
}

// --- Layout ---------------------------------------------------------------------------------

void QS2Label::resizeEvent(QResizeEvent *) {
    // The caption keeps its place and takes the control's size. An auto-sized disabled label
    // is one pixel larger than its caption: that pixel is not handed back to the caption, or
    // a word-wrapped caption would widen the control again at every layout.
    const int extra = AutoSize() && !Enabled() ? 1 : 0;
    standard_->setGeometry(standard_->x(), standard_->y(), width() - extra, height() - extra);
    UpdateLayout();
}

void QS2Label::UpdateLayout() {
    if (standard_->autoSize()) {
        standard_->move(0, 0);
        standard_->fitToCaption();
        const int extra = Enabled() ? 0 : 1;
        resize(standard_->width() + extra, standard_->height() + extra);
    } else {
        standard_->setGeometry(0, 0, width(), height());
    }

    if (Enabled()) {
        highlight_->hide();
        shadow_->hide();
        standard_->show();
        return;
    }

    // Disabled: the caption twice, in the shadow colour in front at its own place and in the
    // highlight colour behind, offset to the right and down.
    standard_->hide();
    copyCaptionLook(shadow_, SystemButtonHighlight);
    const int d = etchOffset(standard_->borderStyle(), standard_->appearance());
    const QRect place = standard_->geometry();
    shadow_->setGeometry(place.translated(d, d));
    shadow_->show();

    highlight_->setBorderStyle(standard_->borderStyle());
    copyCaptionLook(highlight_, SystemButtonShadow);
    highlight_->setGeometry(place);
    highlight_->show();
    highlight_->raise();
}

void QS2Label::copyCaptionLook(CaptionLabel *copy, uint32_t colour) {
    copy->setFont(standard_->font());
    copy->setCaption(standard_->caption());
    copy->setAppearance(standard_->appearance());
    copy->setTextColour(colourOf(colour));
    copy->setAlignmentValue(standard_->alignmentValue());
    copy->setCaptionWordWrap(standard_->captionWordWrap());
    // No AutoSize: a copy always takes the caption label's place, set right after this, so
    // measuring its own caption would only be thrown away.
}

// --- Pointer --------------------------------------------------------------------------------

void QS2Label::MouseIcon(const QCursor &value) {
    mouseIcon_ = value;
    hasMouseIcon_ = value.shape() == Qt::BitmapCursor;
    if (mousePointer_ == PointerCustom)
        basCommon::SetMousePointer(standard_, PointerCustom, mouseIcon_);
    notify("MouseIcon");
}
