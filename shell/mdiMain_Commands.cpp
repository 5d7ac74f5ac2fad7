// The main window's menu and toolbar commands.
#include "shell/mdiMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <exception>

#include "common/Globals.h"
#include "common/clsCommon.h"
#include "common/ui/clsMousePointer.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowBorder.h"
#include "shell/CommandFailure.h"
#include "shell/PrintCopies.h"
#include "shell/ShellLog.h"

namespace {

// The two help constants are passed as the second argument of help_->ShowHelp: kHelpContents for
// Help entry 0 and kHelpPartialKey for entry 1.
constexpr int32_t kHelpContents = 3;
constexpr int32_t kHelpPartialKey = 261;
// kSteelFibres is compared with fire::ReinforcementType(), and kNormalWeight with
// deck::ConcreteType().
constexpr int32_t kSteelFibres = 1;
constexpr int16_t kNormalWeight = 0;

// When the global error log does not exist, the trace text is dropped.
void Trace(const std::string &text) {
    if (g_objErrorLog)
        g_objErrorLog->LogError(text);
}

void CannotProceed(const std::string &text) {
    // Every refusal in this file goes through here as a critical box titled "Cannot Proceed".
    clsCommon().MsgBox(text, vx::ui::vbCritical, "Cannot Proceed");
}

// The expert form has no steel-fibre input: such a design goes back to mesh and bars, with the
// concrete densities of its concrete type.
void UseMeshAndBars() {
    // A design with any other reinforcement type keeps its type and its densities.
    if (fire::ReinforcementType() != kSteelFibres)
        return;
    fire::ReinforcementType(0);
    // A normal-weight deck gets 2400 wet and 2350 dry. Any other concrete type gets 1900 wet and
    // 1800 dry.
    if (deck::ConcreteType() == kNormalWeight) {
        deck::qs_wc_wet(2400.0f);
        deck::qs_wc_dry(2350.0f);
    } else {
        deck::qs_wc_wet(1900.0f);
        deck::qs_wc_dry(1800.0f);
    }
}

} // namespace

void mdiMain::guarded(const char *what, const std::function<void()> &command) {
    // RunWindowCommand returns whether the command succeeded, and that result is discarded here.
    // Menu commands have nothing to cancel, unlike the document handlers.
    shell::RunWindowCommand(what, command);
}

// The feature name goes only to the log. The user sees the generic FeatureNotAvailable text.
void mdiMain::notAvailable(const char *feature) {
    shell::LogFailure(std::string(feature) + " is not available");
    CannotProceed(FeatureNotAvailable);
}

void mdiMain::mnuMain_Click(int Index) {
    guarded("Menu", [&] {
        // Menu state is refreshed as a top menu opens. The Options tick mirrors the stored
        // setting, and Help entry 2 is enabled only when a handbook is offered. Without
        // g_objTovrin, nothing changes.
        if (Index == TopOptions && g_objTovrin) {
            mnuOptions_(0)->setChecked(g_objTovrin->SaveWindowPositions());
        } else if (Index == TopHelp && g_objTovrin) {
            mnuHelp_(2)->setEnabled(!g_objTovrin->TechnicalHandbookToOffer().empty());
        }
    });
}

void mdiMain::tbrMain_ButtonClick(int Position) {
    // Toolbar buttons run the same code as their File entries. A negative entry means the button
    // has no File entry, so the click is ignored.
    if (const int entry = FileEntryOfButton(Position); entry >= 0)
        mnuFile_Click(entry);
}

// --- File -------------------------------------------------------------------------------------

void mdiMain::mnuFile_Click(int Index) {
    guarded("File command", [&] {
        switch (Index) {
        case FileNew:
            saveFile_->NewFile();
            return;
        case FileOpen:
            openDesignFile("");
            return;
        case FileSave:
            // Save passes the current name. Save As passes an empty one, the same form
            // openDesignFile("") uses for Open.
            saveFile_->SaveFile(saveFile_->FileName());
            return;
        case FileSaveAs:
            saveFile_->SaveFile("");
            return;
        case FilePrintSetup:
            // The print tooltip is renewed only when a printer exists and the setup dialog reports
            // success.
            if (printerReady() && vspMain_->PrinterSetup(this))
                setPrintTooltip();
            return;
        case FilePrint:
            printReport();
            return;
        case FilePrintPreview: {
            if (!printerReady())
                return;
            // The service is checked before the report question, so the user is not asked for a
            // report that cannot be shown. The factory's result is then checked again.
            if (!services_.preview) {
                notAvailable("Print preview");
                return;
            }
            const std::string report = chooseReport("Print preview");
            if (report.empty())
                return;
            // The preview window is owned here and destroyed when the case returns, after
            // ShowModal.
            std::unique_ptr<shell::PreviewWindow> preview = services_.preview(this);
            if (!preview) {
                notAvailable("Print preview");
                return;
            }
            preview->Report(report);
            preview->ShowModal();
            return;
        }
        case FileOutputToWord:
        case FileOutputToWordDocument:
            outputToWord(Index == FileOutputToWordDocument);
            return;
        default:
            break;
        }
        // Indices below FileExitFirst that no case handled do nothing.
        if (Index < FileExitFirst)
            return; // separators and the developers' Print File entry
        const int n = saveFile_->RecentFileCount();
        // Recent-file entries follow FileExitFirst. For example, Index 19 opens RecentFile(1). Any
        // index at or past FileExitFirst + n, or any index when no recent files exist, closes the
        // window.
        if (n > 0 && Index < FileExitFirst + n) {
            openDesignFile(saveFile_->RecentFile(static_cast<int16_t>(Index - 18)));
            return;
        }
        // close() runs closeEvent, which can still refuse when the user keeps a changed design.
        close();
    });
}

