#include "tests/support/TestEnv.h"

#include <csignal>

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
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

UnwritablePerUserFolder::UnwritablePerUserFolder() {
    const fs::path plain = dir_ / "plain-file";
    std::ofstream(plain) << "not a folder\n";
    env_.emplace("XDG_CONFIG_HOME", (plain / "config").string());
}

} // namespace vxtest
