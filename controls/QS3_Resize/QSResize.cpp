/*
 * Keeps a form's controls placed as the form is resized. The control filters its host form's
 * Resize events, and on each one it runs every rule from AddControlRule in the order added. Each
 * rule moves or sizes one widget or line against the edges of a source object, after which Resized
 * is emitted and the control moves itself into its parent's bottom-right corner. The host is bound
 * again on construction, on ReadProperties and on every parent change, and a multiple-document
 * main window is never bound. While LimitFormSize is on, the twip limits become the Qt minimum and
 * maximum of the form's window, and the window's own limits are kept so they can be put back.
 */
#include "controls/QS3_Resize/QSResize.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <algorithm>
#include <stdexcept>

#include "controls/QS3_Resize/ResizeLine.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/HostForm.h"
#include "controls/support/SizeGrip.h"
#include "platform/ui/Twips.h"

using controls::PropertyBag;

// The control is one grip cell, fixed at that size. It binds at once so that a control made with
// its parent already watches that parent.
QSResize::QSResize(QWidget *parent) : QWidget(parent) {
    grip_ = new controls::SizeGrip(this);
    grip_->setObjectName(QStringLiteral("grip"));
    grip_->move(0, 0);
    setFixedSize(controls::SizeGrip::kCellPixels, controls::SizeGrip::kCellPixels);
    bindToHost();
}

// Gives the limited window back its own limits before the filter goes.
QSResize::~QSResize() {
    releaseLimits();
    if (host_)
        host_->removeEventFilter(this);
}

// --- Persistence ----------------------------------------------------------------------------

void QSResize::InitProperties() {
    // A new instance starts with limits off, which also restores any limits already applied.
    LimitFormSize(false);
}

void QSResize::ReadProperties(const PropertyBag &bag) {
    // Bound first so the limits read below apply to the current host's window.
    bindToHost();
    // The limits first, so that switching the limits on (read last) applies them all.
    MinFormWidth(bag.ReadProperty("MinFormWidth", 0.0f).toFloat());
    MaxFormWidth(bag.ReadProperty("MaxFormWidth", 0.0f).toFloat());
    MinFormHeight(bag.ReadProperty("MinFormHeight", 0.0f).toFloat());
    MaxFormHeight(bag.ReadProperty("MaxFormHeight", 0.0f).toFloat());
    LimitFormSize(bag.ReadProperty("LimitFormSize", false).toBool());
}

void QSResize::WriteProperties(PropertyBag &bag) const {
    bag.WriteProperty("LimitFormSize", limitFormSize_, false);
    bag.WriteProperty("MinFormWidth", minFormWidth_, 0.0f);
    bag.WriteProperty("MaxFormWidth", maxFormWidth_, 0.0f);
    bag.WriteProperty("MinFormHeight", minFormHeight_, 0.0f);
    bag.WriteProperty("MaxFormHeight", maxFormHeight_, 0.0f);
}

void QSResize::notify(const char *name) {
    emit PropertyChanged(QString::fromLatin1(name));
}

// --- The host -------------------------------------------------------------------------------

void QSResize::changeEvent(QEvent *event) {
    // A reparented control may now sit on another form.
    if (event->type() == QEvent::ParentChange)
        bindToHost();
    QWidget::changeEvent(event);
}

void QSResize::bindToHost() {
    QWidget *form = controls::hostFormOf(this);
    // The main window lays itself out; only an ordinary form's resizes run the rules.
    if (controls::isMultipleDocumentMainWindow(form))
        form = nullptr;
    // Binding the same form again changes nothing, so it is never filtered twice.
    if (form == host_)
        return;
    // The old window gets its own limits back before the host changes.
    releaseLimits();
    if (host_)
        host_->removeEventFilter(this);
    host_ = form;
    if (host_) {
        host_->installEventFilter(this);
        if (limitFormSize_)
            applyLimits();
    }
}

bool QSResize::eventFilter(QObject *watched, QEvent *event) {
    // While the rules run, a resize they cause to the form is ignored.
    if (watched == host_ && event->type() == QEvent::Resize && !applying_)
        controls::runGuarded("QSResize Resize", [this] { Resize(); });
    // The event always goes on to the host.
    return QWidget::eventFilter(watched, event);
}

