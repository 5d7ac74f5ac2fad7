/*
 * Makes uniquely named temporary folders from random numbers: one per process for XDG_CONFIG_HOME,
 * removed at exit, and one per TempDir, removed by its destructor.
 */
#include "test_env.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace vxtest {

static fs::path MakeUniqueDir(const std::string &prefix) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    // An existing name makes create_directory return false, so a new random name is tried, up to
    // 100 times before throwing.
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

} // namespace vxtest
