#include "platform/FileReplace.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vx {

namespace {

constexpr std::string_view kTemporaryMark = ".vxtmp.";
constexpr std::size_t kUniqueLength = 6; // the XXXXXX of mkostemp
constexpr std::size_t kFileMarkLength = 8;

// Eight hexadecimal digits that tell one file's temporaries from another's in the same folder
// (FNV-1a of the file's name: the same in every process and every run).
std::string FileMark(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string mark(kFileMarkLength, '0');
    for (std::size_t i = kFileMarkLength; i-- > 0; hash >>= 4)
        mark[i] = kDigits[hash & 0xF];
    return mark;
}

// ".vxtmp.<file mark>." without the unique part: a name of its own, short whatever the length of
// the file's name, so a file whose name takes all the bytes the file system allows still has
// room for a temporary beside it.
std::string TemporaryPrefix(std::string_view of) {
    return std::string(kTemporaryMark) + FileMark(of) + ".";
}

bool IsUniquePart(std::string_view part) {
    if (part.size() != kUniqueLength)
        return false;
    for (const char c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A temporary of ours that no live writer holds: a plain file of this user whose lock is free.
// The lock taken here is kept until the file has gone, so no writer can start on it meanwhile.
void RemoveIfStale(const fs::path &candidate) {
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(candidate.c_str());
    ::close(fd);
}

void RemoveStaleTemporaries(const fs::path &file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir))
        if (IsTemporaryNameOf(entry->d_name, name))
            RemoveIfStale(folder / entry->d_name);
    ::closedir(dir);
}

// A new temporary beside the file, locked for as long as it is open. A cleaner of another
// process may have taken the name away between its creation and the lock; then another is made.
int CreateLockedTemporary(const fs::path &file, std::string &name) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = (file.parent_path() /
                (TemporaryPrefix(file.filename().string()) + std::string(kUniqueLength, 'X')))
                   .string();
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0) {
            const int lockErrno = errno;
            ::close(fd);
            ::unlink(name.c_str());
            errno = lockErrno;
            return -1;
        }
        if (st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char *p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

mode_t ModeFor(const fs::path &file, std::optional<mode_t> mode) {
    if (mode)
        return *mode;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The system's own limit on links followed in a row.
constexpr int kMaxLinks = 40;

// The system's rule for links in a shared folder (one anyone may write to but only owners delete
// from, as /tmp): a link there is followed only when it is ours or the folder owner's, so no
// other user can turn our save into a write over a file of ours.
bool MayFollow(const fs::path &link, const struct stat &linkStatus) {
    const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return false;
    const bool shared = (st.st_mode & S_ISVTX) != 0 && (st.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == st.st_uid;
}

} // namespace

std::optional<fs::path> ReplacementTarget(const fs::path &file, std::string *error) {
    const auto refuse = [&](const std::string &reason) -> std::optional<fs::path> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    fs::path at = file;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (hop == 0)
                return at; // a new file
            return refuse("it is a link that leads to no file (" + at.string() + ")");
        }
        if (!S_ISLNK(st.st_mode))
            return at;
        if (!MayFollow(at, st))
            return refuse("it is a link another user made in a shared folder");
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        if (ec)
            return refuse("its link cannot be read (" + ec.message() + ")");
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return refuse("its links lead round in a loop");
}

bool ReplaceFileContents(const fs::path &named, std::string_view bytes, std::string *error,
                         std::optional<mode_t> mode) {
    const auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        return false;
    };
    std::string refused;
    const std::optional<fs::path> target = ReplacementTarget(named, &refused);
    if (!target)
        return fail("cannot replace " + named.string() + ": " + refused);
    const fs::path &file = *target;
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return fail(
            "cannot replace " + named.string() + ": it is " +
            (file == named ? std::string("a folder") : "a link to the folder " + file.string()));
    RemoveStaleTemporaries(file);
    // A unique name, so two writers of the same file never share (and truncate) one temporary.
    std::string tmp;
    const int fd = CreateLockedTemporary(file, tmp);
    if (fd < 0)
        return fail("cannot create a temporary file beside " + file.string() + ": " +
                    std::strerror(errno));
    // The bytes are on the disk (fsync) before the temporary takes the file's place, and the
    // temporary stays locked until then, so no cleaner takes it for a dead writer's.
    const bool written =
        WriteAll(fd, bytes) && ::fchmod(fd, ModeFor(file, mode)) == 0 && ::fsync(fd) == 0;
    if (!written) {
        const int writeErrno = errno;
        ::unlink(tmp.c_str());
        ::close(fd);
        return fail("cannot write " + tmp + ": " + std::strerror(writeErrno));
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(tmp.c_str());
        ::close(fd);
        return fail("cannot replace " + file.string() + ": " + std::strerror(renameErrno));
    }
    ::close(fd);
    return true;
}

bool IsTemporaryNameOf(std::string_view name, std::string_view of) {
    if (of.empty())
        return false;
    const std::string prefix = TemporaryPrefix(of);
    if (name.size() == prefix.size() + kUniqueLength && name.substr(0, prefix.size()) == prefix)
        return IsUniquePart(name.substr(prefix.size()));
    // Left by earlier versions, which named the temporary after the file.
    return name.size() == of.size() + kTemporaryMark.size() + kUniqueLength &&
           name.substr(0, of.size()) == of &&
           name.substr(of.size(), kTemporaryMark.size()) == kTemporaryMark &&
           IsUniquePart(name.substr(of.size() + kTemporaryMark.size()));
}

} // namespace vx
