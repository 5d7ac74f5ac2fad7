// The window members of clsWinAPI. They act only on this program's own windows: a caption
// search never reaches the windows of other programs.

#include "common/clsWinAPI.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QWidget>

#include "platform/ui/WindowHandles.h"

WindowHandle clsWinAPI::API_Parent(WindowHandle hwnd) const {
    try {
        return vx::ui::ParentWindow(hwnd);
    } catch (...) {
        return vx::ui::kDesktopWindow;
    }
}

WindowHandle clsWinAPI::Window(int32_t Relationship, WindowHandle hwnd) const {
    try {
        return vx::ui::RelatedWindow(hwnd, Relationship);
    } catch (...) {
        return 0;
    }
}

std::string clsWinAPI::WindowText(WindowHandle hwnd) const {
    try {
        return vx::ui::WindowCaption(hwnd);
    } catch (...) {
        return {};
    }
}

vx::Variant clsWinAPI::IsWindowOpen(const std::string &FullOrPartialCaption,
                                    bool IgnoreCase) const {
    try {
        if (vx::ui::FindWindowByCaption(FullOrPartialCaption, IgnoreCase))
            return vx::Variant(true);
    } catch (...) {
    }
    return vx::Variant::Empty();
}

void clsWinAPI::AppActivate(const std::string &FullOrPartialCaption, bool IgnoreCase) const {
    try {
        vx::ui::BringWindowToFront(vx::ui::FindWindowByCaption(FullOrPartialCaption, IgnoreCase));
    } catch (...) {
    }
}

void clsWinAPI::API_ChkToCmd(WindowHandle hwnd) const {
    // The check box and option button controls draw themselves as push buttons while the
    // property is set; like the original style change, this does not repaint them.
    if (auto *button = qobject_cast<QAbstractButton *>(vx::ui::WidgetOf(hwnd)))
        button->setProperty(vx::ui::kPushLikeProperty, true);
}

WindowHandle clsWinAPI::API_MdiClientWindowHandle(WindowHandle MdiWindowHandle) const {
    QWidget *window = vx::ui::WidgetOf(MdiWindowHandle);
    if (!window)
        return 0;
    for (auto *area : window->findChildren<QMdiArea *>())
        if (area->windowTitle().isEmpty())
            return vx::ui::HandleOf(area);
    return 0;
}
