/*
 * Draws each toolbar picture with QPainter onto a transparent 16 x 16 pixmap and wraps it in a
 * QIcon, choosing the drawing by button number. The private painters share one blank canvas and
 * two colours. Most take a flag, so one routine draws both buttons of a pair, such as the two
 * magnifiers, the two printers and the two documents. No drawing is cached: each call paints a new
 * pixmap.
 */
#include "reports/ui/PreviewToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace reports_ui {

namespace {

constexpr int kSize = 16;
const QColor kInk(40, 40, 40);
const QColor kBlue(0, 70, 160);

// The transparent fill is needed because a new QPixmap's contents are undefined, and every picture
// leaves most pixels undrawn.
QPixmap Canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A magnifying glass with a plus or a minus.
QPixmap Magnifier(bool plus) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    // The thick, round-capped handle runs from the lens edge toward the corner. The blue bar
    // across the lens is shared, and the plus adds the vertical bar.
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (plus)
        p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
    return pixmap;
}

// Arrows for the page buttons: one or two triangles, with a bar at the end they run to.
QPixmap PageArrow(bool forward, bool toEnd) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Each triangle has its base at x = base, spanning y 3 to 13, and its tip at y 8. A forward
    // arrow puts the tip right of the base, for example tip 12 and base 5.
    const auto triangle = [&](double tip, double base) {
        QPainterPath path;
        path.moveTo(tip, 8);
        path.lineTo(base, 3);
        path.lineTo(base, 13);
        path.closeSubpath();
        p.drawPath(path);
    };
    if (forward) {
        // The to-end variant pulls the tip back from 12 to 11, so the bar from 11.5 to 13.5 sits
        // just past it.
        triangle(toEnd ? 11 : 12, toEnd ? 5 : 5);
        if (toEnd)
            p.drawRect(QRectF(11.5, 3, 2, 10));
    } else {
        triangle(toEnd ? 5 : 4, toEnd ? 11 : 11);
        if (toEnd)
            p.drawRect(QRectF(2.5, 3, 2, 10));
    }
    return pixmap;
}

QPixmap Printer(bool setup) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    if (setup) {
        p.setPen(QPen(kBlue, 2));
        // The set-up variant adds a blue line and a small circle over the lower right corner.
        p.drawLine(12, 13, 15, 15);
        p.drawEllipse(QPointF(11, 12), 1.5, 1.5);
    }
    return pixmap;
}

// A document with the word processor's letter on it; the file variant carries a folded corner.
QPixmap WordDocument(bool file) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(3, 1);
    // For the file variant the top edge stops at x 10 and a diagonal runs to (13, 4), cutting off
    // the corner. Otherwise both points are (13, 1) and the outline is a plain rectangle.
    page.lineTo(file ? 10 : 13, 1);
    page.lineTo(13, file ? 4 : 1);
    page.lineTo(13, 15);
    page.lineTo(3, 15);
    page.closeSubpath();
    p.drawPath(page);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRect(3, 4, 10, 11), Qt::AlignCenter, QStringLiteral("W"));
    return pixmap;
}

QPixmap CloseCross() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return pixmap;
}

} // namespace

QIcon PreviewToolbarIcon(int button) {
    switch (button) {
    case 1:
        return QIcon(Magnifier(true));
    case 2:
        return QIcon(Magnifier(false));
    case 6:
        return QIcon(PageArrow(false, true));
    case 7:
        return QIcon(PageArrow(false, false));
    case 9:
        return QIcon(PageArrow(true, false));
    case 10:
        return QIcon(PageArrow(true, true));
    case 12:
        return QIcon(Printer(false));
    case 13:
        return QIcon(Printer(true));
    case 15:
        return QIcon(WordDocument(false));
    case 16:
        return QIcon(WordDocument(true));
    case 18:
        return QIcon(CloseCross());
    // Any other number, 3 or 0 for example, gives a null QIcon.
    default:
        return {};
    }
}

} // namespace reports_ui
