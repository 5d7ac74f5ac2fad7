/*
 * Tests the system-facing members of clsWinAPI and clsCommon: temporary file names, file
 * truncation, file creation times, lookup of the program for a document, opening documents and
 * addresses, and program paths. Each test points the environment variables the members read
 * (TMPDIR, TZ, XDG_*, PATH) at temporary folders through vxtest::ScopedEnv objects, so results
 * come only from files the test wrote. The DesktopPrograms fixture builds a home with one
 * executable, a desktop entry for it and a mimeapps.list that maps text/plain to that entry. Files
 * are written with the local Write helper, and results are checked against the filesystem itself.
 */
#include <QUrl>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"
#include "platform/ui/DocumentOpener.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

using vxtest::ScopedEnv;

// Creates any missing parent folders first, so callers can write straight into nested paths such
// as data/applications; binary mode keeps the byte count equal to the text's length, which the
// truncation test relies on.
void Write(const fs::path &p, const std::string &text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

TEST(TempFiles, PlatformChoosesTheNumberAndCreatesTheFile) {
    vxtest::TempDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().string());
    const clsWinAPI api;
    // The temp path ends in a slash, so the expected names below are formed by plain concatenation
    // of folder and file name.
    EXPECT_EQ(api.API_TempPath(), tmp.path().string() + "/");

    std::string folder;
    int32_t handle = 5;
    // A number of 0 lets the platform choose one; it creates the file, fills folder with the temp
    // path and writes the chosen number back through handle.
    const std::string name = api.API_TempFileName(folder, "~abc", 0, handle);
    EXPECT_EQ(folder, tmp.path().string() + "/");
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(fs::is_regular_file(name));
    EXPECT_EQ(fs::file_size(name), 0u);
    // <folder><first three characters of the prefix><the number in hex>.TMP
    char hex[16];
    // Uppercase hex with no padding: a chosen number of 0x1F gives the name folder + "~ab1F.TMP".
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(handle));
    EXPECT_EQ(name, folder + "~ab" + hex + ".TMP");
    EXPECT_NE(handle, 0);

    int32_t keep = -1;
    // With keep at -1 the number is not written back, and the name differs from the first because
    // that file already exists.
    const std::string second = api.API_TempFileName(folder, "~", 0, keep);
    EXPECT_EQ(keep, -1);
    EXPECT_NE(second, name);

    // A given number only forms the name.
    int32_t used = 0;
    std::string mine = "/nonexistent/folder";
    // Only the low 16 bits of a given number are used and reported: 0x1ABCD gives "ABCD" in the
    // name and 0xABCD in used; no file is made, so a folder that does not exist still gives a
    // name.
    EXPECT_EQ(api.API_TempFileName(mine, "VXD", 0x1ABCD, used), "/nonexistent/folder/VXDABCD.TMP");
    EXPECT_EQ(used, 0xABCD);
    // A folder that does not exist gives no name, and the handle is left alone.
    int32_t untouched = 7;
    // With 0 the file has to be created, so the missing folder makes the call fail.
    EXPECT_EQ(api.API_TempFileName(mine, "~", 0, untouched), "");
    EXPECT_EQ(untouched, 7);
}

TEST(TruncateFile, CutsOrLengthensAnExistingFile) {
    vxtest::TempDir dir;
    const clsWinAPI api;
    std::string content;
    for (int i = 0; i < 1000; ++i)
        content += static_cast<char>('A' + i % 26);
    Write(dir / "design.VXF", content);
    // Nonzero means success; the 1000-byte A to Z cycle cut to 352 bytes must keep exactly its
    // first 352 characters.
    EXPECT_NE(api.API_TruncateFile((dir / "design.VXF").string(), 352), 0);
    std::ifstream in(dir / "design.VXF", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, content.substr(0, 352));
    // A larger size lengthens the file to exactly that size.
    EXPECT_NE(api.API_TruncateFile((dir / "design.VXF").string(), 400), 0);
    EXPECT_EQ(fs::file_size(dir / "design.VXF"), 400u);
    // A missing file gives 0 and is not created by the call.
    EXPECT_EQ(api.API_TruncateFile((dir / "missing.VXF").string(), 10), 0);
    EXPECT_FALSE(fs::exists(dir / "missing.VXF"));
}

TEST(FileTimes, CreationTimeToTheWholeSecond) {
    vxtest::TempDir dir;
    const clsWinAPI api;
    // before and after bracket the write, so the creation time, read as local seconds of the day,
    // must fall between them.
    const std::time_t before = std::time(nullptr);
    Write(dir / "Template.dot", "x");
    const std::time_t after = std::time(nullptr);
    const vx::Date created = api.FileCreationDateTime((dir / "Template.dot").string());
    const vx::LocalDateTime t = created.ToLocal();
    std::tm lo{}, hi{};
    localtime_r(&before, &lo);
    localtime_r(&after, &hi);
    const auto secondsOfDay = [](int h, int m, int s) { return h * 3600 + m * 60 + s; };
    EXPECT_EQ(t.year, lo.tm_year + 1900);
    EXPECT_GE(secondsOfDay(t.hour, t.minute, t.second),
              secondsOfDay(lo.tm_hour, lo.tm_min, lo.tm_sec));
    EXPECT_LE(secondsOfDay(t.hour, t.minute, t.second),
              secondsOfDay(hi.tm_hour, hi.tm_min, hi.tm_sec));
    EXPECT_EQ(t.millisecond, 0);
    // Wildcards find the file too, whatever the case.
    EXPECT_EQ(api.FileCreationDateTime((dir / "*.DOT").string()), created);
}

