/*
 * Each test can change the start-up services that SetUp builds, then call start(), which passes
 * them to basMain::Main. Every requested title wait is recorded in waits, and unless duringWait is
 * set it moves the fake clock on by the requested milliseconds, so timings come out exactly. The
 * design-window factories create bare widgets with a given name and append that name to events, so
 * tests check which window opened and in what order. The per-user files live under perUser, which
 * XDG_CONFIG_HOME points to.
 */
#pragma once
// The real start-up over a fresh per-user folder, with a clock that moves only when the title
// wait lets time pass, the disclaimer and client windows recorded and message boxes answered
// by a recorder.

#include <QApplication>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "model/ModelEnvironment.h"
#include "platform/ui/MessageRecorder.h"
#include "reports/ui/ReportServices.h"
#include "shell/basMain.h"
#include "shell/frmTitle.h"
#include "shell/mdiMain.h"
#include "tests/support/TestEnv.h"

namespace apptest {

class FakeMonotonicClock : public basMain::MonotonicClock {
public:
    // Time moves only when the wait or a test changes now_ms.
    int64_t Milliseconds() const override { return now_ms; }
    int64_t now_ms = 0;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        modVxw::ResetFormMemos();
        services = basMain::DefaultStartupServices();
        services.clock = clock;
        // When duringWait is set the clock is left alone, so a test decides what the title wait
        // does, for example clicking the title while the time stays at 5000 ms. Processing events
        // afterwards lets that click or close take effect before start-up goes on.
        services.wait = [this](QWidget *title, int64_t ms) {
            waits.push_back(ms);
            if (duringWait)
                duringWait(title);
            else
                clock->now_ms += ms;
            QApplication::processEvents();
        };
        services.showDisclaimer = [this] { events.push_back("disclaimer"); };
        services.showClient = [this] {
            events.push_back("client");
            return false;
        };
        services.window.expertForm = [this] { return designForm("frmDeckMain"); };
        services.window.wizard = [this] { return designForm("frmFDWizard1"); };
        reports_ui::InstallReportServices(services.window);
    }
    // Releasing the start-up objects and clearing the reference-data folder keeps one test's
    // globals and data folder out of the next test.
    void TearDown() override {
        basMain::ReleaseStartupObjects();
        SetReferenceDataFolder({});
    }

    QWidget *designForm(const char *name) {
        auto *form = new QWidget;
        form->setObjectName(name);
        events.push_back(name);
        return form;
    }
    basMain::Outcome start() { return basMain::Main(services); }

    std::string userFile(const std::string &name) const {
        return (perUser / "VXDesign" / name).string();
    }
    void writeUserFile(const std::string &name, const std::string &bytes) const {
        std::filesystem::create_directories(perUser / "VXDesign");
        std::ofstream(userFile(name), std::ios::binary) << bytes;
    }
    // A trailing '\r' is dropped so that CR LF lines compare equal to plain strings: "Started:
    // ...\r" becomes "Started: ...".
    std::vector<std::string> logLines() const {
        std::ifstream in(userFile("VXDesign.LOG"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // The lines of the log that begin with "Instantiat".
    std::vector<std::string> instantiationLines() const {
        std::vector<std::string> found;
        for (const std::string &line : logLines())
            if (line.rfind("Instantiat", 0) == 0)
                found.push_back(line);
        return found;
    }
    static frmTitle *titleWindow() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *title = dynamic_cast<frmTitle *>(w))
                return title;
        return nullptr;
    }

    vxtest::TempDir perUser;
    // This member is declared after perUser, so perUser is already constructed when its path is
    // read here.
    vxtest::ScopedEnv xdg{"XDG_CONFIG_HOME", perUser.path().string()};
    vx::ui::MessageRecorder messages;
    std::shared_ptr<FakeMonotonicClock> clock = std::make_shared<FakeMonotonicClock>();
    basMain::StartupServices services;
    std::function<void(QWidget *title)> duringWait; // else the wait lets the time pass
    std::vector<int64_t> waits;
    std::vector<std::string> events;
};

} // namespace apptest
