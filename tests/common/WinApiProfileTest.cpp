/*
 * Checks clsWinAPI's settings-file members against temporary INI files: a call given a value
 * writes it under the section and key, and a call without one reads with a default. Strings and
 * integers are covered, along with a length limit and a file that cannot be written.
 */
#include <gtest/gtest.h>

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"
#include "tests/support/TestEnv.h"

namespace {
const clsWinAPI api;
const clsCommon common;
} // namespace

TEST(ProfileMembers, SettingsReadBackByTheBooleanRule) {
    vxtest::TempDir tmp;
    const std::string ini = (tmp / "VXDesign.INI").string();
    const std::string section = "Velantrix Design";
    // Absent key: the default text; empty value: "" (not the default).
    EXPECT_EQ(api.API_PrivateProfileString(ini, section, "SaveWindowPositions", "True"), "True");
    api.API_PrivateProfileString(ini, section, "JobNumber", "", "");
    EXPECT_EQ(api.API_PrivateProfileString(ini, section, "JobNumber", "x"), "");
    api.API_PrivateProfileString(ini, section, "Diagnostics", "", " yes ");
    // Surrounding blanks do not stop " yes " from reading as true.
    EXPECT_TRUE(common.MakeBoolean(
        vx::Variant(api.API_PrivateProfileString(ini, section, "Diagnostics", "False")),
        vx::Variant(false)));
}

TEST(ProfileMembers, LongValuesAreCutTo1023Characters) {
    vxtest::TempDir tmp;
    const std::string ini = (tmp / "a.ini").string();
    api.API_PrivateProfileString(ini, "S", "K", "", std::string(2000, 'q'));
    // 2000 characters are written, but a read returns at most 1023.
    EXPECT_EQ(api.API_PrivateProfileString(ini, "S", "K", ""), std::string(1023, 'q'));
}

TEST(ProfileMembers, IntegersRoundTripAsDecimalText) {
    vxtest::TempDir tmp;
    const std::string ini = (tmp / "a.ini").string();
    api.API_PrivateProfileInt(ini, "S", "RecentFileLimit", 0, -5);
    // Integers are stored as decimal text, sign included.
    EXPECT_EQ(api.API_PrivateProfileString(ini, "S", "RecentFileLimit", ""), "-5");
    EXPECT_EQ(api.API_PrivateProfileInt(ini, "S", "RecentFileLimit", 8), -5);
    EXPECT_EQ(api.API_PrivateProfileInt(ini, "S", "Missing", 8), 8);
    api.API_FlushPrivateProfile(ini);
    // After a flush the value still reads back from the file.
    EXPECT_EQ(api.API_PrivateProfileInt(ini, "S", "RecentFileLimit", 8), -5);
    // A file that cannot be written is left alone and nothing is raised.
    EXPECT_NO_THROW(api.API_PrivateProfileInt((tmp / "no" / "b.ini").string(), "S", "K", 0, 1));
    EXPECT_EQ(api.API_PrivateProfileInt((tmp / "no" / "b.ini").string(), "S", "K", 3), 3);
}
