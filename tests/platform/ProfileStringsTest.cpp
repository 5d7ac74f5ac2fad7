#include <gtest/gtest.h>

#include <fcntl.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FailureLog.h"
#include "platform/ProfileStrings.h"
#include "tests/platform/SettingsFileForms.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

using namespace settingstest;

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
    EXPECT_EQ(Get(ini, "Velantrix Design", "Late"), "hidden"); // a section twice reads as one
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
    EXPECT_EQ(ReadAll(ini), "; keep me\n"
                            "[A]\n"
                            "ONE=uno\n"
                            "junk line\n"
                            "two=2\n"
                            "\n"
                            "[B]\n"
                            "x=1\n");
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

// Outside text must not add sections or keys to a settings file: line breaks in a value become
// blanks, a key or section that cannot be written as one line of its own is refused, and the
// file then holds exactly what it held.
TEST_F(ProfileStrings, WritesCannotInjectSectionsOrKeys) {
    struct Case {
        const char *section;
        const char *key;
        const char *value;
        bool written;
        const char *readBack; // the value under section/key after the write
    };
    const Case cases[] = {
        {"App", "k", "a\r\n[Evil]\r\nx=1", true, "a  [Evil]  x=1"},
        {"App", "k", "a\nb=2", true, "a b=2"},
        {"App", "k", "a\rb", true, "a b"},
        {"App", "[Evil]", "v", false, nullptr},
        {"App", " [Evil", "v", false, nullptr},
        {"App", "a=b", "v", false, nullptr},
        {"App", "k\r\nx", "v", false, nullptr},
        {"App", "k\nx", "v", false, nullptr},
        {"App]\r\n[Evil", "k", "v", false, nullptr},
        {"App\nx", "k", "v", false, nullptr},
        {"A]b", "k", "v", false, nullptr},
    };
    for (const Case &c : cases) {
        const std::string before = "[App]\r\nold=1\r\n";
        WriteAll(ini, before);
        EXPECT_EQ(vx::WritePrivateProfileString(c.section, c.key, c.value, ini), c.written)
            << c.key;
        const std::string after = ReadAll(ini);
        if (!c.written) {
            EXPECT_EQ(after, before) << c.key;
            continue;
        }
        EXPECT_EQ(Get(ini, c.section, c.key), c.readBack);
        // Still one section of two keys: nothing else was added.
        EXPECT_EQ(after, before + "k=" + c.readBack + "\r\n");
        EXPECT_EQ(Get(ini, "Evil", "x"), "DEF");
    }
}

