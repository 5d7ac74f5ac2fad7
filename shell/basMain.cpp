// The start-up steps, in their order.
#include "shell/basMain.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

#include "common/Globals.h"
#include "common/ui/clsMousePointer.h"
#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "enginedata/VbErrors.h"
#include "model/BasWizard.h"
#include "model/DesignTraceSwitch.h"
#include "model/ModelEnvironment.h"
#include "model/Module2.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/FailureLog.h"
#include "platform/FileSizeLimit.h"
#include "platform/Folders.h"
#include "platform/VbDate.h"
#include "platform/ui/MessageService.h"
#include "shell/DesignDocumentObject.h"
#include "shell/DesktopPrintDialog.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramIdentity.h"
#include "shell/ShellLog.h"
#include "shell/StartupObjectServices.h"
#include "shell/clsMain.h"
#include "shell/clsQSCommonDialog.h"
#include "shell/clsTovrin.h"
#include "shell/frmTitle.h"
#include "shell/mdiMain.h"
#include "wordoutput/WordOutput.h"

namespace basMain {

StartupObjectFlags StartupObjectCreated;

namespace {

constexpr const char *kSoftwareHouseCredit = "Software developed by Pendrel Rodedeze Systems Ltd";
constexpr const char *kClientQuestion = "Include Your Company Name And Address On Each Report?";
// The title stays until more than this many whole seconds have passed since it was shown.
constexpr int64_t kTitleSeconds = 3;
// The longest start-up lets the window system take to put its first windows on the screen.
constexpr int kFirstPaint_ms = 500;

void Log(const std::string &text) {
    g_objErrorLog->Output(text);
}

// Whether the main window is still up: a closed one hides at once and goes a moment later.
bool MainWindowUp() {
    const mdiMain *window = MainWindow();
    return window && window->isVisible();
}

// Ends the event loop of the title wait as soon as the title or the main window is hidden,
// closed or gone.
class WaitWatch : public QObject {
public:
    explicit WaitWatch(QEventLoop &loop) : loop_(loop) {}
    void watch(QWidget *window) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        return false;
    }

private:
    QEventLoop &loop_;
};

// Sleeps in the event loop: window messages run while it waits and nothing spins.
void EventLoopWait(QWidget *title, int64_t milliseconds) {
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(std::max<int64_t>(milliseconds, 0)));
    WaitWatch watch(loop);
    watch.watch(title);
    if (QWidget *window = MainWindow())
        watch.watch(window);
    loop.exec();
}

// Ends an event loop once every window it watches is on the screen: a window paints as the
// window system exposes it. A window closed meanwhile counts as done.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QEventLoop &loop, std::initializer_list<QWidget *> windows) : loop_(loop) {
        for (QWidget *window : windows) {
            if (!window || !window->windowHandle())
                continue;
            windows_.emplace_back(window);
            window->windowHandle()->installEventFilter(this);
        }
    }
    bool allExposed() const {
        return std::all_of(windows_.begin(), windows_.end(), [](const QPointer<QWidget> &window) {
            return !window || !window->isVisible() || window->windowHandle()->isExposed();
        });
    }
    bool eventFilter(QObject *, QEvent *event) override {
        // Qt marks the window exposed before it delivers the event, which paints it.
        if (event->type() == QEvent::Expose && allExposed())
            loop_.quit();
        return false;
    }

private:
    QEventLoop &loop_;
    std::vector<QPointer<QWidget>> windows_;
};

