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

// While it lives, a write that would make any file of this process longer than `bytes` fails
// as on a full disk. Root ignores permissions, so this is how tests make a write fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

} // namespace vxtest