// Two programs saving settings at the same moment keep each other's keys.
TEST_F(ProfileStrings, TwoProcessesWritingAtOnceKeepEveryKey) {
    constexpr int kKeys = 300;
    pid_t children[2] = {-1, -1};
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            bool ok = true;
            for (int i = 0; i < kKeys; ++i)
                ok = vx::WritePrivateProfileString("S" + std::to_string(p), "k" + std::to_string(i),
                                                   std::to_string(i * 7 + p), ini) &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int kept = 0;
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < kKeys; ++i)
            kept += Get(ini, ("S" + std::to_string(p)).c_str(),
                        ("k" + std::to_string(i)).c_str()) == std::to_string(i * 7 + p);
    EXPECT_EQ(kept, 2 * kKeys);
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto &e : fs::directory_iterator(tmp.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// A rewrite keeps the owner's choice of permissions and updates a linked file where it lives.
TEST_F(ProfileStrings, RewriteKeepsPermissionsAndWritesThroughALink) {
    fs::create_directory(tmp / "real");
    const fs::path target = tmp / "real" / "Settings.INI";
    WriteAll(target, "[A]\r\nk=1\r\n");
    ::chmod(target.c_str(), 0600);
    fs::create_symlink(fs::path("real") / "Settings.INI", ini); // relative, as users make them

    ASSERT_TRUE(vx::WritePrivateProfileString("A", "k", "2", ini));
    ASSERT_TRUE(vx::WritePrivateProfileString("A", "m", "3", ini));
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_EQ(ReadAll(target), "[A]\r\nk=2\r\nm=3\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // A link that leads to no file is not written, and no file is made where it points.
    fs::create_symlink(tmp / "gone" / "Settings.INI", tmp / "Dangling.INI");
    EXPECT_FALSE(vx::WritePrivateProfileString("A", "k", "2", tmp / "Dangling.INI"));
    EXPECT_FALSE(vx::WritePrivateProfileStrings("A", {{"k", "2"}}, tmp / "Dangling.INI"));
    EXPECT_TRUE(vx::WritePrivateProfileString("A", "k", std::nullopt, tmp / "Dangling.INI"));
    EXPECT_FALSE(fs::exists(tmp / "gone"));
}

namespace {

timespec ModifiedAt(const fs::path &file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mtim;
}

// Gives the file the modification time `when`, as a file system that keeps whole (or two)
// seconds records a change made within the same second as the one before.
void SetModifiedAt(const fs::path &file, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// Runs the change in a child process: another program at work on the same file.
void InAnotherProgram(const std::function<void()> &change) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        change();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

// Whatever the file's times, size or inode say, a read gives what the last completed write left:
// each change below keeps the size and the modification time of the file it changes (long
// settled, or written a moment before), and the in-place ones keep its inode too, as an inode
// reused by two replacements in a row would.
TEST_F(ProfileStrings, EveryReadSeesTheLastCompletedWriteWhateverTheFileTimes) {
    const fs::path other = tmp / "other.INI";
    const auto inPlace = [&](const std::string &v) {
        InAnotherProgram([&] { WriteAll(ini, "[S]\r\nK=" + v + "\r\n"); });
    };
    const auto byReplacement = [&](const std::string &v) {
        InAnotherProgram([&] {
            WriteAll(other, "[S]\r\nK=" + v + "\r\n");
            fs::rename(other, ini);
        });
    };
    const auto byOurWriter = [&](const std::string &v) {
        ASSERT_TRUE(vx::WritePrivateProfileString("S", "K", v, ini));
    };
    using Change = std::function<void(const std::string &)>;
    WriteAll(ini, "[S]\r\nK=0\r\n");
    timespec settled = ModifiedAt(ini);
    settled.tv_sec -= 60;
    int value = 0;
    for (const timespec when : {settled, ModifiedAt(ini)}) {
        for (const std::function<void(const std::string &)> &change :
             {Change(inPlace), Change(byReplacement), Change(byOurWriter), Change(inPlace)}) {
            SetModifiedAt(ini, when);
            EXPECT_EQ(Get(ini, "S", "K"), std::to_string(value));
            EXPECT_EQ(Get(ini, "S", "K"), std::to_string(value));
            change(std::to_string(++value));
            SetModifiedAt(ini, when);
            EXPECT_EQ(Get(ini, "S", "K"), std::to_string(value));
        }
    }
    fs::remove(ini);
    EXPECT_EQ(Get(ini, "S", "K"), "DEF");
    EXPECT_EQ(vx::GetPrivateProfileInt("S", "K", 7, ini), 7);
}

// Inside a read scope (one command) each file is read once on the scope's thread; the command's
// own writes are read back, and the next command reads the file as it then stands.
TEST_F(ProfileStrings, AReadScopeReadsEachFileOnceAndSeesItsOwnWrites) {
    WriteAll(ini, "[S]\r\nK=1\r\n");
    {
        const vx::ProfileReadScope command;
        EXPECT_EQ(Get(ini, "S", "K"), "1");
        WriteAll(ini, "[S]\r\nK=2\r\n"); // another program, while the command runs
        EXPECT_EQ(Get(ini, "S", "K"), "1");
        std::string otherThread;
        std::thread([&] { otherThread = Get(ini, "S", "K"); }).join();
        EXPECT_EQ(otherThread, "2");
        { const vx::ProfileReadScope nested; }
        EXPECT_EQ(Get(ini, "S", "K"), "1");
        EXPECT_EQ(Get(tmp / "absent.INI", "S", "K"), "DEF");

        ASSERT_TRUE(vx::WritePrivateProfileString("S", "M", "x", ini));
        EXPECT_EQ(Get(ini, "S", "K"), "2");
        EXPECT_EQ(Get(ini, "S", "M"), "x");
        ASSERT_TRUE(vx::WritePrivateProfileStrings("T", {{"N", "y"}}, tmp / "absent.INI"));
        EXPECT_EQ(Get(tmp / "absent.INI", "T", "N"), "y");
    }
    WriteAll(ini, "[S]\r\nK=3\r\n");
    EXPECT_EQ(Get(ini, "S", "K"), "3");
}

TEST_F(ProfileStrings, SeveralKeysInOneWriteEndAsSingleWritesWould) {
    const std::string start =
        "; kept\r\n[Other]\r\nA=1\r\n\r\n[Form]\r\nLastTop=5\r\n\r\n[Tail]\r\nB=2\r\n";
    const std::vector<vx::ProfileEntry> entries = {
        {"WindowState", "0"}, {"LastTop", "120"}, {"LastLeft", "240"}};
    for (const std::string &before : {std::string(), start}) {
        SCOPED_TRACE(before.empty() ? "no file" : "a file with other sections");
        const fs::path one = tmp / "one.INI";
        const fs::path each = tmp / "each.INI";
        fs::remove(one);
        fs::remove(each);
        if (!before.empty()) {
            WriteAll(one, before);
            WriteAll(each, before);
        }
        ASSERT_TRUE(vx::WritePrivateProfileStrings("Form", entries, one));
        for (const vx::ProfileEntry &entry : entries)
            ASSERT_TRUE(vx::WritePrivateProfileString("Form", entry.key, entry.value, each));
        EXPECT_EQ(ReadAll(one), ReadAll(each));
    }

    // A name a single write refuses leaves the file as it was.
    WriteAll(ini, start);
    EXPECT_FALSE(vx::WritePrivateProfileStrings("Form", {{"LastTop", "1"}, {"[Evil]", "2"}}, ini));
    EXPECT_FALSE(vx::WritePrivateProfileStrings("Fo]rm", {{"LastTop", "1"}}, ini));
    EXPECT_EQ(ReadAll(ini), start);
}

// Editors on other systems begin a settings file with a UTF-8 byte-order mark, often with CR LF
// lines: the section named on its first line is found like any other, and every kind of write
// changes that section in place, keeping the mark, rather than adding a second one.
TEST_F(ProfileStrings, AFileThatBeginsWithAByteOrderMarkKeepsItsFirstSection) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string start = bom + "[Velantrix Design Software]\r\n"
                                    "DefaultToWizard=False\r\n"
                                    "RecentFile1=/d/Level 1.VXF\r\n"
                                    "\r\n"
                                    "[Other]\r\n"
                                    "k=1\r\n";
    WriteAll(ini, start);
    EXPECT_EQ(Get(ini, "Velantrix Design Software", "DefaultToWizard"), "False");
    EXPECT_EQ(vx::GetPrivateProfileInt("Other", "k", 7, ini), 1);

    const std::string expected = bom + "[Velantrix Design Software]\r\n"
                                       "DefaultToWizard=True\r\n"
                                       "RecentFile1=/d/Level 1.VXF\r\n"
                                       "RecentFile2=/d/Level 2.VXF\r\n"
                                       "\r\n"
                                       "[Other]\r\n"
                                       "k=1\r\n";
    const std::vector<std::pair<const char *, std::function<bool()>>> writes = {
        {"single keys",
         [&] {
             return vx::WritePrivateProfileString("Velantrix Design Software", "DefaultToWizard",
                                                  "True", ini) &&
                    vx::WritePrivateProfileString("velantrix design software", "RecentFile2",
                                                  "/d/Level 2.VXF", ini);
         }},
        {"several keys",
         [&] {
             return vx::WritePrivateProfileStrings(
                 "Velantrix Design Software",
                 {{"DefaultToWizard", "True"}, {"RecentFile2", "/d/Level 2.VXF"}}, ini);
         }},
        {"an update",
         [&] {
             return vx::UpdatePrivateProfileSection(
                 "Velantrix Design Software",
                 [](const vx::ProfileSection &) {
                     return std::vector<vx::ProfileEntry>{{"DefaultToWizard", "True"},
                                                          {"RecentFile2", "/d/Level 2.VXF"}};
                 },
                 ini);
         }},
    };
    for (const auto &[what, write] : writes) {
        SCOPED_TRACE(what);
        WriteAll(ini, start);
        ASSERT_TRUE(write());
        EXPECT_EQ(ReadAll(ini), expected);
        EXPECT_EQ(Get(ini, "Velantrix Design Software", "RecentFile2"), "/d/Level 2.VXF");
    }

    // Deleting the first section leaves the mark before what follows; a file that holds only the
    // mark gets its first section after it.
    ASSERT_TRUE(vx::WritePrivateProfileString("Velantrix Design Software", std::nullopt,
                                              std::nullopt, ini));
    EXPECT_EQ(ReadAll(ini), bom + "[Other]\r\nk=1\r\n");
    WriteAll(ini, bom);
    ASSERT_TRUE(vx::WritePrivateProfileString("S", "k", "v", ini));
    EXPECT_EQ(ReadAll(ini), bom + "[S]\r\nk=v\r\n");
}

// A settings file saved as UTF-16 is read as the text it holds (values come back as UTF-8, a
// character beyond the first plane included) and a write keeps the file UTF-16 in its byte order
// with one first section. A damaged end (a lone surrogate, an odd last byte) reads as U+FFFD
// and leaves the rest readable.
TEST_F(ProfileStrings, AFileSavedAsUtf16IsReadAndWrittenAsUtf16) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        WriteAll(ini, Utf16File(u"[Velantrix Design Software]\r\n"
                                u"CompanyName=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\r\n"
                                u"DefaultToWizard=False\r\n",
                                bigEndian));
        EXPECT_EQ(Get(ini, "Velantrix Design Software", "CompanyName"),
                  "Soci\xC3\xA9t\xC3\xA9 d\xE2\x80\x99\xC3\xA9tudes \xF0\x9F\x8F\x97");
        ASSERT_TRUE(vx::WritePrivateProfileString("Velantrix Design Software", "DefaultToWizard",
                                                  "True", ini));
        ASSERT_TRUE(vx::WritePrivateProfileString("Velantrix Design Software", "Job",
                                                  "Caf\xC3\xA9 floor", ini));
        EXPECT_EQ(ReadAll(ini),
                  Utf16File(u"[Velantrix Design Software]\r\n"
                            u"CompanyName=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\r\n"
                            u"DefaultToWizard=True\r\n"
                            u"Job=Caf\u00e9 floor\r\n",
                            bigEndian));

        std::string damaged = Utf16File(u"[S]\r\na=\xD800x\r\nb=2\r\n", bigEndian);
        damaged += '\x41';
        WriteAll(ini, damaged);
        EXPECT_EQ(Get(ini, "S", "a"), "\xEF\xBF\xBDx");
        EXPECT_EQ(vx::GetPrivateProfileInt("S", "b", 0, ini), 2);
    }
}

// An update reads the section as the file holds it under the lock, writes only what changed,
// and refuses names a write refuses.
TEST_F(ProfileStrings, AnUpdateWritesWhatItWorksOutFromTheSectionItRead) {
    WriteAll(ini, "[S]\r\nList = \"  /d/a.VXF  \" \r\nLimit=12 entries\r\n");
    const auto shift = [](const vx::ProfileSection &section) {
        EXPECT_EQ(section.GetInt("Limit", 8), 12);
        EXPECT_EQ(section.GetInt("Missing", 8), 8);
        EXPECT_EQ(section.GetString("Missing", "none  "), "none");
        return std::vector<vx::ProfileEntry>{{"Previous", section.GetString("List", "")},
                                             {"List", "/d/b.VXF"}};
    };
    ASSERT_TRUE(vx::UpdatePrivateProfileSection("s", shift, ini));
    EXPECT_EQ(ReadAll(ini),
              "[S]\r\nList=/d/b.VXF\r\nLimit=12 entries\r\nPrevious=  /d/a.VXF  \r\n");

    // Nothing to change: the file is not replaced (not even rewritten the same), and a missing
    // file is not made.
    const auto unchanged = [](const vx::ProfileSection &) {
        return std::vector<vx::ProfileEntry>{{"List", "/d/b.VXF"}};
    };
    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);
    ASSERT_TRUE(vx::UpdatePrivateProfileSection("S", unchanged, ini));
    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    const fs::path absent = tmp / "absent.INI";
    EXPECT_TRUE(vx::UpdatePrivateProfileSection(
        "S", [](const vx::ProfileSection &) { return std::vector<vx::ProfileEntry>{}; }, absent));
    EXPECT_FALSE(fs::exists(absent));

    const std::string text = ReadAll(ini);
    EXPECT_FALSE(vx::UpdatePrivateProfileSection(
        "S",
        [](const vx::ProfileSection &) {
            return std::vector<vx::ProfileEntry>{{"k", "1"}, {"[Evil]", "2"}};
        },
        ini));
    EXPECT_FALSE(vx::UpdatePrivateProfileSection("S]", unchanged, ini));
    EXPECT_EQ(ReadAll(ini), text);
}

