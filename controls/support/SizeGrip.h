#pragma once
// The size grip of the help line and of the resize control: a 16 x 16 pixel cell drawn by the
// style. A left press starts the system's sizing of the host window from its bottom-right
// corner (or, where the window system offers none, follows the mouse itself); other buttons do
// nothing. Over the grip the owning control's tooltip is shown.

#include <QSizeGrip>

namespace controls {

class SizeGrip : public QSizeGrip {
public:
    static constexpr int kCellPixels = 16; // 240 twips

    // owner: the control whose tooltip the grip shows; the grip is its child.
    explicit SizeGrip(QWidget *owner);

    // Puts the cell into the bottom-right corner of a client of the given size, shown, or hides
    // it while the host window is maximised.
    void placeInCorner(int clientWidth, int clientHeight, bool hostMaximised);

    QSize sizeHint() const override { return {kCellPixels, kCellPixels}; }

protected:
    void enterEvent(QEnterEvent *event) override;
};

} // namespace controls
