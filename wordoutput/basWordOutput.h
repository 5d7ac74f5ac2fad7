#pragma once
// What every WordOutput object of the process shares: the common-library objects, the
// library's log, its identity and the name of the running Windows version.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/clsCommon.h"
#include "common/clsErrorLog.h"
#include "common/clsWinAPI.h"

namespace basWordOutput {

// The library's title: the section of its settings file and the title in its log.
inline constexpr const char *kTitle = "QS Word Output Library 2.5";
inline constexpr const char *kLibraryName = "QS25_WordOutput";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 87;

// Past this size the log starts afresh; the previous one is kept as "<log>.1".
inline constexpr std::uintmax_t kLogLimitBytes = 1024u * 1024u;

extern std::unique_ptr<clsCommon> objCommon;
extern std::unique_ptr<clsWinAPI> objWinAPI;
extern std::unique_ptr<clsErrorLog> objErrorLog;

// Replaces the three shared objects with new ones; the log points at the library's log.
void ReplaceSharedObjects();

// The library's folder: where its log, settings file and template folder go by default. The
// program folder is never written to, so this is the per-user folder.
std::filesystem::path LibraryFolder();
// "v1.1.87".
std::string LibraryVersion();

// A template or image name goes into a file path only when it is plain: letters, digits, "_"
// and "-", at most 64 of them. Anything else could reach outside the template folder.
bool IsPlainFileName(const std::string &name);

// One untimed and one timed line of the library's log, which is kept below its size limit.
void Output(const std::string &text);
void LogError(const std::string &text);

// Holds the library's log open while it lives: a report run traces thousands of lines, and
// opening the file for each cost more than the rest of the run. The size limit is looked at
// once, when the log is taken.
class HeldLog {
public:
    HeldLog();
    ~HeldLog();
    HeldLog(const HeldLog &) = delete;
    HeldLog &operator=(const HeldLog &) = delete;

private:
    bool held_ = false; // this object opened it (an enclosing one may have)
};

// The name of a Windows version from its platform identifier and version numbers.
std::string WindowsVersionName(int32_t platformId, int32_t majorVersion, int32_t minorVersion);
// The running Windows version's name: no Windows runs here, so the version query answers an
// empty record, which is "Failed".
std::string WindowsVersion();

} // namespace basWordOutput
