#include "platform/printview/PdfOutput.h"
#include "platform/printview/PrintCanvas.h"
#include "platform/printview/PrintViewError.h"
#include "platform/printview/Printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::printview;

namespace {

struct PrintRun {
    int from = 0;
    int to = 0;
    int copies = 0;
    std::string device;
};

class RecordingTarget : public PrintTarget {
public:
    void PrintPages(const PageModel &, const PrinterSettings &settings, int from, int to) override {
        runs.push_back({from, to, settings.copies, settings.deviceName});
    }
    std::vector<PrintRun> runs;
};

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
    canvas.AttachPrintTarget(&target);
    canvas.DeviceName("Office Laser");
    canvas.Copies(3);
    FivePages(canvas);
    canvas.PrintDoc(2, 4);
    canvas.PrintDoc(1, canvas.PageCount());
    ASSERT_EQ(target.runs.size(), 2u);
    EXPECT_EQ(target.runs[0].from, 2);
    EXPECT_EQ(target.runs[0].to, 4);
    EXPECT_EQ(target.runs[0].copies, 3);
    EXPECT_EQ(target.runs[0].device, "Office Laser");
    EXPECT_EQ(target.runs[1].to, 5);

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
    preview.Settings(main.Settings());
    EXPECT_EQ(preview.Settings(), main.Settings());
    EXPECT_DOUBLE_EQ(preview.MarginLeft(), 1134.0);
    EXPECT_GT(preview.PageWidth(), preview.PageHeight());
}

TEST(Printing, WithoutPrintersTheCanvasRunsOnA4UnderThePdfDevice) {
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
    PrinterTarget noFile;
    canvas.AttachPrintTarget(&noFile);
    EXPECT_THROW(canvas.PrintDoc(1, 2), PrintViewError);

    PrinterTarget target(path.toStdString());
    canvas.AttachPrintTarget(&target);
    canvas.PrintDoc(2, 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}
