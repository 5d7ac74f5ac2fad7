// The permanent shuttering report's one summary page. Until its tables are written it is the
// page header with the client block and the rule line that stands above the design summary.
#include "PrintCanvas.h"
#include "clsReports.h"

void clsReports::PrintShutteringSummary(PrintCanvas &canvas) {
    PrintPageHeader(canvas, true);
    PrintRuleLine(canvas);
}
