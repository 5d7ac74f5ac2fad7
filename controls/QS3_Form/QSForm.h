#pragma once
// Window chores of one form: restores its size, place and window state from the window
// positions file when it opens and saves them when it closes (one section per form), places it
// at a default position over its parent, closes it on Escape, marks the caption of a minimised
// form with " [Minimized]" and puts the help line back to its default text when it closes.
//
// Hosts. Create the control as a child of the form it serves (its host), set its properties in
// the form's constructor (the INI path is the host's to give), and show the form: the control
// does its load steps when the form is first shown, after the form's own show handling, and
// its unload steps when the form closes (an accepted close, or a window hidden for good such as
// a finished dialog). Three kinds of host:
// - a form shown in the main window's multiple-document area (through a QMdiSubWindow): size,
//   place and state are those of the sub-window frame, relative to the area;
// - a window of its own (a dialog): its frame on the screen;
// - the multiple-document main window (a QMainWindow whose central widget is a QMdiArea): size,
//   place and state only; no Escape, caption or help-line handling.
// The five methods act on any form given to them, framed or not.
//
// A QDialog closes itself on Escape whatever EnableEscape says; a host that must keep Escape
// from closing it handles the key itself.
//
// Properties are overloaded getter/setter pairs; every setter emits PropertyChanged with the
// property's stored name and does nothing else.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/QS3_Form/QS3_FormExport.h"
#include "controls/support/EventHooks.h"
#include "controls/support/HelpLineTarget.h"
#include "controls/support/PropertyBag.h"

class QLabel;
class QShortcut;

namespace vx {
struct ProfileEntry;
}

class QS3_FORM_EXPORT QSForm : public QWidget, private controls::EventHookHandler {
    Q_OBJECT

public:
    enum qsfrmDefaultPositionConstants : int32_t {
        Standard = 0,
        TopLeft = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomRight = 4,
        CentreOverParent = 5,
        BottomCentreOverParent = 6,
    };
    enum qsfrmDefaultWindowStateConstants : int32_t {
        Normal = 0,
        Minimized = 1,
        Maximized = 2,
    };

    // The caption mark of a minimised form: twelve characters, beginning with a blank.
    static const QString MinimizedSuffix;
    static constexpr const char *WindowPositionsFileName = "WindowPositions.INI";

    // Moves the mouse pointer to a point on the screen. Tests and platforms that do not let a
    // program move the pointer put their own in place; the default asks Qt.
    using PointerMover = std::function<void(const QPoint &globalPos)>;
    // Installs a mover (an empty one restores the default) and returns the one it replaces.
    static PointerMover SetPointerMover(PointerMover mover);

    // The size a window's frame adds to it (zero while the frame is not known). On a desktop
    // the frame is known only once the window manager has shown the window; tests put their
    // own query in place to play that part. An empty query restores the default.
    using FrameExtraQuery = std::function<QSize(const QWidget *window)>;
    static FrameExtraQuery SetFrameExtraQuery(FrameExtraQuery query);

    explicit QSForm(QWidget *parent = nullptr);
    ~QSForm() override;

    // Persistence. A freshly constructed control holds the defaults of an empty bag; reading
    // (like construction and every change of parent) binds the control to its host.
    void InitProperties(); // a new instance placed on a form: the section is the form's name
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    // The five methods. Each acts on TargetForm (a form, framed or not, or the main window)
    // with the INI path and section as they are at the moment of the call.
    void LoadSize(QWidget *TargetForm) const;
    void SaveSize(QWidget *TargetForm) const;
    void LoadPosition(QWidget *TargetForm) const;
    void SavePosition(QWidget *TargetForm) const;
    void SetDefaultPosition(QWidget *TargetForm) const;

