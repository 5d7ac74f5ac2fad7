#include "tools/form_gallery/GalleryWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "common/Globals.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "engine/DesignRun.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/ExpertFormsApp.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/partialloads/frmPaLoads.h"
#include "forms/wizard/FibreAlternative.h"
#include "forms/wizard/WizardPages.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/printview/PrinterSettings.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowBorder.h"
#include "reports/ui/ReportServices.h"
#include "reports/ui/frmPreview.h"
#include "reports/ui/frmReport.h"
#include "shell/DesignDocumentObject.h"
#include "shell/HelpWindow.h"
#include "shell/basMain.h"
#include "shell/clsMain.h"
#include "shell/clsTovrin.h"
#include "shell/frmClient.h"
#include "shell/frmDisclaimer.h"
#include "shell/frmJobDetails.h"
#include "shell/frmTitle.h"
#include "shell/mdiMain.h"
#include "tests/designs/SampleDesigns.h"

namespace gallery {

namespace {

// Answers every question of the program as its default button would, and keeps the last
// request, so that a box the gallery asks for can be drawn as the program builds it.
class AnsweringMessages : public vx::ui::MessageService {
public:
    int32_t show(const vx::ui::MessageRequest &request) override {
        last = request;
        ++shown;
        std::fprintf(stderr, "form_gallery: message \"%s\": %s\n", request.title.c_str(),
                     request.displayText().c_str());
        return request.defaultAnswer();
    }
    vx::ui::MessageRequest last;
    int shown = 0;
};

class Gallery {
public:
    explicit Gallery(const WindowVisitor &visit) : visit_(visit) {}

    // Shows the window (a top-level one on its own), lets it settle and visits it.
    bool Visit(QWidget &window, const QString &name) {
        if (window.isWindow() && !window.isVisible())
            window.show();
        QApplication::processEvents();
        visited_.insert(name);
        if (visit_(name, window))
            return true;
        std::fprintf(stderr, "form_gallery: %s not dealt with\n", qPrintable(name));
        return false;
    }
    static bool Missing(const QString &name) {
        std::fprintf(stderr, "form_gallery: %s could not be opened\n", qPrintable(name));
        return false;
    }
    // Every listed window visited.
    bool AllVisited() const {
        bool all = true;
        for (const QString &name : WindowNames())
            if (!visited_.contains(name))
                all = Missing(name);
        return all;
    }

private:
    const WindowVisitor &visit_;
    QSet<QString> visited_;
};

void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As its close box closes it: a window in the document area goes with its frame.
void CloseWindow(QWidget &window) {
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window.parentWidget()))
        frame->close();
    else
        window.close();
    Settle();
}

// A composite VX60 floor, one hour's fire with a bar in every trough, the two load make-ups
// and five concentrated partial loads: every row the input forms and the results window have.
void SampleDesign() {
    deck::qs_profile("VX60");
    deck::Gauge("0.90");
    deck::qs_inp_span(3.6f);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(150);
    deck::MaxSlabDepth(200);
    deck::NumberOfProps(0);
    deck::qs_fire_rate(1.0f);
    fire::ReinforcementType(0);
    // One 10 mm bar of 460 N/mm² per trough, 40 mm up: a fire design the forms accept.
    fire::BarsPerTrough("1");
    fire::BarDiameter(10);
    fire::BarHeight(40);
    fire::BarYield(460);
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.0f);
    UDL::Finishes(1.0f);
    loads::SuperLoad(5.0f);
    UDL::Permanent(1.0f);
    PaIn::NumLoads(5);
    for (int16_t n = 1; n <= 5; ++n) {
        PaIn::LoadType(n, static_cast<int16_t>((n - 1) % 3));
        PaIn::DeadLoad(n, 1.0);
        PaIn::SuperLoadPerm(n, 2.0);
        PaIn::SuperLoadTemp(n, 3.0);
        PaIn::XStart(n, 0.5f * static_cast<float>(n));
        PaIn::YStart(n, 0.4f * static_cast<float>(n));
        PaIn::DimAlongSpan(n, 0.3f);
        PaIn::DimAcrossSpan(n, 0.3f);
        PaIn::Concentrated(n, "Y");
        PaIn::LineLoadTransverse(n, 0);
    }
}

