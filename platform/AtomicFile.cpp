/*
 * Replaces a file in this order: a hidden temporary file is made next to it with mkstemp, given
 * permissions, written, fsynced and closed, renamed over the target, and then the folder is
 * fsynced. A process-wide hook can fail any of the four named steps with a chosen errno, and each
 * step asks it before its system call. Any failure before the rename succeeds removes the
 * temporary file and returns a message built from the step, the path and strerror. Success returns
 * an empty string.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace vx {

namespace {

// The hook lives in a function-local static, so it exists on first use from any caller; while it
// is empty, no fault is injected.
std::function<int(AtomicWriteStep)> &FaultHook() {
    static std::function<int(AtomicWriteStep)> hook;
    return hook;
}

// errno of an injected fault at this step, else 0.
int InjectedFault(AtomicWriteStep step) {
    const auto &hook = FaultHook();
    return hook ? hook(step) : 0;
}

std::string Reason(const char *what, const fs::path &path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// The umask can only be read by setting it, so it is set to 0 and then put straight back. With a
// umask of 022 the result is 0666 & ~022 = 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Writes everything, retrying short writes and interruptions; 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    if (const int fault = InjectedFault(AtomicWriteStep::Write))
        return fault;
    // A write may take fewer bytes than asked, so the loop resumes from done. A call interrupted
    // by a signal (EINTR) is retried without counting anything.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

std::string WriteFileAtomically(const fs::path &file, std::span<const std::uint8_t> bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The name is the file name with a leading dot and six X's that mkstemp replaces, so
    // report.dat gives .report.dat.XXXXXX in the same folder and the final rename stays within one
    // file system.
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();

    int fd = -1;
    if (const int fault = InjectedFault(AtomicWriteStep::CreateTemporary)) {
        errno = fault;
    } else {
        fd = ::mkstemp(pattern.data());
    }
    if (fd < 0)
        return Reason("Cannot create a temporary file in", folder, errno);
    const fs::path temporary = pattern;

    // This is the common failure path: it closes the descriptor if it is still open, removes the
    // temporary file while ignoring any error, and builds the message.
    auto fail = [&](const char *what, const fs::path &path, int error) {
        if (fd >= 0)
            ::close(fd);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Reason(what, path, error);
    };

    // mkstemp makes the file private; give it the permissions the file has or would get.
    struct stat old {};
    // Only the permission bits (07777) of an existing target are copied; the file-type bits are
    // dropped.
    const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    ::fchmod(fd, mode);

    if (const int error = WriteAll(fd, bytes))
        return fail("Cannot write", temporary, error);
    int flushError = InjectedFault(AtomicWriteStep::Flush);
    if (flushError == 0 && ::fsync(fd) != 0)
        flushError = errno;
    if (flushError != 0)
        return fail("Cannot write", temporary, flushError);
    if (::close(fd) != 0) {
        // After close has run, the descriptor is not closed again, so fd is cleared before fail
        // uses it.
        fd = -1;
        return fail("Cannot write", temporary, errno);
    }
    fd = -1;

    int renameError = InjectedFault(AtomicWriteStep::Rename);
    if (renameError == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        renameError = errno;
    // A failed rename still deletes the temporary file and leaves the target untouched.
    if (renameError != 0)
        return fail("Cannot replace", file, renameError);

    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // If the folder cannot be opened, this step is skipped and the write does not fail, because
    // the new contents are already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void SetAtomicWriteFaultHook(std::function<int(AtomicWriteStep)> hook) {
    FaultHook() = std::move(hook);
}

} // namespace vx
