// The print dialog object: page limits, flags and collation, the bound print-preview printer,
// the dialog's records and answers, the trace and the help calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/Globals.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/printview/PrinterSettings.h"
#include "platform/ui/FileDialogs.h"
#include "shell/clsQSCommonDialog.h"
#include "tests/support/TestEnv.h"

namespace {

using shell::DevNamesRecord;
using shell::InstalledPrinter;
using shell::PrintDialogBackend;
using shell::PrintDialogRequest;

// The desktop's printers and a dialog answered from a script.
class ScriptedPrintDialog : public PrintDialogBackend {
public:
    // Two installed printers, each given as name, driver and port; the first is what
    // DefaultPrinter hands back.
    std::vector<InstalledPrinter> printers{{"Office Laser", "LaserDriver", "usb://1"},
                                           {"Plotter", "PlotDriver", "lpd://2"}};
    // Show answers every request with this; an empty value plays the user cancelling.
    std::optional<Answer> answer; // nothing: cancelled
    std::vector<PrintDialogRequest> requests;

    std::vector<InstalledPrinter> Printers() const override { return printers; }
    // Counts DefaultPrinter calls so tests can see when the default is looked up and how often;
    // mutable because the override is const.
    mutable int defaultAsked = 0;
    InstalledPrinter DefaultPrinter() const override {
        ++defaultAsked;
        return printers.front();
    }
    std::optional<Answer> Show(const PrintDialogRequest &request) override {
        requests.push_back(request);
        return answer;
    }

    // A confirmed dialog on a printer with the device-mode values given.
    void Confirm(const InstalledPrinter &printer, int32_t flags, int16_t copies, int16_t collate,
                 int16_t duplex, int16_t orientation) {
        Answer a;
        a.dialog.Flags = flags;
        // The device-names record is built from the chosen printer's driver, device and port, in
        // that order.
        a.devNames = DevNamesRecord::For(printer.driverName, printer.deviceName, printer.port);
        a.devMode.dmCopies = copies;
        a.devMode.dmCollate = collate;
        a.devMode.dmDuplex = duplex;
        a.devMode.dmOrientation = orientation;
        answer = a;
    }
};

// Records each help call as text, with the search key in brackets, so a test can compare the whole
// sequence.
class RecordingHelp : public shell::HelpViewer {
public:
    std::vector<std::string> calls;
    void ShowContents(const std::string &file) override { calls.push_back("contents " + file); }
    void ShowSearch(const std::string &file, const std::string &key) override {
        calls.push_back("search " + file + " [" + key + "]");
    }
};

// The print-preview printer: a canvas and nothing else.
class CanvasOnly : public vx::printview::PrinterRoles {
public:
    int NDevices() const override { return 1; }
    // A single device named after the canvas, with copies kept on the canvas and a driver reported
    // as collating; setup, preview and page printing do nothing.
    std::string Device() const override { return canvas.DeviceName(); }
    bool PrinterSetup(QWidget *) override { return false; }
    void PreviewMode(bool) override {}
    int Copies() const override { return canvas.Copies(); }
    void Copies(int copies) override { canvas.Copies(copies); }
    bool DriverCollates() const override { return true; }
    int PageCount() const override { return 0; }
    void PrintPages(int, int) override {}
    vx::printview::PrintCanvas &Canvas() override { return canvas; }
    vx::printview::PrintCanvas canvas;
};

class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates the shared globals, then points the error log at this test's folder and empties
        // it, so every trace line read below comes from this test.
        CreateGlobalObjects();
        g_objErrorLog->PathToErrorLog((dir / "VXDesign.LOG").string());
        g_objErrorLog->Clear();
    }
    std::vector<std::string> logLines() const {
        std::ifstream in(dir / "VXDesign.LOG", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // The log may end lines with CR LF; dropping the CR lets lines compare as plain text.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    bool logged(const std::string &prefix) const {
        const auto lines = logLines();
        // rfind(prefix, 0) only matches at position 0, so this asks whether some line starts with
        // the prefix.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string &l) { return l.rfind(prefix, 0) == 0; });
    }

    vxtest::TempDir dir;
    std::shared_ptr<ScriptedPrintDialog> desktop = std::make_shared<ScriptedPrintDialog>();
    std::shared_ptr<RecordingHelp> help = std::make_shared<RecordingHelp>();
    clsQSCommonDialog dialog{desktop, help};
};

