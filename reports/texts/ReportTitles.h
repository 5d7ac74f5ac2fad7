#pragma once
// The titles of the four reports, which the printed pages, the word documents and the names of
// shown documents share.

#include <string>

namespace reports {

// The report's own title: "Composite Slab Design Summary Report", "Permanent Shuttering Detail
// Report" and so on.
std::string ReportKindTitle(bool composite, bool detailed);

} // namespace reports