// Lets the window system show the main window and the title before start-up goes on without
// the event loop. Only the window system's own work runs: keys and clicks wait for the title
// wait.
void LetWindowsPaint(std::initializer_list<QWidget *> windows) {
    QEventLoop loop;
    ExposeWatch watch(loop, windows);
    if (watch.allExposed())
        return;
    QTimer::singleShot(kFirstPaint_ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// One optional object's step: its "Instantiating: " line, the object, its flag and its
// "Instantiated: " line. A failure anywhere inside abandons the rest of the step.
void OptionalObject(const char *logName, const std::function<void()> &create, bool &created) {
    Log(std::string("Instantiating: ") + logName);
    if (!create)
        return; // that part of the program is not there
    try {
        create();
        created = true;
        Log(std::string("Instantiated: ") + logName);
    } catch (const std::exception &e) {
        shell::LogFailure(std::string(logName) + " not created: " + e.what());
    } catch (...) {
        shell::LogFailure(std::string(logName) + " not created");
    }
}

void SetHelpLine(mdiMain &window, const std::string &text) {
    const QString shown = QString::fromStdString(text);
    window.hlpMain()->DefaultText(shown);
    window.hlpMain()->Text(shown);
}

// The title window over the main window, or nothing when its picture cannot be read (the title
// has then warned).
QPointer<frmTitle> ShowTitle() {
    auto *title = new frmTitle(*g_objTovrin, g_objTovrin->WindowLinks());
    if (!title->OpenImage(g_objTovrin->PathToLogoBMP())) {
        delete title;
        return nullptr;
    }
    title->show();
    return title;
}

void TitleWait(QPointer<frmTitle> &title, int64_t shownAt_ms, const MonotonicClock &clock,
               const std::function<void(QWidget *, int64_t)> &wait) {
    if (title && title->isVisible()) {
        title->activateWindow();
        title->setFocus(Qt::OtherFocusReason);
        // Whole seconds, as the title was timed to the second it was shown.
        const int64_t shownSecond = shownAt_ms / 1000;
        while (title && title->isVisible() && MainWindowUp()) {
            const int64_t now = clock.Milliseconds();
            if (now / 1000 - shownSecond > kTitleSeconds)
                break;
            wait(title, (shownSecond + kTitleSeconds + 1) * 1000 - now);
        }
    }
    // Also a title closed before the wait: it has no life beyond it.
    delete title.data();
}

bool IsApplicationError(long number) {
    const long first = vxerr::kObjectErrorBase + 1000;
    return number >= first && number <= first + 3;
}

// The message that ends start-up, shown and written to the log as its last line (its line
// breaks made blanks), so the log of a refused start says why.
void RefuseStartup(const std::string &text, int32_t icon, const std::string &title) {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\r', ' ');
    shell::LogFailure("Start-up failed: " + line);
    clsCommon().MsgBox(text, icon, title);
}

void ReportFailure(const std::exception &e) {
    if (dynamic_cast<const vxerr::AlreadyReported *>(&e)) {
        shell::LogFailure("Start-up failed: " + std::string(e.what()));
        return;
    }
    const auto *error = dynamic_cast<const vx::VbError *>(&e);
    if (error && IsApplicationError(error->number())) {
        RefuseStartup(e.what(), vx::ui::vbExclamation, "Cannot Continue");
        return;
    }
    const std::string number = error ? std::to_string(error->number()) : std::string("?");
    RefuseStartup("Run-time error '" + number + "':\r\r" + e.what(), vx::ui::vbCritical,
                  kProgramTitle);
}

void ConnectModelHooks() {
    // The data model's messages are of reference files missing or damaged: the log keeps them
    // too, so a log sent in says which file to restore.
    SetCriticalMessageHandler([](const std::string &text, const std::string &title) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\r', ' ');
        shell::LogFailure(title + ": " + line);
        clsCommon().MsgBox(text, vx::ui::vbCritical, title);
    });
    SetTraceSink([](const std::string &line) {
        if (g_objErrorLog)
            g_objErrorLog->Output(line);
    });
}

// A setting the platform layer refused to write (its file would have been damaged), a document
// the desktop was not asked to open and a failure caught inside an event handler are reported
// nowhere else: the log says what happened. Before the log exists, and after it is released,
// the lines go to the standard error.
void ConnectPlatformLog() {
    vx::SetFailureLogSink([](const std::string &line) {
        if (g_objErrorLog)
            g_objErrorLog->LogError(line);
        else
            std::fprintf(stderr, "%s\n", line.c_str());
    });
}

// The main window's factories for the start-up objects, unless the caller gave its own. The
// printed reports are made by the main window as it loads, since its print preview reaches
// them there; their start-up step reports whether they were made.
void ServeFromStartupObjects(StartupServices &services) {
    shell::MainWindowServices &window = services.window;
    if (window.reports && !services.reports) {
        services.reports = [] {
            if (!MainWindow() || !MainWindow()->Reports())
                throw std::runtime_error("the printed reports could not be created");
        };
    }
    if (!window.printDialog)
        window.printDialog = [] { return shell::StartupPrintDialog(); };
    if (!window.help)
        window.help = [] { return shell::StartupHelp(); };
}

Outcome Run(StartupServices &services, clsMousePointer &pointer) {
    // 2, 3: the common objects and the log with its header.
    CreateGlobalObjects();
    g_objErrorLog->PathToErrorLog(
        (vx::PerUserFolder() / (std::string(kProgramName) + ".LOG")).string());
    g_objErrorLog->Clear();
    Log("Program: " + std::string(kProgramTitle) + " " + g_objCommon->AppVersion());
    const vx::LocalDateTime started = vx::Now();
    Log("Started: " + vx::LongDate(started) + ", " + vx::LongTime(started));
    Log("");
    ConnectModelHooks();
    ConnectPlatformLog();

    // 4: the application object and its paths.
    g_objTovrin = std::make_unique<clsTovrin>();
    g_objTovrin->AssignStartupPaths();
    if (services.afterPaths)
        services.afterPaths();

    // 5: the first design document.
    Log("Instantiating: Main");
    g_objMain = std::make_unique<clsMain>();
    Log("Instantiated: Main");

    // 6-8: the main window, its menus and toolbar disabled, the credit line, shown.
    ServeFromStartupObjects(services);
    QPointer<mdiMain> window = new mdiMain(services.window);
    g_objMain->MenusAndToolbarEnabled(false);
    SetHelpLine(*window, kSoftwareHouseCredit);
    window->show();

    // 9: the title picture over it. Both are on the screen before the optional objects load:
    // those are made while the title shows.
    QPointer<frmTitle> title = ShowTitle();
    const int64_t shownAt_ms = title ? services.clock->Milliseconds() : 0;
    LetWindowsPaint({window, title});

    // 10: the six optional objects.
    OptionalObject("WordReports", services.wordReports, StartupObjectCreated.WordReports);
    OptionalObject("WordOutput", services.wordOutput, StartupObjectCreated.WordOutput);
    OptionalObject("FireTable", services.fireTable, StartupObjectCreated.FireTable);
    OptionalObject("StrovaneFireTable", services.strovaneFireTable,
                   StartupObjectCreated.StrovaneFireTable);
    OptionalObject("Reports", services.reports, StartupObjectCreated.Reports);
    OptionalObject("CommonDialog", services.commonDialog, StartupObjectCreated.CommonDialog);

    // The first design document read the profile data before the fire tables that name the
    // profiles and gauges designs are offered on: a record the profile data lost shows only now,
    // and ends start-up as the profile data's other damage does.
    if (const std::string missing = Module2::MissingOfferedProfile(g_objStrovaneFireTable.get());
        !missing.empty()) {
        delete title.data();
        throw vxerr::DataFileError("Module2", missing);
    }

    // 11, 12: the normal pointer, then the title wait.
    pointer.PointerType(0);
    TitleWait(title, shownAt_ms, *services.clock, services.wait);
    // A main window closed while the title showed ends the program here.
    if (!MainWindowUp())
        return Outcome::Stopped;

    // 13, 14: the disclaimer and, when no client details are stored, the question.
    g_objTovrin->AssignDisclaimerTexts();
    services.showDisclaimer();
    if (!g_objTovrin->LoadClient() &&
        clsCommon().MsgBox(kClientQuestion, vx::ui::vbYesNo | vx::ui::vbQuestion,
                           "Client Details") == vx::ui::vbYes)
        services.showClient();
    if (!MainWindowUp())
        return Outcome::Stopped;

    // 15-17: menus and toolbar enabled, the focus, the firm's address in the help line.
    g_objMain->MenusAndToolbarEnabled(true);
    window->activateWindow();
    SetHelpLine(*window, g_objTovrin->CompanyAddress());

    // 18: the first design window.
    window->mnuDesign_Click(basWizard::DefaultToWizard() == "True" ? 1 : 0);
    return MainWindowUp() ? Outcome::Running : Outcome::Stopped;
}

} // namespace