// The results window in the document area after a run of the design in the data model.
bool VisitResults(Gallery &gallery, mdiMain &window, const QString &name) {
    design_run::UseEnteredProfile();
    const results::DesignResults designResults =
        design_run::RunDesign(design_run::FrontEnd::Expert);
    forms::MainWindowDesignHost().LastResults(designResults);
    auto *results = new frmDeckRes(designResults, false);
    QMdiSubWindow *frame = vx::ui::AddChildWindow(window.mdiArea(), results);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    const bool ok = gallery.Visit(*results, name);
    frame->close();
    Settle();
    return ok;
}

// Wizard page `number` in the main window's document area, as the wizard shows it; before
// the visit, `prepare` may act on the page.
bool VisitWizardPage(Gallery &gallery, mdiMain &window, int number, QString name = {},
                     const std::function<QWidget *(QWidget &page)> &prepare = {}) {
    QWidget *page = wizard::CreatePage(number, forms::MainWindowDesignHost());
    if (!page)
        return gallery.Missing(name.isEmpty() ? QStringLiteral("wizard page") : name);
    page->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *frame = vx::ui::AddChildWindow(window.mdiArea(), page);
    frame->show();
    QApplication::processEvents();
    if (name.isEmpty())
        name = page->objectName();
    QWidget *shown = prepare ? prepare(*page) : page;
    const bool ok = shown ? gallery.Visit(*shown, name) : gallery.Missing(name);
    frame->close();
    Settle();
    return ok;
}

// Ticks the host's "Preview areas" box and answers the preview beside it.
QWidget *OpenPlanPreview(QS2CheckBox *previewAreas, mdiMain &window) {
    if (!previewAreas)
        return nullptr;
    previewAreas->Value(QS2CheckBox::Checked);
    QApplication::processEvents();
    return window.findChild<frmPaLdPrev *>();
}

void ClosePlanPreview(QS2CheckBox *previewAreas) {
    if (previewAreas)
        previewAreas->Value(QS2CheckBox::Unchecked);
    Settle();
}

// The expert form's four detail dialogs, each opened by its button as a user opens it.
bool VisitDetailDialogs(Gallery &gallery, frmDeckMain &form) {
    bool ok = true;
    form.chkModifyDesignDefaults->Value(QS2CheckBox::Checked);
    QApplication::processEvents();
    for (QPushButton *button :
         {form.cmdUDLDeadLoad, form.cmdUDLSuperLoad, form.cmdDefLimit, form.cmdLoadFact}) {
        button->click();
        QApplication::processEvents();
        QPointer<forms::DetailDialog> dialog = form.findChild<forms::DetailDialog *>();
        if (!dialog) {
            ok &= gallery.Missing(button->objectName());
            continue;
        }
        ok &= gallery.Visit(*dialog, dialog->objectName());
        dialog->cmdCancel()->click();
        Settle();
    }
    return ok;
}

// The report chooser and the print preview of the detailed report, as File, Print Preview
// opens them over the main window; both are modal, so they are visited as they appear.
bool VisitPrintPreview(Gallery &gallery, mdiMain &window) {
    bool chooserSeen = false, previewSeen = false, ok = true;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *chooser = dynamic_cast<frmReport *>(modal); chooser && !chooserSeen) {
            chooserSeen = true;
            chooser->cboChosenReport()->ListIndex(0);
            ok &= gallery.Visit(*chooser, QStringLiteral("frmReport"));
            chooser->cboChosenReport()->ListIndex(1);
            chooser->cmdOK()->click();
        } else if (auto *preview = dynamic_cast<frmPreview *>(modal); preview && !previewSeen) {
            previewSeen = true;
            ok &= gallery.Visit(*preview, QStringLiteral("frmPreview"));
            preview->close();
        }
    });
    timer.start();
    g_objTovrin->AllowPrint(true);
    window.mnuFile()(mdiMain::FilePrintPreview)->trigger();
    timer.stop();
    Settle();
    if (!chooserSeen)
        ok &= gallery.Missing(QStringLiteral("frmReport"));
    if (!previewSeen)
        ok &= gallery.Missing(QStringLiteral("frmPreview"));
    return ok;
}

