// The preview's zoom wiring, printing through the print dialog with copies, printer set-up,
// word-processor output and keys.
#include "tests/reports/ui/PreviewFixture.h"

#include <QAction>
#include <QCursor>
#include <QToolBar>
#include <string>
#include <vector>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "platform/printview/PreviewView.h"
#include "platform/printview/PrintViewError.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/VbKeys.h"
#include "reports/ui/PreviewZoomRules.h"
#include "shell/MainWindowServices.h"
#include "shell/PrintCopies.h"

namespace {

using previewtest::PreviewTest;

// A printer over the preview's canvas that records every print run.
class RecordingPrinter : public vx::printview::PrinterRoles {
public:
    // Drives the preview window through its toolbar buttons, zoom combo boxes and key clicks, with
    // test doubles in place of the printer, the print dialog and the word-processor output.
    // RecordingPrinter logs each PrintPages call with its range, the canvas copies, the fixture's
    // generation count and whether an override cursor is set. ScriptedPrintDialog answers
    // ShowPrinter from fields the test sets beforehand and pushes its copies onto the bound
    // printer. PreviewCommands hands these doubles to the window through its links, so a test sets
    // their fields before triggering a command. The printer pointer is set when the window calls
    // printerFor, and tests read it only after openOnPrinter.
    struct Run {
        int from, to, copies, generations;
        bool hourglass;
    };
    // Holds references only: the canvas and the test must outlive the printer.
    RecordingPrinter(vx::printview::PrintCanvas &canvas, PreviewTest &test)
        : canvas_(canvas), test_(test) {}
    int NDevices() const override { return 1; }
    std::string Device() const override { return canvas_.DeviceName(); }
    // Counts each set-up and answers with confirmSetup, so a test chooses between a confirmed and
    // a cancelled set-up.
    bool PrinterSetup(QWidget *) override {
        ++setups;
        return confirmSetup;
    }
    void PreviewMode(bool) override {}
    // Copies are read and written on the canvas, so copies pushed by the dialog show up in
    // Canvas().Copies().
    int Copies() const override { return canvas_.Copies(); }
    void Copies(int copies) override { canvas_.Copies(copies); }
    // With false, three collated copies come out as three single-copy runs; with true, as one run
    // of three.
    bool DriverCollates() const override { return collates; }
    int PageCount() const override { return canvas_.PageCount(); }
    void PrintPages(int From, int To) override;
    vx::printview::PrintCanvas &Canvas() override { return canvas_; }

    bool collates = false;
    bool confirmSetup = false;
    // When set, PrintPages throws before recording, so a failed print leaves runs unchanged.
    bool failPrint = false;
    int setups = 0;
    std::vector<Run> runs;

private:
    vx::printview::PrintCanvas &canvas_;
    PreviewTest &test_;
};

class ScriptedPrintDialog : public shell::PrintDialogService {
public:
    void VSPrinter(vx::printview::PrinterRoles *printer) override { bound = printer; }
    void Parent(QWidget *parent) override { owner = parent; }
    int32_t Flags() const override { return flags; }
    void Flags(int32_t value) override { flags = value; }
    bool ShowPrinter() override {
        ++shown;
        // Records whether a wait cursor was already set when the dialog opened.
        hourglassAtShow = QApplication::overrideCursor() != nullptr;
        // A cancelled dialog leaves flags and copies untouched.
        if (!confirm)
            return false;
        // flags becomes returnedFlags, which defaults to 0x10, the bit PrinterCollate reads.
        flags = returnedFlags;
        // Copies reach the printer, and so the canvas, before any page is printed.
        if (bound)
            bound->Copies(copies);
        return true;
    }
    int FromPage() const override { return from; }
    int ToPage() const override { return to; }
    int Copies() const override { return copies; }
    // Reads the flags as the dialog left them after ShowPrinter.
    bool PrinterCollate() const override { return (flags & 0x10) != 0; }

