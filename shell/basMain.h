#pragma once
// The program's start-up: the common objects and the log with its header, the application
// object and its paths, the first design document, the main window with the title picture over
// it, the six optional objects (each of which may fail without stopping the program), the title
// wait, the disclaimer, the client-details question and the first design window.
//
// What start-up reaches of the desktop and of the later parts of the program is given in
// StartupServices, so that tests can run every step with a clock of their own, fake dialogs and
// failing objects; DefaultStartupServices() gives the real ones.

#include <cstdint>
#include <functional>
#include <memory>

#include "shell/MainWindowServices.h"

class QWidget;

namespace basMain {

// Milliseconds that only move forward, whatever the time of day does.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual int64_t Milliseconds() const = 0;
};

class SteadyClock : public MonotonicClock {
public:
    int64_t Milliseconds() const override;
};

// The six objects made while the title shows, in their order.
struct StartupObjectFlags {
    bool WordReports = false;
    bool WordOutput = false;
    bool FireTable = false;
    bool StrovaneFireTable = false;
    bool Reports = false;
    bool CommonDialog = false;
};
// True only once an object's start-up step has completed; never set back.
extern StartupObjectFlags StartupObjectCreated;

struct StartupServices {
    // The clock of the title wait; the steady clock when not given.
    std::shared_ptr<const MonotonicClock> clock;
    // Lets the event loop run until the title has gone, the main window has closed or the
    // milliseconds have passed on the clock. The real wait sleeps in the event loop.
    std::function<void(QWidget *title, int64_t milliseconds)> wait;
    // Runs after the application object has its start-up paths (tests move its files).
    std::function<void()> afterPaths;
    // The main window's design forms and the rest of its factories. The print dialog, help and
    // word output are served by the start-up objects when not given.
    shell::MainWindowServices window;
    // The six optional objects; each creates its object or throws. One not given belongs to a
    // part of the program that is not there and counts as not created.
    std::function<void()> wordReports;
    std::function<void()> wordOutput;
    std::function<void()> fireTable;
    std::function<void()> strovaneFireTable;
    std::function<void()> reports;
    std::function<void()> commonDialog;
    // The modal disclaimer and client details windows; the application object's when not given.
    std::function<void()> showDisclaimer;
    std::function<bool()> showClient;
};

// The program's real objects and windows.
StartupServices DefaultStartupServices();

enum class Outcome {
    Running, // the main window is up: run the event loop
    Stopped, // the main window was closed while starting: end normally
    Failed,  // start-up was given up after its message: end with a failure status
};

// Runs start-up. The main window, when it stays up, is MainWindow().
Outcome Main(StartupServices services);

// The process's exit status for an outcome that ends the program.
inline int ExitStatus(Outcome outcome) {
    return outcome == Outcome::Failed ? 1 : 0;
}

// Releases the start-up objects and the global objects; for the end of the program and tests.
void ReleaseStartupObjects();

} // namespace basMain