bool mdiMain::printerReady() {
    // Any device count of one or more is enough; no particular device is checked.
    if (vspMain_->NDevices() >= 1)
        return true;
    CannotProceed("Printer driver not installed - Please use the standard Windows Add Printer "
                  "option to set-up an appropriate driver");
    return false;
}

std::string mdiMain::chooseReport(const char *feature) {
    // An empty result means stop. This happens when the reports service is missing or
    // GetReportDetails returns false; both callers return on it.
    if (!reports_) {
        notAvailable(feature);
        return {};
    }
    if (!reports_->GetReportDetails())
        return {};
    return reports_->ChosenReportProcName(-1);
}

void mdiMain::printReport() {
    if (!printerReady())
        return;
    // Without an installed printer the report is saved as a PDF file; the file dialog names it.
    const bool toPdf = vspMain_->Device() == vx::printview::kPdfDeviceName;
    // reports_ is always required. The print dialog is required only when the device is not the
    // PDF device.
    if (!reports_ || (!printDialog_ && !toPdf)) {
        notAvailable("Printing");
        return;
    }
    if (!reports_->GetReportDetails())
        return;
    if (toPdf) {
        // The pointer object lives until the method returns, so its setting covers both running
        // the report and printing.
        clsMousePointer pointer;
        pointer.PointerType(11);
        // Preview mode is set before RunReport in both branches. The PDF branch then prints pages
        // 1 to PageCount with no dialog.
        vspMain_->PreviewMode(true);
        reports_->RunReport(reports_->ChosenReportProcName(-1), *vspMain_);
        vspMain_->PrintPages(1, vspMain_->PageCount());
        return;
    }
    Trace("Before g_objCommonDialog initialisation");
    // The dialog is given its printer, parent and flags on every print. A cancelled ShowPrinter
    // returns before the report runs.
    printDialog_->VSPrinter(vspMain_.get());
    printDialog_->Parent(this);
    printDialog_->Flags(shell::kPrintDialogFlags);
    Trace("After g_objCommonDialog initialisation");
    if (!printDialog_->ShowPrinter())
        return;

    clsMousePointer pointer;
    pointer.PointerType(11);
    vspMain_->PreviewMode(true);
    reports_->RunReport(reports_->ChosenReportProcName(-1), *vspMain_);
    // Which pages are printed is taken from the choices left in the dialog.
    shell::PrintChosenPages(*vspMain_, *printDialog_);
}

void mdiMain::outputToWord(bool toDocument) {
    const char *feature = toDocument ? "Output to a word-processor document" : "Output to Word";
    // The missing service is reported before any report question is asked.
    if (!wordOutput_) {
        notAvailable(feature);
        return;
    }
    const std::string report = chooseReport(feature);
    if (report.empty())
        return;
    // The chosen report is set before either output call.
    wordOutput_->Report(report);
    if (toDocument) {
        wordOutput_->OutputToWordDocument();
        return;
    }
    Trace("OutputToWord {");
    wordOutput_->OutputToWord();
    Trace("OutputToWord }");
}

// --- Design -------------------------------------------------------------------------------------

void mdiMain::mnuDesign_Click(int Index) {
    guarded("Design command", [&] {
        // The expert form records that the wizard is not the default and converts steel fibres
        // before it opens. The wizard records the opposite.
        if (Index == 0) {
            basWizard::SetDefaultToWizardFalse();
            UseMeshAndBars();
            showDesignForm(expertForm_, services_.expertForm, "The expert input form");
        } else if (Index == 1) {
            basWizard::SetDefaultToWizardTrue();
            // A wizard page already in the MDI area is adopted, so a second wizard is not created
            // when none is tracked.
            if (!wizardForm_)
                wizardForm_ = openWizardPage();
            showDesignForm(wizardForm_, services_.wizard, "The design wizard");
        }
    });
}

QWidget *mdiMain::openWizardPage() const {
    // This returns the first sub-window widget whose wizard-page property is true, or nullptr when
    // none has it.
    for (QMdiSubWindow *frame : mdiArea_->subWindowList())
        if (QWidget *page = frame->widget();
            page && page->property(shell::kWizardPageProperty).toBool())
            return page;
    return nullptr;
}

