#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ProfileStrings.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path &p, const std::string &text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::string Get(const fs::path &file, const char *section, const char *key, const char *def = "DEF",
                std::size_t size = 1024) {
    return vx::GetPrivateProfileString(section, key, def, size, file);
}

class ProfileStrings : public ::testing::Test {
protected:
    vxtest::TempDir tmp;
    fs::path ini = tmp / "App.INI";
};

} // namespace

TEST_F(ProfileStrings, ReadsByTheClassicRules) {
    // LF-only lines, blanks around names and values, quotes, duplicates and a comment.
    WriteAll(ini, "; settings\n"
                  "[Velantrix Design]\n"
                  "  Diagnostics =  True  \n"
                  "Empty=\n"
                  "Quoted=\"  spaced  \"\n"
                  "Single='x'\n"
                  "Half=\"open\n"
                  "diagnostics=second\n"
                  "[velantrix design]\n"
                  "Late=hidden\n"
                  "[Other]\n"
                  "Diagnostics=False\n");
    EXPECT_EQ(Get(ini, "VELANTRIX DESIGN", "DIAGNOSTICS"), "True"); // first match, any case
    EXPECT_EQ(Get(ini, "Velantrix Design", "Empty"), "");           // empty value, not default
    EXPECT_EQ(Get(ini, "Velantrix Design", "Quoted"), "  spaced  ");
    EXPECT_EQ(Get(ini, "Velantrix Design", "Single"), "x");
    EXPECT_EQ(Get(ini, "Velantrix Design", "Half"), "\"open");
    EXPECT_EQ(Get(ini, "Velantrix Design", "Late"), "DEF"); // only the first section counts
    EXPECT_EQ(Get(ini, "Other", "Diagnostics"), "False");
    EXPECT_EQ(Get(ini, "Velantrix Design", "Missing", "True"), "True");
    EXPECT_EQ(Get(ini, "Nowhere", "Diagnostics", "True  "), "True"); // default trimmed on the right
    EXPECT_EQ(Get(tmp / "absent.ini", "A", "B", "x"), "x");
}

TEST_F(ProfileStrings, ReadsAreCutToTheBuffer) {
    const std::string longValue(2000, 'v');
    ASSERT_TRUE(vx::WritePrivateProfileString("S", "Long", longValue, ini));
    EXPECT_EQ(Get(ini, "S", "Long"), std::string(1023, 'v'));
    EXPECT_EQ(Get(ini, "S", "Long", "", 4), "vvv");
    EXPECT_EQ(Get(ini, "S", "Long", "", 0), "");
    EXPECT_EQ(Get(ini, "S", "Missing", "default", 4), "def");
}

TEST_F(ProfileStrings, WritesCreateFileSectionAndKeyWithCrLf) {
    ASSERT_TRUE(vx::WritePrivateProfileString("Velantrix Design", "RecentFile1", "/a/b.VXF", ini));
    ASSERT_TRUE(vx::WritePrivateProfileString("Velantrix Design", "Company", "T", ini));
    ASSERT_TRUE(vx::WritePrivateProfileString("Second", "Key", "1", ini));
    EXPECT_EQ(ReadAll(ini), "[Velantrix Design]\r\n"
                            "RecentFile1=/a/b.VXF\r\n"
                            "Company=T\r\n"
                            "\r\n"
                            "[Second]\r\n"
                            "Key=1\r\n");
}

TEST_F(ProfileStrings, WritesReplaceInPlaceAndKeepOtherLines) {
    WriteAll(ini, "; keep me\n"
                  "[A]\n"
                  "one = 1\n"
                  "junk line\n"
                  "\n"
                  "[B]\n"
                  "x=1\n");
    ASSERT_TRUE(vx::WritePrivateProfileString("a", "ONE", "uno", ini));
    ASSERT_TRUE(vx::WritePrivateProfileString("A", "two", "2", ini));
    EXPECT_EQ(ReadAll(ini), "; keep me\r\n"
                            "[A]\r\n"
                            "ONE=uno\r\n"
                            "junk line\r\n"
                            "two=2\r\n"
                            "\r\n"
                            "[B]\r\n"
                            "x=1\r\n");
    EXPECT_EQ(Get(ini, "A", "one"), "uno");
}

TEST_F(ProfileStrings, MissingValueDeletesKeyAndMissingKeyDeletesSection) {
    WriteAll(ini, "[A]\r\nk=1\r\nm=2\r\n[B]\r\nk=3\r\n");
    ASSERT_TRUE(vx::WritePrivateProfileString("A", "k", std::nullopt, ini));
    EXPECT_EQ(Get(ini, "A", "k"), "DEF");
    EXPECT_EQ(Get(ini, "A", "m"), "2");
    ASSERT_TRUE(vx::WritePrivateProfileString("A", std::nullopt, std::nullopt, ini));
    EXPECT_EQ(ReadAll(ini), "[B]\r\nk=3\r\n");
    // Flushing (no section) touches nothing and succeeds.
    EXPECT_TRUE(vx::WritePrivateProfileString(std::nullopt, std::nullopt, std::nullopt, ini));
    EXPECT_EQ(ReadAll(ini), "[B]\r\nk=3\r\n");
}

TEST_F(ProfileStrings, UnwritableFileIsLeftAloneAndNothingThrows) {
    EXPECT_FALSE(vx::WritePrivateProfileString("A", "k", "v", tmp / "missing-folder" / "x.ini"));
    EXPECT_FALSE(fs::exists(tmp / "missing-folder"));
    // A folder in place of the file reads as absent.
    fs::create_directory(tmp / "dir.ini");
    EXPECT_EQ(Get(tmp / "dir.ini", "A", "k", "d"), "d");
    EXPECT_FALSE(vx::WritePrivateProfileString("A", "k", "v", tmp / "dir.ini"));
}

TEST_F(ProfileStrings, IntegersTakeALeadingSignedDecimal) {
    WriteAll(ini, "[N]\nneg=-5\nplus=+12\njunk=abc\nmixed= 42kN\nempty=\nquoted=\"7\"\n");
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "neg", 9, ini), -5);
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "plus", 9, ini), 12);
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "junk", 9, ini), 0);
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "mixed", 9, ini), 42);
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "empty", 9, ini), 0);
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "quoted", 9, ini), 7);
    EXPECT_EQ(vx::GetPrivateProfileInt("N", "absent", 9, ini), 9);
}
