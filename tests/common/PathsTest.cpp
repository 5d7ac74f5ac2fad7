/*
 * Checks clsCommon's path splitting, folder, version, wildcard and file-search helpers against
 * real files in temporary folders, plus common_copies where a copy differs. Either slash counts as
 * a separator in the inputs. Touch makes small files, and InFolder changes the process's current
 * folder for one scope so that relative paths can be tested, then restores it because the change
 * affects the whole process. File searches ignore case and pass over folders and names that start
 * with a dot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "common/CommonCopies.h"
#include "common/clsCommon.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {
const clsCommon common;

void Touch(const fs::path &p) {
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the next line runs.
    std::ofstream(p) << "x";
}

// Runs with the current folder set to `dir`.
class InFolder {
public:
    // The previous folder is saved before switching, so the destructor can put it back even when
    // an ASSERT ends the test early.
    explicit InFolder(const fs::path &dir) : saved_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};
} // namespace

TEST(PathParts, SplitAtEitherSeparator) {
    EXPECT_EQ(common.ExtractFileName("C:\\A\\B.TXT"), "B.TXT");
    EXPECT_EQ(common.ExtractFileName("/home/u/Design 1.VXF"), "Design 1.VXF");
    // A path that ends in a separator has no file name.
    EXPECT_EQ(common.ExtractFileName("/home/u/"), "");
    EXPECT_EQ(common.ExtractFileName("B.TXT"), "B.TXT");
    EXPECT_EQ(common.ExtractPathName("C:\\A\\B.TXT"), "C:\\A\\");
    EXPECT_EQ(common.ExtractPathName("/a/b\\c.txt"), "/a/b\\");
    // With no separator, ExtractPathName returns the whole input rather than an empty folder.
    EXPECT_EQ(common.ExtractPathName("B.TXT"), "B.TXT");
    // The extension starts after the last dot anywhere in the path, even inside a folder name, so
    // "C:\A.B\C" yields "B\C".
    EXPECT_EQ(common.ExtractFileExtension("C:\\A.B\\C"), "B\\C");
    EXPECT_EQ(common.ExtractFileExtension("/a/b.tar.gz"), "gz");
    EXPECT_EQ(common.ExtractFileExtension("/a/b"), "");
    EXPECT_EQ(common.ExtractFileNameWithoutExtension("C:\\A\\B.C.D"), "B.C");
    // Here the dot in the folder is ignored; only the part after the last separator is cut at its
    // last dot.
    EXPECT_EQ(common.ExtractFileNameWithoutExtension("/x.y/name"), "name");
    EXPECT_EQ(common.EndWithSlash("C:\\A\\"), "C:\\A\\");
    EXPECT_EQ(common.EndWithSlash("/a/b/"), "/a/b/");
    EXPECT_EQ(common.EndWithSlash("/a/b"), "/a/b/");
    // A slash of either kind already at the end is kept; otherwise a forward slash is added, so an
    // empty path becomes "/".
    EXPECT_EQ(common.EndWithSlash(""), "/");
}

TEST(Folders, CurrentAndProgramFolderEndWithASlash) {
    vxtest::TempDir tmp;
    InFolder in(tmp.path());
    // The result reflects the folder InFolder just set, not the one the test started in.
    EXPECT_EQ(common.CurDirWithSlash(), fs::current_path().string() + "/");
    EXPECT_EQ(common.AppPathWithSlash(), vx::ProgramFolder().string() + "/");
}

TEST(Versions, AppVersionAndItsParts) {
    const std::string v = common.AppVersion();
    // The text is "v" followed by major.minor.revision; each part parses as a whole number, and a
    // missing or non-numeric part raises.
    ASSERT_EQ(v.substr(0, 1), "v");
    const auto p = vx::ApplicationVersion();
    EXPECT_EQ(common.MajorVersion(v), p.major);
    EXPECT_EQ(common.MinorVersion(v), p.minor);
    EXPECT_EQ(common.RevisionVersion(v), p.revision);
    EXPECT_EQ(common.MajorVersion("v2.10.3"), 2);
    EXPECT_EQ(common.MinorVersion("v2.10.3"), 10);
    EXPECT_EQ(common.RevisionVersion("v2.10.3"), 3);
    EXPECT_THROW(common.MajorVersion("v2"), vx::VbError);
    EXPECT_THROW(common.MinorVersion("v2.10"), vx::VbError);
    EXPECT_THROW(common.RevisionVersion("v2.x.y"), vx::VbError);
}

TEST(WildCardMatch, FirstOccurrenceWithoutBacktracking) {
    // The expected results follow the test's name: a '*' that could fit in more than one place may
    // still fail, as "A.B.DAT" against "*.DAT" does. '?' takes exactly one character, and a plain
    // pattern must match the whole text.
    struct Case {
        const char *text, *pattern;
        bool expected;
    } cases[] = {
        {"FILE.DAT", "*.DAT", true},
        {"FILE.DAT", "FILE.*", true},
        {"FILE.DATA", "*.DAT", false},
        {"A.B.DAT", "*.DAT", false},
        {"XAAB", "*AAB", false},
        {"anything", "*", true},
        {"", "*", true},
        {"FILE.DAT", "FILE.DAT", true},
        {"FILE.DAT", "F?LE.DAT", true},
        {"FILE.DAT", "FILE.DAT?", false},
        {"FILE.DAT", "FILE", false},
        {"FILE", "FILE.DAT", false},
        {"AAB", "*AB", true},
        {"FILE.DAT", "*.*", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common.WildCardMatch(c.text, c.pattern), c.expected)
            << c.text << " against " << c.pattern;
}

TEST(FileExists, PlainFilesInAnyCaseOnly) {
    vxtest::TempDir tmp;
    Touch(tmp / "Client.DAT");
    Touch(tmp / ".hidden");
    Touch(tmp / "A.B.DAT");
    fs::create_directory(tmp / "Sub");
    const std::string dir = tmp.path().string() + "/";
    EXPECT_TRUE(common.FileExists(dir + "Client.DAT"));
    // File names compare without regard to case.
    EXPECT_TRUE(common.FileExists(dir + "client.dat"));
    // A wildcard is allowed in the name part.
    EXPECT_TRUE(common.FileExists(dir + "CLIENT.*"));
    // A folder, the folder path itself, a dot-named file, a missing file and a missing folder all
    // answer false rather than raising.
    EXPECT_FALSE(common.FileExists(dir + "Sub"));
    EXPECT_FALSE(common.FileExists(dir));
    EXPECT_FALSE(common.FileExists(dir + ".hidden"));
    EXPECT_FALSE(common.FileExists(dir + "missing.dat"));
    EXPECT_FALSE(common.FileExists("/no/such/folder/file.dat"));
    EXPECT_FALSE(common.FileExists(""));
    // The search finds A.B.DAT but the library's own match of *.DAT refuses it.
    fs::remove(tmp / "Client.DAT");
    EXPECT_FALSE(common.FileExists(dir + "*.DAT"));
    // Relative to the current folder, and with backslashes.
    fs::create_directory(tmp / "x");
    Touch(tmp / "x" / "y.txt");
    InFolder in(tmp.path());
    EXPECT_TRUE(common.FileExists("A.B.DAT"));
    // Backslashes act as separators in relative paths too.
    EXPECT_TRUE(common.FileExists("x\\y.txt"));
}

TEST(FileExists, WordOutputCopyFindsFilesLikeTheProgramCopy) {
    vxtest::TempDir tmp;
    Touch(tmp / "T.dot");
    const std::string dir = tmp.path().string() + "/";
    // The copy also compares names without regard to case.
    EXPECT_TRUE(common_copies::FileExistsWordOutput(common, dir + "t.DOT"));
    EXPECT_FALSE(common_copies::FileExistsWordOutput(common, dir + "missing.dot"));
}

TEST(FileExists, UnreadableFolderRaisesOnlyInTheWordOutputCopy) {
    vxtest::TempDir tmp;
    const std::string dir = tmp.path().string() + "/";
    // Root ignores permission bits, so the locked folder could still be listed and the throw would
    // not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    fs::create_directory(tmp / "locked");
    // With no permissions, the folder's contents cannot be listed.
    fs::permissions(tmp / "locked", fs::perms::none);
    EXPECT_THROW(common_copies::FileExistsWordOutput(common, dir + "locked/a.dot"), vx::VbError);
    EXPECT_FALSE(common.FileExists(dir + "locked/a.dot"));
    // Restoring the owner's rights lets TempDir remove the folder; a failed EXPECT does not stop
    // the test, so this line still runs.
    fs::permissions(tmp / "locked", fs::perms::owner_all);
}

TEST(GetFilesAndDirectories, ListInNameOrderFromIndexOne) {
    vxtest::TempDir tmp;
    Touch(tmp / "b.VXF");
    Touch(tmp / "A.vxf");
    Touch(tmp / "c.txt");
    Touch(tmp / ".d.vxf");
    fs::create_directory(tmp / "Templates");
    fs::create_directory(tmp / ".cache");
    const std::string dir = tmp.path().string();
    // Results are full paths sorted by name without regard to case, so "A.vxf" comes before
    // "b.VXF". The pattern also ignores case, and ".d.vxf" is skipped.
    EXPECT_EQ(common.GetFiles(dir, "*.VXF"),
              (std::vector<std::string>{dir + "/A.vxf", dir + "/b.VXF"}));
    // No match, or a missing folder, gives one empty string rather than an empty vector.
    EXPECT_EQ(common.GetFiles(dir, "*.doc"), (std::vector<std::string>{""}));
    EXPECT_EQ(common.GetFiles(dir + "/missing", "*.*"), (std::vector<std::string>{""}));
    // The trailing slash is not doubled in the results, and the dot-named folder is skipped.
    EXPECT_EQ(common.GetDirectories(dir + "/"), (std::vector<std::string>{dir + "/Templates"}));
}

TEST(CreateFolderFromFullPath, CreatesEachFolderInTurn) {
    vxtest::TempDir tmp;
    const std::string base = tmp.path().string();
    // Each missing folder along the path is made in turn.
    common.CreateFolderFromFullPath(base + "/A/B/C");
    EXPECT_TRUE(fs::is_directory(tmp / "A" / "B" / "C"));
    // Backslashes, a doubled separator and a trailing separator all work, and the empty parts are
    // skipped.
    common.CreateFolderFromFullPath(base + "\\D\\\\E\\");
    EXPECT_TRUE(fs::is_directory(tmp / "D" / "E"));
    // Existing folders and a file in the way are passed over silently.
    std::ofstream(tmp / "F") << "x";
    common.CreateFolderFromFullPath(base + "/A/B");
    // F is a file, so G cannot be made under it, and the call returns quietly.
    common.CreateFolderFromFullPath(base + "/F/G");
    EXPECT_FALSE(fs::exists(tmp / "F" / "G"));
}

TEST(CreateFolderFromFullPath, RelativePathsStartAtTheCurrentFolder) {
    vxtest::TempDir tmp;
    InFolder in(tmp.path());
    // A relative path starts at the current folder, and backslashes split it.
    common.CreateFolderFromFullPath("Word Templates\\Saved");
    EXPECT_TRUE(fs::is_directory(tmp / "Word Templates" / "Saved"));
}

TEST(GetCDDrives, NoneGivesOneEmptyElement) {
    std::vector<std::string> drives{"stale", "values"};
    // The answer depends on the machine, so both outcomes are checked. Stale content is replaced
    // either way, and each drive found is a folder path ending in '/'.
    const int32_t n = common.GetCDDrives(drives);
    if (n == 0) {
        EXPECT_EQ(drives, (std::vector<std::string>{""}));
    } else {
        ASSERT_EQ(drives.size(), static_cast<std::size_t>(n));
        for (const auto &d : drives)
            EXPECT_EQ(d.back(), '/');
    }
}
