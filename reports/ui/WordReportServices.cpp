#include "reports/ui/WordReportServices.h"

#include <stdexcept>

#include "common/clsCommon.h"
#include "platform/ui/MessageService.h"
#include "reports/ui/ReportSourceAdapters.h"
#include "reports/word/clsWordReports.h"
#include "shell/ProgramIdentity.h"
#include "shell/StartupObjectServices.h"
#include "wordoutput/WordOutput.h"

namespace reports_ui {

namespace {

// The program's one report provider, made at start-up before the word output object.
std::shared_ptr<clsWordReports> g_objWordReports;

WordOutput *ProgramWordOutput() {
    return shell::g_objWordOutput.get();
}

// The main window's word output: the start-up object, asked for on each command, since the
// window is made before it.
class WordOutputOfStartup : public shell::WordOutputService {
public:
    void Report(const std::string &ProcName) override { Require().Report(ProcName); }
    bool OutputToWord() override { return Told(Require().OutputToWord()); }
    bool OutputToWordDocument() override { return Told(Require().OutputToWordDocument()); }
    bool WordInstalled() const override {
        return ProgramWordOutput() && ProgramWordOutput()->WordInstalled();
    }

private:
    static WordOutput &Require() {
        if (!ProgramWordOutput())
            throw std::runtime_error("The word output object was not created");
        return *ProgramWordOutput();
    }
    // A cancelled run leaves no error; one that could not write or show its document says why.
    static bool Told(bool written) {
        const auto &error = ProgramWordOutput()->LastError();
        if (!written && error)
            clsCommon().MsgBox(error->Description(), vx::ui::vbExclamation, kProgramTitle);
        return written;
    }
};

} // namespace

void InstallWordReportServices(basMain::StartupServices &services) {
    services.wordReports = [] {
        static const TovrinReportApplication application;
        static const MainWindowReportDocument document;
        g_objWordReports =
            std::make_shared<clsWordReports>(application, document, &ProgramWordOutput);
    };
    services.wordOutput = [makeOutput = services.wordOutput] {
        if (makeOutput)
            makeOutput();
        if (shell::g_objWordOutput)
            shell::g_objWordOutput->Reports(g_objWordReports);
    };
    services.window.wordOutput = [] { return std::make_unique<WordOutputOfStartup>(); };
}

} // namespace reports_ui
