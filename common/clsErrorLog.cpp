#include "clsErrorLog.h"

#include <cmath>
#include <fstream>

#include "clsCommon.h"
#include "platform/Folders.h"
#include "platform/Variant.h"
#include "platform/VbDate.h"

namespace {

float SecondsSinceMidnight(const vx::LocalDateTime &t) {
    return static_cast<float>(t.hour * 3600.0 + t.minute * 60.0 + t.second +
                              t.millisecond / 1000.0);
}

bool AppendLine(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    out << text << "\r\n";
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

clsErrorLog::clsErrorLog(const clsCommon &common)
    : common_(common), path_((vx::PerUserFolder() / "ERROR.LOG").string()), mark_(vx::Timer()) {}

void clsErrorLog::Clear() {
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
        AppendLine(path_, strText);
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
        if (AppendLine(path_, line))
            mark_ = t;
    } catch (...) {
    }
}
