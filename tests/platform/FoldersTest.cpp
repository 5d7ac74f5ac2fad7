#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/Drives.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

TEST(Folders, ProgramFolderHoldsTheRunningExecutable) {
    EXPECT_TRUE(fs::exists(vx::ProgramFile()));
    EXPECT_EQ(vx::ProgramFile().parent_path(), vx::ProgramFolder());
}

TEST(Folders, PerUserFolderFollowsXdgConfigHomeAndIsCreated) {
    vxtest::TempDir tmp;
    const char *old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", (tmp.path() / "cfg").c_str(), 1);
    const fs::path folder = vx::PerUserFolder();
    EXPECT_EQ(folder, tmp.path() / "cfg" / "VXDesign");
    EXPECT_TRUE(fs::is_directory(folder));

    // A relative XDG_CONFIG_HOME is not valid; the home folder's .config is used instead.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    const char *home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("HOME", tmp.path().c_str(), 1);
    EXPECT_EQ(vx::PerUserFolder(), tmp.path() / ".config" / "VXDesign");
    setenv("HOME", savedHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST(Drives, OpticalMountPointsFromTheMountsTable) {
    std::istringstream mounts("/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
                              "proc /proc proc rw 0 0\n"
                              "/dev/sr1 /media/My\\040Disc udf ro 0 0\n");
    const auto points = vx::CdRomMountPoints(mounts);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], "/media/cdrom/");
    EXPECT_EQ(points[1], "/media/My Disc/");
}