// --- Rules ----------------------------------------------------------------------------------

void QSResize::AddControlRule(QObject *Control, int32_t Rule, QObject *Source, int32_t Border) {
    // Rules are kept and run in the order added; a rule added twice runs twice. The stored fields
    // are in a different order from the arguments.
    rules_.push_back({Rule, Source, Control, Border});
}

// If a rule throws, the rules after it don't run and Resized is not emitted; the guard still
// restores applying_.
void QSResize::Resize() {
    // A rule that sizes the form itself must not start the rules again.
    struct Applying {
        bool &flag;
        bool previous;
        explicit Applying(bool &f) : flag(f), previous(f) { flag = true; }
        ~Applying() { flag = previous; }
    } applying(applying_);

    // Each rule measures the geometry left by the rules before it, so a control placed by one rule
    // can be the source of a later one.
    for (const ResizeRule &rule : rules_)
        applyRule(rule);
    emit Resized();
    placeGrip();
}

// A form is the host, any top-level window, or a widget whose formWindow is another widget (a form
// in a frame).
bool QSResize::isForm(const QObject *object) const {
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return false;
    return widget == host_ || widget->isWindow() ||
           controls::formWindow(const_cast<QWidget *>(widget)) != widget;
}

// Returns left, top, right and bottom, with right = x + width. For example, geometry (10, 20,
// 100x30) gives {10, 20, 110, 50}. Lines give their end points; any other object that is not a
// widget throws invalid_argument.
QSResize::Edges QSResize::measure(QObject *object, bool raiseWidget) const {
    if (auto *line = dynamic_cast<controls::ResizeLine *>(object))
        return {line->X1(), line->Y1(), line->X2(), line->Y2()};
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        throw std::invalid_argument("Object doesn't support this property or method");
    // A form is measured from its own origin, so its edges are those of its inside.
    if (isForm(widget))
        return {0, 0, widget->width(), widget->height()};
    // Only a source is raised, keeping it in front of the controls placed against it.
    if (raiseWidget)
        widget->raise();
    const QRect g = widget->geometry();
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void QSResize::write(QObject *object, const Edges &e) const {
    // Crossed edges give zero: left 50 and right 30 give width 0.
    const int width = std::max(0, e.right - e.left);
    const int height = std::max(0, e.bottom - e.top);
    if (auto *line = dynamic_cast<controls::ResizeLine *>(object)) {
        // Lines take the edges as end points, unclamped.
        line->X1(e.left);
        line->Y1(e.top);
        line->X2(e.right);
        line->Y2(e.bottom);
        return;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        throw std::invalid_argument("Object doesn't support this property or method");
    if (isForm(widget)) {
        // The client area takes the size; a frame grows or shrinks around it.
        QWidget *window = controls::formWindow(widget);
        // The frame keeps its extra size. For example, a 420x330 frame around a 400x300 form, set
        // to 500x300, becomes 520x330.
        if (window != widget)
            window->resize(window->size() + QSize(width, height) - widget->size());
        else
            widget->resize(width, height);
        return;
    }
    widget->setGeometry(e.left, e.top, width, height);
}

void QSResize::applyRule(const ResizeRule &rule) {
    // An object that has gone with its form has nothing left to place.
    if (!rule.Source || !rule.Control)
        return;
    // The border is given in twips.
    const int b = vx::ui::TwipsToPixels(rule.Border);
    const Edges s = measure(rule.Source, true);
    Edges c = measure(rule.Control, false);
    const int cw = c.right - c.left;
    const int ch = c.bottom - c.top;
    // Align rules move the control and keep its size; SizeTo rules move one edge and so change the
    // size. For example, with BottomToBottom, source bottom 400, border 8 and height 25, the
    // control ends with bottom 392 and top 367. SizeTo_Width puts the left edge at the border
    // itself, not at the source's left. An unknown rule writes the control back unchanged.
    switch (rule.Rule) {
    case Align_TopToBottom:
        c.top = s.bottom + b;
        c.bottom = c.top + ch;
        break;
    case Align_BottomToBottom:
        c.bottom = s.bottom - b;
        c.top = c.bottom - ch;
        break;
    case Align_BottomToTop:
        c.bottom = s.top - b;
        c.top = c.bottom - ch;
        break;
    case Align_LeftToLeft:
        c.left = s.left + b;
        c.right = c.left + cw;
        break;
    case Align_LeftToRight:
        c.left = s.right - b;
        c.right = c.left + cw;
        break;
    case Align_RightToLeft:
        c.right = s.left + b;
        c.left = c.right - cw;
        break;
    case Align_RightToRight:
        c.right = s.right - b;
        c.left = c.right - cw;
        break;
    case SizeTo_Bottom:
        c.bottom = s.bottom - b;
        break;
    case SizeTo_Top:
        c.bottom = s.top - b;
        break;
    case SizeTo_Left:
        c.left = s.left + b;
        break;
    case SizeTo_Right:
        c.right = s.right - b;
        break;
    case SizeTo_Width:
        c.left = b;
        c.right = s.right - b;
        break;
    default:
        break;
    }
    write(rule.Control, c);
}

void QSResize::placeGrip() {
    QWidget *container = parentWidget();
    if (!container)
        return;
    QWidget *form = host_ ? host_.data() : controls::hostFormOf(this);
    const bool maximised = form && controls::formWindowState(form) == 2;
    // Moves to the bottom-right of the parent and above its siblings, so the grip sits in the
    // corner and is not hidden.
    move(container->width() - width(), container->height() - height());
    raise();
    grip_->placeInCorner(width(), height(), maximised);
}

// --- Size limits ----------------------------------------------------------------------------

void QSResize::LimitFormSize(bool value) {
    // Releasing first means turning the limits off restores the window's own limits, and turning
    // them on starts from those.
    releaseLimits();
    limitFormSize_ = value;
    if (value)
        applyLimits();
    notify("LimitFormSize");
}

void QSResize::MinFormWidth(float value) {
    minFormWidth_ = value;
    if (limitFormSize_)
        applyLimits(); // Qt brings a window outside its new limits within them at once
    notify("MinFormWidth");
}
void QSResize::MaxFormWidth(float value) {
    maxFormWidth_ = value;
    if (limitFormSize_)
        applyLimits(); // Qt brings a window outside its new limits within them at once
    notify("MaxFormWidth");
}
void QSResize::MinFormHeight(float value) {
    minFormHeight_ = value;
    if (limitFormSize_)
        applyLimits(); // Qt brings a window outside its new limits within them at once
    notify("MinFormHeight");
}
void QSResize::MaxFormHeight(float value) {
    maxFormHeight_ = value;
    if (limitFormSize_)
        applyLimits(); // Qt brings a window outside its new limits within them at once
    notify("MaxFormHeight");
}

void QSResize::applyLimits() {
    QWidget *window = controls::formWindow(host_);
    if (!window)
        return;
    // A window's own limits are recorded only when the limits first reach it, so a later release
    // gives back those and not limits applied here.
    if (limitedWindow_ != window) {
        releaseLimits();
        limitedWindow_ = window;
        ownMinimum_ = window->minimumSize();
        ownMaximum_ = window->maximumSize();
    }
    // The limits are of the outer size; Qt's are of the client of a window with a frame.
    const QSize extra = controls::windowFrameExtra(window);
    // A limit of zero or less leaves that side at the window's own value. For example, a minimum
    // width of 6000 twips that TwipsToPixels turns into 400 pixels, on a window whose frame adds
    // 16, sets a Qt minimum of 384.
    auto limit = [](float twips, int extraPixels, int own) {
        return twips > 0 ? std::max(0, vx::ui::TwipsToPixels(twips) - extraPixels) : own;
    };
    window->setMinimumSize(limit(minFormWidth_, extra.width(), ownMinimum_.width()),
                           limit(minFormHeight_, extra.height(), ownMinimum_.height()));
    window->setMaximumSize(limit(maxFormWidth_, extra.width(), ownMaximum_.width()),
                           limit(maxFormHeight_, extra.height(), ownMaximum_.height()));
}

void QSResize::releaseLimits() {
    // With nothing limited, this does nothing.
    if (limitedWindow_) {
        limitedWindow_->setMinimumSize(ownMinimum_);
        limitedWindow_->setMaximumSize(ownMaximum_);
    }
    limitedWindow_ = nullptr;
}
