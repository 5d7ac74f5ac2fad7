// Until the input and loads sections are written, each prints nothing: the pages keep their
// order, headers and breaks, and the design summary stands where it belongs.
#include "CompositeSummarySections.h"

namespace reports {

void PrintProductAndSlabDetails(vx::printview::PrintCanvas &) {}
void PrintProfileDetails(vx::printview::PrintCanvas &) {}
void PrintConcreteAndFireReinforcement(vx::printview::PrintCanvas &) {}
void PrintLoadsInputTable(vx::printview::PrintCanvas &) {}
void PrintPartialAreaLoads(vx::printview::PrintCanvas &) {}

} // namespace reports