// The About box as Help, About builds it.
bool VisitAboutBox(Gallery &gallery, mdiMain &window, AnsweringMessages &messages) {
    const int before = messages.shown;
    window.mnuHelp()(7)->trigger();
    if (messages.shown == before)
        return gallery.Missing(QStringLiteral("AboutBox"));
    std::unique_ptr<QMessageBox> box = vx::ui::QtMessageService::build(messages.last, &window);
    const bool ok = gallery.Visit(*box, QStringLiteral("AboutBox"));
    box->hide();
    return ok;
}

void FillClientAndJob(clsTovrin &tovrin) {
    tovrin.ClientName("Harrowgate Structural Partnership LLP");
    tovrin.ClientAdd1("Unit 14, Riverside Business Park");
    tovrin.ClientAdd2("Old Wharf Road, Eastbridge");
    tovrin.ClientAdd3("Northamptonshire");
    tovrin.ClientAdd4("NN17 4QX, United Kingdom");
    tovrin.ClientTel("+44 (0)1536 555 0142");
    tovrin.ClientFax("+44 (0)1536 555 0143");
    tovrin.ClientEmail("structures.office@harrowgate-partnership.co.uk");
    // The client dialog reads the details from the client file, as the program keeps them.
    tovrin.SaveClient();
    tovrin.JobNumber("HSP-2026/0417-B");
    tovrin.JobDescription("Level 3 office floor, grid lines C to F, composite slab on VX60");
}

