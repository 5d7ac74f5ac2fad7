#include "reports/ui/ReportServices.h"

#include <QAction>
#include <stdexcept>

#include "platform/printview/PrinterRoles.h"
#include "reports/print/clsReports.h"
#include "reports/texts/ReportTitles.h"
#include "reports/ui/ReportSourceAdapters.h"
#include "reports/ui/frmPreview.h"
#include "reports/ui/frmReport.h"
#include "shell/clsTovrin.h"
#include "shell/mdiMain.h"

namespace reports_ui {

namespace {

// The application's report catalogue (g_objReports): the chooser, the chosen report and the
// main window's report runs; the preview's tabs ask it too.
class ApplicationReports : public shell::ReportFramework, public PreviewCatalogue {
public:
    bool GetReportDetails() override {
        if (!g_objTovrin)
            throw std::runtime_error("The application object is not there");
        return reports_ui::GetReportDetails(catalogue_, *g_objTovrin, g_objTovrin->WindowLinks());
    }
    std::string ChosenReportProcName(int Report) override {
        return catalogue_.ChosenReportProcName(Report);
    }
    void RunReport(const std::string &ProcName, vx::printview::PrinterRoles &Target) override {
        catalogue_.CallReport(ProcName, Target.Canvas(), document_.Results());
    }

    int32_t ReportCount() override { return clsReports::ReportCount(); }
    std::string ReportName(int32_t Index) override { return clsReports::ReportName(Index); }
    std::string ReportProcName(int32_t Index) override { return clsReports::ReportProcName(Index); }
    void ChosenReport(int32_t Index) override { catalogue_.ChosenReport(Index); }
    std::string ChosenReportProcName() override { return catalogue_.ChosenReportProcName(-1); }

    // Each preview generation runs on a new report object.
    void RunFresh(const std::string &procName, vx::printview::PrintCanvas &canvas) const {
        clsReports reports(application_, document_);
        reports.CallReport(procName, canvas, document_.Results());
    }

private:
    TovrinReportApplication application_;
    MainWindowReportDocument document_;
    clsReports catalogue_{application_, document_};
};

// The PDF file a print goes into on a machine without a printer: proposed in the folder used
// last for a PDF (the documents folder before the first) under the design's and the chosen
// report's name, as the shown word documents are named, in a dialog over the main window. The
// chosen report is the one printed: the main window prints it, and the preview shows it (a
// report tab chooses the report it shows).
vx::printview::PdfFileProposal PdfFileOfChosenReport() {
    vx::printview::PdfFileProposal proposal;
    proposal.lastFolder = [] {
        return g_objTovrin ? g_objTovrin->PathToPDFFiles() : std::string();
    };
    proposal.keepFolder = [](const std::string &folder) {
        if (g_objTovrin)
            g_objTovrin->PathToPDFFiles(folder);
    };
    proposal.name = [] {
        const TovrinReportApplication application;
        const MainWindowReportDocument document;
        const clsReports catalogue(application, document);
        return reports::ReportDocumentName(document.FileName(), catalogue.ChosenReportProcName(-1));
    };
    proposal.parent = []() -> QWidget * { return MainWindow(); };
    return proposal;
}

std::unique_ptr<vx::printview::PrinterRoles> PrinterOver(vx::printview::PrintCanvas *canvas) {
    auto printer = canvas ? std::make_unique<vx::printview::CanvasPrinter>(*canvas)
                          : std::make_unique<vx::printview::CanvasPrinter>();
    printer->ProposePdfFile(PdfFileOfChosenReport());
    return printer;
}

class PreviewWindowOfMain : public shell::PreviewWindow {
public:
    explicit PreviewWindowOfMain(mdiMain &main) {
        auto *reports = dynamic_cast<ApplicationReports *>(main.Reports());
        if (!reports)
            throw std::runtime_error("The report catalogue is not there");
        PreviewLinks links;
        if (g_objTovrin) {
            links.window = g_objTovrin->WindowLinks();
            links.pathToWindowPositionsINI = g_objTovrin->PathToWindowPositionsINI();
            links.saveWindowPositions = g_objTovrin->SaveWindowPositions();
        }
        links.window.owner = &main;
        links.catalogue = reports;
        links.runReport = [reports](const std::string &procName,
                                    vx::printview::PrintCanvas &canvas) {
            reports->RunFresh(procName, canvas);
        };
        links.mainPrinter = &main.vspMain().Canvas();
        QPointer<mdiMain> owner(&main);
        links.mainPrintTooltip = [owner](const QString &tooltip) {
            if (owner && owner->tbrButton(5))
                owner->tbrButton(5)->setToolTip(tooltip);
        };
        links.printerFor = [](vx::printview::PrintCanvas &canvas) { return PrinterOver(&canvas); };
        links.printDialog = main.PrintDialog();
        links.wordOutput = main.WordOutput();
        window_ = std::make_unique<frmPreview>(std::move(links));
    }
    void Report(const std::string &ProcName) override { window_->Report(ProcName); }
    void ShowModal() override { window_->exec(); }

private:
    std::unique_ptr<frmPreview> window_;
};

} // namespace

void InstallReportServices(shell::MainWindowServices &services) {
    services.printer = [] { return PrinterOver(nullptr); };
    services.reports = [] { return std::make_unique<ApplicationReports>(); };
    services.preview = [](QWidget *parent) -> std::unique_ptr<shell::PreviewWindow> {
        auto *main = qobject_cast<mdiMain *>(parent);
        if (!main)
            throw std::runtime_error("The print preview needs the main window");
        return std::make_unique<PreviewWindowOfMain>(*main);
    };
}

} // namespace reports_ui
