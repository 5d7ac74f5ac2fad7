#pragma once
// Timing something as the first of its kind in a process: each measurement starts this program
// again with one argument; the child does the work once, timed, and prints its wall and
// processor time in microseconds, which become the benchmark's manual time and its "cpu_ms"
// counter.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

namespace benchsupport {

struct ChildTimes {
    double wall_us = 0;
    double cpu_us = 0;
};

// Runs this program with the argument and reads the times it printed; nothing when it failed.
inline std::optional<ChildTimes> RunTimedChild(const QString &argument) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {argument});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return std::nullopt;
    const QStringList times =
        QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
    bool wallOk = false, cpuOk = false;
    ChildTimes read{times.value(0).toDouble(&wallOk), times.value(1).toDouble(&cpuOk)};
    if (!wallOk || !cpuOk)
        return std::nullopt;
    return read;
}

// One child a measurement; the state's manual time is the child's wall time.
inline void TimeFreshProcesses(benchmark::State &state, const QString &argument) {
    for (auto _ : state) {
        const std::optional<ChildTimes> times = RunTimedChild(argument);
        if (!times) {
            state.SkipWithError("the timed process failed");
            break;
        }
        state.SetIterationTime(times->wall_us / 1e6);
        // On a shared machine the processor time is what the work itself costs.
        state.counters["cpu_ms"] = times->cpu_us / 1e3;
    }
}

// The child's side: does the work once and prints its times; false when the work failed.
inline bool PrintTimesOf(const std::function<bool()> &work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    if (!work())
        return false;
    const std::clock_t cpu = std::clock() - cpuStart;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.0f %.0f\n", std::chrono::duration<double, std::micro>(elapsed).count(),
                1e6 * static_cast<double>(cpu) / CLOCKS_PER_SEC);
    return true;
}

} // namespace benchsupport
