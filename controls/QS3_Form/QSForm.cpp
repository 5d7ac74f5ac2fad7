/*
 * An invisible control that, once placed on a form, hooks the form's show, close, hide, state,
 * move and resize events. It keeps the form's size, place and state in a per-user profile file,
 * under a section name. On the form's first program show it restores size, default position,
 * stored position and state; on an accepted close or a program hide it writes them back in one
 * call. While the form is loaded the control also marks a minimised caption, can close the form on
 * Escape and can move the pointer to the default button. Pointer movement and frame measurement go
 * through process-wide functions that callers can replace.
 */
#include "controls/QS3_Form/QSForm.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <string>

#include "common/clsWinAPI.h"
#include "controls/QS3_Form/FormGeometry.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/HostForm.h"
#include "platform/Folders.h"
#include "platform/ProfileStrings.h"
#include "platform/VbText.h"
#include "platform/ui/Twips.h"

using controls::PropertyBag;

// hostStateChanged appends this to the caption on minimise and strips it again on any other state.
const QString QSForm::MinimizedSuffix = QStringLiteral(" [Minimized]");

namespace {

// Empty until SetPointerMover sets it; movePointer then uses it instead of QCursor::setPos.
QSForm::PointerMover &pointerMover() {
    static QSForm::PointerMover mover;
    return mover;
}

QSForm::FrameExtraQuery &frameExtraQuery() {
    static QSForm::FrameExtraQuery query;
    return query;
}

// A set query replaces controls::windowFrameExtra, which hostLoad and correctForLateFrame use to
// learn whether the frame is known yet.
QSize frameExtra(const QWidget *window) {
    if (const auto &query = frameExtraQuery())
        return query(window);
    return controls::windowFrameExtra(window);
}

void movePointer(const QPoint &pos) {
    if (const auto &mover = pointerMover())
        mover(pos);
    else
        QCursor::setPos(pos);
}

QString defaultIniPath() {
    return QString::fromStdString((vx::PerUserFolder() / QSForm::WindowPositionsFileName).string());
}

// A size read back from the file: only a whole number counts. Anything else (an empty value, a
// hand-edited text) gives nothing, and the form keeps its default size.
bool wholeNumber(const std::string &text, double &value) {
    // Example: " -120 " is trimmed to "-120", the sign is skipped, the digits pass and stod gives
    // -120. "12.5", "" and a lone "+" give false, and so does a digit run too long for stod,
    // through its exception.
    const std::string t = vx::Trim(text);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size())
        return false;
    for (std::size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9')
            return false;
    try {
        value = std::stod(t);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

// Rounds halves to even before cutting to an integer: 1507.5 gives "1508" and 1506.5 gives "1506".
std::string decimal(double twips) {
    return std::to_string(static_cast<long long>(vx::RoundHalfEven(twips, 0)));
}

} // namespace

// The previous mover is returned so that the caller can put it back.
QSForm::PointerMover QSForm::SetPointerMover(PointerMover mover) {
    PointerMover previous = std::move(pointerMover());
    pointerMover() = std::move(mover);
    return previous;
}

QSForm::FrameExtraQuery QSForm::SetFrameExtraQuery(FrameExtraQuery query) {
    FrameExtraQuery previous = std::move(frameExtraQuery());
    frameExtraQuery() = std::move(query);
    return previous;
}

// The parent may not sit on a form yet, so binding here may find no host; changeEvent binds again
// when the parent changes.
QSForm::QSForm(QWidget *parent) : QWidget(parent), pathToIni_(defaultIniPath()) {
    lbl_ = new QLabel(QStringLiteral("QSForm"), this);
    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->adjustSize();
    resize(lbl_->size());
    // The control has nothing to show while its form runs.
    hide();
    bindToHost();
}

QSForm::~QSForm() {
    unbind();
}

// --- Persistence ----------------------------------------------------------------------------

void QSForm::InitProperties() {
    // Each setter also raises PropertyChanged. Without a host the section name is empty.
    DefaultHeight(0);
    DefaultPosition(Standard);
    DefaultWidth(0);
    DefaultWindowState(Normal);
    EnableEscape(true);
    HelpLine(nullptr);
    LastLeft(0);
    LastHeight(0);
    LastTop(0);
    LastWidth(0);
    MoveCursorToDefault(false);
    PathToWindowPositionsINI(defaultIniPath());
    SectionName(host_ ? host_->objectName() : QString());
    StartAtLastPosition(true);
    StartAtLastSize(true);
}

// Binds again first, in case the form has changed since construction. Each property falls back to
// its InitProperties default, except SectionName, which falls back to empty rather than to the
// form's name.
void QSForm::ReadProperties(const PropertyBag &bag) {
    bindToHost();
    const auto noHelpLine = QVariant::fromValue<controls::HelpLineTarget *>(nullptr);
    DefaultHeight(bag.ReadProperty("DefaultHeight", 0).toInt());
    DefaultPosition(bag.ReadProperty("DefaultPosition", Standard).toInt());
    DefaultWidth(bag.ReadProperty("DefaultWidth", 0).toInt());
    DefaultWindowState(bag.ReadProperty("DefaultWindowState", Normal).toInt());
    EnableEscape(bag.ReadProperty("EnableEscape", true).toBool());
    HelpLine(bag.ReadProperty("HelpLine", noHelpLine).value<controls::HelpLineTarget *>());
    LastLeft(bag.ReadProperty("LastLeft", 0).toInt());
    LastHeight(bag.ReadProperty("LastHeight", 0).toInt());
    LastTop(bag.ReadProperty("LastTop", 0).toInt());
    LastWidth(bag.ReadProperty("LastWidth", 0).toInt());
    MoveCursorToDefault(bag.ReadProperty("MoveCursorToDefault", false).toBool());
    PathToWindowPositionsINI(
        bag.ReadProperty("PathToWindowPositionsINI", defaultIniPath()).toString());
    SectionName(bag.ReadProperty("SectionName", QString()).toString());
    StartAtLastPosition(bag.ReadProperty("StartAtLastPosition", true).toBool());
    StartAtLastSize(bag.ReadProperty("StartAtLastSize", true).toBool());
}

// Each value goes with the same default that ReadProperties uses for it.
void QSForm::WriteProperties(PropertyBag &bag) const {
    const auto noHelpLine = QVariant::fromValue<controls::HelpLineTarget *>(nullptr);
    bag.WriteProperty("DefaultHeight", defaultHeight_, 0);
    bag.WriteProperty("DefaultPosition", defaultPosition_, static_cast<int32_t>(Standard));
    bag.WriteProperty("DefaultWidth", defaultWidth_, 0);
    bag.WriteProperty("DefaultWindowState", defaultWindowState_, static_cast<int32_t>(Normal));
    bag.WriteProperty("EnableEscape", enableEscape_, true);
    bag.WriteProperty("HelpLine", QVariant::fromValue(HelpLine()), noHelpLine);
    bag.WriteProperty("LastLeft", lastLeft_, 0);
    bag.WriteProperty("LastHeight", lastHeight_, 0);
    bag.WriteProperty("LastTop", lastTop_, 0);
    bag.WriteProperty("LastWidth", lastWidth_, 0);
    bag.WriteProperty("MoveCursorToDefault", moveCursorToDefault_, false);
    bag.WriteProperty("PathToWindowPositionsINI", pathToIni_, defaultIniPath());
    bag.WriteProperty("SectionName", sectionName_, QString());
    bag.WriteProperty("StartAtLastPosition", startAtLastPosition_, true);
    bag.WriteProperty("StartAtLastSize", startAtLastSize_, true);
}

// --- Stored properties ----------------------------------------------------------------------

void QSForm::notify(const char *name) {
    emit PropertyChanged(QString::fromLatin1(name));
}

void QSForm::DefaultHeight(int32_t value) {
    defaultHeight_ = value;
    notify("DefaultHeight");
}
void QSForm::DefaultPosition(int32_t value) {
    defaultPosition_ = value;
    notify("DefaultPosition");
}
void QSForm::DefaultWidth(int32_t value) {
    defaultWidth_ = value;
    notify("DefaultWidth");
}
void QSForm::DefaultWindowState(int32_t value) {
    defaultWindowState_ = value;
    notify("DefaultWindowState");
}
void QSForm::EnableEscape(bool value) {
    enableEscape_ = value;
    notify("EnableEscape");
}
void QSForm::LastLeft(int32_t value) {
    lastLeft_ = value;
    notify("LastLeft");
}
void QSForm::LastHeight(int32_t value) {
    lastHeight_ = value;
    notify("LastHeight");
}
void QSForm::LastTop(int32_t value) {
    lastTop_ = value;
    notify("LastTop");
}
void QSForm::LastWidth(int32_t value) {
    lastWidth_ = value;
    notify("LastWidth");
}
void QSForm::MoveCursorToDefault(bool value) {
    moveCursorToDefault_ = value;
    notify("MoveCursorToDefault");
}
void QSForm::PathToWindowPositionsINI(const QString &value) {
    pathToIni_ = value;
    notify("PathToWindowPositionsINI");
}
void QSForm::SectionName(const QString &value) {
    sectionName_ = value;
    notify("SectionName");
}
void QSForm::StartAtLastPosition(bool value) {
    startAtLastPosition_ = value;
    notify("StartAtLastPosition");
}
void QSForm::StartAtLastSize(bool value) {
    startAtLastSize_ = value;
    notify("StartAtLastSize");
}

// helpLine_ is returned as stored for a target that is not a QObject, since such a target cannot
// be checked.
controls::HelpLineTarget *QSForm::HelpLine() const {
    // A help line that is a QObject and has gone counts as none.
    if (helpLineIsObject_ && !helpLineObject_)
        return nullptr;
    return helpLine_;
}

// The dynamic_cast records whether the target is a QObject, so that the getter can tell a vanished
// object from a plain target. A null target is recorded as no object, and the getter gives null.
void QSForm::HelpLine(controls::HelpLineTarget *target) {
    helpLine_ = target;
    QObject *object = dynamic_cast<QObject *>(target);
    helpLineObject_ = object;
    helpLineIsObject_ = object != nullptr;
    notify("HelpLine");
}

// --- The five methods -----------------------------------------------------------------------

std::string QSForm::iniPath() const {
    return pathToIni_.toStdString();
}

std::string QSForm::section() const {
    return sectionName_.toStdString();
}

// A missing key returns the default as text, which is a whole number and is fitted too. With
// DefaultHeight 0 the height becomes the 120-pixel minimum, 1800 twips. Only unreadable text falls
// back to the unfitted default. The height is set before the width, and an empty area applies only
// the minimum.
void QSForm::LoadSize(QWidget *TargetForm) const {
    if (!TargetForm)
        return;
    const clsWinAPI winApi;
    // The file may come from another screen, or be damaged: what it holds is brought to a size
    // that fits the working area and can still be grabbed.
    const QRect area = formgeometry::workingArea(TargetForm);
    const QSize smallest = formgeometry::kMinimumOuterSize;
    double twips = 0;
    const std::string height = winApi.API_PrivateProfileString(iniPath(), section(), "LastHeight",
                                                               std::to_string(defaultHeight_));
    if (wholeNumber(height, twips))
        twips = formgeometry::fitLength(twips, smallest.height(), area.height());
    else
        twips = defaultHeight_;
    formgeometry::Height(TargetForm, twips);
    const std::string width = winApi.API_PrivateProfileString(iniPath(), section(), "LastWidth",
                                                              std::to_string(defaultWidth_));
    if (wholeNumber(width, twips))
        twips = formgeometry::fitLength(twips, smallest.width(), area.width());
    else
        twips = defaultWidth_;
    formgeometry::Width(TargetForm, twips);
}

// Nothing is written unless the form is in normal state, so a maximised or minimised size never
// replaces the last normal one.
std::vector<vx::ProfileEntry> QSForm::sizeEntries(QWidget *TargetForm) const {
    if (!TargetForm || formgeometry::WindowState(TargetForm) != Normal)
        return {};
    return {{"LastHeight", decimal(formgeometry::Height(TargetForm))},
            {"LastWidth", decimal(formgeometry::Width(TargetForm))}};
}

void QSForm::SaveSize(QWidget *TargetForm) const {
    vx::WritePrivateProfileStrings(section(), sizeEntries(TargetForm), iniPath());
}

void QSForm::LoadPosition(QWidget *TargetForm) const {
    loadPosition(TargetForm);
}

// A missing LastTop or LastLeft defaults to the form's current place on that axis, truncated to
// whole twips. The reachability test uses the form's current size. The stored state is applied
// whether or not the place was taken. The result is true only when the file held a place and it
// was used.
bool QSForm::loadPosition(QWidget *TargetForm) const {
    if (!TargetForm)
        return false;
    const clsWinAPI winApi;
    const bool saved =
        !winApi.API_PrivateProfileString(iniPath(), section(), "LastTop", "").empty() ||
        !winApi.API_PrivateProfileString(iniPath(), section(), "LastLeft", "").empty();
    const int32_t top = winApi.API_PrivateProfileInt(
        iniPath(), section(), "LastTop", static_cast<int32_t>(formgeometry::Top(TargetForm)));
    const int32_t left = winApi.API_PrivateProfileInt(
        iniPath(), section(), "LastLeft", static_cast<int32_t>(formgeometry::Left(TargetForm)));
    // A place from another screen layout that would leave the title bar out of reach is not
    // taken: the form stays where it is, at its default position.
    QRect outer = formgeometry::outerRect(TargetForm);
    outer.moveTo(vx::ui::TwipsToPixels(left), vx::ui::TwipsToPixels(top));
    const bool reachable = formgeometry::titleBarReachable(TargetForm, outer);
    if (reachable) {
        // Within reach, but perhaps hanging over the edge: moved in as far as needed.
        const QRect area = formgeometry::workingArea(TargetForm);
        const QPoint place = area.isEmpty() ? outer.topLeft() : formgeometry::fitPlace(outer, area);
        formgeometry::Top(TargetForm, vx::ui::PixelsToTwips(static_cast<double>(place.y())));
        formgeometry::Left(TargetForm, vx::ui::PixelsToTwips(static_cast<double>(place.x())));
    }
    formgeometry::WindowState(
        TargetForm,
        winApi.API_PrivateProfileInt(iniPath(), section(), "WindowState", defaultWindowState_));
    return saved && reachable;
}

// WindowState is always written. Top and Left are written only in normal state, so the place a
// minimised or maximised window gets from the system never replaces the last normal place.
std::vector<vx::ProfileEntry> QSForm::positionEntries(QWidget *TargetForm) const {
    if (!TargetForm)
        return {};
    const int state = formgeometry::WindowState(TargetForm);
    std::vector<vx::ProfileEntry> entries{{"WindowState", std::to_string(state)}};
    if (state == Normal) {
        entries.push_back({"LastTop", decimal(formgeometry::Top(TargetForm))});
        entries.push_back({"LastLeft", decimal(formgeometry::Left(TargetForm))});
    }
    return entries;
}

void QSForm::SavePosition(QWidget *TargetForm) const {
    vx::WritePrivateProfileStrings(section(), positionEntries(TargetForm), iniPath());
}

// The range check assumes that the positions from TopRight to BottomCentreOverParent are
// consecutive values; any other value leaves the form where it is. Example: a 1024x768-pixel
// parent is 15360x11520 twips. A 6000x4500 form centred gets Top 3510 and Left 4680. A form larger
// than its parent gets negative values, which pass through unchanged.
void QSForm::SetDefaultPosition(QWidget *TargetForm) const {
    if (!TargetForm)
        return;
    if (defaultPosition_ == TopLeft) {
        formgeometry::Left(TargetForm, 0);
        formgeometry::Top(TargetForm, 0);
        return;
    }
    if (defaultPosition_ < TopRight || defaultPosition_ > BottomCentreOverParent)
        return;

    const QSize client = formgeometry::parentClientSize(TargetForm);
    const double pw = vx::ui::PixelsToTwips(static_cast<double>(client.width()));
    const double ph = vx::ui::PixelsToTwips(static_cast<double>(client.height()));
    const double w = formgeometry::Width(TargetForm);
    const double h = formgeometry::Height(TargetForm);
    switch (defaultPosition_) {
    case TopRight:
        formgeometry::Left(TargetForm, pw - w);
        formgeometry::Top(TargetForm, 0);
        break;
    case BottomLeft:
        formgeometry::Left(TargetForm, 0);
        formgeometry::Top(TargetForm, ph - h);
        break;
    case BottomRight:
        formgeometry::Top(TargetForm, ph - h);
        formgeometry::Left(TargetForm, pw - w);
        break;
    case CentreOverParent:
        formgeometry::Top(TargetForm, (ph - h) / 2);
        formgeometry::Left(TargetForm, (pw - w) / 2);
        break;
    case BottomCentreOverParent:
        formgeometry::Top(TargetForm, ph - h);
        formgeometry::Left(TargetForm, (pw - w) / 2);
        break;
    default:
        break;
    }
}

// --- The host -------------------------------------------------------------------------------

void QSForm::changeEvent(QEvent *event) {
    // The host is found from the control's ancestors, so a new parent can mean a new form.
    if (event->type() == QEvent::ParentChange)
        bindToHost();
    QWidget::changeEvent(event);
}

// The six event types attached here must match the list that unbind detaches. loaded_ is reset so
// that the new form's first show loads again.
void QSForm::bindToHost() {
    QWidget *form = controls::hostFormOf(this);
    if (form == host_)
        return;
    unbind();
    host_ = form;
    if (!form)
        return;
    hostIsMain_ = controls::isMultipleDocumentMainWindow(form);
    loaded_ = false;
    controls::attachEvent(this, form, QEvent::Show);
    controls::attachEvent(this, form, QEvent::Close);
    controls::attachEvent(this, form, QEvent::Hide);
    controls::attachEvent(this, form, QEvent::WindowStateChange);
    controls::attachEvent(this, form, QEvent::Move);
    controls::attachEvent(this, form, QEvent::Resize);
}

// Also drops the frame watch and deletes the Escape shortcut, which hostLoad created on the old
// form.
void QSForm::unbind() {
    if (host_) {
        for (QEvent::Type type : {QEvent::Show, QEvent::Close, QEvent::Hide,
                                  QEvent::WindowStateChange, QEvent::Move, QEvent::Resize})
            controls::detachEvent(this, host_, type);
    }
    if (frame_)
        controls::detachEvent(this, frame_, QEvent::WindowStateChange);
    frame_ = nullptr;
    delete escape_;
    escape_ = nullptr;
    host_ = nullptr;
    hostIsMain_ = false;
}

// frame == host_ means the form is its own window and needs no extra watch; an unchanged frame is
// already watched.
void QSForm::watchFrame() {
    // A framed form's state is its frame's; the frame is known only once the form is in it.
    QWidget *frame = controls::formWindow(host_);
    if (frame == host_ || frame == frame_)
        return;
    if (frame_)
        controls::detachEvent(this, frame_, QEvent::WindowStateChange);
    frame_ = frame;
    controls::attachEvent(this, frame, QEvent::WindowStateChange);
}

controls::HookResponse QSForm::hookResponse(QObject *, QEvent *) {
    // The form's own handling comes first: its show handling sets this control's properties,
    // and a close it refuses is no unload.
    return controls::HookResponse::Preprocess;
}

// Show counts only for the host's first show by the program, not a system show such as a restore.
// Close counts only when the form accepted it. loaded_ keeps the Close and Hide of one closing
// from saving twice, since the first hostUnload clears it. State changes may come from the host or
// from its frame.
void QSForm::handleHookedEvent(QObject *target, QEvent *event) {
    controls::runGuarded("QSForm event handler", [&] {
        switch (event->type()) {
        case QEvent::Show:
            if (target == host_ && !event->spontaneous() && !loaded_)
                hostLoad();
            break;
        case QEvent::Close:
            if (target == host_ && event->isAccepted() && loaded_)
                hostUnload();
            break;
        case QEvent::Hide:
            // A window hidden by the program is closed for good (a finished dialog); a framed
            // form is hidden by its frame when minimised, so only its close counts.
            if (target == host_ && host_->isWindow() && !event->spontaneous() && loaded_)
                hostUnload();
            break;
        case QEvent::WindowStateChange:
            if (loaded_ && !hostIsMain_)
                hostStateChanged();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (target == host_ && frameCorrectionPending_)
                correctForLateFrame();
            break;
        default:
            break;
        }
    });
}

// The form is set to normal state first, so that size and position apply to normal geometry; the
// stored state is set last, inside loadPosition. Size comes before the default position because
// the default positions use the width and height, and the stored place then overrides the default.
void QSForm::hostLoad() {
    loaded_ = true;
    watchFrame();
    QWidget *form = host_;
    formgeometry::WindowState(form, Normal);
    if (startAtLastSize_)
        LoadSize(form);
    SetDefaultPosition(form);
    placedAtLastPosition_ = startAtLastPosition_ && loadPosition(form);
    // A top-level window whose frame is still unknown before its first show had its size set
    // without the frame. The outer size is kept so that correctForLateFrame can apply it once the
    // frame is known.
    if (const QWidget *window = controls::formWindow(form);
        window && window->isWindow() && frameExtra(window).isNull()) {
        frameCorrectionPending_ = true;
        pendingOuterSize_ = formgeometry::outerRect(form).size();
    }
    // The multiple-document main window gets no pointer move, Escape shortcut or help line reset.
    if (hostIsMain_)
        return;
    if (moveCursorToDefault_) {
        // The buttons have their place on the screen only once the window is shown.
        QTimer::singleShot(0, this, [this] {
            controls::runGuarded("QSForm default button", [this] {
                // The form may have closed or been unbound before the timer fires.
                if (host_ && loaded_)
                    moveCursorToDefaultButton();
            });
        });
    }
    if (enableEscape_ && !escape_) {
        // Escape anywhere in the form, before the focused field sees it.
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), form);
        escape_->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape_, &QShortcut::activated, this, [this] {
            // Checked at each press, so turning EnableEscape off later disables the existing
            // shortcut.
            if (enableEscape_)
                closeHost();
        });
    }
}

