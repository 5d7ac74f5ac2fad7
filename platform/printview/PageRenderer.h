#pragma once
#include "platform/printview/PageModel.h"

#include <QPagedPaintDevice>
#include <QPainter>

// One painter for every device: the preview, the printer and the PDF writer all draw the page
// model through these functions, so what is previewed is what is printed.
namespace vx::printview {

// Paints one page on a painter whose transformation maps twips to the device (the caller
// scales it). The paper itself is not filled.
void RenderPage(QPainter &painter, const Page &page);

// Paints pages fromPage..toPage (1-based) on a paged device whose paint area is the whole
// sheet, one sheet per page. Raises PrintViewError when the device cannot be painted on.
void RenderPages(QPagedPaintDevice &device, const PageModel &model, int fromPage, int toPage);

} // namespace vx::printview
