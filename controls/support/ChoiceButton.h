#pragma once
// What the check box and option button controls share: one standard button (the constituent)
// covering the whole control, a help text written into the host's help line while the button
// has the focus, Return acting as Tab (EnableReturn), the caption following the host's name
// for the control, and the members that pass straight through to the constituent.
//
// Events are signals for direct connections; KeyDown, KeyPress and KeyUp pass their codes by
// reference and the control goes on with what the handlers leave in them. Every setter of a
// persisted property emits PropertyChanged with the property's stored name.

#include <QCursor>
#include <QWidget>
#include <cstdint>

#include "HelpLineReference.h"
#include "HelpLineTarget.h"
#include "PropertyBag.h"

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace controls {

class ChoiceButton : public QWidget {
    Q_OBJECT

public:
    enum AlignmentConstants : int32_t { AlignLeftJustify = 0, AlignRightJustify = 1 };
    enum AppearanceConstants : int32_t { AppearanceFlat = 0, Appearance3D = 1 };
    // The standard pointers 0 to 15 are those of the screen pointer; the rest:
    enum MousePointerConstants : int32_t {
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
    static constexpr uint32_t SystemButtonFace = 0x8000000Fu;
    static constexpr uint32_t SystemWindowText = 0x80000008u;

    ~ChoiceButton() override;

    int32_t Alignment() const { return alignment_; }
    void Alignment(int32_t value);
    int32_t Appearance() const { return appearance_; }
    void Appearance(int32_t value);
    uint32_t BackColor() const { return backColor_; }
    void BackColor(uint32_t value);
    QString Caption() const;
    void Caption(const QString &value);
    bool Enabled() const;
    void Enabled(bool value);
    bool EnableReturn() const { return enableReturn_; }
    void EnableReturn(bool value);
    QFont Font() const;
    void Font(const QFont &value);
    uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(uint32_t value);
    HelpLineTarget *HelpLine() const { return helpLine_.get(); }
    void HelpLine(HelpLineTarget *target);
    QString HelpText() const { return helpText_; }
    void HelpText(const QString &value);
    QCursor MouseIcon() const { return mouseIcon_; }
    void MouseIcon(const QCursor &value);
    int32_t MousePointer() const { return mousePointer_; }
    void MousePointer(int32_t value);
    void Refresh();

    QSize sizeHint() const override;

signals:
    void Click();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void PropertyChanged(const QString &name);

protected:
    // Takes ownership of the constituent, which the derived control has named.
    ChoiceButton(QAbstractButton *constituent, QWidget *parent);

    QAbstractButton *constituent() const { return button_; }

    // The properties both controls persist, every one but Value, in their stored order. A new
    // instance placed on a form is set up by initCommonProperties followed by its Value; a
    // loaded one by readCommonProperties, its Value, then finishReading.
    void initCommonProperties();
    void readCommonProperties(const PropertyBag &bag);
    void finishReading();
    void writeCommonProperties(PropertyBag &bag) const;

    void notify(const char *name) { emit PropertyChanged(QString::fromLatin1(name)); }
    // Raises Click from a user's action on the constituent, where a failing host handler may
    // not unwind through Qt's signal dispatch.
    void raiseClickFromUser();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool onKeyPress(QKeyEvent *event);
    void onKeyRelease(QKeyEvent *event);
    void onFocusIn();
    void onFocusOut(const QFocusEvent &event);
    void onMouseMove(QMouseEvent *event);
    void onDisplayNameChanged(const QString &name);
    void applyColours();

    QAbstractButton *button_ = nullptr;

    bool enableReturn_ = false;
    HelpLineReference helpLine_;
    int32_t alignment_ = AlignLeftJustify;
    int32_t mousePointer_ = PointerDefault;
    QString helpText_;
    QString rememberedDisplayName_;

    int32_t appearance_ = Appearance3D;
    uint32_t backColor_ = SystemButtonFace;
    uint32_t foreColor_ = SystemWindowText;
    uint32_t ambientBackColor_ = SystemButtonFace; // as last seen, to notice its changes
    QCursor mouseIcon_;
    bool hasMouseIcon_ = false;
};

} // namespace controls