// loaded_ is cleared first, so a Hide that follows a Close does nothing. Position entries follow
// size entries in the single write.
void QSForm::hostUnload() {
    loaded_ = false;
    frameCorrectionPending_ = false;
    QWidget *form = host_;
    // Size and place go to the file in one write: a window closes without waiting for the
    // disk more than once.
    std::vector<vx::ProfileEntry> entries;
    if (startAtLastSize_)
        entries = sizeEntries(form);
    if (startAtLastPosition_)
        for (vx::ProfileEntry &entry : positionEntries(form))
            entries.push_back(std::move(entry));
    vx::WritePrivateProfileStrings(section(), entries, iniPath());
    if (hostIsMain_)
        return;
    // Puts the help line back to its default text once the form has gone.
    if (controls::HelpLineTarget *help = HelpLine())
        help->Text(help->DefaultText());
}

void QSForm::correctForLateFrame() {
    QWidget *window = controls::formWindow(host_);
    if (!window)
        return;
    // While the frame is still unknown, correction stays pending for the next Move or Resize.
    const QSize extra = frameExtra(window);
    if (extra.isNull())
        return;
    frameCorrectionPending_ = false;
    // A maximised or minimised window has the size the system gives it.
    if (formgeometry::WindowState(host_) != Normal)
        return;
    // Example: with a pending 800x600 and a 16x39 frame the window becomes 784x561 inside, so the
    // outer size matches what was loaded.
    window->resize(std::max(0, pendingOuterSize_.width() - extra.width()),
                   std::max(0, pendingOuterSize_.height() - extra.height()));
}

