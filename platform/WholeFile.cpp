#include "platform/WholeFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

WholeFileRead Fail(std::string &bytes, std::string *error, const std::string &reason) {
    bytes.clear();
    if (error)
        *error = reason;
    return WholeFileRead::Failed;
}

std::string NotReadable(const std::filesystem::path &file) {
    return file.string() + " is not a file that can be read";
}

} // namespace

bool IsNonRegularFile(const std::filesystem::path &file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

WholeFileRead ReadWholeFile(const std::filesystem::path &file, std::string &bytes,
                            std::string *error, std::size_t maxBytes) {
    bytes.clear();
    if (IsNonRegularFile(file))
        return Fail(bytes, error, NotReadable(file));
    // Not blocking, for a FIFO put in the file's place after the look above: the open returns at
    // once and the check below refuses it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) {
            if (error)
                *error = "there is no file " + file.string();
            return WholeFileRead::Missing;
        }
        return Fail(bytes, error, "cannot open " + file.string() + ": " + std::strerror(code));
    }
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return Fail(bytes, error, NotReadable(file));
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) {
        ::close(fd);
        return Fail(bytes, error, file.string() + " is too large");
    }
    // One byte more than the file holds, so that reading to the end needs no larger buffer:
    // growing would copy the whole file into fresh memory.
    bytes.resize(size + 1);
    std::size_t done = 0;
    // Read until the end of the file, not until the size seen above: a file that grew or
    // shrank meanwhile is read as it now stands.
    for (;;) {
        if (done == bytes.size())
            bytes.resize(bytes.size() + 4096);
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int code = errno;
            ::close(fd);
            return Fail(bytes, error, "cannot read " + file.string() + ": " + std::strerror(code));
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        if (done > maxBytes) {
            ::close(fd);
            return Fail(bytes, error, file.string() + " is too large");
        }
    }
    ::close(fd);
    bytes.resize(done);
    return WholeFileRead::Read;
}

} // namespace vx
