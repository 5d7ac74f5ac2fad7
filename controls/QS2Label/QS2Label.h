#pragma once
// The label of the design forms: one caption, with a numeric value shown through a display
// pattern, an etched look while disabled, optional mouse-over highlighting, an optional link
// that a click opens, and a click (or its access key) that moves the focus on to the next
// control in the form's tab order.
//
// Events are signals for direct connections; HyperLink passes Cancel by reference. Properties
// are overloaded getter/setter pairs; every setter of a persisted property emits
// PropertyChanged with the property's stored name. The host's name for a label is its object
// name: a new label shows it, and the caption follows renames while it still shows the name.

#include <QCursor>
#include <QWidget>
#include <cstdint>

#include "controls/QS2Label/QS2LabelExport.h"
#include "controls/support/PropertyBag.h"
#include "platform/Variant.h"

class CaptionLabel;
class QLabel;
class QMouseEvent;
class QTimer;

class QS2LABEL_EXPORT QS2Label : public QWidget {
    Q_OBJECT

public:
    enum qslblAlignmentConstants : int16_t {
        AlignLeftJustify = 0,
        AlignRightJustify = 1,
        AlignCenter = 2,
    };
    enum qslblAppearanceConstants : int16_t { AppearanceFlat = 0, Appearance3D = 1 };
    enum qslblBackStyleConstants : int16_t { BackTransparent = 0, BackOpaque = 1 };
    enum qslblBorderStyleConstants : int16_t { BorderNone = 0, BorderFixedSingle = 1 };
    // The standard pointers 0 to 15 are those of the screen pointer; the rest:
    enum qslabMousePointerConstants : int16_t {
        PointerDefault = 0,
        PointerCustom = 99,
        PointerHandCursor = 100,
        PointerApplicationIcon = 200,
        PointerAsteriskIcon = 201,
        PointerErrorIcon = 202,
        PointerExclamationIcon = 203,
        PointerHandIcon = 204,
        PointerInformationIcon = 205,
        PointerQuestionIcon = 206,
        PointerWarningIcon = 207,
        PointerWindowsLogoIcon = 208,
    };

    // Colours are the 32-bit values of the form layouts (&H00BBGGRR, or &H800000nn for a
    // system colour).
    static constexpr uint32_t SystemButtonText = 0x80000012u;
    static constexpr uint32_t SystemButtonFace = 0x8000000Fu;
    static constexpr uint32_t SystemButtonHighlight = 0x80000014u;
    static constexpr uint32_t SystemButtonShadow = 0x80000010u;
    // The scale mode of every container here: twips.
    static constexpr int16_t ScaleTwips = 1;

    explicit QS2Label(QWidget *parent = nullptr);
    ~QS2Label() override;

    // Persistence: a new instance placed on a form, or one loaded from its stored properties.
    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    // Caption, value and pattern.
    QString Caption() const;
    void Caption(const QString &value);
    QString Format() const { return format_; }
    void Format(const QString &value); // re-formats the caption once, when not blank
    // The number in the caption, as its trimmed text, or the Integer 0 when there is none.
    vx::Variant NumericValue() const;
    void NumericValue(const vx::Variant &value);

    // Look.
    bool Enabled() const;
    void Enabled(bool value);
    uint32_t BackColor() const { return backColor_; }
    void BackColor(uint32_t value);
    uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(uint32_t value);
    QFont Font() const;
    void Font(const QFont &value);
    int16_t BackStyle() const { return backStyle_; }
    void BackStyle(int value);
    int16_t BorderStyle() const;
    void BorderStyle(int value);
    int16_t Alignment() const;
    void Alignment(int value);
    int16_t Appearance() const;
    void Appearance(int value);
    bool AutoSize() const;
    void AutoSize(bool value);
    bool UseMnemonic() const;
    void UseMnemonic(bool value);
    int32_t WhatsThisHelpID() const { return whatsThisHelpId_; }
    void WhatsThisHelpID(int32_t value);
    bool WordWrap() const;
    void WordWrap(bool value);
    void Refresh();

    // Mouse-over, link, pointer and focus.
    bool MouseOver() const; // the pointer is inside the control's screen rectangle
    bool MouseOverUnderline() const { return mouseOverUnderline_; }
    void MouseOverUnderline(bool value);
    bool AllowMouseOver() const { return allowMouseOver_; }
    void AllowMouseOver(bool value);
    uint32_t MouseOverColor() const { return mouseOverColor_; }
    void MouseOverColor(uint32_t value);
    QString HyperLink() const { return hyperLink_; }
    void HyperLink(const QString &value);
    bool ToolTipFromHyperLink() const { return toolTipFromHyperLink_; }
    void ToolTipFromHyperLink(bool value);
    QCursor MouseIcon() const { return mouseIcon_; }
    void MouseIcon(const QCursor &value);
    int16_t MousePointer() const { return mousePointer_; }
    void MousePointer(int value);
    // Gives the focus to the first enabled, visible tab-stop control of the form from this
    // tab index on, wrapping; nothing when none qualifies.
    void CurrentTabIndex(int16_t value);
    int16_t ContainerScaleMode() const { return ScaleTwips; }

    // Constituents.
    QLabel *lblStandard() const;
    QLabel *lblShadow() const;
    QLabel *lblHighlight() const;
    QTimer *tmrMouseOver() const { return timer_; }

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void HyperLink(bool &Cancel);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseEnter();
    void MouseLeave();
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Change();
    void PropertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The whole rectangle takes the mouse, also where the background is transparent.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void UpdateLayout();
    // One of the two copies of the caption that draw the etched look of a disabled label.
    CaptionLabel *makeEtchedCopy(const QString &name);
    void copyCaptionLook(CaptionLabel *copy, uint32_t colour);
    void setCaptionStraight(const QString &value);
    void onDisplayNameChanged(const QString &name);
    void applyBackground();
    QColor colourOf(uint32_t value) const;

    // Mouse (QS2LabelMouse.cpp).
    bool onCaptionEvent(QEvent *event);
    void onMouseMove(QMouseEvent *event);
    void onClick();
    void onTimerTick();
    void beginMouseOver();
    void endMouseOver();
    void moveFocusOn(Qt::FocusReason reason);
    void focusFromTabIndex(int16_t start, Qt::FocusReason reason);

    void notify(const char *name) { emit PropertyChanged(QString::fromLatin1(name)); }

    CaptionLabel *standard_ = nullptr;
    CaptionLabel *shadow_ = nullptr;
    CaptionLabel *highlight_ = nullptr;
    QTimer *timer_ = nullptr;

    uint32_t foreColor_ = SystemButtonText;
    uint32_t mouseOverColor_ = SystemButtonText;
    uint32_t backColor_ = SystemButtonFace;
    int16_t backStyle_ = BackOpaque;
    bool allowMouseOver_ = false;
    bool mouseOverUnderline_ = false;
    int16_t mousePointer_ = PointerDefault;
    bool toolTipFromHyperLink_ = true;
    QString hyperLink_;
    QString format_;
    QString rememberedDisplayName_;
    bool inside_ = false;
    bool savedUnderline_ = false;
    int32_t whatsThisHelpId_ = 0;
    QCursor mouseIcon_;
    bool hasMouseIcon_ = false;
};