// Another program's settings file, whatever its form, keeps that form through every kind of
// write: its encoding, its mark or the lack of one, its line ends, and every byte of what the
// write did not change. The other program's text reads in the file's own encoding, and what was
// written reads back.
TEST_F(ProfileStrings, EveryFormOfSettingsFileKeepsItsFormAndOtherTextThroughEveryWrite) {
    const std::u32string before = U"; written by another program\n"
                                  U"[Other Program]\n"
                                  U"Name=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\n"
                                  U"Path=C:\\Data\\Floors\n"
                                  U"\n"
                                  U"[Velantrix Design Software]\n"
                                  U"DefaultToWizard=False\n"
                                  U"JobNumber=J-1\n"
                                  U"RecentFile1=/d/Level 1.VXF\n";
    const std::u32string written = U"; written by another program\n"
                                   U"[Other Program]\n"
                                   U"Name=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\n"
                                   U"Path=C:\\Data\\Floors\n"
                                   U"\n"
                                   U"[Velantrix Design Software]\n"
                                   U"DefaultToWizard=False\n"
                                   U"JobNumber=J-42\n"
                                   U"RecentFile1=/d/Level 1.VXF\n"
                                   U"JobDescription=Fa\u00e7ade, level 2\n";
    const std::u32string deleted = U"; written by another program\n"
                                   U"[Other Program]\n"
                                   U"Name=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\n"
                                   U"Path=C:\\Data\\Floors\n"
                                   U"\n"
                                   U"[Velantrix Design Software]\n"
                                   U"JobNumber=J-1\n"
                                   U"RecentFile1=/d/Level 1.VXF\n";
    // The section twice, as earlier versions left files with a byte-order mark: read as one,
    // written back as one, the later one's keys after the first's, the first's value kept where
    // both have a key.
    const std::u32string doubled = U"[Velantrix Design Software]\n"
                                   U"DefaultToWizard=False\n"
                                   U"JobNumber=J-1\n"
                                   U"\n"
                                   U"[Other Program]\n"
                                   U"Name=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\n"
                                   U"\n"
                                   U"[velantrix design software]\n"
                                   U"RecentFile1=/d/Level 1.VXF\n"
                                   U"JobNumber=J-0\n";
    const std::u32string doubledWritten = U"[Velantrix Design Software]\n"
                                          U"DefaultToWizard=False\n"
                                          U"JobNumber=J-42\n"
                                          U"RecentFile1=/d/Level 1.VXF\n"
                                          U"JobDescription=Fa\u00e7ade, level 2\n"
                                          U"\n"
                                          U"[Other Program]\n"
                                          U"Name=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\n";
    const std::u32string doubledDeleted = U"[Velantrix Design Software]\n"
                                          U"JobNumber=J-1\n"
                                          U"RecentFile1=/d/Level 1.VXF\n"
                                          U"\n"
                                          U"[Other Program]\n"
                                          U"Name=Soci\u00e9t\u00e9 d\u2019\u00e9tudes \U0001F3D7\n";
    struct Row {
        const char *name;
        FileForm form;
        const std::u32string &before, &written, &deleted;
    };
    const Row rows[] = {
        {"UTF-8, CR LF", {Encoding::Utf8, false, "\r\n"}, before, written, deleted},
        {"UTF-8, LF only", {Encoding::Utf8, false, "\n"}, before, written, deleted},
        {"UTF-8 with mark, LF only", {Encoding::Utf8, true, "\n"}, before, written, deleted},
        {"UTF-16 LE without mark",
         {Encoding::Utf16LittleEndian, false, "\r\n"},
         before,
         written,
         deleted},
        {"UTF-16 BE without mark",
         {Encoding::Utf16BigEndian, false, "\r\n"},
         before,
         written,
         deleted},
        {"UTF-16 LE with mark, LF only",
         {Encoding::Utf16LittleEndian, true, "\n"},
         before,
         written,
         deleted},
        {"UTF-32 LE with mark",
         {Encoding::Utf32LittleEndian, true, "\r\n"},
         before,
         written,
         deleted},
        {"UTF-32 BE with mark", {Encoding::Utf32BigEndian, true, "\r\n"}, before, written, deleted},
        {"UTF-32 LE without mark, LF only",
         {Encoding::Utf32LittleEndian, false, "\n"},
         before,
         written,
         deleted},
        {"UTF-8, CR only", {Encoding::Utf8, false, "\r"}, before, written, deleted},
        {"UTF-16 BE with mark, CR only",
         {Encoding::Utf16BigEndian, true, "\r"},
         before,
         written,
         deleted},
        {"the section twice",
         {Encoding::Utf8, true, "\r\n"},
         doubled,
         doubledWritten,
         doubledDeleted},
    };
    for (const Row &row : rows) {
        for (const WritePath &path : WritePaths()) {
            SCOPED_TRACE(std::string(row.name) + ", " + path.name);
            WriteAll(ini, InForm(row.before, row.form));
            EXPECT_EQ(Get(ini, kSection, "RecentFile1"), "/d/Level 1.VXF");
            EXPECT_EQ(Get(ini, kSection, "JobNumber"), "J-1");
            ASSERT_TRUE(path.write(ini));
            EXPECT_EQ(ReadAll(ini), InForm(path.deletes ? row.deleted : row.written, row.form));
            EXPECT_EQ(Get(ini, "Other Program", "Name"),
                      "Soci\xC3\xA9t\xC3\xA9 d\xE2\x80\x99\xC3\xA9tudes \xF0\x9F\x8F\x97");
            if (path.deletes) {
                EXPECT_EQ(Get(ini, kSection, "DefaultToWizard"), "DEF");
            } else {
                EXPECT_EQ(Get(ini, kSection, "JobNumber"), "J-42");
                EXPECT_EQ(Get(ini, kSection, "JobDescription"), kEntries[1].value);
            }
        }
    }
}

