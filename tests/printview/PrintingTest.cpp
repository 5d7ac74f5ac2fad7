/*
 * Tests how a PrintCanvas sends page ranges to an attached PrintTarget, copies its setup to
 * another canvas, chooses a device from the printer list and prints the PDF device into a file. It
 * also tests how CanvasPrinter asks for that file through a save dialog. RecordingTarget only
 * records the range, copies and device of each call. ScriptedFileDialogs answers each dialog with
 * the path queued by answer() and records every dialog shown with its kind and options.
 */
#include "platform/printview/PdfOutput.h"
#include "platform/printview/PrintCanvas.h"
#include "platform/printview/PrintViewError.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/printview/Printers.h"
#include "platform/ui/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

using namespace vx::printview;

namespace {

// One recorded PrintPages call.
struct PrintRun {
    int from = 0;
    int to = 0;
    int copies = 0;
    std::string device;
};

class RecordingTarget : public PrintTarget {
public:
    // The page model is ignored; only the range and the settings the canvas passes are kept.
    void PrintPages(const PageModel &, const PrinterSettings &settings, int from, int to) override {
        runs.push_back({from, to, settings.copies, settings.deviceName});
    }
    std::vector<PrintRun> runs;
};

// Draws five pages, each with one text, between StartDoc and EndDoc, so that page ranges have
// something to refer to.
void FivePages(PrintCanvas &canvas) {
    canvas.StartDoc();
    for (int page = 1; page <= 5; ++page) {
        if (page > 1)
            canvas.NewPage();
        canvas.Text("Page " + std::to_string(page));
    }
    canvas.EndDoc();
}

} // namespace

TEST(Printing, PagesFromToGoToTheAttachedTargetWithTheSetUp) {
    PrintCanvas canvas;
    RecordingTarget target;
    // PrintDoc hands its range to this target. Attaching nullptr detaches it, after which PrintDoc
    // raises, as the end of the test shows.
    canvas.AttachPrintTarget(&target);
    canvas.DeviceName("Office Laser");
    canvas.Copies(3);
    FivePages(canvas);
    // The range is inclusive, so pages 2 to 4 go in one call.
    canvas.PrintDoc(2, 4);
    canvas.PrintDoc(1, canvas.PageCount());
    ASSERT_EQ(target.runs.size(), 2u);
    EXPECT_EQ(target.runs[0].from, 2);
    EXPECT_EQ(target.runs[0].to, 4);
    EXPECT_EQ(target.runs[0].copies, 3);
    EXPECT_EQ(target.runs[0].device, "Office Laser");
    EXPECT_EQ(target.runs[1].to, 5);

    // Page 0, a range past the fifth page and a reversed range all raise. The unchanged run count
    // below shows that none of them reached the target.
    EXPECT_THROW(canvas.PrintDoc(0, 2), PrintViewError);
    EXPECT_THROW(canvas.PrintDoc(4, 6), PrintViewError);
    EXPECT_THROW(canvas.PrintDoc(3, 2), PrintViewError);
    canvas.AttachPrintTarget(nullptr);
    EXPECT_THROW(canvas.PrintDoc(1, 1), PrintViewError);
    EXPECT_EQ(target.runs.size(), 2u);
}

TEST(Printing, TheSetUpCopiesFromOneCanvasToAnotherSettingBySetting) {
    PrintCanvas main;
    main.DeviceName("Office Laser");
    main.Orientation(Orientation::Landscape);
    main.MarginLeft("2cm");
    main.Copies(2);
    main.Collate(false);
    main.Duplex(Duplex::LongEdge);
    PrintCanvas preview;
    // Settings copies every setting at once, so the 2 cm margin reads back as 2 * 567 = 1134
    // twips.
    preview.Settings(main.Settings());
    EXPECT_EQ(preview.Settings(), main.Settings());
    EXPECT_DOUBLE_EQ(preview.MarginLeft(), 1134.0);
    EXPECT_GT(preview.PageWidth(), preview.PageHeight());
}

TEST(Printing, WithoutPrintersTheCanvasRunsOnA4UnderThePdfDevice) {
    // With no printers the PDF device on A4 portrait is chosen. A listed default wins, and a
    // default no longer listed falls back to the first printer.
    const PrinterSettings none = SettingsForPrinters({}, "");
    EXPECT_EQ(none.deviceName, "PDF file");
    EXPECT_EQ(none.paperSize, QPageSize::A4);
    EXPECT_EQ(none.orientation, Orientation::Portrait);
    EXPECT_EQ(SettingsForPrinters({"Laser", "Inkjet"}, "Inkjet").deviceName, "Inkjet");
    EXPECT_EQ(SettingsForPrinters({"Laser"}, "Removed").deviceName, "Laser");
}

