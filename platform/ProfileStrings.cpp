#include "platform/ProfileStrings.h"

#include "platform/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FailureLog.h"
#include "platform/IniFileLines.h"
#include "platform/VbText.h"
#include "platform/WholeFile.h"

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

// The lines of the file without their line ends (and without a leading byte-order mark); false
// when it cannot be read.
bool ReadLines(const fs::path &file, std::vector<std::string> &lines) {
    IniFileLines read;
    const bool ok = ReadIniFileLines(file, read);
    lines = std::move(read.lines);
    return ok;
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

// The header of the next section of the name from line `from` on, or -1.
int FindSectionFrom(const std::vector<std::string> &lines, std::string_view section, int from) {
    for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i) {
        std::string_view name;
        if (SectionHeader(lines[i], name) && SameName(name, section))
            return static_cast<int>(i);
    }
    return -1;
}

// Index of the key's first line in the section, any later section of the same name read as
// part of it (earlier versions added a second one to files with a byte-order mark); -1 when it
// has none.
int FindKeyInSection(const std::vector<std::string> &lines, std::string_view section,
                     std::string_view key) {
    for (int header = FindSection(lines, section); header >= 0;
         header = FindSectionFrom(lines, section, SectionEnd(lines, header)))
        if (const int at = FindKey(lines, header, SectionEnd(lines, header), key); at >= 0)
            return at;
    return -1;
}

bool IsBlankLine(const std::string &line) {
    return TrimWs(line).empty();
}

// One past the last entry of the section that starts at `header`: before the blank lines that
// part it from the next.
int EntriesEnd(const std::vector<std::string> &lines, int header) {
    int end = SectionEnd(lines, header);
    while (end - 1 > header && IsBlankLine(lines[static_cast<std::size_t>(end - 1)]))
        --end;
    return end;
}

// Makes a section written more than once one section again, as reading sees it: the lines of
// each later one follow the first one's entries, except keys it already has (which reading
// never reached). Answers whether the lines changed.
bool MergeSection(std::vector<std::string> &lines, std::string_view section) {
    const int header = FindSection(lines, section);
    if (header < 0)
        return false;
    int later = FindSectionFrom(lines, section, SectionEnd(lines, header));
    if (later < 0)
        return false;
    std::vector<std::string> moved;
    while (later >= 0) {
        const int last = EntriesEnd(lines, later);
        const int end = SectionEnd(lines, later);
        for (int i = later + 1; i < last; ++i) {
            std::string &line = lines[static_cast<std::size_t>(i)];
            std::string_view key, value;
            const bool known = KeyLine(line, key, value) &&
                               (FindKey(lines, header, SectionEnd(lines, header), key) >= 0 ||
                                std::any_of(moved.begin(), moved.end(), [&](const std::string &m) {
                                    std::string_view k, v;
                                    return KeyLine(m, k, v) && SameName(k, key);
                                }));
            if (!known)
                moved.push_back(std::move(line));
        }
        lines.erase(lines.begin() + later, lines.begin() + end);
        // The blank lines that parted a last section from the one before part nothing now.
        if (later == static_cast<int>(lines.size()))
            while (static_cast<int>(lines.size()) > header + 1 && IsBlankLine(lines.back()))
                lines.pop_back();
        later = FindSectionFrom(lines, section, later);
    }
    lines.insert(lines.begin() + EntriesEnd(lines, header), std::make_move_iterator(moved.begin()),
                 std::make_move_iterator(moved.end()));
    return true;
}

// What a ProfileReadScope keeps on its thread: the lines of each file read inside it (nullptr
// for a file that could not be read), while at least one scope lives.
struct KeptLines {
    int scopes = 0;
    std::map<std::string, std::shared_ptr<const std::vector<std::string>>> files;
};

KeptLines &Kept() {
    thread_local KeptLines kept;
    return kept;
}

// The file's lines as they stand now, or inside a scope as they stood at the scope's first read
// of the file; nullptr when it cannot be read.
std::shared_ptr<const std::vector<std::string>> FileLines(const fs::path &file) {
    KeptLines &kept = Kept();
    if (kept.scopes > 0)
        if (const auto found = kept.files.find(file.native()); found != kept.files.end())
            return found->second;
    auto lines = std::make_shared<std::vector<std::string>>();
    if (!ReadLines(file, *lines))
        lines.reset();
    if (kept.scopes > 0)
        kept.files[file.native()] = lines;
    return lines;
}

// Called by every write: what a scope kept may no longer be what the file holds.
void ForgetKeptLines() {
    Kept().files.clear();
}

