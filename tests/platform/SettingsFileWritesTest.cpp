// Writes into settings files that another program or a damaged disk left with a line that is
// not text of the file's encoding, and writes that cannot be made at all: the program's
// settings are kept wherever the file's form is known, and wherever they cannot be, the log
// says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FailureLog.h"
#include "platform/ProfileStrings.h"
#include "tests/platform/SettingsFileForms.h"

namespace fs = std::filesystem;
using namespace settingstest;
using namespace std::string_literals;

namespace {

// The same file before and after each kind of write, with `damaged` (a line with its end) as a
// line of another program's section or as the last line of the program's own.
struct Texts {
    std::u32string before, written, deleted;
};

Texts AroundDamagedLine(const std::u32string &damaged, bool inOwnSection) {
    const std::u32string other = U"[Other Program]\n"s + (inOwnSection ? U"" : damaged) +
                                 U"Path=C:\\Data\\Floors\n"
                                 U"\n"
                                 U"[Velantrix Design Software]\n";
    const std::u32string own = inOwnSection ? damaged : U"";
    return {other + U"DefaultToWizard=False\nJobNumber=J-1\n" + own,
            other + U"DefaultToWizard=False\nJobNumber=J-42\n" + own +
                U"JobDescription=Fa\u00e7ade, level 2\n",
            other + U"JobNumber=J-1\n" + own};
}

} // namespace

// A line that is not text of the file's encoding (a NUL in a UTF-8 value, a lone surrogate or a
// value past Unicode in UTF-16 or UTF-32 with a mark) or a cut last character (one odd byte at
// the end of UTF-16) does not leave the program's settings unkept for ever: every kind of write
// is made, the damaged bytes stay exactly as they were (a cut character at the very end of the
// file, where it cannot shift what follows), the rest keeps the file's form, and the damaged
// value reads as before.
TEST_F(ProfileStrings, ADamagedLineOfAFileOfKnownEncodingIsKeptByteForByteThroughEveryWrite) {
    struct Case {
        const char *name;
        FileForm form;
        std::u32string damaged; // the damaged line with its end
        bool inOwnSection;
        const char *section, *key; // the damaged line's
        std::string readBack;      // what it reads as
        std::string tail;          // bytes after the last whole character
    };
    const Case cases[] = {
        {"UTF-8, a NUL in another program's value",
         {Encoding::Utf8, false, "\r\n"},
         U"Blob=a\0b\n"s,
         false,
         "Other Program",
         "Blob",
         "a\0b"s,
         ""},
        {"UTF-8 with LF lines, a NUL in the program's own RecentFile3",
         {Encoding::Utf8, false, "\n"},
         U"RecentFile3=/d/Level\0 3.VXF\n"s,
         true,
         kSection,
         "RecentFile3",
         "/d/Level\0 3.VXF"s,
         ""},
        {"UTF-16 LE with mark, a lone surrogate in another program's value",
         {Encoding::Utf16LittleEndian, true, "\r\n"},
         U"Name=\xD800x\n",
         false,
         "Other Program",
         "Name",
         "\xEF\xBF\xBDx",
         ""},
        {"UTF-16 BE with mark, a lone surrogate in RecentFile3",
         {Encoding::Utf16BigEndian, true, "\r\n"},
         U"RecentFile3=/d/\xDC00.VXF\n",
         true,
         kSection,
         "RecentFile3",
         "/d/\xEF\xBF\xBD.VXF",
         ""},
        {"UTF-16 LE with mark, one odd byte at its end",
         {Encoding::Utf16LittleEndian, true, "\r\n"},
         U"",
         false,
         "Other Program",
         "Path",
         "C:\\Data\\Floors",
         "\x41"},
        {"UTF-16 BE with mark and CR lines, one odd byte at its end",
         {Encoding::Utf16BigEndian, true, "\r"},
         U"",
         true,
         "Other Program",
         "Path",
         "C:\\Data\\Floors",
         "\x0D"},
        {"UTF-32 LE with mark, a value past Unicode and a cut last character",
         {Encoding::Utf32LittleEndian, true, "\r\n"},
         U"Name=\x110000\n",
         false,
         "Other Program",
         "Name",
         "\xEF\xBF\xBD",
         "\x0A\x00\x00"s},
    };
    for (const Case &c : cases) {
        const Texts texts = AroundDamagedLine(c.damaged, c.inOwnSection);
        const std::string before = InForm(texts.before, c.form) + c.tail;
        for (const WritePath &path : WritePaths()) {
            SCOPED_TRACE(std::string(c.name) + ", " + path.name);
            WriteAll(ini, before);
            EXPECT_EQ(Get(ini, kSection, "JobNumber"), "J-1");
            ASSERT_TRUE(path.write(ini));
            EXPECT_EQ(ReadAll(ini),
                      InForm(path.deletes ? texts.deleted : texts.written, c.form) + c.tail);
            EXPECT_EQ(Get(ini, c.section, c.key), c.readBack);
            if (path.deletes) {
                EXPECT_EQ(Get(ini, kSection, "DefaultToWizard"), "DEF");
            } else {
                EXPECT_EQ(Get(ini, kSection, "JobNumber"), "J-42");
                EXPECT_EQ(Get(ini, kSection, "JobDescription"), kEntries[1].value);
            }
        }
    }
}

