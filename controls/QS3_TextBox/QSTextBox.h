#pragma once
// The single-line text entry control of every design-input form: an edit box with numeric
// display formats (zero shown blank), a bare edit form while focused, a keystroke filter,
// Return as Tab, a Dirty event on leaving a changed field, an invalid marker under the text
// and a help text written into the host's help line.
//
// Events are signals for direct connections; KeyDown, KeyPress and KeyUp pass their codes by
// reference, and the control goes on with what the handler leaves in them. Properties are
// overloaded getter/setter pairs; every setter of a persisted property emits PropertyChanged
// with the property's stored name.

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "controls/QS3_TextBox/QS3_TextBoxExport.h"
#include "controls/support/EditClipboard.h"
#include "controls/support/EventHooks.h"
#include "controls/support/HelpLineTarget.h"
#include "controls/support/PasteRule.h"
#include "controls/support/PropertyBag.h"
#include "platform/Variant.h"

class QLineEdit;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

class QS3_TEXTBOX_EXPORT QSTextBox : public QWidget, private controls::EventHookHandler {
    Q_OBJECT
    // Read by the focus search of the form's controls.
    Q_PROPERTY(int FocusBy READ focusByForSearch)

public:
    enum qstxtFocusByConstants : int16_t {
        FocusByNone = 0,
        FocusByHotKey = 1,
        FocusByTabKey = 2,
        FocusByBoth = 3,
    };
    enum qstxtBorderStyleConstants : int16_t { BorderNone = 0, BorderFixedSingle = 1 };
    enum qstxtAlignmentConstants : int16_t {
        AlignLeftJustify = 0,
        AlignRightJustify = 1,
        AlignCenter = 2,
    };
    enum qstxtAppearanceConstants : int16_t { AppearanceFlat = 0, Appearance3D = 1 };
    // The standard pointers 0 to 15 are those of the screen pointer; the rest:
    enum qstxtMousePointerConstants : int16_t {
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
    static constexpr uint32_t SystemWindowBackground = 0x80000005u;
    static constexpr uint32_t SystemWindowText = 0x80000008u;

    explicit QSTextBox(QWidget *parent = nullptr);
    ~QSTextBox() override;

    // Persistence. A freshly constructed control holds the defaults of an empty bag.
    void InitProperties(); // a new instance placed on a form: its text is its object name
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    // Keyboard and focus.
    int16_t FocusBy() const { return focusBy_; }
    void FocusBy(int value); // FocusByNone also makes the box no tab stop
    bool AutoHighLight() const { return autoHighLight_; }
    void AutoHighLight(bool value);
    bool EnableCtrlA() const { return enableCtrlA_; }
    void EnableCtrlA(bool value);
    bool EnableF2() const { return enableF2_; }
    void EnableF2(bool value);
    bool EnableReturn() const { return enableReturn_; }
    void EnableReturn(bool value);
    bool EnableArrowUp() const { return enableArrowUp_; }
    void EnableArrowUp(bool value);
    bool EnableArrowDown() const { return enableArrowDown_; }
    void EnableArrowDown(bool value);
    bool EnableArrowLeft() const { return enableArrowLeft_; }
    void EnableArrowLeft(bool value);
    bool EnableArrowRight() const { return enableArrowRight_; }
    void EnableArrowRight(bool value);
    int16_t ArrowUpToTabIndex() const { return arrowUpToTabIndex_; }
    void ArrowUpToTabIndex(int value);
    int16_t ArrowDownToTabIndex() const { return arrowDownToTabIndex_; }
    void ArrowDownToTabIndex(int value);
    int16_t ArrowLeftToTabIndex() const { return arrowLeftToTabIndex_; }
    void ArrowLeftToTabIndex(int value);
    int16_t ArrowRightToTabIndex() const { return arrowRightToTabIndex_; }
    void ArrowRightToTabIndex(int value);
    QString InputMask() const { return inputMask_; }
    void InputMask(const QString &value);
    QString DisabledKeys() const { return disabledKeys_; }
    void DisabledKeys(const QString &value);
    bool InterceptTabs() const { return interceptTabs_; }
    void InterceptTabs(bool value);

    // Text, value and format.
    QString Text() const;
    void Text(const QString &value);
    QString Format() const { return format_; }
    void Format(const QString &value);
    bool FormatZeroAsBlank() const { return formatZeroAsBlank_; }
    void FormatZeroAsBlank(bool value);
    // Whether a pattern (this box's Format when left out) is numeric.
    bool NumericFormat(const QString &pattern = QStringLiteral("[IS MISSING]")) const;
    // The number in the text, as its trimmed text, or the Integer 0 when there is none.
    vx::Variant NumericValue() const;
    void NumericValue(const vx::Variant &value);
    QString OldText() const { return oldText_; }
    void OldText(const QString &value) { oldText_ = value; }
    vx::Variant OldNumericValue() const;
    void OldNumericValue(const vx::Variant &value);
    bool Valid() const { return valid_; }
    void Valid(bool value);

    // Help line.
    controls::HelpLineTarget *HelpLine() const;
    void HelpLine(controls::HelpLineTarget *target);
    QString HelpText() const { return helpText_; }
    void HelpText(const QString &value);

