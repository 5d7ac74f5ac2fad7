/*
 * Shows one page of the canvas's page model inside a scroll area, centred when the page fits the
 * window and scrolled otherwise. Every zoom mode ends up as a percentage in zoom_, with stretchY_
 * as a separate vertical one in stretch mode, and ScaleX/ScaleY turn these into screen pixels per
 * twip. Those scales drive the scroll-bar ranges and steps, the scroll positions read back in
 * twips and the painter transform. Whatever changes the zoom, the window size or the document must
 * run UpdateFit, then UpdateScrollBars, then a repaint, in that order, because the scroll bars are
 * sized from the fitted zoom.
 */
#include "platform/printview/PreviewView.h"

#include "platform/printview/PageRenderer.h"
#include "platform/ui/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace vx::printview {
namespace {

constexpr int kDeskMargin = 12;   // pixels of desk around the page
constexpr double kMinZoom = 10.0; // percent
constexpr double kMaxZoom = 1000.0;

} // namespace

PreviewView::PreviewView(QWidget *parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    UpdateScrollBars();
}

// Once a document has pages, the size recorded in the model at StartDoc wins; before that, the
// canvas's current paper settings give the blank sheet its size.
double PreviewView::PageWidthTwips() const {
    const PageModel &model = canvas_.Model();
    return model.PageCount() > 0 ? model.pageWidth : canvas_.PageWidth();
}

double PreviewView::PageHeightTwips() const {
    const PageModel &model = canvas_.Model();
    return model.PageCount() > 0 ? model.pageHeight : canvas_.PageHeight();
}

// With 15 twips to a pixel, a 12240-twip page at 100% is 816 pixels wide.
double PreviewView::ScaleX() const {
    return zoom_ / 100.0 / vx::ui::kTwipsPerPixel;
}

double PreviewView::ScaleY() const {
    const double zoom = mode_ == vx::printview::ZoomMode::Stretch ? stretchY_ : zoom_;
    return zoom / 100.0 / vx::ui::kTwipsPerPixel;
}

// A NaN or infinite percentage falls back to actual size instead of reaching the clamp.
void PreviewView::Zoom(double percent) {
    if (!std::isfinite(percent))
        percent = 100.0;
    mode_ = vx::printview::ZoomMode::Percentage;
    zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
    UpdateScrollBars();
    viewport()->update();
}

double PreviewView::Zoom() const {
    return zoom_;
}

// The fitted percentage is recomputed before the scroll bars are, since the scroll bars are sized
// from it.
void PreviewView::ZoomMode(vx::printview::ZoomMode mode) {
    mode_ = mode;
    UpdateFit();
    UpdateScrollBars();
    viewport()->update();
}

void PreviewView::UpdateFit() {
    if (mode_ == vx::printview::ZoomMode::Percentage)
        return;
    // Room for the page: the whole area less the desk around it; in page-width mode the
    // vertical scroll bar is reserved, since a page fitted to the width is taller than the
    // window.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QRect area = contentsRect();
    double width = area.width() - 2.0 * kDeskMargin;
    const double height = area.height() - 2.0 * kDeskMargin;
    if (mode_ == vx::printview::ZoomMode::PageWidth)
        width -= scrollBar;
    // Pixels per zoom percent: a 12240-twip page is 816 px at 100%, so 8.16 px per percent, and
    // 816 px of room gives byWidth = 100.
    const double atHundredX = PageWidthTwips() / vx::ui::kTwipsPerPixel / 100.0;
    const double atHundredY = PageHeightTwips() / vx::ui::kTwipsPerPixel / 100.0;
    // A page with no extent would divide by zero, so the previous zoom is kept.
    if (atHundredX <= 0.0 || atHundredY <= 0.0)
        return;
    // Neither fitted percentage drops below the minimum zoom, however small the window.
    const double byWidth = std::max(kMinZoom, width / atHundredX);
    const double byHeight = std::max(kMinZoom, height / atHundredY);
    switch (mode_) {
    case vx::printview::ZoomMode::WholePage:
        zoom_ = std::min(byWidth, byHeight);
        break;
    case vx::printview::ZoomMode::PageWidth:
        zoom_ = byWidth;
        break;
    case vx::printview::ZoomMode::Stretch:
        // The page fills the window both ways; the percentage read back is the horizontal one.
        zoom_ = byWidth;
        stretchY_ = byHeight;
        break;
    default:
        break;
    }
    // The fitted modes clamp only from above here; the minimum is already applied to byWidth and
    // byHeight.
    zoom_ = std::min(zoom_, kMaxZoom);
}

