#include "forms/partialloads/LineGuideDiagram.h"

#include <QPainter>

#include "platform/ui/Twips.h"

namespace basPALoads {

namespace {

QPoint Px(int x_tw, int y_tw) {
    return {vx::ui::TwipsToPixels(x_tw), vx::ui::TwipsToPixels(y_tw)};
}

} // namespace

QImage ArrowheadImage(ArrowPoint points) {
    const bool horizontal = points == ArrowPoint::Left || points == ArrowPoint::Right;
    const int width = horizontal ? 10 : 5;
    const int height = horizontal ? 5 : 10;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    const QRgb black = qRgb(0, 0, 0);
    if (horizontal) {
        // Each row runs from the blunt end towards the tip.
        for (int row = 0; row < height; ++row)
            for (int i = 0; i < kHorizontalArrowRows[row]; ++i)
                image.setPixel(points == ArrowPoint::Right ? i : width - 1 - i, row, black);
    } else {
        // The rows count from the tip and are centred across the head.
        for (int fromTip = 0; fromTip < height; ++fromTip) {
            const int row = points == ArrowPoint::Up ? fromTip : height - 1 - fromTip;
            const int run = kVerticalArrowRows[fromTip];
            const int first = (width - run) / 2;
            for (int x = first; x < first + run; ++x)
                image.setPixel(x, row, black);
        }
    }
    return image;
}

void PaintLineGuideDiagram(QPainter &painter, const LineGuideLayout &layout, const QRect &Slab_tw) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // The outline lies inside the shape's width and height, as the shapes of the forms draw it.
    const QPoint topLeft = Px(Slab_tw.x(), Slab_tw.y());
    const QPoint size = Px(Slab_tw.width(), Slab_tw.height());
    painter.drawRect(QRect(topLeft.x(), topLeft.y(), size.x() - 1, size.y() - 1));
    for (const TwipLine &line : layout.Lines) {
        painter.setPen(QPen(Qt::black, 1, line.Dotted ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(Px(line.X1, line.Y1), Px(line.X2, line.Y2));
    }
    for (const TwipArrow &arrow : layout.Arrows)
        painter.drawImage(Px(arrow.Left, arrow.Top), ArrowheadImage(arrow.Points));
    painter.restore();
}

} // namespace basPALoads