    // State and look.
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    bool Locked() const { return locked_; }
    void Locked(bool value);
    uint32_t BackColor() const { return backColor_; }
    void BackColor(uint32_t value);
    uint32_t DisabledBackColor() const { return disabledBackColor_; }
    void DisabledBackColor(uint32_t value);
    uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(uint32_t value);
    QFont Font() const;
    void Font(const QFont &value);
    int16_t BorderStyle() const;
    void BorderStyle(int value);
    int16_t Alignment() const;
    void Alignment(int value);
    int16_t Appearance() const { return appearance_; }
    void Appearance(int value);
    int32_t MaxLength() const { return maxLength_; }
    void MaxLength(int32_t value);
    QCursor MouseIcon() const { return mouseIcon_; }
    void MouseIcon(const QCursor &value);
    int16_t MousePointer() const { return mousePointer_; }
    void MousePointer(int value);
    QString PasswordChar() const { return passwordChar_; }
    void PasswordChar(const QString &value);
    void Refresh();

    // Selection of the edit box.
    int32_t SelStart() const;
    void SelStart(int32_t value);
    int32_t SelLength() const;
    void SelLength(int32_t value);
    QString SelText() const;
    void SelText(const QString &value);

    // The edit box that makes up the control's face.
    QLineEdit *txtSingleLine() const { return edit_; }

    QSize sizeHint() const override;

signals:
    void DblClick();
    void Dirty();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Change();
    void Click();
    void PropertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class FocusDecision { Keep, PassNext, PassPrevious };

    // Focus arrival and the invalid marker, through the event hooks of the edit box.
    controls::HookResponse hookResponse(QObject *target, QEvent *event) override;
    void handleHookedEvent(QObject *target, QEvent *event) override;
    void runHookedEvent(QEvent *event);
    bool filterEditEvent(QEvent *event);
    FocusDecision decideFocusArrival(const QFocusEvent &event) const;

    void onEditGotFocus(const QFocusEvent &event);
    void onEditLostFocus(const QFocusEvent &event);
    void onEditTextChanged();
    bool onEditKeyPress(QKeyEvent *event);
    bool onEditKeyRelease(QKeyEvent *event);
    void onEditMouse(QMouseEvent *event);
    void runKeyDown(int16_t &keyCode, int16_t &shift);
    void runKeyUp(int16_t &keyCode, int16_t &shift);
    void runKeyPress(int16_t &keyAscii);
    bool onClipboardKey(controls::ClipboardKey key, int16_t keyCode, int16_t keyAscii);
    controls::KeystrokeRules keystrokeRules() const;
    void pasteFromClipboard();

    QString formatted(const QString &text, const QString &pattern) const;
    QString displayForm(const vx::Variant &value) const;
    bool zeroRuleApplies() const;
    bool hasFocusInForm() const;
    void selectAll();
    bool caretAtStart() const;
    bool caretAtEnd() const;
    int tabIndex() const;

    void hookEditPaint();
    void unhookEditPaint();
    void repaintInvalidMarker();
    void paintInvalidMarker();

    void applyBackColor();
    void applyForeColor();
    void applyFocusPolicy();
    void setControlWindowEnabled(bool enabled);
    void notify(const char *name) { emit PropertyChanged(QString::fromLatin1(name)); }

    int focusByForSearch() const { return focusBy_; }

    QLineEdit *edit_ = nullptr;
    controls::InputMethodGate inputMethod_;

    bool settingText_ = false;
    bool keyHeld_ = false;
    bool paintHooked_ = false;
    bool editFocusHooked_ = false;
    bool entered_ = false; // the field has been entered and not yet left
    bool controlWindowEnabled_ = true;

    bool enabled_ = true;
    bool locked_ = false;
    bool autoHighLight_ = true;
    bool enableCtrlA_ = true;
    bool enableF2_ = true;
    bool enableReturn_ = true;
    bool enableArrowUp_ = false;
    bool enableArrowDown_ = false;
    bool enableArrowLeft_ = false;
    bool enableArrowRight_ = false;
    bool formatZeroAsBlank_ = true;
    bool valid_ = true;
    bool interceptTabs_ = true;

    controls::HelpLineTarget *helpLine_ = nullptr;
    QPointer<QObject> helpLineObject_; // set when the help line is a QObject, to notice its end
    bool helpLineIsObject_ = false;

    int16_t arrowUpToTabIndex_ = 0;
    int16_t arrowDownToTabIndex_ = 0;
    int16_t arrowLeftToTabIndex_ = 0;
    int16_t arrowRightToTabIndex_ = 0;
    int16_t focusBy_ = FocusByBoth;
    int16_t mousePointer_ = PointerDefault;
    int16_t appearance_ = Appearance3D;
    int32_t maxLength_ = 0;

    uint32_t disabledBackColor_ = 0;
    uint32_t backColor_ = SystemWindowBackground;
    uint32_t foreColor_ = SystemWindowText;

    QString disabledKeys_;
    QString format_;
    QString inputMask_;
    QString helpText_;
    QString oldText_;
    QString passwordChar_;
    QCursor mouseIcon_;
    bool hasMouseIcon_ = false;
};