    vx::printview::PrinterRoles *bound = nullptr;
    QWidget *owner = nullptr;
    int32_t flags = 0;
    int32_t returnedFlags = 0x10;
    bool confirm = true;
    bool hourglassAtShow = false;
    int shown = 0;
    int from = 1, to = 1, copies = 1;
};

class WordOutput : public shell::WordOutputService {
public:
    void Report(const std::string &ProcName) override { report = ProcName; }
    // Each call is appended in order, so a test can check both the calls and their sequence.
    bool OutputToWord() override {
        calls.push_back("OutputToWord");
        return true;
    }
    bool OutputToWordDocument() override {
        calls.push_back("OutputToWordDocument");
        return true;
    }
    bool WordInstalled() const override { return installed; }
    bool installed = true;
    std::string report;
    std::vector<std::string> calls;
};

class PreviewCommands : public PreviewTest {
protected:
    // Each call builds a new window; assigning to preview destroys the previous one and any
    // reference to it.
    frmPreview &openOnPrinter(const std::string &report = "repSummary") {
        mainPrinter.DeviceName("Laser");
        preview = std::make_unique<frmPreview>(commandLinks());
        preview->Report(report);
        preview->show();
        // Waits until the window is shown, so focus and key clicks reach it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        return *preview;
    }
    reports_ui::PreviewLinks commandLinks() {
        reports_ui::PreviewLinks l = links();
        // The window owns the printer it asks for; the fixture keeps only a raw pointer to it.
        l.printerFor = [this](vx::printview::PrintCanvas &canvas) {
            auto made = std::make_unique<RecordingPrinter>(canvas, *this);
            printer = made.get();
            return made;
        };
        l.printDialog = &dialog;
        // The word-output service is passed only if word was emplaced before the window was built;
        // otherwise the window gets null.
        l.wordOutput = word ? &*word : nullptr;
        l.window.showHelpContents = [this] { ++helpShown; };
        l.window.showWindowHelp = [this](const std::string &window) {
            helpPages.push_back(window);
        };
        return l;
    }
    int generations() const { return static_cast<int>(runs.size()); }
    // Runs the key through the window as it reaches the focused control.
    void key(Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {}) {
        // Sends the key to the focused control when it belongs to the preview, and to the window
        // itself otherwise.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target && target->window() == preview.get() ? target : preview.get(), qtKey,
                        modifiers);
    }
    QString zoomShown() const { return preview->cboZoomPercentage()->Text(); }
    // The mode is set first, so the percentage preset applies to an enabled percentage box.
    void percentage(const char *preset) {
        preview->cboZoomMode()->Text("Percentage");
        preview->cboZoomPercentage()->Text(preset);
    }
    // A fitted mode with the window sized so that the view computes a zoom within the range.
    void fitted(const char *mode, QSize size, double low, double high) {
        preview->showNormal();
        preview->resize(size);
        // Waits until the window really has the requested size before the mode is chosen.
        QTRY_COMPARE(preview->size(), size);
        preview->cboZoomMode()->Text(mode);
        const double zoom = preview->PreviewZoom();
        ASSERT_GE(zoom, low);
        ASSERT_LE(zoom, high);
        // The shown text must be ZoomText of the zoom the view computed.
        EXPECT_EQ(zoomShown().toStdString(), reports_ui::ZoomText(zoom));
    }

    ScriptedPrintDialog dialog;
    std::optional<WordOutput> word;
    RecordingPrinter *printer = nullptr;
    int helpShown = 0;
    std::vector<std::string> helpPages; // the windows whose help pages were asked for

    friend class RecordingPrinter;

public:
    int generationCount() const { return generations(); }
};

// The static cast holds because commandLinks always builds this printer with the PreviewCommands
// fixture itself.
void RecordingPrinter::PrintPages(int From, int To) {
    if (failPrint)
        throw vx::printview::PrintOutputError("The printer is out of paper");
    runs.push_back({From, To, canvas_.Copies(),
                    static_cast<PreviewCommands &>(test_).generationCount(),
                    QApplication::overrideCursor() != nullptr});
}

// --- Zoom -----------------------------------------------------------------------------------