TEST(Printing, ThePdfDevicePrintsIntoThePdfFile) {
    PrintCanvas canvas;
    FivePages(canvas);
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    // The fresh canvas runs on the PDF device, and a target built without a file path raises when
    // asked to print.
    PrinterTarget noFile;
    canvas.AttachPrintTarget(&noFile);
    EXPECT_THROW(canvas.PrintDoc(1, 2), PrintViewError);

    PrinterTarget target(path.toStdString());
    canvas.AttachPrintTarget(&target);
    canvas.PrintDoc(2, 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A written PDF begins with the "%PDF-" header.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

// Printing on the PDF device asks for the file in a save dialog that starts where the last PDF
// went, proposes the report's name as a plain file name and belongs to the program's window.
TEST(Printing, ThePdfFileIsProposedInTheFolderUsedLastUnderTheReportsName) {
    QTemporaryDir dir;
    const std::string reports = dir.filePath("Reports").toStdString();
    const std::string issued = dir.filePath("Issued").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(reports)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(issued)));
    QWidget owner;
    // The proposal reads the last folder from this variable and writes it back here.
    std::string last = reports;
    CanvasPrinter printer;
    printer.Canvas().DeviceName(kPdfDeviceName);
    PdfFileProposal proposal;
    proposal.lastFolder = [&last] { return last; };
    proposal.keepFolder = [&last](const std::string &folder) { last = folder; };
    // A folder separator and a control character cannot stand in a file name; the dot of
    // "3.1" is no extension.
    proposal.name = [] { return "Level 3.1/grid C\t - Composite Slab Design Summary Report"; };
    proposal.parent = [&owner] { return &owner; };
    printer.ProposePdfFile(proposal);
    // Each run draws the five pages anew in preview mode and prints them all.
    const auto print = [&printer] {
        printer.PreviewMode(true);
        FivePages(printer.Canvas());
        printer.PrintPages(1, printer.PageCount());
    };

    vx::ui::ScriptedFileDialogs files;
    // The answer has no extension, and ".pdf" is added to it, as the file size check shows.
    files.answer(issued + "/Level 3");
    print();
    ASSERT_EQ(files.shown.size(), 1u);
    const vx::ui::FileDialogOptions &asked = files.shown[0].second;
    EXPECT_EQ(files.shown[0].first, "save");
    EXPECT_EQ(asked.title, "Save Report as PDF");
    EXPECT_EQ(asked.initialDir, reports);
    // The '/' and the tab become '_', and ".pdf" is appended even though "3.1" already has a dot.
    EXPECT_EQ(asked.fileName, "Level 3.1_grid C_ - Composite Slab Design Summary Report.pdf");
    EXPECT_EQ(asked.parent, &owner);
    EXPECT_GT(std::filesystem::file_size(issued + "/Level 3.pdf"), 0u);
    // The folder of the chosen file becomes the last folder.
    EXPECT_EQ(last, issued);

    // A cancelled dialog writes nothing and keeps the folder; a kept folder that has gone
    // since gives the documents folder.
    files.answer("");
    print();
    ASSERT_EQ(files.shown.size(), 2u);
    EXPECT_EQ(files.shown[1].second.initialDir, issued);
    EXPECT_EQ(last, issued);
    // A folder that does not exist makes the next dialog start in the documents folder.
    last = dir.filePath("Removed").toStdString();
    files.answer("");
    print();
    ASSERT_EQ(files.shown.size(), 3u);
    EXPECT_EQ(files.shown[2].second.initialDir, vx::ui::DocumentsFolder());

    // Without a proposal: the documents folder, no name, no owner.
    CanvasPrinter bare;
    bare.Canvas().DeviceName(kPdfDeviceName);
    FivePages(bare.Canvas());
    files.answer("");
    bare.PrintPages(1, bare.PageCount());
    ASSERT_EQ(files.shown.size(), 4u);
    EXPECT_EQ(files.shown[3].second.initialDir, vx::ui::DocumentsFolder());
    EXPECT_EQ(files.shown[3].second.fileName, "");
    EXPECT_EQ(files.shown[3].second.parent, nullptr);
}
