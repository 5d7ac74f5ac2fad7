#pragma once
// What the check box and option button controls share: one standard button (the constituent)
// covering the whole control, a help text written into the host's help line while the button
// has the focus, Return acting as Tab (EnableReturn), the caption following the host's name
// for the control, and the members that pass straight through to the constituent.
//
// The members live here; the events are the signals of each control (Click, KeyDown, KeyPress,
// KeyUp, MouseMove, PropertyChanged), which it raises when asked through the raise functions.
// KeyDown, KeyPress and KeyUp pass their codes by reference and the control goes on with what
// the handlers leave in them. Every setter of a persisted property reports the property's
// stored name through PropertyChanged.
//
// This class is no QObject: every control library carries its own copy of the support code,
// and a meta-object defined twice in one program would be two different classes.

#include <QCursor>
#include <cstdint>

#include "controls/support/HelpLineReference.h"
#include "controls/support/HelpLineTarget.h"
#include "controls/support/PropertyBag.h"

class QAbstractButton;
class QEvent;
class QObject;
class QWidget;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace controls {

class ChoiceButton {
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

    ChoiceButton(const ChoiceButton &) = delete;
    ChoiceButton &operator=(const ChoiceButton &) = delete;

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

protected:
    // control is the widget that derives from this class; it takes ownership of the
    // constituent, which the control has named. The control forwards its event filter, resize
    // and change events to the functions below.
    ChoiceButton(QWidget *control, QAbstractButton *constituent);
    virtual ~ChoiceButton();

    QAbstractButton *constituent() const { return button_; }

    // The properties both controls persist, every one but Value, in their stored order. A new
    // instance placed on a form is set up by initCommonProperties followed by its Value; a
    // loaded one by readCommonProperties, its Value, then finishReading.
    void initCommonProperties();
    void readCommonProperties(const PropertyBag &bag);
    void finishReading();
    void writeCommonProperties(PropertyBag &bag) const;

    // The control's events.
    virtual void raiseClick() = 0;
    virtual void raiseKeyDown(int16_t &keyCode, int16_t &shift) = 0;
    virtual void raiseKeyPress(int16_t &keyAscii) = 0;
    virtual void raiseKeyUp(int16_t &keyCode, int16_t &shift) = 0;
    virtual void raiseMouseMove(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void raisePropertyChanged(const QString &name) = 0;

    void notify(const char *name) { raisePropertyChanged(QString::fromLatin1(name)); }
    // Raises Click from a user's action on the constituent, where a failing host handler may
    // not unwind through Qt's signal dispatch.
    void raiseClickFromUser();

    // The control's event filter on the constituent; answers whether the event was consumed.
    bool filterConstituentEvent(QObject *watched, QEvent *event);
    void placeConstituent();
    void noticeChange(QEvent *event); // from the control's changeEvent
    void noticeDisplayName(const QString &name);

private:
    bool onKeyPress(QKeyEvent *event);
    void onKeyRelease(QKeyEvent *event);
    void onFocusIn();
    void onFocusOut(const QFocusEvent &event);
    void onMouseMove(QMouseEvent *event);
    void applyColours();

    QWidget *control_ = nullptr;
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