bool ShowWindows(Gallery &gallery, AnsweringMessages &messages) {
    bool ok = true;
    shell::MainWindowServices services;
    services.expertForm = &forms::CreateExpertForm;
    // The partial-load form, and its check of the loads for the design gate, as the program has
    // them.
    forms::InstallPartialLoadForms(services);
    reports_ui::InstallReportServices(services);
    // The preview prints into a PDF file, whatever printers the desktop has.
    services.printer = [] {
        auto printer = std::make_unique<vx::printview::CanvasPrinter>();
        printer->Canvas().DeviceName(vx::printview::kPdfDeviceName);
        return printer;
    };
    std::unique_ptr<mdiMain> window = std::make_unique<mdiMain>(std::move(services));
    const QString address = QString::fromStdString(g_objTovrin->CompanyAddress());
    window->hlpMain()->DefaultText(address);
    window->hlpMain()->Text(address);
    // As it opens on a desktop of a usual size (the offscreen screen is smaller), so that the
    // forms open where a user sees them: the plan preview at the top left beside the forms in
    // the middle.
    window->show();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 960);
    QApplication::processEvents();
    ok &= gallery.Visit(*window, QStringLiteral("mdiMain"));

    SampleDesign();
    // The expert input form in the main window's document area, as start-up opens it, and
    // its detail dialogs over it.
    window->mnuDesign_Click(0);
    QApplication::processEvents();
    auto *expert = window->findChild<frmDeckMain *>(QStringLiteral("frmDeckMain"));
    if (!expert)
        return gallery.Missing(QStringLiteral("frmDeckMain"));
    ok &= gallery.Visit(*expert, QStringLiteral("frmDeckMain"));
    ok &= gallery.Visit(*window, QStringLiteral("mdiMain_frmDeckMain"));
    ok &= VisitDetailDialogs(gallery, *expert);

    // The partial-load entry form over the expert form, each guide of load 1 over it, and the
    // plan preview beside it.
    if (forms::MainWindowDesignHost().ShowPartialLoadForm()) {
        QApplication::processEvents();
        if (auto *entry = window->findChild<frmPaLoads *>(QStringLiteral("frmPaLoads"))) {
            ok &= gallery.Visit(*entry, QStringLiteral("frmPaLoads"));
            for (int16_t type = 0; type <= 2; ++type) {
                basPALoads::LoadGuideForm *guide =
                    basPALoads::OpenLoadGuide(forms::MainWindowDesignHost(), type, 1);
                if (!guide) {
                    ok &= gallery.Missing(QStringLiteral("load guide %1").arg(type));
                    continue;
                }
                QApplication::processEvents();
                ok &= gallery.Visit(*guide, guide->objectName());
                CloseWindow(*guide);
                Settle();
            }
            if (QWidget *preview = OpenPlanPreview(entry->PreviewAreasBox(), *window)) {
                ok &= gallery.Visit(*preview, QStringLiteral("frmPaLdPrev"));
                ok &= gallery.Visit(*window, QStringLiteral("mdiMain_frmPaLoads_frmPaLdPrev"));
            }
            ClosePlanPreview(entry->PreviewAreasBox());
            CloseWindow(*entry);
        }
    }
    CloseWindow(*expert);

    // The wizard's input pages in the document area, one at a time; page 2 again with the
    // plan preview beside it.
    for (int n = 1; n <= 3; ++n)
        ok &= VisitWizardPage(gallery, *window, n);
    QPointer<QWidget> previewOwner;
    ok &= VisitWizardPage(gallery, *window, 2, QStringLiteral("mdiMain_frmFDWizard2_frmPaLdPrev"),
                          [&](QWidget &page) -> QWidget * {
                              auto *page2 = dynamic_cast<frmFDWizard2 *>(&page);
                              if (!page2 || !OpenPlanPreview(page2->PreviewAreasBox(), *window))
                                  return nullptr;
                              previewOwner = page2;
                              return window.get();
                          });

    // The expert results window: a design that passes with the punching checks of its
    // concentrated loads, the same floor without partial loads, and one that fails.
    SampleDesign();
    ok &= VisitResults(gallery, *window, QStringLiteral("frmDeckRes_punching"));
    PaIn::NumLoads(0);
    ok &= VisitResults(gallery, *window, QStringLiteral("frmDeckRes_passed"));
    deck::qs_inp_span(4.5f);
    loads::SuperLoad(10.0f);
    ok &= VisitResults(gallery, *window, QStringLiteral("frmDeckRes_failed"));

    // The wizard's results page over a design run on the sample design, and a light VX50 slab
    // that passes with mesh and with fibres, which the page offers steel fibres; then the
    // same page once the user has switched to the fibres.
    SampleDesign();
    PaIn::NumLoads(0);
    forms::MainWindowDesignHost().LastResults(wizard::RunWizardDesign());
    ok &= VisitWizardPage(gallery, *window, 4);
    for (const bool switched : {false, true}) {
        sampledesigns::LoadSampleDesign("LightVX50Mesh.VXF");
        forms::MainWindowDesignHost().LastResults(wizard::RunWizardDesign());
        ok &= VisitWizardPage(
            gallery, *window, 4,
            switched ? QStringLiteral("frmFDWizard4_fibres") : QStringLiteral("frmFDWizard4_offer"),
            [switched](QWidget &page) -> QWidget * {
                auto *results = dynamic_cast<frmFDWizard4 *>(&page);
                if (!results || !results->cmdToggleToStrovane->isVisibleTo(results))
                    return nullptr;
                if (switched) {
                    results->cmdToggleToStrovane->click();
                    QApplication::processEvents();
                    if (!results->cmdToggleToMesh->isVisibleTo(results))
                        return nullptr;
                }
                return results;
            });
    }

    // The report chooser and the preview of the detailed report of the sample design.
    FillClientAndJob(*g_objTovrin);
    SampleDesign();
    design_run::UseEnteredProfile();
    forms::MainWindowDesignHost().LastResults(design_run::RunDesign(design_run::FrontEnd::Expert));
    ok &= VisitPrintPreview(gallery, *window);

    const shell::ShellWindowLinks links = g_objTovrin->WindowLinks();
    {
        frmTitle title(*g_objTovrin, links);
        if (title.OpenImage(g_objTovrin->PathToLogoBMP()))
            ok &= gallery.Visit(title, QStringLiteral("frmTitle"));
        frmDisclaimer disclaimer(*g_objTovrin, links);
        disclaimer.DisclaimerText1(g_objTovrin->DisclaimerText1());
        disclaimer.DisclaimerText2(g_objTovrin->DisclaimerText2());
        disclaimer.DisclaimerText3(g_objTovrin->DisclaimerText3());
        disclaimer.DisclaimerText4(g_objTovrin->DisclaimerText4());
        disclaimer.DisclaimerText5(g_objTovrin->DisclaimerText5());
        ok &= gallery.Visit(disclaimer, QStringLiteral("frmDisclaimer"));
        frmClient client(*g_objTovrin, links);
        ok &= gallery.Visit(client, QStringLiteral("frmClient"));
        frmJobDetails job(*g_objTovrin, links);
        ok &= gallery.Visit(job, QStringLiteral("frmJobDetails"));
    }
    ok &= VisitAboutBox(gallery, *window, messages);
    auto *help = new shell::HelpWindow(window.get());
    if (help->Open(QString::fromStdString(g_objTovrin->PathToHelp()))) {
        help->ShowContents();
        ok &= gallery.Visit(*help, QStringLiteral("frmHelp"));
    }
    return ok;
}

} // namespace

