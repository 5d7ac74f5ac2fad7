#pragma once
// What the benchmarks of the running program share: start-up services that wait on nobody (no
// title wait, disclaimer or client question; the title picture left out) and a main program
// that keeps the program's settings in a throwaway per-user folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

#include "forms/expert/ExpertFormsApp.h"
#include "reports/ui/ReportServices.h"
#include "shell/basMain.h"
#include "shell/clsTovrin.h"

namespace bench {

inline basMain::StartupServices QuietStartupServices() {
    basMain::StartupServices services = basMain::DefaultStartupServices();
    services.window.expertForm = &forms::CreateExpertForm;
    reports_ui::InstallReportServices(services.window);
    services.afterPaths = [] { g_objTovrin->PathToLogoBMP(""); };
    services.wait = [](QWidget *, int64_t) {};
    services.showDisclaimer = [] {};
    services.showClient = [] { return false; };
    return services;
}

inline int RunProgramBenchmarks(int argc, char **argv) {
    // A throwaway per-user folder holding an empty client file, so no question is asked.
    QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", qPrintable(settings.path()), 1);
    QDir(settings.path()).mkpath("VXDesign");
    std::ofstream(settings.filePath("VXDesign/Client.DAT").toStdString()) << std::string(8, '\n');
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
