#include "tests/support/TestEnv.h"

#include <csignal>

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace vxtest {

static fs::path MakeUniqueDir(const std::string &prefix) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / (prefix + std::to_string(gen()));
        std::error_code ec;
        if (fs::create_directory(p, ec))
            return p;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

void IsolatePerUserFolder() {
    static const fs::path dir = MakeUniqueDir("vx-test-home-");
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    // Documents written only to be shown go to the cache folder: never the user's real one.
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(dir, ec);
    });
}

TempDir::TempDir() : path_(MakeUniqueDir("vx-test-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    // Without this the kernel ends the process with SIGXFSZ instead of failing the write.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    oldSoft_ = lim.rlim_cur;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit lim{};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = oldSoft_;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, oldHandler_);
}

ScopedEnv::ScopedEnv(const char *name, const std::string &value) : name_(name) {
    if (const char *old = std::getenv(name))
        old_ = old;
    setenv(name, value.c_str(), 1);
    tzset(); // a test may set TZ
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        setenv(name_, old_->c_str(), 1);
    else
        unsetenv(name_);
    tzset();
}

namespace {

void WriteText(const fs::path &file, const std::string &text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

// The system's MIME database is reached through a folder of its own, so that no program the
// system registers under /usr/share/applications is seen. The system's programs stay on PATH
// (a test may run LibreOffice itself); without a desktop entry none opens a document.
ScopedDesktop::ScopedDesktop()
    : dataHome_("XDG_DATA_HOME", (home_ / "data").string()),
      dataDirs_("XDG_DATA_DIRS", (home_ / "system").string()),
      configDirs_("XDG_CONFIG_DIRS", (home_ / "none").string()),
      path_("PATH",
            (home_ / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")) {
    fs::create_directories(home_ / "system");
    fs::create_directories(home_ / "data" / "applications");
    std::error_code ec;
    fs::create_directory_symlink("/usr/share/mime", home_ / "system" / "mime", ec);
}

void ScopedDesktop::AddProgram(const std::string &name, const std::string &mimeType) {
    const fs::path program = home_ / "bin" / name;
    WriteText(program, "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all);
    WriteText(home_ / "data" / "applications" / (name + ".desktop"),
              "[Desktop Entry]\nType=Application\nExec=" + name + " %f\n");
    const fs::path list = home_ / "data" / "applications" / "mimeapps.list";
    std::string text;
    {
        std::ifstream in(list, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (text.empty())
        text = "[Default Applications]\n";
    WriteText(list, text + mimeType + "=" + name + ".desktop\n");
}

UnwritablePerUserFolder::UnwritablePerUserFolder() {
    const fs::path plain = dir_ / "plain-file";
    std::ofstream(plain) << "not a folder\n";
    env_.emplace("XDG_CONFIG_HOME", (plain / "config").string());
}

} // namespace vxtest

// The sanitized builds stop at the first undefined behaviour UBSan finds; its report then gives
// the calls that led there, as AddressSanitizer's does, and not only the line that faulted (a
// box a form never built faults in the helper that enables it, far from the form).
extern "C" const char *__ubsan_default_options() {
    return "print_stacktrace=1";
}
