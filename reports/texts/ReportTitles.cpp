#include "reports/texts/ReportTitles.h"

namespace reports {

std::string ReportKindTitle(bool composite, bool detailed) {
    return std::string(composite ? "Composite Slab Design" : "Permanent Shuttering") +
           (detailed ? " Detail Report" : " Summary Report");
}

} // namespace reports
