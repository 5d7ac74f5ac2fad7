// The extended mouse pointers of the controls: the hand and the system icons on top of the
// standard pointer shapes.
#include "controls/support/basCommon.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "platform/ui/ScreenPointer.h"

namespace basCommon {

namespace {

constexpr int16_t CustomPointer = 99;
constexpr int16_t HandCursor = 100;

QCursor iconCursor(QStyle::StandardPixmap which) {
    const QIcon icon = QApplication::style()->standardIcon(which);
    return QCursor(icon.pixmap(32, 32));
}

} // namespace

QCursor LoadMousePicture(int16_t value) {
    switch (value) {
    case HandCursor:
        return QCursor(Qt::PointingHandCursor);
    case 200:
    case 208:
        return iconCursor(QStyle::SP_DesktopIcon);
    case 201:
    case 205:
        return iconCursor(QStyle::SP_MessageBoxInformation);
    case 202:
    case 204:
        return iconCursor(QStyle::SP_MessageBoxCritical);
    case 203:
    case 207:
        return iconCursor(QStyle::SP_MessageBoxWarning);
    case 206:
        return iconCursor(QStyle::SP_MessageBoxQuestion);
    default:
        // 209 to 299 name no icon: the pointer has no picture of its own.
        return QCursor();
    }
}

void SetMousePointer(QWidget *widget, int16_t value, const QCursor &customIcon) {
    if (!widget)
        return;
    const bool extended = value == HandCursor || (value >= 200 && value <= 299);
    if (extended) {
        const QCursor picture = LoadMousePicture(value);
        if (value >= 209)
            widget->unsetCursor();
        else
            widget->setCursor(picture);
        return;
    }
    if (value == 0) {
        widget->unsetCursor();
    } else if (value == CustomPointer) {
        // A custom pointer without a picture shows the normal pointer.
        if (customIcon.shape() == Qt::BitmapCursor)
            widget->setCursor(customIcon);
        else
            widget->unsetCursor();
    } else {
        widget->setCursor(vx::ui::CursorForPointer(value));
    }
}

} // namespace basCommon