// Start-up makes this object; finding the default printer (print support, a print server) waits
// until a printing command needs it, and then happens once.
TEST_F(CommonDialogTest, DefaultPrinterIsFoundWhenFirstNeededAndOnce) {
    // Making the object asked nothing; reading the device name does the lookup, and the request
    // built afterwards reuses it, so the count is one.
    EXPECT_EQ(desktop->defaultAsked, 0);
    EXPECT_EQ(dialog.PrinterDeviceName(), "Office Laser");
    const PrintDialogRequest request = dialog.BuildRequest();
    EXPECT_EQ(request.devNames.TextAt(request.devNames.wDriverOffset), "LaserDriver");
    EXPECT_EQ(desktop->defaultAsked, 1);

    clsQSCommonDialog fresh{desktop, help};
    // Naming a printer before first use still costs this new object its one lookup, and the
    // request then takes Plotter's port from the installed list.
    fresh.PrinterDeviceName("Plotter");
    EXPECT_EQ(fresh.PrinterDeviceName(), "Plotter");
    const DevNamesRecord names = fresh.BuildRequest().devNames;
    EXPECT_EQ(names.TextAt(names.wOutputOffset), "lpd://2");
    EXPECT_EQ(desktop->defaultAsked, 2);
}

TEST_F(CommonDialogTest, PageLimitWritesKeepTheFourValuesOrdered) {
    struct Write {
        char member; // m Min, M Max, f FromPage, t ToPage
        int16_t value;
    };
    struct Case {
        const char *what;
        std::vector<Write> writes;
        int16_t min, from, to, max;
    };
    // Min 1, From 1, To 1 and Max −1 (no limit) at creation; in every case below each write moves
    // the others so that Min ≤ From ≤ To ≤ Max holds whenever Max is set.
    const Case cases[] = {
        {"at creation", {}, 1, 1, 1, -1},
        {"Min raises the range, not an open Max", {{'m', 5}}, 5, 5, 5, -1},
        {"Min raises a set Max", {{'M', 3}, {'m', 5}}, 5, 5, 5, 5},
        {"Max lowers range and Min", {{'t', 9}, {'f', 8}, {'m', 7}, {'M', 4}}, 4, 4, 4, 4},
        {"Max -1 only removes the limit", {{'M', 6}, {'t', 5}, {'M', -1}}, 1, 1, 5, -1},
        {"FromPage raises ToPage and a set Max", {{'M', 3}, {'f', 7}}, 1, 7, 7, 7},
        {"FromPage lowers Min", {{'m', 5}, {'f', 2}}, 2, 2, 5, -1},
        {"ToPage lowers FromPage and Min", {{'f', 6}, {'t', 3}}, 1, 3, 3, -1},
        {"ToPage raises a set Max", {{'M', 2}, {'t', 9}}, 1, 1, 9, 9},
        // A from-page above the stored to-page raises it first; the to-page then follows.
        {"range from a dialog", {{'t', 3}, {'f', 5}, {'t', 8}}, 1, 5, 8, -1},
    };
    // Worked: ToPage 3 gives 1, 1, 3; FromPage 5 lifts To to 5; ToPage 8 then leaves From at 5,
    // ending at 1, 5, 8, −1.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clsQSCommonDialog fresh(desktop, help);
        // Writes run in the listed order on a fresh object, since each case's result depends on
        // that order.
        for (const Write &w : c.writes) {
            switch (w.member) {
            case 'm':
                fresh.Min(w.value);
                break;
            case 'M':
                fresh.Max(w.value);
                break;
            case 'f':
                fresh.FromPage(w.value);
                break;
            default:
                fresh.ToPage(w.value);
                break;
            }
        }
        EXPECT_EQ(fresh.Min(), c.min);
        EXPECT_EQ(fresh.FromPage(), c.from);
        EXPECT_EQ(fresh.ToPage(), c.to);
        EXPECT_EQ(fresh.Max(), c.max);
    }
}

