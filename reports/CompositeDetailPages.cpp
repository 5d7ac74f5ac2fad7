// The composite slab detailed report's four calculation pages. Until their calculations are
// written each page is its header alone: the detailed report already has its full length, page
// order and numbering.
#include "PrintCanvas.h"
#include "clsReports.h"

namespace {

constexpr int kCalculationPages = 4;

} // namespace

void clsReports::PrintCompositeDetail(PrintCanvas &canvas) {
    for (int page = 1; page <= kCalculationPages; ++page) {
        PrintPageHeader(canvas, false);
        canvas.NewPage();
    }
}
