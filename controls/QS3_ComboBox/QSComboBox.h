#pragma once
// The combo box control of the design-input forms: a drop-down combo (a text that may be typed
// or chosen from a list) or a drop-down list (a choice from the list only), by Style. Around
// the two standard combo boxes it is built from, of which one is active at a time, it adds
// auto-completion with an optional limit to the list, drop-down on entry and on the down
// arrow, Return as Tab, numeric display formats with zero shown blank, a keystroke filter, a
// Dirty event on leaving a changed field and a help text written into the host's help line.
//
// Events are signals for direct connections; KeyDown, KeyPress and KeyUp pass their codes by
// reference, and the control goes on with what the handler leaves in them. Properties are
// overloaded getter/setter pairs; the setters of the persisted properties emit PropertyChanged
// with the property's stored name. The hosts see one set of events whichever style is active.

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "controls/QS3_ComboBox/QS3_ComboBoxExport.h"
#include "controls/support/EditClipboard.h"
#include "controls/support/HelpLineTarget.h"
#include "controls/support/PasteRule.h"
#include "controls/support/PropertyBag.h"
#include "platform/Variant.h"

class QComboBox;
class QFocusEvent;
class QKeyEvent;
class ComboConstituent;

class QS3_COMBOBOX_EXPORT QSComboBox : public QWidget {
    Q_OBJECT

public:
    enum qscboAppearanceConstants : int16_t { AppearanceFlat = 0, Appearance3D = 1 };
    enum qscboStyleConstants : int32_t { StyleDropdownCombo = 0, StyleDropdownList = 2 };
    // The standard pointers 0 to 15 are those of the screen pointer; the rest:
    enum qscboMousePointerConstants : int16_t {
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

    explicit QSComboBox(QWidget *parent = nullptr);
    // A control of the given style from the start.
    QSComboBox(int32_t style, QWidget *parent);
    ~QSComboBox() override;

    // Persistence. A freshly constructed control holds the defaults of an empty bag.
    void InitProperties(); // a new instance placed on a form: its text is its object name
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    // Style: 0 the drop-down combo, 2 the drop-down list. Each keeps its own list.
    int32_t Style() const { return style_; }
    void Style(int32_t value);
    bool Sorted() const { return sorted_; }
    void Sorted(bool value);

    // The list of the active style.
    void AddItem(const QString &Item, std::optional<int> Index = std::nullopt,
                 const std::optional<vx::Variant> &ItemData = std::nullopt);
    void AddItems(const vx::Variant &avntItems); // a one-dimensional array, each as text
    void Clear();
    void RemoveItem(int Index);
    QString List(int Index) const;
    void List(int Index, const QString &value);
    int32_t ItemData(int Index) const;
    void ItemData(int Index, int32_t value);
    int16_t ListCount() const;
    int16_t ListIndex() const;
    void ListIndex(int value);
    int16_t NewIndex() const;
    int16_t TopIndex() const;
    void TopIndex(int value);
    // The first item whose trimmed text equals the trimmed Text (case counts), or whose item
    // data equals ItemData; -1 when none matches or neither is given.
    int16_t Find(const QString &Text = MissingText,
                 const std::optional<vx::Variant> &ItemData = std::nullopt) const;
    bool DropDownVisible() const;
    void DropDownVisible(bool value);
    bool IntegralHeight() const { return true; }

    // Text and selection. Setting the text selects the item it names.
    QString Text() const;
    void Text(const QString &value);
    int32_t SelStart() const;
    void SelStart(int32_t value);
    int32_t SelLength() const;
    void SelLength(int32_t value);
    QString SelText() const;
    void SelText(const QString &value);

    // Auto-completion and keys.
    bool AutoComplete() const { return autoComplete_; }
    void AutoComplete(bool value);
    bool AutoExpandDropDown() const { return autoExpandDropDown_; }
    void AutoExpandDropDown(bool value);
    bool LimitToList() const { return limitToList_; }
    void LimitToList(bool value);
    bool EnableReturn() const { return enableReturn_; }
    void EnableReturn(bool value);
    bool InterceptTabs() const { return interceptTabs_; }
    void InterceptTabs(bool value) { interceptTabs_ = value; }

    // Format, value and keystroke filter.
    QString Format() const { return format_; }
    void Format(const QString &value);
    bool FormatZeroAsBlank() const { return formatZeroAsBlank_; }
    void FormatZeroAsBlank(bool value);
    // The number in the text, as its trimmed text, or the Integer 0 when there is none.
    vx::Variant NumericValue() const;
    void NumericValue(const vx::Variant &value);
    QString OldText() const { return oldText_; }
    void OldText(const QString &value) { oldText_ = value; }
    QString DisabledKeys() const { return disabledKeys_; }
    void DisabledKeys(const QString &value);
    QString InputMask() const { return inputMask_; }
    void InputMask(const QString &value);
    int16_t MaxLength() const { return maxLength_; }
    void MaxLength(int value);

