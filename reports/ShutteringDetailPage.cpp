// The permanent shuttering detailed report's construction-stage page. Until its calculation is
// written it is a new page with its header.
#include "PrintCanvas.h"
#include "clsReports.h"

void clsReports::PrintShutteringDetail(PrintCanvas &canvas) {
    canvas.NewPage();
    PrintPageHeader(canvas, false);
}
