// The program: start-up, then the main window's event loop until the last window has gone.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "forms/expert/FormMemos.h"
#include "forms/expert/MainWindowDesignHost.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/wizard/WizardWindow.h"
#include "pictures/ProgramPictures.h"
#include "reports/ui/ReportServices.h"
#include "reports/ui/WordReportServices.h"
#include "shell/ProgramFont.h"
#include "shell/ProgramIdentity.h"
#include "shell/StartupMilestoneWatch.h"
#include "shell/basMain.h"
#include "shell/mdiMain.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    UseFormFont();
    QApplication::setApplicationName(kProgramName);
    QApplication::setWindowIcon(pictures::ProgramIcon());
    basMain::StartupServices services = basMain::DefaultStartupServices();
    services.window.expertForm = &forms::CreateExpertForm;
    services.window.partialLoadForm = &forms::CreatePartialLoadForm;
    services.window.wizard = &wizard::CreateWizard;
    services.window.designDocumentReplaced = &modVxw::NewDesignDocument;
    reports_ui::InstallReportServices(services.window);
    reports_ui::InstallWordReportServices(services);
    // The start-up benchmark (bench/startup_bench) sets this to time the program as a whole
    // process: the title is answered as soon as it has been shown and the disclaimer at once,
    // and the program reports when its windows first paint and ends after the design window.
    std::unique_ptr<shell::StartupMilestoneWatch> milestones;
    if (const char *timed = std::getenv("VXDESIGN_STARTUP_MILESTONES"); timed && *timed) {
        milestones = std::make_unique<shell::StartupMilestoneWatch>(true);
        services.wait = [](QWidget *title, int64_t) {
            QApplication::processEvents();
            title->close();
        };
        services.showDisclaimer = [] {};
    }
    const basMain::Outcome outcome = basMain::Main(std::move(services));
    int status = basMain::ExitStatus(outcome);
    if (outcome == basMain::Outcome::Running)
        status = QApplication::exec();
    // The objects that own windows go while the application still exists.
    basMain::ReleaseStartupObjects();
    return status;
}
