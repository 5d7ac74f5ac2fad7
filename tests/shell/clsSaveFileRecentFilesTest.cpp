// The recent-file list in the settings file and its entries in the File menu.

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/ProfileStrings.h"
#include "shell/clsSaveFile.h"
#include "tests/shell/ShellFixture.h"

namespace {

// A File menu as an index-addressed array of captions, with the main window's fixed entries
// below the recent files and Exit at the top.
class FakeFileMenu : public RecentFileMenuOwner {
public:
    explicit FakeFileMenu(clsSaveFile &controller) : controller_(controller) {
        for (int i = 0; i <= 13; ++i)
            entries[i] = "entry " + std::to_string(i);
        entries[19] = "E&xit\tAlt+F4";
    }
    clsSaveFile &SaveFile() override { return controller_; }
    int FileMenuUBound() const override { return entries.rbegin()->first; }
    std::string FileMenuCaption(int Index) const override { return entries.at(Index); }
    void FileMenuCaption(int Index, const std::string &Caption) override {
        ASSERT_TRUE(entries.count(Index)) << Index;
        entries[Index] = Caption;
    }
    void LoadFileMenuEntry(int Index) override {
        ASSERT_EQ(Index, FileMenuUBound() + 1);
        entries[Index] = "";
    }
    void UnloadFileMenuEntry(int Index) override {
        ASSERT_EQ(Index, FileMenuUBound());
        entries.erase(Index);
    }

    std::map<int, std::string> entries;

private:
    clsSaveFile &controller_;
};

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller.PathToApplicationINI(ini.string());
        controller.MenuIndexToFileExit(19);
    }
    std::vector<std::string> List() {
        std::vector<std::string> list;
        for (int16_t n = 1; n <= controller.RecentFileCount(); ++n)
            list.push_back(controller.RecentFile(n));
        return list;
    }
    std::string Existing(const std::string &name) {
        shelltest::WriteBytes(dir / name, "x");
        return (dir / name).string();
    }

    vxtest::TempDir dir;
    std::filesystem::path ini = dir / "VXDesign.INI";
    clsSaveFile controller;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(RecentFilesTest, TheListGrowsToItsLimitThenDropsTheOldest) {
    EXPECT_EQ(controller.RecentFileLimit(), 8);
    for (int i = 1; i <= 9; ++i)
        controller.RecentFileAdd("/d/f" + std::to_string(i) + ".VXF");
    EXPECT_EQ(List(), (Names{"/d/f9.VXF", "/d/f8.VXF", "/d/f7.VXF", "/d/f6.VXF", "/d/f5.VXF",
                             "/d/f4.VXF", "/d/f3.VXF", "/d/f2.VXF"}));

    // A lower limit overwrites entry 4 and leaves 5 to 8 where they were.
    controller.RecentFileLimit(4);
    EXPECT_EQ(
        vx::GetPrivateProfileString("Velantrix Design Software", "RecentFileLimit", "", 255, ini),
        "4");
    controller.RecentFileAdd("/d/new.VXF");
    EXPECT_EQ(List(), (Names{"/d/new.VXF", "/d/f9.VXF", "/d/f8.VXF", "/d/f7.VXF", "/d/f5.VXF",
                             "/d/f4.VXF", "/d/f3.VXF", "/d/f2.VXF"}));
}

TEST_F(RecentFilesTest, AFileAlreadyListedMovesToTheTopAndKeepsItsCase) {
    controller.RecentFileAdd("/d/a.VXF");
    controller.RecentFileAdd("/d/b.vxf");
    controller.RecentFileAdd("/d/c.VXF");
    controller.RecentFileAdd(" /d/b.vxf ");
    EXPECT_EQ(List(), (Names{"/d/b.vxf", "/d/c.VXF", "/d/a.VXF"}));
    // Names differing in case are different files here.
    controller.RecentFileAdd("/d/A.VXF");
    EXPECT_EQ(List(), (Names{"/d/A.VXF", "/d/b.vxf", "/d/c.VXF", "/d/a.VXF"}));
}

TEST_F(RecentFilesTest, AGapEndsTheList) {
    controller.RecentFile(1, "/d/one.VXF");
    controller.RecentFile(3, "/d/three.VXF");
    EXPECT_EQ(controller.RecentFileCount(), 1);
    controller.RecentFile(2, "   ");
    EXPECT_EQ(controller.RecentFileCount(), 1);
}

TEST_F(RecentFilesTest, TheFileMenuListsTheFilesAboveASeparatorAndExit) {
    FakeFileMenu menu(controller);
    const std::string a = Existing("a.VXF");
    const std::string b = Existing("b.VXF");
    controller.RecentFileAdd(a);
    controller.RecentFileAdd(b);
    controller.RecentFileAdd("/gone/c.VXF");
    controller.RecentFileRefresh(menu);
    EXPECT_EQ(menu.FileMenuUBound(), 23);
    EXPECT_EQ(menu.entries[19], "&1 /gone/c.VXF\tFind...");
    EXPECT_EQ(menu.entries[20], "&2 " + b);
    EXPECT_EQ(menu.entries[21], "&3 " + a);
    EXPECT_EQ(menu.entries[22], "-");
    EXPECT_EQ(menu.entries[23], "E&xit\tAlt+F4");
    EXPECT_EQ(menu.entries[13], "entry 13");

    // Emptied again: Exit alone at 19.
    for (int16_t n = 1; n <= 3; ++n)
        controller.RecentFile(n, "");
    controller.RecentFileRefresh(menu);
    EXPECT_EQ(menu.FileMenuUBound(), 19);
    EXPECT_EQ(menu.entries[19], "E&xit\tAlt+F4");
}

// Two programs saving at the same moment: the list ends as if their adds had been made one after
// the other, so no name is lost while an older one of the same program stays, each program's
// names keep their order, and the list stops at its limit.
TEST_F(RecentFilesTest, TwoProgramsAddingAtOnceLoseNoName) {
    constexpr int kNames = 25;
    const auto name = [](int program, int n) {
        return "/d/p" + std::to_string(program) + "-" + std::to_string(n) + ".VXF";
    };
    for (const int16_t limit : {int16_t{2 * kNames}, int16_t{8}}) {
        SCOPED_TRACE(limit);
        std::filesystem::remove(ini);
        controller.RecentFileLimit(limit);
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        pid_t children[2];
        for (int program = 0; program < 2; ++program) {
            children[program] = ::fork();
            ASSERT_GE(children[program], 0);
            if (children[program] == 0) {
                ::close(gate[1]);
                char go;
                (void)::read(gate[0], &go, 1); // both start when the gate closes
                clsSaveFile own;
                own.PathToApplicationINI(ini.string());
                for (int n = 1; n <= kNames; ++n)
                    own.RecentFileAdd(name(program, n));
                ::_exit(0);
            }
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        const Names list = List();
        EXPECT_EQ(list.size(), static_cast<std::size_t>(limit));
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
        std::size_t listed = 0;
        for (int program = 0; program < 2; ++program) {
            // This program's names in the list: its newest ones, newest first.
            Names own;
            for (const std::string &entry : list)
                if (entry.rfind("/d/p" + std::to_string(program) + "-", 0) == 0)
                    own.push_back(entry);
            Names newest;
            for (int n = kNames; n > kNames - static_cast<int>(own.size()); --n)
                newest.push_back(name(program, n));
            EXPECT_EQ(own, newest) << "program " << program;
            listed += own.size();
        }
        EXPECT_EQ(listed, list.size());
    }
}