    // Help line.
    controls::HelpLineTarget *HelpLine() const;
    void HelpLine(controls::HelpLineTarget *target);
    QString HelpText() const { return helpText_; }
    void HelpText(const QString &value);

    // State and look.
    bool Enabled() const;
    void Enabled(bool value);
    bool Locked() const;
    void Locked(bool value);
    uint32_t BackColor() const { return backColor_; }
    void BackColor(uint32_t value);
    uint32_t DisabledBackColor() const { return disabledBackColor_; }
    void DisabledBackColor(uint32_t value);
    uint32_t ForeColor() const;
    void ForeColor(uint32_t value);
    QFont Font() const;
    void Font(const QFont &value);
    int16_t Appearance() const;
    void Appearance(int value);
    QCursor MouseIcon() const;
    void MouseIcon(const QCursor &value);
    int16_t MousePointer() const { return mousePointer_; }
    void MousePointer(int value);
    void Refresh();
    intptr_t hWnd() const;
    intptr_t hWndOfConstituent() const;

    // The two standard combo boxes, and the one the style makes active.
    QComboBox *cboDropdownCombo() const;
    QComboBox *cboDropdownList() const;
    QComboBox *activeConstituent() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static inline const QString MissingText = QStringLiteral("[IS MISSING]");

signals:
    void Click();
    void DblClick();
    void Dirty();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void Change();
    void DropDown();
    void Scroll();
    void PropertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool filterConstituentEvent(QObject *watched, QEvent *event);
    void build();
    void wireConstituent(ComboConstituent *constituent);
    ComboConstituent *constituentFor(int32_t style, bool sorted) const;
    void switchConstituent(int32_t style, bool sorted);
    void placeActive();
    bool isDropdownCombo() const;

    // List and completion.
    void selectItem(int index); // the selection of Text, ListIndex and the completion
    int findItemText(const QString &text) const;
    int prefixSearch(const QString &prefix) const;
    bool complete(QString candidate, int16_t &key);
    void checkIndex(int index, int upperBound) const;

    // Keyboard.
    bool onKeyPress(ComboConstituent *constituent, QKeyEvent *event);
    bool onKeyRelease(QKeyEvent *event);
    void runKeyDown(int16_t &keyCode, int16_t &shift);
    void runKeyPress(int16_t &keyAscii);
    bool onClipboardKey(controls::ClipboardKey key, int16_t keyCode, int16_t keyAscii);
    void pasteFromClipboard();
    controls::KeystrokeRules keystrokeRules() const;
    char16_t filterCharacter(char16_t c) const;
    void deliverCharacter(ComboConstituent *constituent, const QKeyEvent &original,
                          char16_t character);

    // Entering and leaving the field.
    void onGotFocus(const QFocusEvent &event);
    void onLostFocus(const QFocusEvent &event);
    QString zeroRule(const QString &text, bool applies) const;

    void applyBackColor();
    void applyForeColor(ComboConstituent *constituent);
    void notify(const char *name) { emit PropertyChanged(QString::fromLatin1(name)); }

    ComboConstituent *combo_ = nullptr; // cboDropdownCombo
    ComboConstituent *list_ = nullptr;  // cboDropdownList
    ComboConstituent *active_ = nullptr;
    controls::InputMethodGate inputMethod_; // of the drop-down combo's edit

    bool settingText_ = false;
    bool autoComplete_ = false;
    bool autoExpandDropDown_ = false;
    bool enableReturn_ = true;
    bool formatZeroAsBlank_ = true;
    bool limitToList_ = true;
    bool sorted_ = false;
    controls::HelpLineTarget *helpLine_ = nullptr;
    QPointer<QObject> helpLineObject_; // set when the help line is a QObject, to notice its end
    bool helpLineIsObject_ = false;
    int16_t maxLength_ = 0;
    int16_t mousePointer_ = PointerDefault;
    int32_t style_ = StyleDropdownCombo;
    uint32_t disabledBackColor_ = 0;
    uint32_t backColor_ = SystemWindowBackground;
    QString disabledKeys_;
    QString format_;
    QString helpText_;
    QString inputMask_;
    QString oldText_;
    bool interceptTabs_ = true;

    bool entered_ = false;       // the field has been entered and not yet left
    bool switching_ = false;     // a style switch copies state across: no events
    bool forwardingKey_ = false; // a key the control hands on to the constituent itself
};