TEST_F(PreviewCommands, ZoomInAndOutFromAPreset) {
    frmPreview &w = openOnPrinter();
    percentage("100%");
    // From the 100% preset, button 1 goes to 150% and button 2 to 50%.
    w.tbrButton(1)->trigger();
    EXPECT_EQ(zoomShown(), "150%");
    EXPECT_EQ(w.PreviewZoom(), 150.0);
    percentage("100%");
    w.tbrButton(2)->trigger();
    EXPECT_EQ(zoomShown(), "50%");
    EXPECT_EQ(w.cboZoomMode()->Text(), "Percentage");
    EXPECT_TRUE(w.cboZoomPercentage()->Enabled());
}

// Zooming from a computed zoom of about 120% gives 100% out and 150% in, and from about 180% gives
// 200% in and 150% out. Either button also switches the mode to "Percentage".
TEST_F(PreviewCommands, ZoomFromAComputedZoomSnapsFirst) {
    frmPreview &w = openOnPrinter();
    // An A4 page is 794 pixels wide at 100%: a window about 1000 pixels wide fits it at 120%.
    fitted("Page Width", QSize(1000, 600), 100, 124);
    EXPECT_FALSE(w.cboZoomPercentage()->Enabled());
    w.tbrButton(2)->trigger();
    EXPECT_EQ(w.cboZoomMode()->Text(), "Percentage");
    EXPECT_EQ(zoomShown(), "100%");
    fitted("Page Width", QSize(1000, 600), 100, 124);
    w.tbrButton(1)->trigger();
    EXPECT_EQ(zoomShown(), "150%");
    // About 1480 pixels fit it at 180%.
    fitted("Page Width", QSize(1480, 600), 176, 299);
    w.tbrButton(1)->trigger();
    EXPECT_EQ(zoomShown(), "200%");
    fitted("Page Width", QSize(1480, 600), 176, 299);
    w.tbrButton(2)->trigger();
    EXPECT_EQ(zoomShown(), "150%");
}

// At 400% zooming in does nothing, and at 25% zooming out does nothing, by button state and by
// Ctrl+Plus and Ctrl+Minus alike. Ctrl+Plus from 25% gives 50%.
TEST_F(PreviewCommands, TheZoomButtonsStopAtTheEndPresetsAndSoDoTheirKeys) {
    frmPreview &w = openOnPrinter();
    percentage("400%");
    EXPECT_FALSE(w.tbrButton(1)->isEnabled());
    EXPECT_TRUE(w.tbrButton(2)->isEnabled());
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.PreviewZoom(), 400.0);
    percentage("25%");
    EXPECT_FALSE(w.tbrButton(2)->isEnabled());
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w.PreviewZoom(), 25.0);
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.PreviewZoom(), 50.0);
}

TEST_F(PreviewCommands, AComputedZoomOfTwentyDisablesZoomOutOnly) {
    frmPreview &w = openOnPrinter();
    // An A4 page is 1123 pixels high at 100%: about 230 pixels of view show it whole at 20%.
    fitted("Whole Page", QSize(700, 320), 10.5, 25);
    EXPECT_TRUE(w.tbrButton(1)->isEnabled());
    EXPECT_FALSE(w.tbrButton(2)->isEnabled());
}

TEST_F(PreviewCommands, PercentageAfterAWholePageSnapsToTheNearestPreset) {
    frmPreview &w = openOnPrinter();
    // A computed zoom between 51% and 74% gives 50% when the mode turns to "Percentage".
    fitted("Whole Page", QSize(900, 800), 51, 74);
    w.cboZoomMode()->Text("Percentage");
    EXPECT_EQ(zoomShown(), "50%");
    EXPECT_EQ(w.PreviewZoom(), 50.0);
}

// After a resize the view stays in WholePage mode and the shown text follows the new zoom.
TEST_F(PreviewCommands, ResizingAFittedPageShowsTheNewPercentage) {
    frmPreview &w = openOnPrinter();
    fitted("Whole Page", QSize(900, 800), 51, 74);
    const QString before = zoomShown();
    w.resize(900, 500);
    QTRY_VERIFY(zoomShown() != before);
    EXPECT_EQ(zoomShown().toStdString(), reports_ui::ZoomText(w.PreviewZoom()));
    EXPECT_EQ(w.vspPreview()->ZoomMode(), vx::printview::ZoomMode::WholePage);
}

// --- Print and printer set-up ---------------------------------------------------------------