TEST_F(CommonDialogTest, FlagsCarryTheCollateBitToTheBoundPrinter) {
    CanvasOnly preview;
    preview.canvas.Collate(false);
    // The printer is bound first so that the later flag write can reach its canvas.
    dialog.VSPrinter(&preview);
    dialog.Flags(0x100014); // no print-to-file box, collate, no selection
    EXPECT_TRUE(dialog.PrinterCollate());
    EXPECT_TRUE(preview.canvas.Collate());
    dialog.PrinterCollate(false);
    // 0x10 is the collate bit: 0x100014 with it cleared is 0x100004, and the canvas follows.
    EXPECT_EQ(dialog.Flags(), 0x100004);
    EXPECT_FALSE(preview.canvas.Collate());
}

TEST_F(CommonDialogTest, BindingCopiesThePreviewSetUpWithTheCodeMappings) {
    CanvasOnly preview;
    preview.canvas.DeviceName("Plotter");
    preview.canvas.Orientation(vx::printview::Orientation::Landscape);
    preview.canvas.Copies(3);
    preview.canvas.Collate(true);
    preview.canvas.Duplex(vx::printview::Duplex::LongEdge); // the preview's vertical, 2
    // Binding copies device, orientation, copies, collation and duplex from the canvas into the
    // dialog object.
    dialog.VSPrinter(&preview);
    EXPECT_EQ(dialog.PrinterDeviceName(), "Plotter");
    EXPECT_EQ(dialog.Orientation(), 2); // landscape
    EXPECT_EQ(dialog.Copies(), 3);
    EXPECT_TRUE(dialog.PrinterCollate());
    // Duplex codes differ between the two: the preview's long edge arrives as 3 and short edge as
    // 2; landscape is orientation 2 and portrait 1; the width below is 297 ÷ 25.4 × 1440 ≈ 16838
    // twips.
    EXPECT_EQ(dialog.PrinterDuplex(), 3); // the printer's vertical
    // A4 landscape across: 297 mm.
    EXPECT_NEAR(dialog.PrinterWidth(), 297 / 25.4 * 1440, 1.0);

    // Writes keep the preview in step, mapping back the same way.
    dialog.PrinterDuplex(2);
    EXPECT_EQ(preview.canvas.Duplex(), vx::printview::Duplex::ShortEdge);
    dialog.Orientation(1);
    EXPECT_EQ(preview.canvas.Orientation(), vx::printview::Orientation::Portrait);
    dialog.Copies(2);
    EXPECT_EQ(preview.canvas.Copies(), 2);
}

TEST_F(CommonDialogTest, DeviceNamesMustMatchAnInstalledPrinterExactly) {
    CanvasOnly preview;
    preview.canvas.DeviceName("Office Laser");
    dialog.VSPrinter(&preview);
    // Matching is case-sensitive: plotter is not installed, so the name stays; Plotter matches and
    // the canvas follows.
    dialog.PrinterDeviceName("plotter");
    EXPECT_EQ(dialog.PrinterDeviceName(), "Office Laser");
    dialog.PrinterDeviceName("Plotter");
    EXPECT_EQ(dialog.PrinterDeviceName(), "Plotter");
    EXPECT_EQ(preview.canvas.DeviceName(), "Plotter");
    // A value the printer refuses keeps the previous one.
    dialog.Copies(0);
    dialog.Orientation(7);
    dialog.PrinterDuplex(0);
    // Copies 0, orientation 7 and duplex 0 are each refused, leaving 1, 1 and 1.
    EXPECT_EQ(dialog.Copies(), 1);
    EXPECT_EQ(dialog.Orientation(), 1);
    EXPECT_EQ(dialog.PrinterDuplex(), 1);
}

