// Replacing a whole file: saves killed midway leave temporaries beside the file, and the next
// save of that file removes them - its own leftovers only, never a live writer's temporary and
// never any other file.
#include <gtest/gtest.h>

#include <csignal>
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

} // namespace

TEST(FileReplace, TheNextSaveRemovesTheTemporariesOfSavesKilledMidway) {
    vxtest::TempDir dir;
    const fs::path file = dir / "Level 1.VXF";
    Write(file, "old");
    const auto leftovers = [&dir] {
        std::set<std::string> names = Names(dir.path());
        names.erase("Level 1.VXF");
        return names;
    };

    SaveKilledMidway(file);
    const std::set<std::string> first = leftovers();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(vx::IsTemporaryNameOf(*first.begin(), "Level 1.VXF")) << *first.begin();
    // The next save, killed as well, still takes the first one's leftover away.
    SaveKilledMidway(file);
    const std::set<std::string> second = leftovers();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second, first);
    EXPECT_EQ(ReadAll(file), "old");

    ASSERT_TRUE(vx::ReplaceFileContents(file, "new"));
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(ReadAll(file), "new");
}

TEST(FileReplace, OnlyStaleTemporariesOfThatFileGo) {
    vxtest::TempDir dir;
    const fs::path file = dir / "slab.VXF";
    Write(file, "old");
    const std::set<std::string> stale = {"slab.VXF.vxtmp.a1B2c3", "slab.VXF.vxtmp.ZZ9999"};
    for (const std::string &name : stale)
        Write(dir / name, "half a save");
    // Names near ours, other files' temporaries, the user's own copies, a folder and a link.
    const std::set<std::string> kept = {
        "slab.VXF.vxtmp.a1B2c",   "slab.VXF.vxtmp.a1B2c3d", "slab.VXF.vxtmp.a1-2c3",
        "slab.VXF.vxtmp.a1B2c3~", "slab.vxf.vxtmp.a1B2c3",  "other.VXF.vxtmp.a1B2c3",
        "slab.VXF.backup",        "slab.VXF.a1B2c3",        "xslab.VXF.vxtmp.a1B2c3",
        "slab.VXF.vxtmp.folder",  "slab.VXF.vxtmp.link00",  "target"};
    for (const std::string &name : kept)
        if (name != "slab.VXF.vxtmp.folder" && name != "slab.VXF.vxtmp.link00")
            Write(dir / name, "keep me");
    fs::create_directory(dir / "slab.VXF.vxtmp.folder");
    fs::create_symlink(dir / "target", dir / "slab.VXF.vxtmp.link00");
    // A writer at work in another process holds a lock on its temporary.
    const fs::path live = dir / "slab.VXF.vxtmp.live01";
    Write(live, "being written");
    const int liveFd = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(liveFd, 0);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

    ASSERT_TRUE(vx::ReplaceFileContents(file, "new"));
    ::close(liveFd);

    std::set<std::string> expected = kept;
    expected.insert("slab.VXF");
    expected.insert("slab.VXF.vxtmp.live01");
    EXPECT_EQ(Names(dir.path()), expected);
    EXPECT_EQ(ReadAll(dir / "target"), "keep me");
    EXPECT_EQ(ReadAll(file), "new");
}