QStringList WindowNames() {
    return {QStringLiteral("mdiMain"),
            QStringLiteral("frmDeckMain"),
            QStringLiteral("mdiMain_frmDeckMain"),
            QStringLiteral("frmDeadDtl"),
            QStringLiteral("frmSuperDtl"),
            QStringLiteral("frmDefLimit"),
            QStringLiteral("frmLoadFact"),
            QStringLiteral("frmPaLoads"),
            QStringLiteral("frmALdGuide"),
            QStringLiteral("frmLLdGuide"),
            QStringLiteral("frmPLdGuide"),
            QStringLiteral("frmPaLdPrev"),
            QStringLiteral("mdiMain_frmPaLoads_frmPaLdPrev"),
            QStringLiteral("frmFDWizard1"),
            QStringLiteral("frmFDWizard2"),
            QStringLiteral("frmFDWizard3"),
            QStringLiteral("mdiMain_frmFDWizard2_frmPaLdPrev"),
            QStringLiteral("frmDeckRes_punching"),
            QStringLiteral("frmDeckRes_passed"),
            QStringLiteral("frmDeckRes_failed"),
            QStringLiteral("frmFDWizard4"),
            QStringLiteral("frmFDWizard4_offer"),
            QStringLiteral("frmFDWizard4_fibres"),
            QStringLiteral("frmReport"),
            QStringLiteral("frmPreview"),
            QStringLiteral("frmTitle"),
            QStringLiteral("frmDisclaimer"),
            QStringLiteral("frmClient"),
            QStringLiteral("frmJobDetails"),
            QStringLiteral("AboutBox"),
            QStringLiteral("frmHelp")};
}

bool ShowEveryWindow(const WindowVisitor &visit) {
    Gallery gallery(visit);
    AnsweringMessages messages;
    vx::ui::MessageService *previous = vx::ui::InstallMessageService(&messages);
    bool ok = true;
    try {
        CreateGlobalObjects();
        g_objTovrin = std::make_unique<clsTovrin>();
        g_objTovrin->AssignStartupPaths();
        g_objTovrin->AssignDisclaimerTexts();
        g_objMain = std::make_unique<clsMain>();
        // Both fire tables, as start-up loads them: the dosage lists, the fibre reference and
        // the fire checks are the ones a user meets.
        const basMain::StartupServices startup = basMain::DefaultStartupServices();
        startup.fireTable();
        startup.strovaneFireTable();
        ok = ShowWindows(gallery, messages);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "form_gallery: %s\n", e.what());
        ok = false;
    }
    Settle();
    g_objMain.reset();
    g_objTovrin.reset();
    g_objFireTable.reset();
    g_objStrovaneFireTable.reset();
    vx::ui::InstallMessageService(previous);
    return gallery.AllVisited() && ok;
}

} // namespace gallery
