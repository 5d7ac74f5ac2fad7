/*
 * A fixed 16-pixel size grip that its owner places in the client's corner and that shows the
 * owner's tooltip.
 */
#include "controls/support/SizeGrip.h"

#include <QEnterEvent>

namespace controls {

SizeGrip::SizeGrip(QWidget *owner) : QSizeGrip(owner) {
    setFixedSize(kCellPixels, kCellPixels);
}

void SizeGrip::placeInCorner(int clientWidth, int clientHeight, bool hostMaximised) {
    if (hostMaximised) {
        hide();
        return;
    }
    move(clientWidth - kCellPixels, clientHeight - kCellPixels);
    if (isHidden())
        show();
    // Raised on every placement so that siblings covering the corner do not hide it.
    raise();
}

void SizeGrip::enterEvent(QEnterEvent *event) {
    if (QWidget *owner = parentWidget())
        setToolTip(owner->toolTip());
    QSizeGrip::enterEvent(event);
}

} // namespace controls
