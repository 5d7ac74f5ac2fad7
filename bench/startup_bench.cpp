// Start-up as a user waits for it: the whole VXDesign process, from being started to its main
// window and title painted and to its first design window painted, against two bare Qt
// programs: one that only shows an empty QMainWindow, and one whose main window has a menu bar,
// toolbar and MDI area as VXDesign's has (bare_qt_window --menus). The three are started in
// turn in every round, in a rotating order, so that all see the same machine. Each is started as
// a user starts it, with the benchmark's driver (StartupDriver.cpp) loaded into it by Qt as an
// input plugin: it reports the milestones and answers VXDesign's title and disclaimer as a user
// who does so the moment each appears. A per-user folder of the benchmark's own (with client
// details stored, so no question is asked) keeps the user's settings out of it. Run it from a
// release build:
//     QT_QPA_PLATFORM=offscreen build/release/bin/startup_bench [--rounds=N]
// It prints the median of each program's times and the medians of the round-by-round ratios.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/StartupMilestones.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRunTimeout_ms = 30000;

// Milliseconds from the start of a process to each milestone it reported.
struct Run {
    std::optional<double> mainWindowShown_ms;
    std::optional<double> titleShown_ms;
    std::optional<double> designWindowPainted_ms;
};

double Elapsed_ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

Run Start(const std::vector<std::string> &command, const std::vector<std::string> &environment) {
    const std::string &program = command.front();
    Run run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Qt's notes about the offscreen platform would bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return run;
    }

    std::string pending;
    for (;;) {
        pollfd ready{out[0], POLLIN, 0};
        const int remaining_ms = kRunTimeout_ms - static_cast<int>(Elapsed_ms(started));
        if (remaining_ms <= 0 || poll(&ready, 1, remaining_ms) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        const double at_ms = Elapsed_ms(started);
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == startup::kMainWindowShown)
                run.mainWindowShown_ms = at_ms;
            else if (line == startup::kTitleShown)
                run.titleShown_ms = at_ms;
            else if (line == startup::kDesignWindowPainted)
                run.designWindowPainted_ms = at_ms;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The environment a program is started in: the user's, with the benchmark's per-user folder and
// its driver, which waits for the first design window when asked to.
std::vector<std::string> Environment(const fs::path &perUserFolder, const fs::path &benchFolder,
                                     bool awaitDesignWindow) {
    std::vector<std::string> environment;
    std::string pluginPath = (benchFolder / startup::kDriverPluginFolder).string();
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_PLUGIN_PATH=", 0) == 0)
            pluginPath.append(1, ':').append(text, text.find('=') + 1);
        else if (text.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
                 text.rfind("QT_QPA_GENERIC_PLUGINS=", 0) != 0)
            environment.push_back(text);
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("XDG_CONFIG_HOME=" + perUserFolder.string());
    environment.push_back("QT_PLUGIN_PATH=" + pluginPath);
    std::string driver = "QT_QPA_GENERIC_PLUGINS=";
    driver.append(startup::kDriverPlugin);
    if (awaitDesignWindow)
        driver.append(1, ':').append(startup::kAwaitDesignWindow);
    environment.push_back(driver);
    return environment;
}

// What each round keeps: the milestones of the three programs and VXDesign's ratios to each
// yardstick.
struct Series {
    std::vector<double> vx, empty, menus, toEmpty, toMenus;
    void add(double vxMs, double emptyMs, double menusMs) {
        vx.push_back(vxMs);
        empty.push_back(emptyMs);
        menus.push_back(menusMs);
        toEmpty.push_back(vxMs / emptyMs);
        toMenus.push_back(vxMs / menusMs);
    }
    void print(const char *milestone) const {
        std::printf("%-30s %9.1f ms %9.1f ms %6.2fx %9.1f ms %6.2fx\n", milestone, Median(vx),
                    Median(empty), Median(toEmpty), Median(menus), Median(toMenus));
    }
};

} // namespace

int main(int argc, char **argv) {
    int rounds = 20;
    constexpr int warmUpRounds = 2;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else {
            std::fprintf(stderr, "usage: %s [--rounds=N]\n", argv[0]);
            return 2;
        }
    }
    const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
    const std::vector<std::vector<std::string>> commands = {
        {(folder / "VXDesign").string()},
        {(folder / "bare_qt_window").string()},
        {(folder / "bare_qt_window").string(), "--menus"},
    };

    char pattern[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path perUserFolder = pattern;
    fs::create_directories(perUserFolder / "VXDesign");
    // Client details stored (eight empty lines): the client question is not asked.
    std::ofstream(perUserFolder / "VXDesign" / "Client.DAT") << std::string(8, '\n');
    const std::vector<std::string> environments[] = {
        Environment(perUserFolder, folder, true),
        Environment(perUserFolder, folder, false),
        Environment(perUserFolder, folder, false),
    };

    Series shown, titled, painted;
    bool failed = false;
    for (int round = 0; round < warmUpRounds + rounds && !failed; ++round) {
        // Each program goes first, second and third in turn, so none always follows another.
        Run runs[3];
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (round + turn) % 3;
            runs[which] = Start(commands[which], environments[which]);
        }
        const Run &vx = runs[0], &empty = runs[1], &menus = runs[2];
        if (!vx.mainWindowShown_ms || !vx.titleShown_ms || !vx.designWindowPainted_ms ||
            !empty.mainWindowShown_ms || !menus.mainWindowShown_ms) {
            std::fprintf(stderr, "a run did not reach its milestones\n");
            failed = true;
            break;
        }
        if (round < warmUpRounds)
            continue;
        shown.add(*vx.mainWindowShown_ms, *empty.mainWindowShown_ms, *menus.mainWindowShown_ms);
        titled.add(std::max(*vx.mainWindowShown_ms, *vx.titleShown_ms), *empty.mainWindowShown_ms,
                   *menus.mainWindowShown_ms);
        painted.add(*vx.designWindowPainted_ms, *empty.mainWindowShown_ms,
                    *menus.mainWindowShown_ms);
    }
    fs::remove_all(perUserFolder);
    if (failed)
        return 1;

    std::printf("Whole-process start-up, %d rounds (medians; a ratio is the median of the rounds' "
                "ratios to the bare Qt main window shown)\n",
                rounds);
    std::printf("%-30s %12s %12s %7s %12s %7s\n", "milestone", "VXDesign", "empty Qt", "ratio",
                "Qt + menus", "ratio");
    shown.print("main window shown");
    titled.print("main window and title painted");
    painted.print("first design window painted");
    return 0;
}
