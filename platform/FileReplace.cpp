#include "FileReplace.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vx {

namespace {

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

} // namespace

bool ReplaceFileContents(const fs::path &file, std::string_view bytes, std::string *error,
                         std::optional<mode_t> mode) {
    const auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // A unique name, so two writers of the same file never share (and truncate) one temporary.
    std::string tmp = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail("cannot create a temporary file beside " + file.string() + ": " +
                    std::strerror(errno));
    const bool written =
        WriteAll(fd, bytes) && ::fchmod(fd, ModeFor(file, mode)) == 0 && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + tmp + ": " + std::strerror(writeErrno));
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(tmp.c_str());
        return fail("cannot replace " + file.string() + ": " + std::strerror(renameErrno));
    }
    return true;
}

} // namespace vx