void mdiMain::showDesignForm(QPointer<QWidget> &form, const std::function<QWidget *()> &factory,
                             const char *feature) {
    // The QPointer clears itself when the form is deleted. WA_DeleteOnClose below makes closing
    // the form do that, so the next call builds a fresh one.
    if (form) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
            frame->showNormal();
            mdiArea_->setActiveSubWindow(frame);
        }
        return;
    }
    // An empty factory and a factory that returns null both leave form null and report the
    // feature.
    QWidget *created = factory ? factory() : nullptr;
    if (!created) {
        notAvailable(feature);
        return;
    }
    created->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *frame = vx::ui::AddChildWindow(mdiArea_, created);
    form = created;
    frame->show();
    mdiArea_->setActiveSubWindow(frame);
}

// --- Options ------------------------------------------------------------------------------------

void mdiMain::mnuOptions_Click(int Index) {
    guarded("Options command", [&] {
        // Every Options entry needs g_objTovrin; without it, nothing happens.
        if (!g_objTovrin)
            return;
        switch (Index) {
        case 0: {
            QAction *entry = mnuOptions_(0);
            // The tick is flipped first and the new state stored, so checked becomes unchecked and
            // SaveWindowPositions(false) is called. Unlisted indices do nothing.
            entry->setChecked(!entry->isChecked());
            g_objTovrin->SaveWindowPositions(entry->isChecked());
            return;
        }
        case 1:
            g_objTovrin->ResetWinPos();
            return;
        case 3:
            g_objTovrin->ShowClient();
            return;
        case 4:
            g_objTovrin->ShowJobDetails();
            return;
        case 6:
            resetCurrentWindowEntry();
            return;
        default:
            return;
        }
    });
}

void mdiMain::resetCurrentWindowEntry() {
    // The active form: a window of its own over the main window, else the active design window.
    QWidget *form = QApplication::activeWindow();
    if (!form || form == this) {
        QMdiSubWindow *frame = mdiArea_->activeSubWindow();
        // When the main window is active, activeSubWindow can be null, so the current sub-window
        // is used instead.
        if (!frame)
            frame = mdiArea_->currentSubWindow();
        form = frame ? frame->widget() : nullptr;
    }
    if (!form)
        return;
    try {
        // invokeMethod is true only when the form has an invokable ResetFields. A form without
        // one, or whose reset throws, falls through to the generic reset.
        if (QMetaObject::invokeMethod(form, "ResetFields"))
            return;
    } catch (...) {
        // A form whose own reset fails gets the generic one.
    }
    try {
        // g_objTovrin is not checked here because the only caller shown has already returned when
        // it is null.
        g_objTovrin->ResetFields(form);
    } catch (...) {
        shell::LogFailure("Reset Current Window Entry failed");
    }
}

// --- Help ---------------------------------------------------------------------------------------

void mdiMain::ShowWindowHelp(const std::string &Window) {
    guarded("Help command", [&] {
        // Help needs both g_objTovrin for the help path and the help_ service.
        if (!g_objTovrin)
            return;
        if (!help_) {
            notAvailable("Help");
            return;
        }
        help_->ShowWindowHelp(g_objTovrin->PathToHelp(), Window);
    });
}

bool mdiMain::eventFilter(QObject *watched, QEvent *event) {
    // The Print button names its printer when its tooltip first shows, so start-up never asks
    // the print system for the default printer.
    if (event->type() == QEvent::ToolTip && !printTooltipSet_ &&
        watched == tbrMain_->widgetForAction(mnuFile_(FilePrint)))
        setPrintTooltip();
    // Only shortcut events on Help entry 0 are taken over. Every other event goes to the base
    // filter.
    if (watched != mnuHelp_(0) || event->type() != QEvent::Shortcut)
        return QMainWindow::eventFilter(watched, event);
    // With no design window open the main window itself is in front, and it has a page too.
    const QMdiSubWindow *front = mdiArea() ? mdiArea()->activeSubWindow() : nullptr;
    // The front design form's objectName chooses the help page. Returning true stops the shortcut
    // from also triggering the menu entry.
    ShowWindowHelp(front && front->widget() ? front->widget()->objectName().toStdString()
                                            : objectName().toStdString());
    return true;
}

void mdiMain::mnuHelp_Click(int Index) {
    guarded("Help command", [&] {
        if (!g_objTovrin)
            return;
        switch (Index) {
        // Entries 0 and 1 share one call and differ only in the constant. Entry 2 opens the
        // handbook only when one is offered.
        case 0:
        case 1:
            if (!help_) {
                notAvailable("Help");
                return;
            }
            help_->ShowHelp(g_objTovrin->PathToHelp(),
                            Index == 0 ? kHelpContents : kHelpPartialKey);
            return;
        case 2:
            if (const std::string handbook = g_objTovrin->TechnicalHandbookToOffer();
                !handbook.empty())
                vx::ui::OpenDocument(handbook);
            return;
        case 5:
            g_objTovrin->ShowDisclaimer();
            return;
        case 7:
            g_objTovrin->ShowAboutBox(this);
            return;
        default:
            return;
        }
    });
}
