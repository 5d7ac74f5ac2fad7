#pragma once
#include "platform/printview/PrintCanvas.h"

#include <QAbstractScrollArea>

// The preview of a canvas's document on screen: one page at a time on a grey desk, at a zoom
// percentage (100 = actual size, 15 twips to a screen pixel) or fitted to the window. The
// view owns the canvas the report is drawn into, and reads the page model afresh whenever it
// paints, so a new generation shows after Refresh().
namespace vx::printview {

enum class ZoomMode : int { Percentage = 0, WholePage = 3, PageWidth = 4, Stretch = 5 };

class PreviewView : public QAbstractScrollArea {
public:
    explicit PreviewView(QWidget *parent = nullptr);

    PrintCanvas &Canvas() { return canvas_; }
    const PrintCanvas &Canvas() const { return canvas_; }

    // Setting a percentage returns the view to the percentage mode. A fitted mode computes its
    // percentage from the window and the page; Zoom() reads it back.
    void Zoom(double percent);
    double Zoom() const;
    void ZoomMode(vx::printview::ZoomMode mode);
    vx::printview::ZoomMode ZoomMode() const { return mode_; }

    // The page shown, 1-based; a page outside 1..count shows the nearest page (0 when the
    // document has no pages).
    void PreviewPage(int page);
    int PreviewPage() const;

    // Scroll steps and positions in twips of the page.
    void ScrollSteps(double horizontalSmall, double horizontalLarge, double verticalSmall,
                     double verticalLarge);
    void ScrollLeft(double twips);
    void ScrollTop(double twips);
    double ScrollLeft() const;
    double ScrollTop() const;
    double HorizontalSmallStep() const { return hSmall_; }
    double HorizontalLargeStep() const { return hLarge_; }
    double VerticalSmallStep() const { return vSmall_; }
    double VerticalLargeStep() const { return vLarge_; }

    // After the canvas's document changed: recompute the fitted zoom and repaint.
    void Refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double PageWidthTwips() const;
    double PageHeightTwips() const;
    // Screen pixels per twip, horizontally and vertically.
    double ScaleX() const;
    double ScaleY() const;
    void UpdateFit();
    void UpdateScrollBars();

    PrintCanvas canvas_;
    vx::printview::ZoomMode mode_ = vx::printview::ZoomMode::Percentage;
    double zoom_ = 100.0;     // the percentage in force (computed in fitted modes)
    double stretchY_ = 100.0; // the vertical percentage of the stretch mode
    int page_ = 1;
    double hSmall_ = 150.0, hLarge_ = 600.0, vSmall_ = 150.0, vLarge_ = 600.0;
};

} // namespace vx::printview
