// New, Open and Save from the File menu and the toolbar, the recent-file entries, and the
// questions before a changed design is replaced.
#include "tests/app/AppFixture.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <sys/inotify.h>
#include <unistd.h>

#include "model/Deck.h"
#include "model/Loads.h"
#include "platform/Folders.h"

namespace apptest {
namespace {

using vx::ui::vbNo;
using vx::ui::vbYes;

// Counts the files replaced in the watched folders: every file the program writes takes its
// place by a rename of a finished temporary, which the kernel reports as a move into the folder.
class ReplacementCounter {
public:
    explicit ReplacementCounter(const std::vector<std::filesystem::path> &folders)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        for (const auto &folder : folders)
            EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO), 0) << folder;
    }
    ~ReplacementCounter() { ::close(fd_); }
    ReplacementCounter(const ReplacementCounter &) = delete;
    ReplacementCounter &operator=(const ReplacementCounter &) = delete;

    // How often each file was replaced since the last call.
    std::map<std::string, int> Replaced() {
        std::map<std::string, int> replaced;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    ++replaced[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return replaced;
    }

private:
    int fd_;
};

TEST_F(MainWindowApp, SaveNewAndOpenRoundTrip) {
    mdiMain &w = open();
    loads::DeadLoad(2.75f);
    w.SaveFile().Dirty(true);
    dialogs.answer(path("Office.VXF"));
    w.tbrButton(3)->trigger(); // Save, unnamed: asks for a name
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].first, "save");
    EXPECT_EQ(dialogs.shown[0].second.title, "Save Design As");
    ASSERT_TRUE(std::filesystem::exists(path("Office.VXF")));
    EXPECT_EQ(std::filesystem::file_size(path("Office.VXF")), 352u);
    EXPECT_FALSE(w.SaveFile().Dirty());

    file(mdiMain::FileNew)->trigger(); // unchanged: no question
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_NE(loads::DeadLoad(), 2.75f);
    EXPECT_EQ(caption(), "Velantrix Design Software v1.0.0 - New Design");
    EXPECT_EQ(designWindows(), 1);

    dialogs.answer(path("Office.VXF"));
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(loads::DeadLoad(), 2.75f);
    EXPECT_EQ(caption().toStdString(), "Velantrix Design Software v1.0.0 - " + path("Office.VXF"));
    EXPECT_EQ(w.SaveFile().RecentFile(1), path("Office.VXF"));
    EXPECT_EQ(designWindows(), 1);
}

TEST_F(MainWindowApp, ThreeRecentFilesAreEntries19To21AndTheThirdOpens) {
    mdiMain &w = open();
    for (const char *name : {"C.VXF", "B.VXF", "A.VXF"}) {
        loads::DeadLoad(name[0] == 'C' ? 3.5f : 1.0f);
        ASSERT_TRUE(g_objMain->SaveFile(path(name)));
        w.SaveFile().RecentFileAdd(path(name));
    }
    w.SaveFile().RecentFileRefresh(w);
    EXPECT_EQ(w.FileMenuUBound(), 23);
    EXPECT_EQ(file(19)->text().toStdString(), "&1 " + path("A.VXF"));
    EXPECT_EQ(file(20)->text().toStdString(), "&2 " + path("B.VXF"));
    EXPECT_EQ(file(21)->text().toStdString(), "&3 " + path("C.VXF"));
    EXPECT_TRUE(file(22)->isSeparator());
    EXPECT_EQ(file(23)->text(), "E&xit\tAlt+F4");

    loads::DeadLoad(1.0f);
    file(21)->trigger();
    EXPECT_EQ(loads::DeadLoad(), 3.5f);
    EXPECT_EQ(w.SaveFile().FileName(), path("C.VXF"));
    EXPECT_EQ(file(19)->text().toStdString(), "&1 " + path("C.VXF"));
}