TEST_F(CommonDialogTest, TheDialogIsGivenTheRecordsOfTheCurrentState) {
    dialog.Flags(0x100014);
    dialog.ToPage(4);
    dialog.FromPage(2);
    dialog.Copies(2);
    dialog.Orientation(2);
    // No answer is scripted, so the dialog counts as cancelled and ShowPrinter returns false after
    // one request.
    ASSERT_FALSE(dialog.ShowPrinter());
    ASSERT_EQ(desktop->requests.size(), 1u);
    const PrintDialogRequest &r = desktop->requests.front();
    EXPECT_EQ(r.dialog.Flags, 0x100014);
    EXPECT_EQ(r.dialog.nFromPage, 2);
    EXPECT_EQ(r.dialog.nToPage, 4);
    EXPECT_EQ(r.dialog.nMinPage, 1);
    EXPECT_EQ(r.dialog.nMaxPage, 65535); // no upper limit
    // The device name is padded with spaces to 32 characters: 12 + 20.
    EXPECT_EQ(r.devMode.dmDeviceName, "Office Laser" + std::string(20, ' '));
    EXPECT_EQ(r.devMode.dmSize, 122);
    // 0x9101 is 37121 in decimal, the form the trace writes below.
    EXPECT_EQ(r.devMode.dmFields, 0x9101);
    EXPECT_EQ(r.devMode.dmOrientation, 2);
    EXPECT_EQ(r.devMode.dmCopies, 2);
    // Collate and duplex are both 0 in the device mode, even with the collate bit set in Flags.
    EXPECT_EQ(r.devMode.dmCollate, 0);
    EXPECT_EQ(r.devMode.dmDuplex, 0);
    // Driver "LaserDriver" (11) then the device (12): offsets 8, 20 and 33.
    EXPECT_EQ(r.devNames.wDriverOffset, 8);
    // Each text is followed by one more byte: 8 + 11 + 1 = 20 and 20 + 12 + 1 = 33.
    EXPECT_EQ(r.devNames.wDeviceOffset, 20);
    EXPECT_EQ(r.devNames.wOutputOffset, 33);
    // The extra area is 100 bytes long and holds the three texts.
    EXPECT_EQ(r.devNames.extra.size(), 100u);
    EXPECT_EQ(r.devNames.TextAt(r.devNames.wOutputOffset), "usb://1");

    // Cancelled: nothing changes, and the trace ends with the answer.
    EXPECT_EQ(dialog.FromPage(), 2);
    EXPECT_EQ(dialog.Copies(), 2);
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Before PrintDlg initialisation");
    EXPECT_EQ(lines.back(), "ShowPrinter = [False]");
    EXPECT_TRUE(logged(".nMaxPage = [65535]"));
    EXPECT_TRUE(logged(".dmFields = [37121]"));
    // The trace shows the extra area with a bar between texts.
    EXPECT_TRUE(logged(".extra = [LaserDriver|Office Laser|usb://1|"));
    // The owner window handle and the device-mode pointer are left out of the trace.
    EXPECT_FALSE(logged(".hwndOwner"));
    EXPECT_FALSE(logged("lpDevMode"));
}

TEST_F(CommonDialogTest, ADriverThatCannotCollateLeavesTheThreeCopiesToTheProgram) {
    CanvasOnly preview;
    dialog.VSPrinter(&preview);
    // Plotter answers with the collate flag 0x10 set but device-mode collate 0 and one copy, while
    // the dialog record asks for three copies.
    desktop->Confirm(desktop->printers[1], 0x100010, 1, 0, 3, 1);
    desktop->answer->dialog.nCopies = 3;
    ASSERT_TRUE(dialog.ShowPrinter());
    // Collation comes from the flag and the count from the dialog record, not from the device
    // mode.
    EXPECT_TRUE(dialog.PrinterCollate());
    EXPECT_EQ(dialog.Copies(), 3);
    EXPECT_EQ(dialog.PrinterDeviceName(), "Plotter");
    EXPECT_EQ(preview.canvas.DeviceName(), "Plotter");
    // The driver's duplex 3 is stored as 2.
    EXPECT_EQ(dialog.PrinterDuplex(), 2); // the driver's horizontal
    EXPECT_EQ(logLines().back(), "ShowPrinter = [True]");
    EXPECT_TRUE(logged("PrinterCollate = [True]"));
    EXPECT_TRUE(logged("Copies = [3]"));
}

