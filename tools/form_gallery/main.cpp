// The form gallery: opens every window of the program on a sample design and writes a PNG
// picture of each into the folder named on the command line, so the whole user interface can
// be looked at without a display. The program's settings are kept in a throwaway per-user
// folder, so the user's own settings are neither read nor changed.
//
//   QT_QPA_PLATFORM=offscreen form_gallery <folder>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

#include "DesignDocumentObject.h"
#include "FibreAlternative.h"
#include "HelpWindow.h"
#include "MainWindowDesignHost.h"
#include "ProgramFont.h"
#include "QSHelpLine.h"
#include "SampleDesigns.h"
#include "WizardPages.h"
#include "clsMain.h"
#include "clsTovrin.h"
#include "common/Globals.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "frmClient.h"
#include "frmDisclaimer.h"
#include "frmJobDetails.h"
#include "frmTitle.h"
#include "mdiMain.h"
#include "model/Deck.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"

namespace {

bool Save(QWidget &window, const QDir &folder, const QString &name) {
    window.show();
    QApplication::processEvents();
    const QString file = folder.filePath(name + ".png");
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "form_gallery: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    window.hide();
    return true;
}

// Wizard page `number` in the main window's document area, as the wizard shows it; its
// picture is named after the page unless a name is given.
bool SaveWizardPage(mdiMain &window, const QDir &folder, int number, QString name = {}) {
    QWidget *page = wizard::CreatePage(number, forms::MainWindowDesignHost());
    if (!page)
        return false;
    page->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *frame = window.mdiArea()->addSubWindow(page);
    frame->show();
    QApplication::processEvents();
    if (name.isEmpty())
        name = page->objectName();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = page->grab().save(file);
    std::printf("%s\n", qPrintable(file));
    frame->close();
    QApplication::processEvents();
    return saved;
}

// A small composite design on a VX60 deck, so the windows show real values.
void SampleDesign() {
    sampledesigns::LoadSampleDesign("VX60Span3600Depth150.VXF");
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: form_gallery <folder>\n");
        return 2;
    }
    QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    setenv("XDG_CONFIG_HOME", qPrintable(settings.path()), 1);
    QApplication app(argc, argv);
    UseFormFont();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "form_gallery: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    try {
        CreateGlobalObjects();
        g_objTovrin = std::make_unique<clsTovrin>();
        g_objTovrin->AssignStartupPaths();
        g_objTovrin->AssignDisclaimerTexts();
        g_objMain = std::make_unique<clsMain>();
        SampleDesign();

        shell::MainWindowServices services;
        services.expertForm = &forms::CreateExpertForm;
        services.partialLoadForm = &forms::CreatePartialLoadForm;
        auto *window = new mdiMain(std::move(services));
        const QString address = QString::fromStdString(g_objTovrin->CompanyAddress());
        window->hlpMain()->DefaultText(address);
        window->hlpMain()->Text(address);
        window->show();
        ok &= Save(*window, folder, "mdiMain");
        window->show();
        // The expert input form in the main window's document area, as start-up opens it.
        window->mnuDesign_Click(0);
        QApplication::processEvents();
        if (QWidget *expert = window->findChild<QWidget *>(QStringLiteral("frmDeckMain"))) {
            QApplication::processEvents();
            const QString file = folder.filePath(QStringLiteral("frmDeckMain.png"));
            ok &= expert->grab().save(file);
            std::printf("%s\n", qPrintable(file));
            ok &= Save(*window, folder, "mdiMain_frmDeckMain");
            window->show();
        }
        // The partial-load entry form over the expert form, and each guide of load 1 over it.
        if (forms::MainWindowDesignHost().ShowPartialLoadForm()) {
            QApplication::processEvents();
            if (QWidget *entry = window->findChild<QWidget *>(QStringLiteral("frmPaLoads"))) {
                const QString file = folder.filePath(QStringLiteral("frmPaLoads.png"));
                ok &= entry->grab().save(file);
                std::printf("%s\n", qPrintable(file));
                for (int16_t type = 0; type <= 2; ++type) {
                    basPALoads::LoadGuideForm *guide =
                        basPALoads::OpenLoadGuide(forms::MainWindowDesignHost(), type, 1);
                    if (!guide)
                        continue;
                    QApplication::processEvents();
                    const QString name = folder.filePath(guide->objectName() + ".png");
                    ok &= guide->grab().save(name);
                    std::printf("%s\n", qPrintable(name));
                    guide->close();
                    QApplication::processEvents();
                    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
                entry->close();
                QApplication::processEvents();
            }
        }
        // The wizard's input pages in the document area, one at a time.
        for (int n = 1; n <= 3; ++n)
            ok &= SaveWizardPage(*window, folder, n);
        // The results page over a design run on the sample design, with the gauge as the
        // wizard's gauge list stores it.
        g_objFireTable = clsFireTable::Load();
        g_objStrovaneFireTable = StrovaneFireTable::Load();
        deck::Gauge("0.90");
        wizard::RunWizardDesign();
        ok &= SaveWizardPage(*window, folder, 4);
        // A light VX50 slab at half an hour, which the page offers steel fibres.
        sampledesigns::LoadSampleDesign("LightVX50Mesh.VXF");
        wizard::RunWizardDesign();
        ok &= SaveWizardPage(*window, folder, 4, QStringLiteral("frmFDWizard4_offer"));
        const shell::ShellWindowLinks links = g_objTovrin->WindowLinks();
        {
            frmTitle title(*g_objTovrin, links);
            if (title.OpenImage(g_objTovrin->PathToLogoBMP()))
                ok &= Save(title, folder, "frmTitle");
            frmDisclaimer disclaimer(*g_objTovrin, links);
            disclaimer.DisclaimerText1(g_objTovrin->DisclaimerText1());
            disclaimer.DisclaimerText2(g_objTovrin->DisclaimerText2());
            disclaimer.DisclaimerText3(g_objTovrin->DisclaimerText3());
            disclaimer.DisclaimerText4(g_objTovrin->DisclaimerText4());
            disclaimer.DisclaimerText5(g_objTovrin->DisclaimerText5());
            ok &= Save(disclaimer, folder, "frmDisclaimer");
            frmClient client(*g_objTovrin, links);
            ok &= Save(client, folder, "frmClient");
            frmJobDetails job(*g_objTovrin, links);
            ok &= Save(job, folder, "frmJobDetails");
        }
        auto *help = new shell::HelpWindow(window);
        if (help->Open(QString::fromStdString(g_objTovrin->PathToHelp()))) {
            help->ShowContents();
            ok &= Save(*help, folder, "frmHelp");
        }
        delete window;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "form_gallery: %s\n", e.what());
        ok = false;
    }
    g_objMain.reset();
    g_objTovrin.reset();
    g_objFireTable.reset();
    g_objStrovaneFireTable.reset();
    return ok ? 0 : 1;
}