TEST_F(PreviewCommands, CollatedCopiesOnAPrinterThatDoesNotCollateAreOneRunEach) {
    // Five pages and three copies, collated by the dialog's flags, on a driver that does not
    // collate: three runs of pages 1 to 5 at one copy each, with the canvas left at 3 copies.
    pages = 5;
    frmPreview &w = openOnPrinter();
    dialog.copies = 3;
    w.tbrButton(12)->trigger();
    EXPECT_EQ(dialog.flags & 0x100014, 0x10); // the dialog's answer; it was asked with 0x100014
    EXPECT_EQ(dialog.bound, printer);
    EXPECT_EQ(dialog.owner, &w);
    ASSERT_EQ(printer->runs.size(), 3u);
    for (const auto &run : printer->runs) {
        EXPECT_EQ(run.from, 1);
        EXPECT_EQ(run.to, 5);
        EXPECT_EQ(run.copies, 1);
        EXPECT_TRUE(run.hourglass);
    }
    EXPECT_EQ(w.vspPreview()->Canvas().Copies(), 3);
}

// A collating driver prints three copies in one run; returnedFlags 0 clears the collate bit, which
// also gives one run.
TEST_F(PreviewCommands, APrinterThatCollatesOrUncollatedCopiesGiveOneRun) {
    pages = 5;
    frmPreview &w = openOnPrinter();
    dialog.copies = 3;
    printer->collates = true;
    w.tbrButton(12)->trigger();
    ASSERT_EQ(printer->runs.size(), 1u);
    EXPECT_EQ(printer->runs[0].copies, 3);
    printer->collates = false;
    dialog.returnedFlags = 0;
    w.tbrButton(12)->trigger();
    EXPECT_EQ(printer->runs.size(), 2u);
}

TEST_F(PreviewCommands, APageRangePrintsThosePages) {
    pages = 5;
    frmPreview &w = openOnPrinter();
    // The page range chosen in the dialog is passed on unchanged as the print range.
    dialog.returnedFlags = shell::kPageNumbersChosen;
    dialog.from = 2;
    dialog.to = 4;
    w.tbrButton(12)->trigger();
    ASSERT_EQ(printer->runs.size(), 1u);
    EXPECT_EQ(printer->runs[0].from, 2);
    EXPECT_EQ(printer->runs[0].to, 4);
}

