#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace vxtest {

// Points XDG_CONFIG_HOME (and XDG_CACHE_HOME below it) at a fresh temporary folder for this
// process, so no test reads or writes the real per-user settings or cache. Called by the shared
// test mains before any test runs.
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

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
    std::optional<std::string> old_;
};

// For the life of the object the desktop knows no program for any document but those added
// here, whatever the machine has installed; the system's MIME database stays in use.
class ScopedDesktop {
public:
    ScopedDesktop();
    ScopedDesktop(const ScopedDesktop &) = delete;
    ScopedDesktop &operator=(const ScopedDesktop &) = delete;
    // Makes a harmless program `name` the desktop's program for documents of the MIME type.
    void AddProgram(const std::string &name, const std::string &mimeType);

private:
    TempDir home_;
    ScopedEnv dataHome_, dataDirs_, configDirs_, path_;
};

// The MIME type of word-processing documents (.docx).
inline constexpr const char *kDocxMimeType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

// For the life of the object the per-user folder cannot be created, so nothing can be written
// into it: XDG_CONFIG_HOME names a path below a plain file. (Tests may run as root, for whom a
// read-only folder is no obstacle.)
class UnwritablePerUserFolder {
public:
    UnwritablePerUserFolder();

private:
    TempDir dir_;
    std::optional<ScopedEnv> env_;
};

} // namespace vxtest