void PreviewView::PreviewPage(int page) {
    // The page is stored as given, so a page asked for before the document grew shows once it
    // exists; the getter does the clamping.
    page_ = page;
    viewport()->update();
}

int PreviewView::PreviewPage() const {
    const int count = canvas_.PageCount();
    if (count == 0)
        return 0;
    return std::clamp(page_, 1, count);
}

void PreviewView::ScrollSteps(double horizontalSmall, double horizontalLarge, double verticalSmall,
                              double verticalLarge) {
    // Negative steps become 0 and are then raised to the 1-pixel minimum when converted.
    hSmall_ = std::max(0.0, horizontalSmall);
    hLarge_ = std::max(0.0, horizontalLarge);
    vSmall_ = std::max(0.0, verticalSmall);
    vLarge_ = std::max(0.0, verticalLarge);
    UpdateScrollBars();
}

void PreviewView::ScrollLeft(double twips) {
    // Twips are converted to scroll-bar pixels at the current scale; the scroll bar itself clamps
    // the value to its range.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(twips * ScaleX())));
}

void PreviewView::ScrollTop(double twips) {
    verticalScrollBar()->setValue(static_cast<int>(std::lround(twips * ScaleY())));
}

double PreviewView::ScrollLeft() const {
    return horizontalScrollBar()->value() / ScaleX();
}

double PreviewView::ScrollTop() const {
    return verticalScrollBar()->value() / ScaleY();
}

void PreviewView::Refresh() {
    UpdateFit();
    UpdateScrollBars();
    viewport()->update();
}

void PreviewView::UpdateScrollBars() {
    // Content spans the scaled page plus the desk margin on both sides; the scroll range is
    // whatever of it exceeds the viewport.
    const int pageWidth = static_cast<int>(std::lround(PageWidthTwips() * ScaleX()));
    const int pageHeight = static_cast<int>(std::lround(PageHeightTwips() * ScaleY()));
    const QSize room = viewport()->size();
    auto setUp = [](QScrollBar *bar, int content, int visible, double small, double large,
                    double scale) {
        bar->setRange(0, std::max(0, content - visible));
        // Steps are kept in twips and converted at each call, so they follow the zoom; each is at
        // least 1 pixel so the bar always moves.
        bar->setPageStep(std::max(1, static_cast<int>(std::lround(large * scale))));
        bar->setSingleStep(std::max(1, static_cast<int>(std::lround(small * scale))));
    };
    setUp(horizontalScrollBar(), pageWidth + 2 * kDeskMargin, room.width(), hSmall_, hLarge_,
          ScaleX());
    setUp(verticalScrollBar(), pageHeight + 2 * kDeskMargin, room.height(), vSmall_, vLarge_,
          ScaleY());
}

void PreviewView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateFit();
    UpdateScrollBars();
}

// No pixels are scrolled; paintEvent reads the scroll values and redraws the whole page at the new
// offset.
void PreviewView::scrollContentsBy(int, int) {
    viewport()->update();
}

void PreviewView::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    const double pageWidth = PageWidthTwips() * ScaleX();
    const double pageHeight = PageHeightTwips() * ScaleY();
    const QSize room = viewport()->size();
    // A page smaller than the window stands in its middle; a larger one scrolls.
    const double left = pageWidth + 2 * kDeskMargin <= room.width()
                            ? (room.width() - pageWidth) / 2.0
                            : kDeskMargin - horizontalScrollBar()->value();
    const double top = pageHeight + 2 * kDeskMargin <= room.height()
                           ? (room.height() - pageHeight) / 2.0
                           : kDeskMargin - verticalScrollBar()->value();
    // The shadow is filled first, 3 pixels down and right, so the white sheet drawn after covers
    // all of it except the offset edges.
    const QRectF sheet(left, top, pageWidth, pageHeight);
    painter.fillRect(sheet.translated(3, 3), palette().color(QPalette::Shadow));
    painter.fillRect(sheet, Qt::white);
    const int page = PreviewPage();
    // An empty document still shows a blank sheet.
    if (page == 0)
        return;
    // After the clip, translate and scale, RenderPage draws in page twips with the origin at the
    // sheet's corner.
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    painter.scale(ScaleX(), ScaleY());
    RenderPage(painter, canvas_.Model().PageAt(page));
}

} // namespace vx::printview