// Example: "Orders" becomes "Orders [Minimized]" on minimise and "Orders" again on restore. The
// check for the suffix keeps it from being added twice. Caption sets both the form and its frame.
void QSForm::hostStateChanged() {
    QWidget *form = host_;
    const QString caption = formgeometry::Caption(form);
    const bool marked = caption.endsWith(MinimizedSuffix, Qt::CaseSensitive);
    if (formgeometry::WindowState(form) == Minimized) {
        if (!marked)
            formgeometry::Caption(form, caption + MinimizedSuffix);
    } else if (marked) {
        formgeometry::Caption(form, caption.left(caption.size() - MinimizedSuffix.size()));
    }
}

// Takes the first default push button among the form's descendants and rounds its centre half to
// even. A button at global (100, 200), 75x23, has its centre at (137.5, 211.5), so the pointer
// goes to (138, 212).
void QSForm::moveCursorToDefaultButton() const {
    const auto buttons = host_->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->isDefault())
            continue;
        const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
        const double x = topLeft.x() + button->width() / 2.0;
        const double y = topLeft.y() + button->height() / 2.0;
        movePointer(QPoint(static_cast<int>(vx::RoundHalfEven(x, 0)),
                           static_cast<int>(vx::RoundHalfEven(y, 0))));
        return;
    }
}

// Closes the window that carries the form, so a framed form goes with its sub-window.
void QSForm::closeHost() {
    controls::runGuarded("QSForm Escape", [this] {
        if (QWidget *window = controls::formWindow(host_))
            window->close();
    });
}
