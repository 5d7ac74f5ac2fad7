// The program: start-up, then the main window's event loop until the last window has gone.
#include <QApplication>
#include <utility>

#include "forms/common/FormMemos.h"
#include "forms/expert/ExpertFormsApp.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/wizard/WizardWindow.h"
#include "pictures/ProgramPictures.h"
#include "reports/ui/ReportServices.h"
#include "reports/ui/WordReportServices.h"
#include "shell/ProgramFont.h"
#include "shell/ProgramIdentity.h"
#include "shell/basMain.h"
#include "shell/mdiMain.h"

int main(int argc, char **argv) {
    // The application object must exist before any widget is made, so it comes first.
    QApplication app(argc, argv);
    UseFormFont();
    QApplication::setApplicationName(kProgramName);
    QApplication::setWindowIcon(pictures::ProgramIcon());
    // The default start-up services get the front ends and report services filled in before Main
    // receives them.
    basMain::StartupServices services = basMain::DefaultStartupServices();
    services.window.expertForm = &forms::CreateExpertForm;
    forms::InstallPartialLoadForms(services.window);
    services.window.wizard = &wizard::CreateWizard;
    services.window.designDocumentReplaced = &modVxw::NewDesignDocument;
    reports_ui::InstallReportServices(services.window);
    reports_ui::InstallWordReportServices(services);
    // The services are moved into Main, so they are not used after this line.
    const basMain::Outcome outcome = basMain::Main(std::move(services));
    int status = basMain::ExitStatus(outcome);
    // The event loop's result replaces the status from ExitStatus only when Main leaves the
    // program running.
    if (outcome == basMain::Outcome::Running)
        status = QApplication::exec();
    // The objects that own windows go while the application still exists.
    basMain::ReleaseStartupObjects();
    return status;
}