std::optional<std::string> LookUpIn(const std::vector<std::string> &lines, std::string_view section,
                                    std::string_view key) {
    const int at = FindKeyInSection(lines, section, key);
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

std::optional<std::string> LookUp(std::string_view section, std::string_view key,
                                  const fs::path &file) {
    const auto kept = FileLines(file);
    if (!kept)
        return std::nullopt;
    return LookUpIn(*kept, section, key);
}

// The leading signed decimal number of a value (blanks before it allowed), 0 when there is none;
// wraps round as the classic reader does.
std::int32_t LeadingInt(std::string_view v) {
    v = TrimWs(v);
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
    // Only a regular file is locked: a FIFO or a device is never opened, nor a link (the caller
    // gives the file a link leads to; one put in its place meanwhile is not followed). False,
    // with the reason in `reason`, when the file cannot be locked.
    bool Acquire(const fs::path &file, bool create, std::string &reason) {
        const auto fail = [&](const char *what, int code) {
            reason = std::string(what) + " (" + std::strerror(code) + ")";
            return false;
        };
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (IsNonRegularFile(file)) {
                reason = "something other than a regular file stands in its place";
                return false;
            }
            int fd = -1;
            bool created = false;
            if (create) {
                fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
                created = fd >= 0;
                if (fd < 0 && errno != EEXIST)
                    return fail("it cannot be created", errno);
            }
            if (fd < 0) {
                fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
                if (fd < 0) {
                    if (errno == ENOENT && create)
                        continue; // removed between the two opens
                    return fail("it cannot be opened for writing", errno);
                }
            }
            int rc = 0;
            while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            const int lockErrno = errno;
            struct stat held {};
            struct stat named {};
            if (rc == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino) {
                fd_ = fd;
                created_ = created;
                mode_ = held.st_mode & 07777;
                return true;
            }
            ::close(fd);
            if (rc != 0)
                return fail("it cannot be locked", lockErrno);
        }
        reason = "other writers kept replacing it";
        return false;
    }

    bool created() const { return created_; }
    mode_t mode() const { return mode_; }

private:
    int fd_ = -1;
    bool created_ = false;
    mode_t mode_ = 0644;
};

// A NUL counts as a line break: it ends the text for the classic writer, and a settings file
// that holds one can no longer be told from a binary file.
bool HasLineBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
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

// A value is one line: its line breaks (and NULs) become blanks.
std::string OneLine(std::string_view value) {
    std::string out(value);
    for (char &c : out)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return out;
}

// Writes or replaces one key of a section in the lines of a file, creating the section when
// needed. A section written twice has been made one (MergeSection) before this is called.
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
        // A changed line keeps its own end.
        std::string &line = lines[static_cast<std::size_t>(at)];
        entry.append(line, line.find_last_not_of("\r\n") + 1, std::string::npos);
        line = std::move(entry);
        return;
    }
    lines.insert(lines.begin() + EntriesEnd(lines, header), std::move(entry));
}

// The log's line for a write of the section that could not be made.
void LogNotKept(const fs::path &file, std::string_view section, const std::string &reason) {
    std::error_code ec;
    LogPlatformFailure(
        "Settings of [" + std::string(section) + "] not kept in " + file.string() + ": " + reason +
        (fs::exists(file, ec) ? "; the file is left as it was" : "; no file is made"));
}

// One read-modify-write of a settings file under its update lock (creating the file when
// `create`): `edit` changes the lines read (each with its own end) and answers whether it changed
// any; changed lines are written back in one replacement. A file made for the update and not
// written is removed again. A write that cannot be made (the file cannot be locked, read or
// replaced, a FIFO or a device stands in its place, its text is in no form the program knows)
// leaves the file as it was, and the log says why.
template <class Edit>
bool UpdateLines(const fs::path &target, std::string_view section, bool create, Edit edit) {
    UpdateLock lock;
    std::string reason;
    if (!lock.Acquire(target, create, reason)) {
        LogNotKept(target, section, reason);
        return false;
    }
    IniFileLines read;
    if (!ReadIniFileLines(target, read)) {
        LogNotKept(target, section, "it cannot be read");
        return false;
    }
    std::vector<std::string> lines = LinesWithEnds(read);
    const bool changed = edit(lines);
    if (changed && !read.unwritable.empty()) {
        LogNotKept(target, section, read.unwritable);
        return false;
    }
    if (changed) {
        // The file keeps its form (encoding, byte-order mark, line ends), so the program or
        // editor that wrote it reads it back as it left it. A form told by the text itself must
        // still be told after the change: a long value in little ASCII, written to UTF-16
        // without a mark, would have the file read as something else from then on.
        const std::string bytes = IniFileText(lines, read);
        const IniFileLines written = SplitIniText(bytes);
        if (written.form.encoding != read.form.encoding ||
            written.form.byteOrderMark != read.form.byteOrderMark || !written.unwritable.empty()) {
            LogNotKept(target, section,
                       "the changed text would no longer be read in the file's own encoding");
            return false;
        }
        // A failed replacement (a full disk, the process killed) leaves the old file whole; the
        // new file keeps the old one's permissions.
        std::string error;
        if (ReplaceFileContents(target, bytes, &error, lock.mode()))
            return true;
        LogNotKept(target, section, error);
    }
    if (lock.created()) // leave no empty file behind a write that never happened
        ::unlink(target.c_str());
    return !changed;
}

