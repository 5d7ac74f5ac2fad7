/*
 * Paints the page model with a Qt painter. RenderPages checks the page range, opens the painter on
 * the device, scales it from twips to device units and calls RenderPage once per sheet. RenderPage
 * hands each page item to ItemPainter through std::visit, in two passes so that fills lie beneath
 * everything else. Painter settings changed per item stay within RenderPage's save and restore.
 */
#include "platform/printview/PageRenderer.h"

#include "platform/printview/Lengths.h"
#include "platform/printview/PrintViewError.h"
#include "platform/ui/VbColor.h"

#include <QPen>

namespace vx::printview {
namespace {

QColor ToColor(BgrColor color) {
    // Only the low 24 bits, the BGR part, are passed on; the top byte is dropped.
    return vx::ui::ColorFromVb(color & 0xFFFFFFu);
}

struct ItemPainter {
    QPainter &painter;

    void operator()(const TextRun &run) const {
        painter.setFont(ReferenceFont(run.font));
        painter.setPen(ToColor(run.color));
        painter.drawText(QPointF(run.x, run.y + run.ascent), run.text);
    }
    void operator()(const LineShape &line) const {
        QPen pen(ToColor(line.color));
        // The pen width is in twips and scales with the painter; a width of 0 makes a cosmetic
        // pen, one device pixel wide at any scale.
        pen.setWidthF(line.penTwips);
        pen.setCosmetic(line.penTwips == 0.0);
        painter.setPen(pen);
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    void operator()(const FillShape &fill) const {
        painter.fillRect(QRectF(fill.x, fill.y, fill.width, fill.height), ToColor(fill.color));
    }
    void operator()(const PictureShape &picture) const {
        painter.setRenderHint(QPainter::LosslessImageRendering, picture.flatColours);
        painter.drawImage(QRectF(picture.x, picture.y, picture.width, picture.height),
                          picture.image);
    }
};

} // namespace

void RenderPage(QPainter &painter, const Page &page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Fills first, so that the texts of a coloured cell stand on their background whatever the
    // order of definition.
    for (const PageItem &item : page.items)
        if (std::holds_alternative<FillShape>(item))
            std::visit(ItemPainter{painter}, item);
    for (const PageItem &item : page.items)
        if (!std::holds_alternative<FillShape>(item))
            std::visit(ItemPainter{painter}, item);
    painter.restore();
}

void RenderPages(QPagedPaintDevice &device, const PageModel &model, int fromPage, int toPage) {
    if (fromPage < 1 || toPage > model.PageCount() || fromPage > toPage)
        throw PrintViewError("There are no pages " + std::to_string(fromPage) + " to " +
                             std::to_string(toPage) + " to print");
    QPainter painter;
    if (!painter.begin(&device))
        throw PrintOutputError("The printer or file cannot be written to");
    // At 600 dpi one twip is 600/1440 ≈ 0.42 device units; a 1440 dpi device maps twips one to
    // one.
    const double scaleX = device.logicalDpiX() / kTwipsPerInch;
    const double scaleY = device.logicalDpiY() / kTwipsPerInch;
    for (int page = fromPage; page <= toPage; ++page) {
        // The device starts on its first sheet, so a new sheet is asked for only from the second
        // page on; the painter is ended before the error is raised.
        if (page > fromPage && !device.newPage()) {
            painter.end();
            throw PrintOutputError("The printer refused a new page");
        }
        // Saving and restoring around the scale keeps it from compounding from page to page.
        painter.save();
        painter.scale(scaleX, scaleY);
        RenderPage(painter, model.PageAt(page));
        painter.restore();
    }
    if (!painter.end())
        throw PrintOutputError("The printer or file could not be finished");
}

} // namespace vx::printview
