#include "platform/ProfileStrings.h"

#include "platform/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/VbText.h"

namespace fs = std::filesystem;

namespace vx {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimWs(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    a = TrimWs(a);
    b = TrimWs(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// The lines of the file without their line ends; false when it cannot be read.
bool ReadLines(const fs::path &file, std::vector<std::string> &lines) {
    lines.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return false;
    const std::string text = ss.str();
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

// The section name of a "[name]" line.
bool SectionHeader(const std::string &line, std::string_view &name) {
    std::string_view t = TrimWs(line);
    if (t.empty() || t.front() != '[')
        return false;
    t.remove_prefix(1);
    const auto close = t.find(']');
    name = close == std::string_view::npos ? t : t.substr(0, close);
    return true;
}

bool KeyLine(const std::string &line, std::string_view &key, std::string_view &value) {
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    std::string_view l(line);
    key = TrimWs(l.substr(0, eq));
    value = l.substr(eq + 1);
    return true;
}

// Index of the first header line of the section, or -1.
int FindSection(const std::vector<std::string> &lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (SectionHeader(lines[i], name) && SameName(name, section))
            return static_cast<int>(i);
    }
    return -1;
}

// One past the last line of the section that starts at `header`.
int SectionEnd(const std::vector<std::string> &lines, int header) {
    std::size_t i = static_cast<std::size_t>(header) + 1;
    std::string_view name;
    while (i < lines.size() && !SectionHeader(lines[i], name))
        ++i;
    return static_cast<int>(i);
}

int FindKey(const std::vector<std::string> &lines, int header, int end, std::string_view key) {
    for (int i = header + 1; i < end; ++i) {
        std::string_view k, v;
        if (KeyLine(lines[static_cast<std::size_t>(i)], k, v) && SameName(k, key))
            return i;
    }
    return -1;
}

// The program reads its settings files far more often than they change (each form load and
// many commands read several keys, one file read each), so the lines of a file are kept and
// used again while the file is the same file with the same size, modification and change
// times. A file changed so recently that a later change could still carry the same times is
// read afresh every time (file times advance in clock ticks, not continuously).
class ReadCache {
public:
    // The file's lines; nullptr when it cannot be read.
    std::shared_ptr<const std::vector<std::string>> Lines(const fs::path &file) {
        struct stat now {};
        if (::stat(file.c_str(), &now) != 0)
            return nullptr;
        const std::lock_guard<std::mutex> guard(mutex_);
        if (const auto kept = entries_.find(file.native());
            kept != entries_.end() && Same(kept->second.status, now) && kept->second.settled)
            return kept->second.lines;
        timespec readAt{};
        ::clock_gettime(CLOCK_REALTIME, &readAt);
        auto lines = std::make_shared<std::vector<std::string>>();
        if (!ReadLines(file, *lines))
            return nullptr;
        // Only what was read before any further change could have happened is kept: the file
        // is stat'ed again, and it must be the same as before the read.
        struct stat after {};
        if (::stat(file.c_str(), &after) != 0 || !Same(now, after))
            return lines;
        if (entries_.size() >= kMaxFiles)
            entries_.clear();
        entries_[file.native()] = Entry{after, Settled(after, readAt), lines};
        return lines;
    }

private:
    static constexpr std::size_t kMaxFiles = 16;
    // Older than this before the read, a file's times cannot be repeated by a later change.
    static constexpr long kSettle_ns = 100'000'000;

    struct Entry {
        struct stat status;
        bool settled;
        std::shared_ptr<const std::vector<std::string>> lines;
    };
    static bool SameTime(const timespec &a, const timespec &b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
    static bool Same(const struct stat &a, const struct stat &b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               SameTime(a.st_mtim, b.st_mtim) && SameTime(a.st_ctim, b.st_ctim);
    }
    static long long Nanoseconds(const timespec &t) {
        return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
    }
    static bool Settled(const struct stat &status, const timespec &readAt) {
        const long long latest = std::max(Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim));
        return latest + kSettle_ns < Nanoseconds(readAt);
    }

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

ReadCache &SettingsFiles() {
    static ReadCache cache;
    return cache;
}

std::optional<std::string> LookUp(std::string_view section, std::string_view key,
                                  const fs::path &file) {
    const auto kept = SettingsFiles().Lines(file);
    if (!kept)
        return std::nullopt;
    const std::vector<std::string> &lines = *kept;
    const int header = FindSection(lines, section);
    if (header < 0)
        return std::nullopt;
    const int end = SectionEnd(lines, header);
    const int at = FindKey(lines, header, end, key);
    if (at < 0)
        return std::nullopt;
    std::string_view k, v;
    KeyLine(lines[static_cast<std::size_t>(at)], k, v);
    v = TrimWs(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return std::string(v);
}

// The file a write lands in: the path itself, or the end of its chain of symbolic links, so a
// linked settings file is updated where it lives instead of being replaced by a plain file.
fs::path WriteTarget(const fs::path &file) {
    fs::path p = file;
    for (int hop = 0; hop < 40; ++hop) { // the system's own limit on nested links
        std::error_code ec;
        if (!fs::is_symlink(p, ec))
            return p;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return p;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

// An exclusive advisory lock on a settings file for one read-modify-write, so that two
// instances of the program saving at once do not each write back what the other lost.
class UpdateLock {
public:
    UpdateLock() = default;
    UpdateLock(const UpdateLock &) = delete;
    UpdateLock &operator=(const UpdateLock &) = delete;
    ~UpdateLock() {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }

    // Locks the file, creating it (empty) when asked. A writer that held the lock before us
    // renamed a new file over the path, so a lock taken on the file we opened may no longer
    // guard the file the path names: then we take it again on the new one.
    bool Acquire(const fs::path &file, bool create) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            int fd = -1;
            bool created = false;
            if (create) {
                fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
                created = fd >= 0;
                if (fd < 0 && errno != EEXIST)
                    return false;
            }
            if (fd < 0) {
                fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
                if (fd < 0) {
                    if (errno == ENOENT && create)
                        continue; // removed between the two opens
                    return false;
                }
            }
            int rc = 0;
            while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            struct stat held {};
            struct stat named {};
            if (rc == 0 && ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                fd_ = fd;
                created_ = created;
                mode_ = held.st_mode & 07777;
                return true;
            }
            ::close(fd);
            if (rc != 0)
                return false;
        }
        return false;
    }

    bool created() const { return created_; }
    mode_t mode() const { return mode_; }

private:
    int fd_ = -1;
    bool created_ = false;
    mode_t mode_ = 0644;
};

// Replaces the file by the lines; a failed write (a full disk, the process killed) leaves the
// old file whole, and the new file keeps the old one's permissions.
bool WriteLines(const fs::path &file, const std::vector<std::string> &lines, mode_t mode) {
    std::string text;
    for (const auto &l : lines) {
        text += l;
        text += "\r\n";
    }
    return ReplaceFileContents(file, text, nullptr, mode);
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A key or section name that would read back as something else (a new section, a different
// key, more lines) cannot be written.
bool WritableSection(std::string_view section) {
    return !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool WritableKey(std::string_view key) {
    key = TrimWs(key);
    return !HasLineBreak(key) && key.find('=') == std::string_view::npos &&
           (key.empty() || key.front() != '[');
}

// A value is one line: its line breaks become blanks.
std::string OneLine(std::string_view value) {
    std::string out(value);
    for (char &c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// Writes or replaces one key of a section in the lines of a file, creating the section when
// needed.
void SetKey(std::vector<std::string> &lines, std::string_view section, std::string_view key,
            std::string_view value) {
    const int header = FindSection(lines, section);
    std::string entry = std::string(TrimWs(key)) + "=" + OneLine(value);
    if (header < 0) {
        if (!lines.empty() && !TrimWs(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(TrimWs(section)) + "]");
        lines.push_back(std::move(entry));
        return;
    }
    const int end = SectionEnd(lines, header);
    const int at = FindKey(lines, header, end, key);
    if (at >= 0) {
        lines[static_cast<std::size_t>(at)] = std::move(entry);
        return;
    }
    // After the last entry of the section, before the blank lines that part it from the next.
    int insertAt = end;
    while (insertAt - 1 > header && TrimWs(lines[static_cast<std::size_t>(insertAt - 1)]).empty())
        --insertAt;
    lines.insert(lines.begin() + insertAt, std::move(entry));
}

} // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const fs::path &file) {
    if (bufferSize == 0)
        return "";
    std::string value;
    if (auto found = LookUp(section, key, file))
        value = *found;
    else
        value = RTrim(defaultValue);
    if (Utf8Length(value) > bufferSize - 1)
        value = Utf8Left(value, bufferSize - 1);
    return value;
}

bool WritePrivateProfileString(std::optional<std::string_view> section,
                               std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const fs::path &file) {
    if (!section)
        return true;
    const bool adds = key && value;
    if (adds && (!WritableSection(*section) || !WritableKey(*key)))
        return false;

    const fs::path target = WriteTarget(file);
    std::error_code ec;
    if (!adds && !fs::exists(target, ec))
        return true; // nothing to delete
    UpdateLock lock;
    if (!lock.Acquire(target, adds))
        return false;
    std::vector<std::string> lines;
    if (!ReadLines(target, lines))
        return false;

    const auto commit = [&]() {
        if (WriteLines(target, lines, lock.mode()))
            return true;
        if (lock.created()) // leave no empty file behind a write that never happened
            ::unlink(target.c_str());
        return false;
    };

    // A file that ends with a line end leaves no empty last line behind in `lines`.
    const int header = FindSection(lines, *section);
    if (!key) {
        if (header < 0)
            return true;
        const int end = SectionEnd(lines, header);
        lines.erase(lines.begin() + header, lines.begin() + end);
        return commit();
    }
    if (!value) {
        if (header < 0)
            return true;
        const int at = FindKey(lines, header, SectionEnd(lines, header), *key);
        if (at < 0)
            return true;
        lines.erase(lines.begin() + at);
        return commit();
    }
    SetKey(lines, *section, *key, *value);
    return commit();
}

bool WritePrivateProfileStrings(std::string_view section, const std::vector<ProfileEntry> &entries,
                                const fs::path &file) {
    if (entries.empty())
        return true;
    if (!WritableSection(section))
        return false;
    for (const ProfileEntry &entry : entries)
        if (!WritableKey(entry.key))
            return false;
    const fs::path target = WriteTarget(file);
    UpdateLock lock;
    if (!lock.Acquire(target, true))
        return false;
    std::vector<std::string> lines;
    if (!ReadLines(target, lines))
        return false;
    for (const ProfileEntry &entry : entries)
        SetKey(lines, section, entry.key, entry.value);
    if (WriteLines(target, lines, lock.mode()))
        return true;
    if (lock.created())
        ::unlink(target.c_str());
    return false;
}

std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const fs::path &file) {
    const auto found = LookUp(section, key, file);
    if (!found)
        return defaultValue;
    std::string_view v = TrimWs(*found);
    bool negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    uint32_t acc = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            break;
        acc = acc * 10u + static_cast<uint32_t>(c - '0');
    }
    if (negative)
        acc = 0u - acc;
    return static_cast<std::int32_t>(acc);
}

} // namespace vx