    int32_t DefaultHeight() const { return defaultHeight_; }
    void DefaultHeight(int32_t value);
    int32_t DefaultPosition() const { return defaultPosition_; }
    void DefaultPosition(int32_t value);
    int32_t DefaultWidth() const { return defaultWidth_; }
    void DefaultWidth(int32_t value);
    int32_t DefaultWindowState() const { return defaultWindowState_; }
    void DefaultWindowState(int32_t value);
    bool EnableEscape() const { return enableEscape_; }
    void EnableEscape(bool value);
    controls::HelpLineTarget *HelpLine() const;
    void HelpLine(controls::HelpLineTarget *target);
    int32_t LastLeft() const { return lastLeft_; }
    void LastLeft(int32_t value);
    int32_t LastHeight() const { return lastHeight_; }
    void LastHeight(int32_t value);
    int32_t LastTop() const { return lastTop_; }
    void LastTop(int32_t value);
    int32_t LastWidth() const { return lastWidth_; }
    void LastWidth(int32_t value);
    bool MoveCursorToDefault() const { return moveCursorToDefault_; }
    void MoveCursorToDefault(bool value);
    QString PathToWindowPositionsINI() const { return pathToIni_; }
    void PathToWindowPositionsINI(const QString &value);
    QString SectionName() const { return sectionName_; }
    void SectionName(const QString &value);
    bool StartAtLastPosition() const { return startAtLastPosition_; }
    void StartAtLastPosition(bool value);
    bool StartAtLastSize() const { return startAtLastSize_; }
    void StartAtLastSize(bool value);

    // The form served (nullptr before the control has a parent), and whether it is the
    // multiple-document main window.
    QWidget *host() const { return host_; }
    bool hostIsMainWindow() const { return hostIsMain_; }
    // Whether the form took a place saved in the window positions file when it was last shown,
    // rather than its default position (none saved, or one out of reach).
    bool PlacedAtLastPosition() const { return placedAtLastPosition_; }

signals:
    void PropertyChanged(const QString &name);

protected:
    void changeEvent(QEvent *event) override;

private:
    controls::HookResponse hookResponse(QObject *target, QEvent *event) override;
    void handleHookedEvent(QObject *target, QEvent *event) override;

    void notify(const char *name);
    void bindToHost();
    void unbind();
    void watchFrame();
    void hostLoad();
    void hostUnload();
    void hostStateChanged();
    void moveCursorToDefaultButton() const;
    void correctForLateFrame();
    void closeHost();
    // LoadPosition; true when a saved place was taken.
    bool loadPosition(QWidget *TargetForm) const;

    std::string iniPath() const;
    std::string section() const;
    // What SaveSize and SavePosition write, in their order.
    std::vector<vx::ProfileEntry> sizeEntries(QWidget *TargetForm) const;
    std::vector<vx::ProfileEntry> positionEntries(QWidget *TargetForm) const;

    int32_t defaultHeight_ = 0;
    int32_t defaultPosition_ = Standard;
    int32_t defaultWidth_ = 0;
    int32_t defaultWindowState_ = Normal;
    bool enableEscape_ = true;
    controls::HelpLineTarget *helpLine_ = nullptr;
    QPointer<QObject> helpLineObject_; // set when the help line is a QObject, to notice its end
    bool helpLineIsObject_ = false;
    int32_t lastLeft_ = 0;
    int32_t lastHeight_ = 0;
    int32_t lastTop_ = 0;
    int32_t lastWidth_ = 0;
    bool moveCursorToDefault_ = false;
    QString pathToIni_;
    QString sectionName_;
    bool startAtLastPosition_ = true;
    bool startAtLastSize_ = true;

    QLabel *lbl_ = nullptr;
    QPointer<QWidget> host_;
    QPointer<QWidget> frame_; // the host's sub-window frame while it is watched
    bool hostIsMain_ = false;
    bool loaded_ = false;
    bool placedAtLastPosition_ = false;
    QShortcut *escape_ = nullptr;
    // A window sized before its frame was known got the outer size as its inside; once the
    // frame is known it is given the outer size it should have had, once.
    bool frameCorrectionPending_ = false;
    QSize pendingOuterSize_;
};
