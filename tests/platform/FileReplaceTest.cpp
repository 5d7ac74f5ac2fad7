// Replacing a whole file: saves killed midway leave temporaries beside the file, and the next
// save of that file removes them - its own leftovers only, never a live writer's temporary and
// never any other file.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileReplace.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const fs::path &file, const std::string &bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> Names(const fs::path &folder) {
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A save that the kernel ends midway, as a power cut or a kill would: a child process whose
// write passes its file-size limit dies of SIGXFSZ inside the write.
void SaveKilledMidway(const fs::path &file) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 10;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        vx::ReplaceFileContents(file, std::string(4096, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

// A name of `bytes` bytes for a file in the folder: UTF-8 letters of two bytes each, as a user's
// own language gives them, then digits to make up the count, then ".VXF".
std::string NameOfBytes(std::size_t bytes) {
    std::string name;
    while (name.size() + 2 + 4 <= bytes)
        name += "\xC3\xA9"; // e acute
    while (name.size() + 4 < bytes)
        name += '1';
    return name + ".VXF";
}

// The longest name the folder's file system accepts, in bytes.
std::size_t LongestName(const fs::path &folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

} // namespace

TEST(FileReplace, TheNextSaveRemovesTheTemporariesOfSavesKilledMidway) {
    vxtest::TempDir dir;
    for (const std::string &name :
         {std::string("Level 1.VXF"), NameOfBytes(LongestName(dir.path()))}) {
        SCOPED_TRACE(name.size());
        const fs::path file = dir / name;
        Write(file, "old");
        const auto leftovers = [&] {
            std::set<std::string> names = Names(dir.path());
            names.erase(name);
            return names;
        };

        SaveKilledMidway(file);
        const std::set<std::string> first = leftovers();
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(vx::IsTemporaryNameOf(*first.begin(), name)) << *first.begin();
        // The next save, killed as well, still takes the first one's leftover away.
        SaveKilledMidway(file);
        const std::set<std::string> second = leftovers();
        ASSERT_EQ(second.size(), 1u);
        EXPECT_NE(second, first);
        EXPECT_EQ(ReadAll(file), "old");

        ASSERT_TRUE(vx::ReplaceFileContents(file, "new"));
        EXPECT_TRUE(leftovers().empty());
        EXPECT_EQ(ReadAll(file), "new");
        fs::remove(file);
    }
}

// Every name the file system accepts can be written, counted in bytes (a name in a language with
// accents takes more bytes than letters); one byte more is refused with the system's reason, and
// nothing is left behind.
TEST(FileReplace, EveryNameTheFileSystemAcceptsCanBeWritten) {
    vxtest::TempDir dir;
    const std::size_t longest = LongestName(dir.path());
    for (const std::string &name : {std::string(longest - 4, 'a') + ".VXF", NameOfBytes(longest)}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(name.size(), longest);
        std::string error;
        ASSERT_TRUE(vx::ReplaceFileContents(dir / name, "first", &error)) << error;
        ASSERT_TRUE(vx::ReplaceFileContents(dir / name, "second", &error)) << error;
        EXPECT_EQ(ReadAll(dir / name), "second");
        EXPECT_EQ(Names(dir.path()), std::set<std::string>{name});
        fs::remove(dir / name);
    }
    for (const std::string &name :
         {std::string(longest - 3, 'a') + ".VXF", NameOfBytes(longest + 1)}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(name.size(), longest + 1);
        std::string error;
        EXPECT_FALSE(vx::ReplaceFileContents(dir / name, "new", &error));
        EXPECT_NE(error.find(std::strerror(ENAMETOOLONG)), std::string::npos) << error;
        EXPECT_TRUE(Names(dir.path()).empty());
    }
}

// The temporaries of a file are known by its name: only unlocked leftovers of that file go, and
// those earlier versions named after the file; never a live writer's, another file's, a folder, a
// link or a file of the user's that only looks like one of ours.
TEST(FileReplace, OnlyStaleTemporariesOfThatFileGo) {
    vxtest::TempDir dir;
    const fs::path file = dir / "slab.VXF";
    Write(file, "old");
    // Real leftovers of this file and of another, from saves killed midway.
    const auto leftoverOf = [&](const fs::path &saved) {
        std::set<std::string> before = Names(dir.path());
        SaveKilledMidway(saved);
        std::set<std::string> after = Names(dir.path());
        for (const std::string &name : before)
            after.erase(name);
        EXPECT_EQ(after.size(), 1u);
        return after.empty() ? std::string() : *after.begin();
    };
    const std::string ours = leftoverOf(file);
    const std::string theirs = leftoverOf(dir / "other.VXF");
    ASSERT_EQ(ours.size(), theirs.size());
    const std::string prefix = ours.substr(0, ours.size() - 6); // all but the unique part

    const std::set<std::string> stale = {ours, prefix + "a1B2c3", "slab.VXF.vxtmp.ZZ9999"};
    for (const std::string &name : stale)
        if (name != ours)
            Write(dir / name, "half a save");
    // Names near ours, other files' temporaries, the user's own copies, a folder and a link.
    std::string otherMark = prefix;
    otherMark[otherMark.size() - 2] = otherMark[otherMark.size() - 2] == '0' ? '1' : '0';
    const std::set<std::string> kept = {theirs,
                                        otherMark + "a1B2c3",
                                        prefix + "a1B2c",
                                        prefix + "a1B2c3d",
                                        prefix + "a1-2c3",
                                        prefix + "a1B2c3~",
                                        "x" + prefix + "a1B2c3",
                                        ".vxtmp.a1B2c3",
                                        "slab.VXF.vxtmp.a1B2c",
                                        "slab.vxf.vxtmp.a1B2c3",
                                        "other.VXF.vxtmp.a1B2c3",
                                        "xslab.VXF.vxtmp.a1B2c3",
                                        "slab.VXF.backup",
                                        prefix + "folder",
                                        prefix + "link00",
                                        "target"};
    for (const std::string &name : kept)
        if (name != theirs && name != prefix + "folder" && name != prefix + "link00")
            Write(dir / name, "keep me");
    fs::create_directory(dir / (prefix + "folder"));
    fs::create_symlink(dir / "target", dir / (prefix + "link00"));
    // A writer at work in another process holds a lock on its temporary.
    const fs::path live = dir / (prefix + "live01");
    Write(live, "being written");
    const int liveFd = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(liveFd, 0);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

    ASSERT_TRUE(vx::ReplaceFileContents(file, "new"));
    ::close(liveFd);

    std::set<std::string> expected = kept;
    expected.insert("slab.VXF");
    expected.insert(prefix + "live01");
    EXPECT_EQ(Names(dir.path()), expected);
    EXPECT_EQ(ReadAll(dir / "target"), "keep me");
    EXPECT_EQ(ReadAll(file), "new");
}

// A user who keeps a link to their real file (current.VXF -> project/slab.VXF) finds the new
// content in the real file and the link still a link, through a chain of links as well.
TEST(FileReplace, ALinkIsWrittenThroughToItsFileAndStays) {
    vxtest::TempDir dir;
    fs::create_directory(dir / "project");
    const fs::path real = dir / "project" / "slab.VXF";
    Write(real, "old");
    fs::create_symlink(fs::path("project") / "slab.VXF", dir / "current.VXF"); // relative
    fs::create_symlink(dir / "current.VXF", dir / "latest.VXF");
    ::chmod(real.c_str(), 0640);

    for (const char *link : {"current.VXF", "latest.VXF"}) {
        SCOPED_TRACE(link);
        std::string error;
        ASSERT_TRUE(vx::ReplaceFileContents(dir / link, link, &error)) << error;
        EXPECT_EQ(ReadAll(real), link);
        EXPECT_TRUE(fs::is_symlink(dir / "current.VXF"));
        EXPECT_TRUE(fs::is_symlink(dir / "latest.VXF"));
        EXPECT_EQ(fs::status(real).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        // The temporary was made beside the real file and took its place: nothing is left.
        EXPECT_EQ(Names(dir / "project"), std::set<std::string>{"slab.VXF"});
        EXPECT_EQ(Names(dir.path()),
                  (std::set<std::string>{"project", "current.VXF", "latest.VXF"}));
    }
}

// A link that leads to a folder or to no file, or a folder in the file's place, is not a file
// that can take new content: the write fails with a reason and changes nothing.
TEST(FileReplace, ALinkToAFolderOrToNothingAndAFolderAreRefused) {
    vxtest::TempDir dir;
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "folder", dir / "to-folder.VXF");
    fs::create_symlink(dir / "gone" / "slab.VXF", dir / "dangling.VXF");
    fs::create_symlink(dir / "dangling-here.target", dir / "dangling-here.VXF");
    fs::create_symlink(dir / "loop-b.VXF", dir / "loop-a.VXF");
    fs::create_symlink(dir / "loop-a.VXF", dir / "loop-b.VXF");
    const std::set<std::string> before = Names(dir.path());

    for (const char *name :
         {"to-folder.VXF", "dangling.VXF", "dangling-here.VXF", "loop-a.VXF", "folder"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(vx::ReplaceFileContents(dir / name, "new", &error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    EXPECT_EQ(Names(dir.path()), before);
    EXPECT_TRUE(Names(dir / "folder").empty());
}

// In a shared folder (writable by all, deletable only by owners, as /tmp) a link another user
// made is not followed, so nobody can turn a save there into a write over a file of ours.
TEST(FileReplace, ALinkAnotherUserMadeInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    vxtest::TempDir dir;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    Write(dir / "mine.txt", "mine");
    const fs::path link = shared / "report.docx";
    fs::create_symlink(dir / "mine.txt", link);
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);

    std::string error;
    EXPECT_FALSE(vx::ReplaceFileContents(link, "theirs", &error));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(dir / "mine.txt"), "mine");
    EXPECT_TRUE(fs::is_symlink(link));

    // Our own link there is followed.
    ASSERT_EQ(::lchown(link.c_str(), ::geteuid(), ::getegid()), 0);
    ASSERT_TRUE(vx::ReplaceFileContents(link, "ours", &error)) << error;
    EXPECT_EQ(ReadAll(dir / "mine.txt"), "ours");
}
