/*
 * Keeps the process-wide shared objects and the library's log. ReplaceSharedObjects builds a
 * clsCommon, a clsWinAPI and a log tied to that clsCommon. Output and LogError write through the
 * log after rotating it when it passes its limit. HeldLog keeps the log open across a run,
 * rotating once before taking it, and only the object that opened it releases it.
 */
#include "wordoutput/basWordOutput.h"

#include <system_error>

#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace basWordOutput {

std::unique_ptr<clsCommon> objCommon;
std::unique_ptr<clsWinAPI> objWinAPI;
std::unique_ptr<clsErrorLog> objErrorLog;

void ReplaceSharedObjects() {
    auto common = std::make_unique<clsCommon>();
    auto winAPI = std::make_unique<clsWinAPI>();
    auto log = std::make_unique<clsErrorLog>(*common);
    log->PathToErrorLog((LibraryFolder() / (std::string(kLibraryName) + ".LOG")).string());
    // The old log refers to the old clsCommon: it goes first.
    objErrorLog = std::move(log);
    objWinAPI = std::move(winAPI);
    objCommon = std::move(common);
}

fs::path LibraryFolder() {
    return vx::PerUserFolder();
}

std::string LibraryVersion() {
    return "v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

namespace {

// The library appends to its log for years; one previous generation is enough to read back.
void KeepLogBounded() {
    if (!objErrorLog || objErrorLog->IsHeldOpen())
        return;
    const fs::path log = objErrorLog->PathToErrorLog();
    std::error_code ec;
    const auto size = fs::file_size(log, ec);
    // When the size cannot be read or is under kLogLimitBytes, nothing happens. At or over the
    // limit, the log is renamed to "<log>.1", replacing any earlier one, and a failed rename is
    // ignored.
    if (ec || size < kLogLimitBytes)
        return;
    fs::path previous = log;
    previous += ".1";
    fs::rename(log, previous, ec);
}

} // namespace

void Output(const std::string &text) {
    if (!objErrorLog)
        return;
    KeepLogBounded();
    objErrorLog->Output(text);
}

void LogError(const std::string &text) {
    if (!objErrorLog)
        return;
    KeepLogBounded();
    objErrorLog->LogError(text);
}

HeldLog::HeldLog() {
    // When an enclosing HeldLog already holds the log, held_ stays false and this object's
    // destructor leaves the log open.
    if (!objErrorLog || objErrorLog->IsHeldOpen())
        return;
    KeepLogBounded();
    objErrorLog->HoldOpen();
    // held_ follows whether HoldOpen succeeded, so a log that could not be opened is never
    // released.
    held_ = objErrorLog->IsHeldOpen();
}

HeldLog::~HeldLog() {
    if (held_ && objErrorLog)
        objErrorLog->Release();
}

bool IsPlainFileName(const std::string &name) {
    if (name.empty() || name.size() > 64)
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

std::string WindowsVersionName(int32_t platformId, int32_t majorVersion, int32_t minorVersion) {
    // Platform 1 is judged by the minor number alone and platform 2 by the major. For example, (2,
    // 5, 1) gives "Windows XP", an unknown number gives an empty name, and any other platform
    // gives "Failed".
    if (platformId == 1) {
        switch (minorVersion) {
        case 0:
            return "Windows 95";
        case 10:
            return "Windows 98";
        case 90:
            return "Windows Mellinnium";
        default:
            return "";
        }
    }
    if (platformId == 2) {
        switch (majorVersion) {
        case 3:
            return "Windows NT 3.51";
        case 4:
            return "Windows NT 4.0";
        case 5:
            return minorVersion == 0 ? "Windows 2000" : "Windows XP";
        default:
            return "";
        }
    }
    return "Failed";
}

std::string WindowsVersion() {
    // Platform 0 falls through both branches, so this always answers "Failed".
    return WindowsVersionName(0, 0, 0);
}

} // namespace basWordOutput