// Ctrl+P opens the same dialog. A cancel neither regenerates nor prints nor leaves a wait cursor,
// while a confirmed print regenerates once before its run is recorded.
TEST_F(PreviewCommands, ACancelledPrintDialogChangesNothingAConfirmedOneRegeneratesFirst) {
    frmPreview &w = openOnPrinter();
    const int before = generations();
    dialog.confirm = false;
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(dialog.hourglassAtShow);
    EXPECT_EQ(generations(), before);
    EXPECT_TRUE(printer->runs.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    dialog.confirm = true;
    w.tbrButton(12)->trigger();
    ASSERT_EQ(printer->runs.size(), 1u);
    EXPECT_EQ(printer->runs[0].generations, before + 1);
}

// The thrown message is shown under "Cannot Proceed", the wait cursor is removed, and the canvas
// keeps the three copies the dialog set.
TEST_F(PreviewCommands, AFailingPrintIsReportedAndTheCopiesAreSetBack) {
    frmPreview &w = openOnPrinter();
    dialog.copies = 3;
    printer->failPrint = true;
    w.tbrButton(12)->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, "The printer is out of paper");
    EXPECT_EQ(w.vspPreview()->Canvas().Copies(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A cancelled Ctrl+U set-up does not regenerate. A confirmed set-up regenerates once and puts the
// new device name into the window title and the main print tooltip.
TEST_F(PreviewCommands, AConfirmedPrinterSetUpRegenerates) {
    frmPreview &w = openOnPrinter();
    const int before = generations();
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(printer->setups, 1);
    EXPECT_EQ(generations(), before);
    printer->confirmSetup = true;
    w.vspPreview()->Canvas().DeviceName("Office Laser");
    w.tbrButton(13)->trigger();
    EXPECT_EQ(generations(), before + 1);
    EXPECT_EQ(w.windowTitle(), "Print Preview [Office Laser]");
    EXPECT_EQ(mainTooltip, "Print (Ctrl+P) [Office Laser]");
}

// --- Word output ----------------------------------------------------------------------------

TEST_F(PreviewCommands, WordButtonsNeedTheWordOutputObjectAndAnInstalledWordProcessor) {
    {
        frmPreview &w = openOnPrinter();
        EXPECT_FALSE(w.tbrButton(15)->isEnabled());
        EXPECT_FALSE(w.tbrButton(16)->isEnabled());
        // The code is left unchanged when the key is not handled and is set to 0 when it is.
        int16_t code = 87;
        w.HandleShortcutKey(code, vx::ui::vbCtrlMask);
        EXPECT_EQ(code, 87) << "not consumed: the key goes on to the focused control";
    }
    // Emplaced before the next window is built, so commandLinks passes it on.
    word.emplace();
    frmPreview &w = openOnPrinter("repDetailed");
    EXPECT_TRUE(w.tbrButton(15)->isEnabled());
    int16_t code = 87;
    w.HandleShortcutKey(code, vx::ui::vbCtrlMask);
    EXPECT_EQ(code, 0);
    // Button 16 passes the report name first, then calls both outputs in order.
    w.tbrButton(16)->trigger();
    EXPECT_EQ(word->report, "repDetailed");
    EXPECT_EQ(word->calls, (std::vector<std::string>{"OutputToWord", "OutputToWordDocument"}));
}

// --- Keys -----------------------------------------------------------------------------------

TEST_F(PreviewCommands, PageKeysStopAtTheFirstAndLastPage) {
    // With three pages, Ctrl+Home and Ctrl+End jump to the ends, and Ctrl+Left and Ctrl+Right move
    // one page but stop there.
    pages = 3;
    frmPreview &w = openOnPrinter();
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w.cboPage()->Text(), "1 of 3");
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w.cboPage()->Text(), "1 of 3");
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w.cboPage()->Text(), "3 of 3");
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w.cboPage()->Text(), "3 of 3");
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w.cboPage()->Text(), "2 of 3");
}

TEST_F(PreviewCommands, ScrollKeysMoveByTheScrollSteps) {
    frmPreview &w = openOnPrinter();
    percentage("200%");
    // 3000 leaves room to scroll both ways; the values the view keeps are read back instead of
    // assuming 3000.
    w.vspPreview()->ScrollTop(3000);
    w.vspPreview()->ScrollLeft(3000);
    const double top = w.vspPreview()->ScrollTop();
    const double left = w.vspPreview()->ScrollLeft();
    key(Qt::Key_PageUp);
    // PageUp moves by 600 and Up by 150 more, so the total is 750; Left and Right move by 150.
    EXPECT_DOUBLE_EQ(w.vspPreview()->ScrollTop(), top - 600);
    key(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(w.vspPreview()->ScrollTop(), top - 750);
    key(Qt::Key_PageDown);
    key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(w.vspPreview()->ScrollTop(), top);
    key(Qt::Key_Left);
    EXPECT_DOUBLE_EQ(w.vspPreview()->ScrollLeft(), left - 150);
    key(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(w.vspPreview()->ScrollLeft(), left);
}

TEST_F(PreviewCommands, F1OpensThePreviewsOwnHelpPageAndNothingElse) {
    frmPreview &w = openOnPrinter();
    const int before = generations();
    // F1 asks only for the window help page, does not open the general help contents and does not
    // regenerate.
    key(Qt::Key_F1);
    EXPECT_EQ(helpPages, std::vector<std::string>{"frmPreview"});
    EXPECT_EQ(helpShown, 0);
    EXPECT_EQ(generations(), before);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PreviewCommands, AKeyTypedIntoADroppedDownListIsNotHandedOn) {
    pages = 3;
    frmPreview &w = openOnPrinter();
    percentage("200%");
    w.vspPreview()->ScrollTop(3000);
    const double top = w.vspPreview()->ScrollTop();
    w.cboPage()->setFocus();
    w.cboPage()->DropDownVisible(true);
    QWidget *list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    // PageUp typed into the open page list must leave the preview's scroll position as it was.
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(w.vspPreview()->ScrollTop(), top);
    w.cboPage()->DropDownVisible(false);
}

} // namespace
