#pragma once
#include <filesystem>

namespace vxtest {

// Points XDG_CONFIG_HOME at a fresh temporary folder for this process, so no test reads or
// writes the real per-user settings. Called by the shared test mains before any test runs.
void IsolatePerUserFolder();

// A temporary folder removed when the object goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace vxtest
