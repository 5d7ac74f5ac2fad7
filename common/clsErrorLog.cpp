#include "common/clsErrorLog.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include "common/clsCommon.h"
#include "platform/Folders.h"
#include "platform/Variant.h"
#include "platform/VbDate.h"

namespace {

float SecondsSinceMidnight(const vx::LocalDateTime &t) {
    return static_cast<float>(t.hour * 3600.0 + t.minute * 60.0 + t.second +
                              t.millisecond / 1000.0);
}

int OpenForAppending(const std::string &path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

// One entry goes in whole or not at all: written with one append, so a reader never sees half
// of it, and on a full disk (or past a file-size limit) the part that did fit is cut off again,
// so the next entry never continues a torn line.
bool WriteLine(int fd, const std::string &text) {
    const std::string line = text + "\r\n";
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (done < line.size() && done > 0) {
        // With O_APPEND the offset is now the end of what this call wrote.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end >= static_cast<off_t>(done))
            static_cast<void>(::ftruncate(fd, end - static_cast<off_t>(done)));
    }
    return done == line.size();
}

} // namespace

clsErrorLog::clsErrorLog(const clsCommon &common)
    : common_(common), path_((vx::PerUserFolder() / "ERROR.LOG").string()), mark_(vx::Timer()) {}

clsErrorLog::~clsErrorLog() {
    Release();
}

void clsErrorLog::PathToErrorLog(const std::string &path) {
    Release();
    path_ = path;
}

void clsErrorLog::HoldOpen() {
    if (fd_ < 0)
        fd_ = OpenForAppending(path_);
}

void clsErrorLog::Release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool clsErrorLog::Append(const std::string &text) {
    if (fd_ >= 0)
        return WriteLine(fd_, text);
    const int fd = OpenForAppending(path_);
    if (fd < 0)
        return false;
    const bool written = WriteLine(fd, text);
    ::close(fd);
    return written;
}

void clsErrorLog::Clear() {
    Release();
    try {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        if (!out)
            return;
        out.close();
        mark_ = vx::Timer();
    } catch (...) {
        // A log must never disturb its caller.
    }
}

void clsErrorLog::Output(const std::string &strText) {
    try {
        Append(strText);
    } catch (...) {
    }
}

void clsErrorLog::LogError(const std::string &strError) {
    try {
        const vx::LocalDateTime now = vx::Now();
        const float t = SecondsSinceMidnight(now);
        // Absolute, so an entry across midnight (where the timer restarts) shows the size of the
        // jump rather than a negative time.
        const float elapsed = std::fabs(mark_ - t);
        const std::string line =
            vx::ShortDate(now) + " " + vx::LongTime(now) +
            ", Seconds Elapsed:" + common_.FormatAlignRight(vx::Variant(elapsed), "##0.000", 0) +
            " - " + strError;
        if (Append(line))
            mark_ = t;
    } catch (...) {
    }
}