// The file a write of the section lands in (the file itself, or the one its links lead to);
// nullopt, logged, when there is none to write (a link that leads to no file).
std::optional<fs::path> WriteTarget(const fs::path &file, std::string_view section) {
    std::string reason;
    std::optional<fs::path> target = ReplacementTarget(file, &reason);
    if (!target)
        LogNotKept(file, section, reason);
    return target;
}

} // namespace

ProfileReadScope::ProfileReadScope() {
    ++Kept().scopes;
}

ProfileReadScope::~ProfileReadScope() {
    KeptLines &kept = Kept();
    if (--kept.scopes == 0)
        kept.files.clear();
}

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
    ForgetKeptLines();
    const bool adds = key && value;
    if (adds && (!WritableSection(*section) || !WritableKey(*key)))
        return false;

    // A linked settings file is updated where it lives; a link that leads nowhere is not
    // written (and has nothing to delete).
    std::error_code ec;
    if (!adds && !fs::exists(file, ec))
        return true; // nothing to delete
    const std::optional<fs::path> linked = WriteTarget(file, *section);
    if (!linked)
        return false;
    return UpdateLines(*linked, *section, adds, [&](std::vector<std::string> &lines) {
        // A file that ends with a line end leaves no empty last line behind in `lines`.
        if (!key) {
            bool removed = false;
            for (int header = FindSection(lines, *section); header >= 0;
                 header = FindSection(lines, *section)) {
                lines.erase(lines.begin() + header, lines.begin() + SectionEnd(lines, header));
                removed = true;
            }
            return removed;
        }
        const bool merged = MergeSection(lines, *section);
        if (!value) {
            const int at = FindKeyInSection(lines, *section, *key);
            if (at >= 0)
                lines.erase(lines.begin() + at);
            return merged || at >= 0;
        }
        SetKey(lines, *section, *key, *value);
        return true;
    });
}

bool WritePrivateProfileStrings(std::string_view section, const std::vector<ProfileEntry> &entries,
                                const fs::path &file) {
    if (entries.empty())
        return true;
    ForgetKeptLines();
    if (!WritableSection(section))
        return false;
    for (const ProfileEntry &entry : entries)
        if (!WritableKey(entry.key))
            return false;
    const std::optional<fs::path> linked = WriteTarget(file, section);
    if (!linked)
        return false;
    return UpdateLines(*linked, section, true, [&](std::vector<std::string> &lines) {
        MergeSection(lines, section);
        for (const ProfileEntry &entry : entries)
            SetKey(lines, section, entry.key, entry.value);
        return true;
    });
}

ProfileSection::ProfileSection(const std::vector<std::string> &lines, std::string_view section)
    : lines_(lines), section_(section) {}

std::string ProfileSection::GetString(std::string_view key, std::string_view defaultValue) const {
    if (auto found = LookUpIn(lines_, section_, key))
        return *found;
    return RTrim(defaultValue);
}

std::int32_t ProfileSection::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = LookUpIn(lines_, section_, key);
    return found ? LeadingInt(*found) : defaultValue;
}

bool UpdatePrivateProfileSection(
    std::string_view section,
    const std::function<std::vector<ProfileEntry>(const ProfileSection &)> &edit,
    const fs::path &file) {
    ForgetKeptLines();
    if (!WritableSection(section))
        return false;
    const std::optional<fs::path> linked = WriteTarget(file, section);
    if (!linked)
        return false;
    bool refused = false;
    const bool updated = UpdateLines(*linked, section, true, [&](std::vector<std::string> &lines) {
        const std::vector<ProfileEntry> entries = edit(ProfileSection(lines, section));
        for (const ProfileEntry &entry : entries)
            if (!WritableKey(entry.key)) {
                refused = true;
                return false;
            }
        bool changed = MergeSection(lines, section);
        for (const ProfileEntry &entry : entries)
            if (LookUpIn(lines, section, entry.key) != entry.value) {
                SetKey(lines, section, entry.key, entry.value);
                changed = true;
            }
        return changed;
    });
    ForgetKeptLines(); // a read inside `edit` may have kept the lines this update replaced
    return updated && !refused;
}

std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const fs::path &file) {
    const auto found = LookUp(section, key, file);
    return found ? LeadingInt(*found) : defaultValue;
}

} // namespace vx
