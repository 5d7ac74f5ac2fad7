// The deflection and fire sections of the composite detailed report.
// Until their calculations are written each prints nothing: the frame still gives the pages
// their headers, order and breaks.
#include "clsReports.h"

void clsReports::PrintSuperLoadDeflectionSection(PrintCanvas &) {}
void clsReports::PrintTotalLoadDeflectionSection(PrintCanvas &) {}
void clsReports::PrintFireSpanCapacitySection(PrintCanvas &) {}
void clsReports::PrintFireMomentSection(PrintCanvas &) {}
void clsReports::PrintFireInsulationSection(PrintCanvas &) {}