TEST_F(CommonDialogTest, ACollatingDriverGivesItsOwnCollationAndCopies) {
    dialog.PrinterDuplex(3);
    // No collate flag, device-mode copies 4, collate 0, duplex 0 and orientation 2: collation ends
    // off and the copies come from the device mode.
    desktop->Confirm(desktop->printers[0], 0x100000, 4, 0, 0, 2);
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_FALSE(dialog.PrinterCollate());
    EXPECT_EQ(dialog.Copies(), 4);
    EXPECT_EQ(dialog.PrinterDuplex(), 3); // a driver's duplex 0 keeps the previous value
    EXPECT_EQ(dialog.Orientation(), 2);
}

TEST_F(CommonDialogTest, PageNumbersComeBackOnlyWhenChosen) {
    dialog.ToPage(3);
    dialog.FromPage(2);
    desktop->Confirm(desktop->printers[0], 0, 1, 1, 1, 1);
    desktop->answer->dialog.nFromPage = 6;
    desktop->answer->dialog.nToPage = 9;
    // Flags 0 in the answer leave From and To as they were, even though the answer holds 6 and 9.
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.FromPage(), 2);
    EXPECT_EQ(dialog.ToPage(), 3);

    // With PD_PAGENUMS set, the answer's 6 and 9 replace them.
    desktop->answer->dialog.Flags = shell::PD_PAGENUMS;
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.FromPage(), 6);
    EXPECT_EQ(dialog.ToPage(), 9);
}

TEST_F(CommonDialogTest, AnUnknownDeviceFromTheDialogKeepsTheCurrentPrinter) {
    desktop->Confirm({"Gone", "X", "Y"}, 0, 1, 1, 1, 1);
    // Gone is in the answer but not in the installed list, so the current printer stays.
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.PrinterDeviceName(), "Office Laser");
}

TEST_F(CommonDialogTest, AFileNamedInThePrintToFileBoxIsWhereThePrintGoes) {
    vx::ui::ScriptedFileDialogs files; // unanswered: a question would cancel the print
    const std::string pdf = vx::printview::kPdfDeviceName;
    desktop->printers = {{pdf, "", ""}};
    vx::printview::CanvasPrinter printer;
    printer.Canvas().DeviceName(pdf);
    dialog.VSPrinter(&printer);
    dialog.Flags(0x100014);
    // The answer names an output file with no extension; the print writes it with .pdf added.
    desktop->Confirm({pdf, "", ""}, 0x100014, 1, 1, 1, 1);
    desktop->answer->outputFile = (dir / "Level 2 slab").string();
    ASSERT_TRUE(dialog.ShowPrinter());

    // As the print commands go on: a new print, the report drawn, its pages printed.
    const auto printOnePage = [&printer] {
        printer.PreviewMode(true);
        printer.Canvas().StartDoc();
        printer.Canvas().Text("Level 2 slab");
        printer.Canvas().EndDoc();
        printer.PrintPages(1, printer.PageCount());
    };
    // The first print after the dialog goes straight to that file, so no file dialog appears.
    printOnePage();
    EXPECT_TRUE(files.shown.empty());
    EXPECT_GT(std::filesystem::file_size(dir / "Level 2 slab.pdf"), 0u);

    // The name was for that print: the next one without the dialog asks for its file.
    printOnePage();
    // The second print has no file name left and asks once, under the Save Report as PDF title.
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].second.title, "Save Report as PDF");
}

TEST_F(CommonDialogTest, HelpRunsContentsAndSearchOnlyForTheirCommands) {
    dialog.HelpFile("/prog/help/index.html");
    dialog.ShowHelp(); // HelpCommand 0, never set
    dialog.HelpCommand(1);
    dialog.ShowHelp();
    EXPECT_TRUE(help->calls.empty());
    // Commands 0 and 1 call nothing; 3 opens the contents and 261 a search with an empty key, both
    // on the help file set above.
    dialog.HelpCommand(3);
    dialog.ShowHelp();
    dialog.HelpCommand(261);
    dialog.ShowHelp();
    EXPECT_EQ(help->calls, (std::vector<std::string>{"contents /prog/help/index.html",
                                                     "search /prog/help/index.html []"}));
}

} // namespace
