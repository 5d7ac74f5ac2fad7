#pragma once
#include "platform/printview/PageModel.h"
#include "platform/printview/PrintTarget.h"

#include <string>

namespace vx::printview {

// Writes pages fromPage..toPage of the document into a PDF file, atomically: the file appears
// complete or not at all, and an existing file is only replaced by a finished one. Raises
// PrintViewError with the reason when the file cannot be written.
void WritePdf(const PageModel &model, const std::string &path, int fromPage, int toPage);
void WritePdf(const PageModel &model, const std::string &path);

// The print target of the "PDF file" device: every print run writes the file again.
class PdfFileTarget : public PrintTarget {
public:
    explicit PdfFileTarget(std::string path) : path_(std::move(path)) {}
    void PrintPages(const PageModel &model, const PrinterSettings &settings, int fromPage,
                    int toPage) override;
    const std::string &Path() const { return path_; }

private:
    std::string path_;
};

} // namespace vx::printview
