/*
 * Answers the report sources from the application's global objects. Application details come from
 * g_objTovrin, the file name from the main window's save file, and the results from g_objMain's
 * last results. A missing application object or window gives empty text or empty client details,
 * so a report prints blanks rather than failing.
 */
#include "reports/ui/ReportSourceAdapters.h"

#include "reports/texts/ReportErrors.h"
#include "shell/DesignDocumentObject.h"
#include "shell/clsMain.h"
#include "shell/clsTovrin.h"
#include "shell/mdiMain.h"

namespace reports_ui {

std::string TovrinReportApplication::JobNumber() const {
    return g_objTovrin ? g_objTovrin->JobNumber() : std::string();
}

std::string TovrinReportApplication::JobDescription() const {
    return g_objTovrin ? g_objTovrin->JobDescription() : std::string();
}

std::string TovrinReportApplication::CompanyNameLong() const {
    return g_objTovrin ? g_objTovrin->CompanyNameLong() : std::string();
}

reports::ClientDetails TovrinReportApplication::Client() const {
    if (!g_objTovrin)
        return {};
    const clsTovrin &t = *g_objTovrin;
    return {t.ClientName(), t.ClientAdd1(), t.ClientAdd2(), t.ClientAdd3(),
            t.ClientAdd4(), t.ClientTel(),  t.ClientFax(),  t.ClientEmail()};
}

std::string TovrinReportApplication::PathToApplicationINI() const {
    return g_objTovrin ? g_objTovrin->PathToApplicationINI() : std::string();
}

std::string MainWindowReportDocument::FileName() const {
    mdiMain *window = MainWindow();
    return window ? window->SaveFile().FileName() : std::string();
}

const results::DesignResults &MainWindowReportDocument::Results() const {
    const results::DesignResults *last = g_objMain ? g_objMain->LastResults() : nullptr;
    // With no results there is nothing to return by reference, so this throws NoDesignResults
    // instead.
    if (!last)
        throw reports::NoDesignResults();
    return *last;
}

} // namespace reports_ui
