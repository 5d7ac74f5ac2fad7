// Builds what the main window needs and runs it: the common objects and the log, the
// application object with its paths and the disclaimer texts, the first design document.
#include <QApplication>
#include <exception>

#include "DesignDocumentObject.h"
#include "MainWindowDesignHost.h"
#include "MessageService.h"
#include "ProgramIdentity.h"
#include "QSHelpLine.h"
#include "ReportServices.h"
#include "clsMain.h"
#include "clsTovrin.h"
#include "common/Globals.h"
#include "common/clsCommon.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "mdiMain.h"
#include "platform/Folders.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramName);

    // Runs before any use of g_objErrorLog and g_objCommon below.
    CreateGlobalObjects();
    g_objErrorLog->PathToErrorLog(
        (vx::PerUserFolder() / (std::string(kProgramName) + ".LOG")).string());
    // The log is cleared at each start, so it holds only this run, beginning with the program
    // title and version.
    g_objErrorLog->Clear();
    g_objErrorLog->Output("Program: " + std::string(kProgramTitle) + " " +
                          g_objCommon->AppVersion());
    g_objErrorLog->Output("");

    // Startup paths are assigned before clsMain and mdiMain are built, because mdiMain's load
    // reads the INI paths from this object.
    g_objTovrin = std::make_unique<clsTovrin>();
    g_objTovrin->AssignStartupPaths();
    g_objTovrin->AssignDisclaimerTexts();
    // A failure while building clsMain is shown as "Cannot Continue" and ends the program with
    // exit code 1, before any window exists.
    try {
        g_objErrorLog->Output("Instantiating: Main");
        g_objMain = std::make_unique<clsMain>();
        g_objErrorLog->Output("Instantiated: Main");
    } catch (const std::exception &e) {
        g_objCommon->MsgBox(e.what(), vx::ui::vbExclamation, "Cannot Continue");
        return 1;
    }

    shell::MainWindowServices services;
    services.expertForm = &forms::CreateExpertForm;
    reports_ui::InstallReportServices(services);

    services.partialLoadForm = &forms::CreatePartialLoadForm;
    // The window sets WA_DeleteOnClose, so closing it deletes it; nothing here deletes it.
    auto *window = new mdiMain(std::move(services));
    // The company address becomes both the help line's default text and its current text.
    const QString address = QString::fromStdString(g_objTovrin->CompanyAddress());
    window->hlpMain()->DefaultText(address);
    window->hlpMain()->Text(address);
    window->show();
    const int result = QApplication::exec();
    // The main window has already cleared its links into g_objTovrin in its destructor, so the
    // objects can be released here in this order.
    g_objMain.reset();
    g_objTovrin.reset();
    return result;
}
