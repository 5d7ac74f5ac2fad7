/*
 * Turns a paper size and orientation into twips: the portrait size in inches comes from the
 * paper's defining unit, then width and height are swapped for landscape and scaled by twips per
 * inch.
 */
#include "platform/printview/PrinterSettings.h"

#include "platform/printview/Lengths.h"

#include <QSizeF>

namespace vx::printview {
namespace {

// The paper's size in inches from its defining unit, so A4 is exactly 210 x 297 mm.
QSizeF PortraitInches(QPageSize::PageSizeId id) {
    const QSizeF defined = QPageSize::definitionSize(id);
    QSizeF size;
    switch (QPageSize::definitionUnits(id)) {
    case QPageSize::Millimeter:
        size = defined / 25.4;
        break;
    case QPageSize::Point:
        size = defined / 72.0;
        break;
    case QPageSize::Inch:
        size = defined;
        break;
    default:
        size = QPageSize(id).size(QPageSize::Inch);
        break;
    }
    // The short side is always made the width, so landscape comes only from orientation.
    return size.width() <= size.height() ? size : size.transposed();
}

} // namespace

double PrinterSettings::PaperWidth() const {
    const QSizeF size = PortraitInches(paperSize);
    // A4 portrait gives 210 / 25.4 × 1440 ≈ 11906 twips; landscape gives the 297 mm side, ≈ 16838.
    return (orientation == Orientation::Landscape ? size.height() : size.width()) * kTwipsPerInch;
}

double PrinterSettings::PaperHeight() const {
    const QSizeF size = PortraitInches(paperSize);
    return (orientation == Orientation::Landscape ? size.width() : size.height()) * kTwipsPerInch;
}

} // namespace vx::printview