// A missing file gives the zero file time, 1601-01-01 00:00 UTC, shown in local time: midnight
// under UTC0; 02:00 under XST-2, since a negative POSIX offset lies east; and 19:00 on 1600-12-31
// under YST5, five hours west.
TEST(FileTimes, NoFileGivesTheZeroFileTimeInLocalTime) {
    const clsWinAPI api;
    {
        ScopedEnv tz("TZ", "UTC0");
        EXPECT_EQ(api.FileCreationDateTime("/no/such/file"),
                  vx::Date::FromLocal({1601, 1, 1, 0, 0, 0, 0}));
    }
    {
        ScopedEnv tz("TZ", "XST-2"); // two hours east of UTC
        EXPECT_EQ(api.FileCreationDateTime("/no/such/file"),
                  vx::Date::FromLocal({1601, 1, 1, 2, 0, 0, 0}));
    }
    {
        ScopedEnv tz("TZ", "YST5"); // five hours west
        EXPECT_EQ(api.FileCreationDateTime("/no/such/file"),
                  vx::Date::FromLocal({1600, 12, 31, 19, 0, 0, 0}));
    }
}

// Members are constructed in declaration order, so home and tmp exist before the ScopedEnv members
// read their paths, and the environment is set before common and api are built; SetUp then fills
// home.
class DesktopPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        Write(home / "bin" / "viewer", "#!/bin/sh\n");
        fs::permissions(home / "bin" / "viewer", fs::perms::owner_all);
        Write(home / "data/applications/viewer.desktop",
              "[Desktop Entry]\nType=Application\nExec=viewer %f\n");
        Write(home / "data/applications/mimeapps.list",
              "[Default Applications]\ntext/plain=viewer.desktop\n");
    }
    vxtest::TempDir home;
    vxtest::TempDir tmp;
    ScopedEnv tmpdir{"TMPDIR", tmp.path().string()};
    ScopedEnv dataHome{"XDG_DATA_HOME", (home / "data").string()};
    // The system's folders stay last: they hold the MIME database itself.
    ScopedEnv dataDirs{"XDG_DATA_DIRS", (home / "none").string() + ":/usr/local/share:/usr/share"};
    ScopedEnv configDirs{"XDG_CONFIG_DIRS", (home / "none").string()};
    // PATH holds only home/bin, so the "viewer" named on the Exec line resolves to
    // home/bin/viewer.
    ScopedEnv path{"PATH", (home / "bin").string()};
    const clsCommon common{};
    const clsWinAPI api{};
};

TEST_F(DesktopPrograms, AssociatedProgramOfAnExtensionLeavesNoFileBehind) {
    EXPECT_EQ(common.GetAssociatedExecutable("txt"), (home / "bin" / "viewer").string());
    EXPECT_EQ(common.GetAssociatedExecutable("nothing-opens-this"), "");
    // The extension lookup must leave nothing in TMPDIR, whether it finds a program or not.
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    // An "extension" that would leave the temporary folder finds nothing.
    EXPECT_EQ(common.GetAssociatedExecutable("/../../etc/passwd"), "");
}

TEST_F(DesktopPrograms, FindExecutableOfADocument) {
    Write(home / "docs" / "notes.txt", "hello");
    // A relative document name is resolved against the given folder, and .txt reaches text/plain,
    // then viewer.desktop, then viewer on PATH.
    EXPECT_EQ(api.API_FindExecutable("notes.txt", (home / "docs").string()),
              (home / "bin" / "viewer").string());
    EXPECT_EQ(api.API_FindExecutable((home / "docs" / "gone.txt").string(), ""), "");
    // A program is its own.
    EXPECT_EQ(api.API_FindExecutable((home / "bin" / "viewer").string(), ""),
              (home / "bin" / "viewer").string());
}

// Results above 32 mean success, 32 or below failure; documents and addresses reach the
// RecordingDocumentOpener, while executables are refused, so exactly two entries are recorded.
TEST(ShellExecute, OpensDocumentsAndAddressesOnly) {
    vxtest::TempDir dir;
    Write(dir / "Handbook.pdf", "%PDF-1.4\n");
    Write(dir / "INTRO.EXE", "MZ");
    fs::permissions(dir / "INTRO.EXE", fs::perms::owner_all);
    vx::ui::RecordingDocumentOpener opener;
    const clsWinAPI api;
    EXPECT_GT(api.API_ShellExecute("Handbook.pdf", -1, "open", "", dir.path().string(), 1), 32);
    EXPECT_GT(api.API_ShellExecute("https://www.example.com/", -1, "", "", "", 1), 32);
    EXPECT_LE(api.API_ShellExecute((dir / "INTRO.EXE").string(), -1, "", "", "", 1), 32);
    EXPECT_LE(api.API_ShellExecute("/bin/sh", -1, "open", "-c reboot", "", 1), 32);
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1], QUrl("https://www.example.com/"));
}

TEST(ProgramPath, IsTheRunningExecutable) {
    const clsWinAPI api;
    // The program path is this test binary, and the program files folder is /opt.
    EXPECT_EQ(fs::path(api.API_ExePath()).filename(), "common_ui_tests");
    EXPECT_EQ(api.API_GetProgramFilesDirectory(), "/opt");
}