namespace {

// Runs `work` as a user without root's rights meets the file system, and answers the lines it
// answers: in this process for an ordinary user, and for root in a child process that has
// become the user "nobody" (root writes any file, whatever its mode, so a read-only file or
// folder shows nothing about root's process). `folder` is made this user's. Sets `skipped` with
// the reason when root cannot give up its rights here.
std::vector<std::string> AsOrdinaryUser(const fs::path &folder,
                                        const std::function<std::vector<std::string>()> &work,
                                        std::string &skipped) {
    if (::geteuid() != 0)
        return work();
    constexpr uid_t kNobody = 65534;
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) {
        skipped = "the folder cannot be given to nobody: "s + std::strerror(errno);
        return {};
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        skipped = "no pipe: "s + std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
            ::access(folder.c_str(), W_OK | X_OK) != 0)
            ::_exit(3);
        std::string out;
        for (const std::string &line : work())
            out += line + '\n';
        const bool sent =
            ::write(pipeEnds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        skipped = "root cannot become nobody here, or nobody cannot reach " + folder.string();
        return {};
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = received.find('\n', at)) != std::string::npos;
         at = end + 1)
        lines.push_back(received.substr(at, end - at));
    return lines;
}

} // namespace

// A settings write that cannot be made says why in the log, one line naming the file and the
// reason, whichever kind of write it was, and leaves what is there as it was: a read-only file,
// a file in a read-only folder (and a new file there), a link that leads to no file (refused at
// once, as a design file behind such a link is: nothing is made where it points).
TEST_F(ProfileStrings, EveryWriteThatFailsSaysWhyInTheLog) {
    const std::string start = "[Velantrix Design Software]\r\nDefaultToWizard=True\r\n";
    const fs::path readOnlyFile = tmp / "ReadOnly.INI";
    const fs::path lockedFolder = tmp / "locked";
    const fs::path inLockedFolder = lockedFolder / "Settings.INI";
    const fs::path newInLockedFolder = lockedFolder / "New.INI";
    const fs::path dangling = tmp / "Dangling.INI";
    struct Case {
        const char *name;
        fs::path file;
        bool exists;        // else a delete has nothing to do, and nothing to say
        std::string reason; // part of the log line
    };
    const std::vector<Case> cases = {
        {"a read-only file", readOnlyFile, true, std::strerror(EACCES)},
        {"a file in a read-only folder", inLockedFolder, true, std::strerror(EACCES)},
        {"a new file in a read-only folder", newInLockedFolder, false, std::strerror(EACCES)},
        {"a link that leads to no file", dangling, false, "link that leads to no file"},
    };

    std::string skipped;
    const std::vector<std::string> lines = AsOrdinaryUser(
        tmp.path(),
        [&] {
            std::vector<std::string> lines;
            WriteAll(readOnlyFile, start);
            ::chmod(readOnlyFile.c_str(), 0444);
            fs::create_directory(lockedFolder);
            WriteAll(inLockedFolder, start);
            ::chmod(lockedFolder.c_str(), 0555);
            fs::create_symlink(tmp / "gone" / "Settings.INI", dangling);
            std::vector<std::string> logged;
            vx::SetFailureLogSink([&](const std::string &line) { logged.push_back(line); });
            for (const Case &c : cases)
                for (const WritePath &path : WritePaths()) {
                    if (path.deletes && !c.exists)
                        continue;
                    logged.clear();
                    const bool written = path.write(c.file);
                    const bool kept = !fs::exists(c.file) || ReadAll(c.file) == start;
                    lines.push_back(std::string(c.name) + ", " + path.name + ": " +
                                    (written ? "written" : "refused") + (kept ? "" : ", changed") +
                                    " | " + (logged.empty() ? "" : logged.back()));
                }
            vx::SetFailureLogSink({});
            ::chmod(lockedFolder.c_str(), 0755);
            return lines;
        },
        skipped);
    if (!skipped.empty())
        GTEST_SKIP() << skipped;

    std::size_t at = 0;
    for (const Case &c : cases)
        for (const WritePath &path : WritePaths()) {
            if (path.deletes && !c.exists)
                continue;
            SCOPED_TRACE(std::string(c.name) + ", " + path.name);
            ASSERT_LT(at, lines.size());
            const std::string &line = lines[at++];
            const std::string head = std::string(c.name) + ", " + path.name + ": refused | ";
            EXPECT_EQ(line.substr(0, head.size()), head) << line;
            EXPECT_NE(line.find("not kept in " + c.file.string() + ": "), std::string::npos)
                << line;
            EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        }
    EXPECT_FALSE(fs::exists(tmp / "gone"));
    EXPECT_FALSE(fs::exists(newInLockedFolder));
}
