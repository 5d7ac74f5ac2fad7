#pragma once
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// Window handles for the members that take and give them. A handle is a number that stands
// for one of this program's windows for as long as the window lives; numbers are never
// reused, so a stale handle finds nothing. Only this program's own windows have handles:
// nothing here reaches the windows of other programs.
namespace vx::ui {

using WindowHandle = std::intptr_t;

// The desktop: parent of every top-level window. -1 stands for it where a member says so.
inline constexpr WindowHandle kDesktopWindow = 0x10010;

// Relations between windows, numbered as the layouts' window calls number them.
enum WindowRelation : int32_t {
    GW_HWNDFIRST = 0,
    GW_HWNDLAST = 1,
    GW_HWNDNEXT = 2,
    GW_HWNDPREV = 3,
    GW_OWNER = 4,
    GW_CHILD = 5,
};

// The handle of a widget (0 for none). A form shown as a child of the main window's
// multiple-document area has the handle of its frame window, as it had on the original.
WindowHandle HandleOf(const QWidget *widget);
// The widget of a handle; nullptr for 0, the desktop, unknown handles and closed windows.
QWidget *WidgetOf(WindowHandle handle);

// The program's top-level windows, hidden and minimised ones included, topmost first: the
// active window, then the other visible ones, then the hidden ones. Menus and tooltips are
// not windows in this sense.
std::vector<QWidget *> TopLevelWindows();

// The window in the given relation to a window (-1: the desktop); 0 when there is none.
WindowHandle RelatedWindow(WindowHandle handle, int32_t relation);

// The parent window; the desktop when it has none (or the handle is not a window). A form in
// the multiple-document area has that area as its parent.
WindowHandle ParentWindow(WindowHandle handle);

// The caption of a window, the text of a child control; empty for an unknown handle.
std::string WindowCaption(WindowHandle handle);

// Whether a caption contains the searched text; an empty search matches any non-empty
// caption. With ignoreCase both are compared in capitals.
bool CaptionMatches(const std::string &caption, const std::string &search, bool ignoreCase);

// The first top-level window (in the order above) whose caption matches; nullptr for none.
QWidget *FindWindowByCaption(const std::string &search, bool ignoreCase);

// Set (true) on a check box or option button that should look like a push button.
inline constexpr const char *kPushLikeProperty = "vxPushLike";

// Shows a window (restored when minimised), raises it and makes it the active window.
void BringWindowToFront(QWidget *window);

} // namespace vx::ui
