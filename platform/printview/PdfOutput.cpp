/*
 * Writes the page model as a PDF file through the same renderer as the printer. QSaveFile writes
 * to a temporary file and replaces the target only on commit, so an error raised before the commit
 * leaves any existing file untouched.
 */
#include "platform/printview/PdfOutput.h"

#include "platform/printview/Lengths.h"
#include "platform/printview/PageRenderer.h"
#include "platform/printview/PrintViewError.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace vx::printview {

void WritePdf(const PageModel &model, const std::string &path, int fromPage, int toPage) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        throw PrintOutputError("Cannot write \"" + path +
                               "\": " + file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromStdString(model.jobName));
        writer.setCreator(QStringLiteral("VXDesign"));
        // At 1440 dots per inch one device unit is one twip. Zero margins make the paint area the
        // whole sheet, as RenderPages expects.
        writer.setResolution(static_cast<int>(kTwipsPerInch));
        const QPageLayout layout(QPageSize(model.paperSize),
                                 model.orientation == Orientation::Landscape
                                     ? QPageLayout::Landscape
                                     : QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0));
        if (!writer.setPageLayout(layout))
            throw PrintOutputError("Cannot set the PDF page size for \"" + path + "\"");
        RenderPages(writer, model, fromPage, toPage);
    }
    if (!file.commit())
        throw PrintOutputError("Cannot write \"" + path +
                               "\": " + file.errorString().toStdString());
}

void WritePdf(const PageModel &model, const std::string &path) {
    // A model with no pages gives the range 1 to 0, which RenderPages refuses.
    WritePdf(model, path, 1, model.PageCount());
}

void PdfFileTarget::PrintPages(const PageModel &model, const PrinterSettings &, int fromPage,
                               int toPage) {
    // The printer settings are not used; the pages go to the target's file.
    WritePdf(model, path_, fromPage, toPage);
}

} // namespace vx::printview
