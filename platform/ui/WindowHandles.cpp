/*
 * Gives this program's widgets numeric window handles and walks them as a window tree. HandleOf
 * hands out a handle on first request and stores it twice: in a dynamic property on the window
 * widget, and in a process-wide map from handle to QPointer. WidgetOf resolves a handle through
 * the map and drops entries whose widget is gone. ChildrenOf and TopLevelWindows build ordered
 * sibling lists that RelatedWindow and FindWindowByCaption walk. A form inside a multiple-document
 * frame is represented by the frame.
 */
#include "platform/ui/WindowHandles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <unordered_map>

namespace vx::ui {

namespace {

// The property lets a widget find its own handle again without a search, so each window keeps one
// number.
constexpr const char *kHandleProperty = "vxWindowHandle";

struct Registry {
    std::unordered_map<WindowHandle, QPointer<QWidget>> widgets;
    // The counter starts above kDesktopWindow and only grows by 4 per handle (0x20000, 0x20004,
    // ...), so no window gets the desktop's number or one given before.
    WindowHandle next = 0x20000;
};

Registry &Handles() {
    static Registry registry;
    return registry;
}

// The widget that stands as the window: the frame of a form in a multiple-document area.
QWidget *WindowWidget(QWidget *widget) {
    if (!widget)
        return nullptr;
    // Only the form the frame holds is replaced by the frame; any other child of a frame stands
    // for itself.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(widget->parentWidget()))
        if (frame->widget() == widget)
            return frame;
    return widget;
}

bool IsTopLevelWindow(const QWidget *w) {
    if (!w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    // Popups, tooltips and the desktop widget are windows to Qt but are left out of the list.
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

// Windows below a parent, topmost first; for the desktop the top-level windows.
std::vector<QWidget *> ChildrenOf(WindowHandle parent) {
    if (parent == kDesktopWindow)
        return TopLevelWindows();
    std::vector<QWidget *> children;
    QWidget *widget = WidgetOf(parent);
    if (!widget)
        return children;
    // The frames of a multiple-document area live in its viewport; they are the area's
    // children, as on the original.
    QWidget *container = widget;
    // For a frame the form is the container, so a frame's children are the form's controls, not
    // the frame's own parts.
    if (auto *area = qobject_cast<QMdiArea *>(widget))
        container = area->viewport();
    else if (auto *frame = qobject_cast<QMdiSubWindow *>(widget); frame && frame->widget())
        container = frame->widget();
    const QObjectList &objects = container->children();
    // Qt stacks later children above earlier ones.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        auto *child = qobject_cast<QWidget *>(*it);
        // Windows parented to a control, such as dialogs, are not its child controls; they count
        // among the top-level windows.
        if (child && !child->isWindow() && child != container)
            children.push_back(child);
    }
    return children;
}

WindowHandle Normalise(WindowHandle handle) {
    // -1 is the only alias; every other number is used as given.
    return handle == -1 ? kDesktopWindow : handle;
}

} // namespace

WindowHandle HandleOf(const QWidget *widget) {
    // The cast is needed because a new handle is stored as a property on the widget. The frame,
    // not the form, receives it.
    QWidget *window = WindowWidget(const_cast<QWidget *>(widget));
    if (!window)
        return 0;
    const QVariant stored = window->property(kHandleProperty);
    // A stored handle is returned unchanged, so repeated calls give the same number.
    if (stored.isValid())
        return static_cast<WindowHandle>(stored.toLongLong());
    Registry &registry = Handles();
    const WindowHandle handle = registry.next;
    registry.next += 4;
    // A QPointer, so a deleted window leaves a null entry that WidgetOf removes, not a dangling
    // pointer.
    registry.widgets.emplace(handle, window);
    window->setProperty(kHandleProperty, static_cast<qlonglong>(handle));
    return handle;
}

QWidget *WidgetOf(WindowHandle handle) {
    Registry &registry = Handles();
    const auto it = registry.widgets.find(handle);
    if (it == registry.widgets.end())
        return nullptr;
    // Removed on the first lookup after the widget died; the number is never given out again
    // because the counter only grows.
    if (!it->second) {
        registry.widgets.erase(it);
        return nullptr;
    }
    return it->second.data();
}

std::vector<QWidget *> TopLevelWindows() {
    std::vector<QWidget *> windows;
    if (!qApp)
        return windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (IsTopLevelWindow(w))
            windows.push_back(w);
    QWidget *active = QApplication::activeWindow();
    // 0 for the active window, 1 for other visible ones, 2 for hidden ones, ties broken by handle.
    // Active A (0x20008), visible B (0x20000), hidden C (0x20004) and visible D (0x2000C) sort to
    // A, B, D, C.
    auto rank = [active](QWidget *w) { return w == active ? 0 : (w->isVisible() ? 1 : 2); };
    // Handles are given out in a fixed order so that the walk is the same every time.
    for (QWidget *w : windows)
        HandleOf(w);
    std::stable_sort(windows.begin(), windows.end(), [&](QWidget *a, QWidget *b) {
        const int ra = rank(a), rb = rank(b);
        return ra != rb ? ra < rb : HandleOf(a) < HandleOf(b);
    });
    return windows;
}

WindowHandle ParentWindow(WindowHandle handle) {
    QWidget *widget = WidgetOf(Normalise(handle));
    if (!widget)
        return kDesktopWindow;
    // A frame's parent widget is the area's viewport, so the area is asked first, and its handle
    // is returned.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(widget))
        if (QMdiArea *area = frame->mdiArea())
            return HandleOf(area);
    QWidget *parent = widget->parentWidget();
    // A top-level window with a parent widget, such as an owned dialog, returns that parent rather
    // than the desktop.
    return parent ? HandleOf(parent) : kDesktopWindow;
}

WindowHandle RelatedWindow(WindowHandle handle, int32_t relation) {
    handle = Normalise(handle);
    // Tested before the desktop check because the desktop has children: its first child is the
    // topmost top-level window.
    if (relation == GW_CHILD) {
        const auto children = ChildrenOf(handle);
        return children.empty() ? 0 : HandleOf(children.front());
    }
    if (handle == kDesktopWindow)
        return 0;
    QWidget *widget = WidgetOf(handle);
    if (!widget)
        return 0;
    if (relation == GW_OWNER)
        return widget->isWindow() && widget->parentWidget() ? HandleOf(widget->parentWidget()) : 0;
    // Top-level windows are siblings in TopLevelWindows order; a control's siblings are its
    // parent's children, topmost first. For siblings [X, Y, Z], Y gives Z as next and X as
    // previous, and Z gives 0 as next.
    const auto siblings = ChildrenOf(widget->isWindow() ? kDesktopWindow : ParentWindow(handle));
    const auto it = std::find(siblings.begin(), siblings.end(), widget);
    // A window left out of these lists, such as a popup, has no siblings and gives 0.
    if (it == siblings.end())
        return 0;
    switch (relation) {
    case GW_HWNDFIRST:
        return HandleOf(siblings.front());
    case GW_HWNDLAST:
        return HandleOf(siblings.back());
    case GW_HWNDNEXT:
        return it + 1 == siblings.end() ? 0 : HandleOf(*(it + 1));
    case GW_HWNDPREV:
        return it == siblings.begin() ? 0 : HandleOf(*(it - 1));
    default:
        return 0;
    }
}

std::string WindowCaption(WindowHandle handle) {
    QWidget *widget = WidgetOf(Normalise(handle));
    if (!widget)
        return {};
    QString text;
    // The frame test comes first because a frame inside an area is not a window to Qt, yet its
    // caption is its title.
    if (widget->isWindow() || qobject_cast<QMdiSubWindow *>(widget))
        text = widget->windowTitle();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        text = edit->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        text = group->title();
    else
        text = widget->windowTitle();
    // Qt marks the place of the document's name in a title with "[*]"; it is not shown.
    text.remove(QStringLiteral("[*]"));
    // QString::toStdString gives UTF-8 bytes.
    return text.toStdString();
}

bool CaptionMatches(const std::string &caption, const std::string &search, bool ignoreCase) {
    if (search.empty())
        return !caption.empty();
    // Without ignoreCase the bytes must match exactly.
    if (!ignoreCase)
        return caption.find(search) != std::string::npos;
    // Upper-casing through QString works on characters, so letters outside ASCII compare too;
    // "Deck Report" contains "deck".
    return QString::fromStdString(caption).toUpper().contains(
        QString::fromStdString(search).toUpper());
}

QWidget *FindWindowByCaption(const std::string &search, bool ignoreCase) {
    // Follows the TopLevelWindows order, so the active window wins over another window with a
    // matching caption.
    for (QWidget *w : TopLevelWindows())
        if (CaptionMatches(WindowCaption(HandleOf(w)), search, ignoreCase))
            return w;
    return nullptr;
}

void BringWindowToFront(QWidget *window) {
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    // The active window is already in front, so raising and activating it again is skipped.
    if (window == QApplication::activeWindow())
        return;
    window->raise();
    window->activateWindow();
}

} // namespace vx::ui