// A FIFO in the settings file's place would hold up whoever opens it until some writer came:
// reading gives the defaults, every write answers false, and the FIFO is left as it was.
TEST_F(ProfileStrings, AFifoInPlaceOfTheSettingsFileIsNeverOpened) {
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    EXPECT_EQ(Get(ini, kSection, "JobNumber"), "DEF");
    EXPECT_EQ(vx::GetPrivateProfileInt(kSection, "RecentFileLimit", 4, ini), 4);
    for (const WritePath &path : WritePaths()) {
        SCOPED_TRACE(path.name);
        EXPECT_FALSE(path.write(ini));
    }
    EXPECT_FALSE(vx::WritePrivateProfileString(kSection, std::nullopt, std::nullopt, ini));
    struct stat st {};
    ASSERT_EQ(::lstat(ini.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

// A file whose lines end in more than one way (CR LF, LF alone, CR alone, as editors on three
// systems leave them) keeps every line's own end, a changed line's too; a new line takes the end
// most of the file's lines have.
TEST_F(ProfileStrings, AFileWithMixedLineEndsKeepsEachLinesOwnEnd) {
    struct Case {
        const char *name;
        std::string before, after;
    };
    const Case cases[] = {
        {"most lines CR LF", "[A]\r\nk=1\n; note\r\n[B]\rx=2\r\n",
         "[A]\r\nk=5\n; note\r\nm=3\r\n[B]\rx=2\r\ny=4\r\n"},
        {"most lines CR", "[A]\rk=1\r; note\n[B]\rx=2\n", "[A]\rk=5\r; note\nm=3\r[B]\rx=2\ny=4\r"},
        {"as many LF as CR", "[A]\nk=1\r; note\n[B]\rx=2",
         "[A]\nk=5\r; note\nm=3\n[B]\rx=2\ny=4\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(ini, c.before);
        EXPECT_EQ(Get(ini, "A", "k"), "1");
        EXPECT_EQ(Get(ini, "B", "x"), "2");
        ASSERT_TRUE(vx::WritePrivateProfileString("A", "k", "5", ini));
        ASSERT_TRUE(vx::WritePrivateProfileString("A", "m", "3", ini));
        ASSERT_TRUE(vx::WritePrivateProfileString("B", "y", "4", ini));
        EXPECT_EQ(ReadAll(ini), c.after);
        EXPECT_EQ(Get(ini, "A", "m"), "3");
        EXPECT_EQ(Get(ini, "B", "x"), "2");
    }
}

// A file whose text is in no form the program can tell reads as far as it can but is never
// rewritten: each kind of write answers false, leaves every byte as it was and says why in the
// log. A NUL the program is asked to write never makes a file such a file.
TEST_F(ProfileStrings, AFileOfUnknownTextIsNeverWrittenAndTheLogSaysWhy) {
    using namespace std::string_literals;
    std::vector<std::string> logged;
    vx::SetFailureLogSink([&](const std::string &line) { logged.push_back(line); });
    // Whether its keys read: a file that reads as nothing has nothing to delete either.
    struct Case {
        const char *name;
        std::string bytes;
        bool readable;
    };
    const std::u16string text = u"[Velantrix Design Software]\r\n"
                                u"DefaultToWizard=False\r\n"
                                u"JobNumber=J-1\r\n";
    const Case cases[] = {
        {"zero bytes outside any value",
         "[Velantrix Design Software]\r\nDefaultToWizard=False\r\nJobNumber=J-1\r\n"
         "\0\0\x07\0\x01\r\n"s,
         true},
        {"zero bytes in a key",
         "[Velantrix Design Software]\r\nDefaultToWizard=False\r\nJobNumber=J-1\r\n"
         "Bl\0b=1\r\n"s,
         true},
        {"UTF-16 without mark cut short", Utf16File(text, false).substr(2) + "\x41", false},
        {"UTF-16 without mark with a lone surrogate",
         Utf16File(text + u"Name=\xD800\r\n", false).substr(2), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(ini, c.bytes);
        EXPECT_EQ(Get(ini, kSection, "JobNumber"), c.readable ? "J-1" : "DEF");
        for (const WritePath &path : WritePaths()) {
            SCOPED_TRACE(path.name);
            WriteAll(ini, c.bytes);
            logged.clear();
            const bool written = path.write(ini);
            EXPECT_EQ(ReadAll(ini), c.bytes);
            if (path.deletes && !c.readable)
                continue;
            EXPECT_FALSE(written);
            ASSERT_FALSE(logged.empty());
            EXPECT_NE(logged.back().find(ini.string()), std::string::npos) << logged.back();
            EXPECT_NE(logged.back().find("left as it was"), std::string::npos) << logged.back();
        }
    }

    for (const FileForm form : {FileForm{Encoding::Utf8, false, "\r\n"},
                                FileForm{Encoding::Utf16LittleEndian, false, "\r\n"}}) {
        WriteAll(ini, InForm(U"[Velantrix Design Software]\nJobNumber=J-1\n", form));
        ASSERT_TRUE(vx::WritePrivateProfileString(kSection, "JobNumber",
                                                  std::string_view("J-\0"
                                                                   "2",
                                                                   4),
                                                  ini));
        ASSERT_TRUE(vx::WritePrivateProfileString(kSection, "Next", "3", ini));
        EXPECT_EQ(ReadAll(ini),
                  InForm(U"[Velantrix Design Software]\nJobNumber=J- 2\nNext=3\n", form));
        EXPECT_FALSE(
            vx::WritePrivateProfileString(kSection, std::string_view("a\0b", 3), "1", ini));
    }
    vx::SetFailureLogSink({});
}

// UTF-16 without a mark is told by the text itself, so it must still be told after a write: a
// value that would have the file read as something else from then on is refused, the file left
// as it was and the reason logged, while a value that keeps the form goes through.
TEST_F(ProfileStrings, AWriteThatWouldChangeHowTheFileIsReadIsRefused) {
    std::vector<std::string> logged;
    vx::SetFailureLogSink([&](const std::string &line) { logged.push_back(line); });
    const FileForm utf16 = {Encoding::Utf16LittleEndian, false, "\r\n"};
    const std::string start = InForm(U"[Velantrix Design Software]\nJobNumber=J-1\n", utf16);
    WriteAll(ini, start);
    ASSERT_TRUE(
        vx::WritePrivateProfileString(kSection, "JobDescription", "\xE6\xA5\xBC\xE6\x9D\xBF", ini));
    EXPECT_EQ(ReadAll(ini), InForm(U"[Velantrix Design Software]\nJobNumber=J-1\n"
                                   U"JobDescription=\u697C\u677F\n",
                                   utf16));
    // Two hundred CJK characters outweigh the file's ASCII more than three to one.
    WriteAll(ini, start);
    std::string longValue;
    for (int i = 0; i < 200; ++i)
        longValue += "\xE6\xA5\xBC";
    logged.clear();
    EXPECT_FALSE(vx::WritePrivateProfileString(kSection, "JobDescription", longValue, ini));
    EXPECT_EQ(ReadAll(ini), start);
    EXPECT_EQ(Get(ini, kSection, "JobNumber"), "J-1");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("not kept in " + ini.string()), std::string::npos) << logged[0];
    vx::SetFailureLogSink({});
}