int64_t SteadyClock::Milliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

StartupServices DefaultStartupServices() {
    StartupServices services;
    services.wordOutput = [] {
        auto output = std::make_unique<WordOutput>();
        const std::string folder = clsCommon().EndWithSlash(vx::PerUserFolder().string());
        output->PathToWordOutputINI(folder + "QS25_WordOutput.INI");
        output->PathToWordTemplates(folder + "Word Templates/");
        output->Reports(nullptr); // the report provider is handed over by the program (main)
        shell::g_objWordOutput = std::move(output);
    };
    services.fireTable = [] { g_objFireTable = clsFireTable::Load(); };
    services.strovaneFireTable = [] { g_objStrovaneFireTable = StrovaneFireTable::Load(); };
    services.commonDialog = [] {
        g_objCommonDialog =
            std::make_unique<clsQSCommonDialog>(std::make_shared<shell::DesktopPrintDialog>(),
                                                std::make_shared<shell::HelpWindowViewer>());
    };
    return services;
}

Outcome Main(StartupServices services) {
    // Before the first write: a file-size limit then fails a write instead of ending the
    // program with every unsaved window.
    vx::TreatFileSizeLimitAsWriteError();
    // 1: the hourglass until start-up is complete.
    clsMousePointer pointer;
    pointer.PointerType(11);
    if (!services.clock)
        services.clock = std::make_shared<SteadyClock>();
    if (!services.wait)
        services.wait = EventLoopWait;
    if (!services.showDisclaimer)
        services.showDisclaimer = [] { g_objTovrin->ShowDisclaimer(); };
    if (!services.showClient)
        services.showClient = [] { return g_objTovrin->ShowClient(); };
    try {
        return Run(services, pointer);
    } catch (const std::exception &e) {
        ReportFailure(e);
    } catch (...) {
        RefuseStartup("Run-time error: start-up failed", vx::ui::vbCritical, kProgramTitle);
    }
    // No window stays open after a failed start.
    delete MainWindow();
    return Outcome::Failed;
}

void ReleaseStartupObjects() {
    delete MainWindow();
    g_objCommonDialog.reset();
    shell::g_objWordOutput.reset();
    g_objFireTable.reset();
    g_objStrovaneFireTable.reset();
    g_objMain.reset();
    g_objTovrin.reset();
    SetCriticalMessageHandler({});
    SetTraceSink({});
    StartupObjectCreated = {};
}

} // namespace basMain
