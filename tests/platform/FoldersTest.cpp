/*
 * Checks that the running program's file and folder are found, that the per-user settings and
 * cache folders follow their XDG variables, are created, and fall back under HOME when the
 * variable is relative, and that optical mount points are read from a mounts table.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Drives.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

TEST(Folders, ProgramFolderHoldsTheRunningExecutable) {
    EXPECT_TRUE(fs::exists(vx::ProgramFile()));
    EXPECT_EQ(vx::ProgramFile().parent_path(), vx::ProgramFolder());
}

// Settings and documents written only to be shown go to separate XDG folders, each made on
// first use; a relative variable is not valid, and the home folder's default is used instead.
TEST(Folders, PerUserFoldersFollowTheirXdgVariablesAndAreCreated) {
    // Each case pairs an XDG variable, the folder under HOME used when that variable is not valid,
    // and the function under test.
    const struct {
        const char *variable;
        const char *fallback;
        fs::path (*folder)();
    } cases[] = {{"XDG_CONFIG_HOME", ".config", &vx::PerUserFolder},
                 {"XDG_CACHE_HOME", ".cache", &vx::PerUserCacheFolder}};
    for (const auto &c : cases) {
        vxtest::TempDir tmp;
        // HOME points into the temporary folder so the fallback lands there.
        vxtest::ScopedEnv home("HOME", tmp.path().string());
        {
            // The inner block limits this absolute value to the first two checks.
            vxtest::ScopedEnv xdg(c.variable, (tmp.path() / "xdg").string());
            EXPECT_EQ(c.folder(), tmp.path() / "xdg" / "VXDesign") << c.variable;
            EXPECT_TRUE(fs::is_directory(tmp.path() / "xdg" / "VXDesign")) << c.variable;
        }
        vxtest::ScopedEnv relative(c.variable, "relative");
        EXPECT_EQ(c.folder(), tmp.path() / c.fallback / "VXDesign") << c.variable;
    }
}

TEST(Drives, OpticalMountPointsFromTheMountsTable) {
    // The mounts table writes a space in a path as the octal escape \040; only the two /dev/sr
    // lines are expected as optical.
    std::istringstream mounts("/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
                              "proc /proc proc rw 0 0\n"
                              "/dev/sr1 /media/My\\040Disc udf ro 0 0\n");
    const auto points = vx::CdRomMountPoints(mounts);
    ASSERT_EQ(points.size(), 2u);
    // Points come back in table order, each ending with a slash.
    EXPECT_EQ(points[0], "/media/cdrom/");
    EXPECT_EQ(points[1], "/media/My Disc/");
}
