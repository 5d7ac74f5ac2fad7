#pragma once
// The titles of the four reports, which the printed pages, the word documents and the names of
// shown documents share.

#include <string>

namespace reports {

// The report's own title: "Composite Slab Design Summary Report", "Permanent Shuttering Detail
// Report" and so on.
std::string ReportKindTitle(bool composite, bool detailed);

// The name a report goes by as a file of its own (a shown word document, a PDF file), as a user
// recognises it: "<design file name> - <report title>", "Untitled" for a design not saved yet.
// "repSummary" and "repDetailed" (exactly) give the title of the design's variant; any other
// procedure name stands in the title's place unchanged.
std::string ReportDocumentName(const std::string &designFileName, const std::string &procName);

} // namespace reports
