#include "PrinterSettings.h"

#include "Lengths.h"

#include <QSizeF>

namespace vx::printview {
namespace {

QSizeF PortraitInches(QPageSize::PageSizeId id) {
    const QSizeF size = QPageSize(id).size(QPageSize::Inch);
    return size.width() <= size.height() ? size : size.transposed();
}

} // namespace

double PrinterSettings::PaperWidth() const {
    const QSizeF size = PortraitInches(paperSize);
    return (orientation == Orientation::Landscape ? size.height() : size.width()) * kTwipsPerInch;
}

double PrinterSettings::PaperHeight() const {
    const QSizeF size = PortraitInches(paperSize);
    return (orientation == Orientation::Landscape ? size.width() : size.height()) * kTwipsPerInch;
}

} // namespace vx::printview
