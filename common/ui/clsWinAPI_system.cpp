// System folders, temporary files, the desktop's "open with", the program's own path and file
// times.

#include "common/clsWinAPI.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FailureLog.h"
#include "platform/Folders.h"
#include "platform/VbText.h"
#include "platform/ui/DesktopAssociations.h"
#include "platform/ui/DocumentOpener.h"

namespace fs = std::filesystem;

namespace {

bool HasWildcards(const std::string &s) {
    return s.find_first_of("*?") != std::string::npos;
}

// The file a search pattern finds first: the path itself, or the first name (in name order)
// of its folder that matches the last part, whatever its case.
std::optional<fs::path> FindFirstFile(const std::string &pattern) {
    std::error_code ec;
    const fs::path path(pattern);
    if (!HasWildcards(path.filename().string()))
        return fs::exists(path, ec) ? std::optional<fs::path>(path) : std::nullopt;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::optional<fs::path> first;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (::fnmatch(path.filename().c_str(), name.c_str(), FNM_CASEFOLD) == 0 &&
            (!first || name < first->filename().string()))
            first = it->path();
    }
    return first;
}

// Offset of local time from UTC now, in seconds.
long LocalOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local.tm_gmtoff;
}

vx::Date DateOfLocal(std::time_t seconds) {
    std::tm local{};
    ::localtime_r(&seconds, &local);
    vx::LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return vx::Date::FromLocal(t);
}

// The date of an all-zero file time (1 January 1601, 00:00 UTC) in local time.
vx::Date ZeroFileTime() {
    long offset = LocalOffsetSeconds();
    vx::LocalDateTime t{1601, 1, 1, 0, 0, 0, 0};
    if (offset < 0) {
        t = {1600, 12, 31, 0, 0, 0, 0};
        offset += 24 * 3600;
    }
    t.hour = static_cast<int>(offset / 3600);
    t.minute = static_cast<int>(offset / 60 % 60);
    t.second = static_cast<int>(offset % 60);
    return vx::Date::FromLocal(t);
}

std::string UpperHex(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

} // namespace

int32_t clsWinAPI::API_TruncateFile(const std::string &FileName, int32_t NewFileLen) const {
    if (NewFileLen < 0)
        return 0;
    const int fd = ::open(FileName.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const bool done = ::ftruncate(fd, NewFileLen) == 0;
    ::close(fd);
    return done ? 1 : 0;
}

// Linux has no Windows or system folder; these are the folders that hold the same kind of
// thing: the system's settings, its shared libraries, and installed add-on programs.
std::string clsWinAPI::API_GetWindowsDirectory() const {
    return "/etc";
}

std::string clsWinAPI::API_GetSystemDirectory() const {
    return "/usr/lib";
}

std::string clsWinAPI::API_GetProgramFilesDirectory() const {
    return "/opt";
}

std::string clsWinAPI::API_TempPath() const {
    std::error_code ec;
    std::string path = fs::temp_directory_path(ec).string();
    if (ec || path.empty())
        path = "/tmp";
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string clsWinAPI::API_TempFileName(std::string &PathName, const std::string &PrefixString,
                                        int32_t Unique, int32_t &FileHandle) const {
    try {
        if (PathName.empty())
            PathName = API_TempPath();
        std::string folder = PathName;
        if (folder.back() != '/' && folder.back() != '\\')
            folder += '/';
        const std::string prefix = vx::Utf8Left(PrefixString, 3);
        auto nameFor = [&](unsigned number) { return folder + prefix + UpperHex(number) + ".TMP"; };
        unsigned used = static_cast<unsigned>(Unique) & 0xFFFFu;
        std::string name;
        if (Unique != 0) {
            // Only the name is formed; nothing is created.
            name = nameFor(used);
        } else {
            // Start anywhere and take the first number whose file can be created new.
            std::random_device seed;
            unsigned start = seed() & 0xFFFFu;
            bool created = false;
            for (unsigned i = 0; i < 0x10000u && !created; ++i) {
                used = (start + i) & 0xFFFFu;
                if (used == 0)
                    continue;
                name = nameFor(used);
                const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd >= 0) {
                    ::close(fd);
                    created = true;
                } else if (errno != EEXIST) {
                    break;
                }
            }
            if (!created)
                return {};
        }
        if (FileHandle != -1)
            FileHandle = static_cast<int32_t>(used);
        return name;
    } catch (...) {
        return {};
    }
}

std::string clsWinAPI::API_FindExecutable(const std::string &FileName,
                                          const std::string &DefaultDirectory) const {
    try {
        fs::path file(FileName);
        if (file.is_relative() && !DefaultDirectory.empty())
            file = fs::path(DefaultDirectory) / file;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            return {};
        // A program is its own "associated program".
        if (::access(file.c_str(), X_OK) == 0)
            return fs::absolute(file, ec).string();
        return vx::ui::AssociatedProgramForFile(file);
    } catch (...) {
        return {};
    }
}

int32_t clsWinAPI::API_ShellExecute(const std::string &FileName, WindowHandle /*hwnd*/,
                                    const std::string &Operation, const std::string &Parameters,
                                    const std::string &Directory, int32_t /*ShowCmd*/) const {
    try {
        // Documents take no parameters; programs are never started.
        if (!Parameters.empty())
            vx::LogPlatformFailure("ignored the parameters \"" + Parameters + "\" for " + FileName);
        return vx::ui::OpenDocument(FileName, Operation, Directory);
    } catch (...) {
        return 0;
    }
}

std::string clsWinAPI::API_ExePath() const {
    try {
        return vx::ProgramFile().string();
    } catch (...) {
        return {};
    }
}

vx::Date clsWinAPI::FileCreationDateTime(const std::string &PathName) const {
    try {
        const auto file = FindFirstFile(PathName);
        if (!file)
            return ZeroFileTime();
        struct statx info {};
        if (::statx(AT_FDCWD, file->c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0)
            return ZeroFileTime();
        // File systems that keep no birth time give the last change of the contents instead.
        const std::time_t seconds =
            (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec;
        return DateOfLocal(seconds);
    } catch (...) {
        return ZeroFileTime();
    }
}