// File > Save and Save As to a name not yet listed each replace the design file and the
// settings file once: the recent-file list and the save folder go in one write, and a Save
// that changes neither leaves the settings file alone.
TEST_F(MainWindowApp, ASaveWritesTheDesignFileAndAtMostOneSettingsFile) {
    mdiMain &w = open();
    const auto save = [&](int entry) {
        w.SaveFile().Dirty(true);
        file(entry)->trigger();
        EXPECT_FALSE(w.SaveFile().Dirty());
    };
    std::filesystem::create_directory(dir / "other");
    // A full list to shift: eight saves as a user makes them.
    for (int n = 1; n <= 8; ++n) {
        dialogs.answer(path("Job" + std::to_string(n) + ".VXF"));
        save(mdiMain::FileSaveAs);
    }
    ReplacementCounter counter({dir.path(), dir / "other", vx::PerUserFolder()});
    using Counts = std::map<std::string, int>;

    save(mdiMain::FileSave); // the file at the top of the list, in the same folder
    EXPECT_EQ(counter.Replaced(), (Counts{{"Job8.VXF", 1}}));

    dialogs.answer(path("Job9.VXF")); // a new name: the whole list moves down
    save(mdiMain::FileSaveAs);
    EXPECT_EQ(counter.Replaced(), (Counts{{"Job9.VXF", 1}, {"VXDesign.INI", 1}}));

    dialogs.answer((dir / "other" / "Job10.VXF").string()); // and a new folder
    save(mdiMain::FileSaveAs);
    EXPECT_EQ(counter.Replaced(), (Counts{{"Job10.VXF", 1}, {"VXDesign.INI", 1}}));

    dialogs.answer(path("Job5.VXF")); // a listed name moves to the top
    save(mdiMain::FileSaveAs);
    EXPECT_EQ(counter.Replaced(), (Counts{{"Job5.VXF", 1}, {"VXDesign.INI", 1}}));

    EXPECT_EQ(w.SaveFile().RecentFile(1), path("Job5.VXF"));
    EXPECT_EQ(w.SaveFile().RecentFile(2), (dir / "other" / "Job10.VXF").string());
    EXPECT_EQ(w.SaveFile().RecentFile(3), path("Job9.VXF"));
    EXPECT_EQ(w.SaveFile().RecentFile(4), path("Job8.VXF"));
    EXPECT_EQ(w.SaveFile().RecentFile(8), path("Job3.VXF"));
    EXPECT_EQ(w.SaveFile().PathToSaveFiles(), dir.path().string() + "/");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(MainWindowApp, NewOrOpenAnsweredNoChangesNothing) {
    mdiMain &w = open();
    w.mnuDesign()(0)->trigger();
    loads::DeadLoad(4.25f);
    w.SaveFile().Dirty(true);
    std::ofstream(path("Other.VXF"), std::ios::binary) << std::string(352, '\0');

    messages.answer(vbNo);
    file(mdiMain::FileNew)->trigger();
    EXPECT_EQ(messages.last().prompt, "Current Design Information Will Be Lost - Proceed?");
    EXPECT_EQ(messages.last().title, "New Design");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Question);

    messages.answer(vbNo);
    dialogs.answer(path("Other.VXF"));
    file(mdiMain::FileOpen)->trigger();
    EXPECT_EQ(messages.last().title, "Open Design");

    EXPECT_EQ(loads::DeadLoad(), 4.25f);
    EXPECT_TRUE(w.SaveFile().Dirty());
    EXPECT_EQ(caption(), "Velantrix Design Software v1.0.0 - Unsaved Design");
    EXPECT_EQ(designWindows(), 1);
    EXPECT_EQ(w.SaveFile().RecentFileCount(), 0);
}

TEST_F(MainWindowApp, ADamagedFileLeavesDesignCaptionAndRecentFilesAsTheyWere) {
    mdiMain &w = open();
    w.mnuDesign()(0)->trigger();
    loads::DeadLoad(4.25f);
    std::ofstream(path("Short.VXF"), std::ios::binary) << "not a design";
    dialogs.answer(path("Short.VXF"));
    file(mdiMain::FileOpen)->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(loads::DeadLoad(), 4.25f);
    EXPECT_EQ(caption(), "Velantrix Design Software v1.0.0 - New Design");
    EXPECT_EQ(w.SaveFile().RecentFileCount(), 0);
    EXPECT_EQ(designWindows(), 1);
}

// Save As takes every name the file system accepts, counted in bytes as the file system counts
// them (a name with accents takes two bytes a letter), and the design reads back from it; a
// name one byte longer gives the ordinary save failure, and the design stays changed under its
// old name with its old file untouched.
TEST_F(MainWindowApp, SaveAsTakesTheLongestNameTheFileSystemAccepts) {
    mdiMain &w = open();
    const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    const auto name = [](std::size_t bytes) {
        std::string text;
        while (text.size() + 2 + 4 <= bytes)
            text += "\xC3\xA9"; // e acute
        while (text.size() + 4 < bytes)
            text += '1';
        return text + ".VXF";
    };
    const std::string longestName = path(name(static_cast<std::size_t>(longest)));
    loads::DeadLoad(2.75f);
    w.SaveFile().Dirty(true);
    dialogs.answer(longestName);
    file(mdiMain::FileSaveAs)->trigger();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(w.SaveFile().Dirty());
    ASSERT_TRUE(std::filesystem::exists(longestName));
    EXPECT_EQ(std::filesystem::file_size(longestName), 352u);
    EXPECT_EQ(w.SaveFile().RecentFile(1), longestName);

    file(mdiMain::FileNew)->trigger();
    EXPECT_NE(loads::DeadLoad(), 2.75f);
    file(19)->trigger(); // the first recent file
    EXPECT_EQ(loads::DeadLoad(), 2.75f);
    EXPECT_EQ(w.SaveFile().FileName(), longestName);
    EXPECT_TRUE(messages.messages().empty());

    const std::vector<char> saved = [&] {
        std::ifstream in(longestName, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string tooLong = path(name(static_cast<std::size_t>(longest) + 1));
    loads::DeadLoad(3.5f);
    w.SaveFile().Dirty(true);
    dialogs.answer(tooLong);
    file(mdiMain::FileSaveAs)->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt.rfind("Unable to Save Design File: " + tooLong + "\r", 0), 0u)
        << messages.last().prompt;
    EXPECT_NE(messages.last().prompt.find("File name too long"), std::string::npos);
    EXPECT_TRUE(w.SaveFile().Dirty());
    EXPECT_EQ(w.SaveFile().FileName(), longestName);
    EXPECT_EQ(w.SaveFile().RecentFile(1), longestName);
    std::ifstream in(longestName, std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), {}), saved);
    // Nothing but the saved design and the settings is left in the folder.
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{std::filesystem::path(longestName).filename().string(),
                                            "VXDesign.INI"}));
}

} // namespace
} // namespace apptest
