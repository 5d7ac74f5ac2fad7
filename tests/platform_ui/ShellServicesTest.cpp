/*
 * Checks the desktop shell services against files and settings made on the fly. CheckOpenTarget
 * classifies a path or address as openable or not, with a refusal code and a reason. OpenDocument
 * hands only allowed targets with the open verb to the document opener. The Associations fixture
 * points the XDG variables at a temporary home, so the entries and lists written there decide
 * which program a type maps to. The file dialog helpers are checked for filter text, default
 * extensions and scripted answers.
 */
#include "platform/ui/DesktopAssociations.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/FileDialogs.h"
#include "tests/support/TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace vx::ui;
namespace fs = std::filesystem;

namespace {

// Creates missing parent folders, writes the bytes unchanged, then replaces the permission bits:
// owner read, write and execute when executable, else owner read and write only.
void Write(const fs::path &p, const std::string &text, bool executable = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    fs::permissions(p, executable ? fs::perms::owner_all
                                  : fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace

TEST(OpenDocument, OnlyExistingNonExecutableFilesAndWebOrMailAddresses) {
    vxtest::TempDir dir;
    Write(dir / "report.txt", "text");
    Write(dir / "tool.bin",
          "\x7f"
          "ELF",
          /*executable=*/true);
    // Its mode is not executable, yet the cases below expect it refused.
    Write(dir / "install.sh", "#!/bin/sh\nrm -rf ~\n");
    Write(dir / "launcher.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c x\n");
    struct Case {
        std::string target;
        bool allowed;
        int32_t refusal;
    };
    // Besides files, only web addresses (scheme in any case, with a host) and mail addresses pass.
    // A folder is refused like a program, and an empty target counts as not found. A missing
    // folder in the path gives SE_ERR_PNF, not SE_ERR_FNF.
    const Case cases[] = {
        {(dir / "report.txt").string(), true, 0},
        {"report.txt", false, SE_ERR_FNF}, // relative to the current folder, not found
        {(dir / "missing.txt").string(), false, SE_ERR_FNF},
        {(dir / "nofolder" / "x.txt").string(), false, SE_ERR_PNF},
        {(dir / "tool.bin").string(), false, SE_ERR_ACCESSDENIED},
        {(dir / "install.sh").string(), false, SE_ERR_ACCESSDENIED},
        {(dir / "launcher.desktop").string(), false, SE_ERR_ACCESSDENIED},
        {dir.path().string(), false, SE_ERR_ACCESSDENIED},
        {"", false, SE_ERR_FNF},
        {"http://www.example.com/handbook", true, 0},
        {"HTTPS://www.example.com/", true, 0},
        {"mailto:design@example.com", true, 0},
        {"file:///etc/passwd", false, SE_ERR_NOASSOC},
        {"javascript:alert(1)", false, SE_ERR_NOASSOC},
        {"ftp://example.com/x", false, SE_ERR_NOASSOC},
        {"http://", false, SE_ERR_NOASSOC},
    };
    for (const auto &c : cases) {
        const OpenTarget t = CheckOpenTarget(c.target);
        EXPECT_EQ(t.allowed, c.allowed) << c.target << ": " << t.reason;
        EXPECT_EQ(t.refusal, c.refusal) << c.target;
        if (!c.allowed) {
            // Every refusal must carry a reason text, whatever its code.
            EXPECT_FALSE(t.reason.empty());
        }
    }
    // A relative name is taken from the given folder.
    EXPECT_TRUE(CheckOpenTarget("report.txt", dir.path().string()).allowed);
}

TEST(OpenDocument, HandsAllowedTargetsToTheDesktopAndCountsFailures) {
    vxtest::TempDir dir;
    Write(dir / "notes.txt", "x");
    // No opener is passed to OpenDocument, yet its calls are expected in opener.opened, so the
    // recorder is the opener the calls reach.
    RecordingDocumentOpener opener;
    EXPECT_EQ(OpenDocument((dir / "notes.txt").string()), kShellOpened);
    EXPECT_EQ(OpenDocument("https://example.com/", "open"), kShellOpened);
    ASSERT_EQ(opener.opened.size(), 2u);
    // A local file is handed over as a file URL of its canonical path.
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(QString::fromStdString(
                                    fs::canonical(dir / "notes.txt").string())));
    EXPECT_EQ(opener.opened[1], QUrl("https://example.com/"));
    // Verbs other than opening are refused; so is anything CheckOpenTarget refuses.
    EXPECT_EQ(OpenDocument((dir / "notes.txt").string(), "print"), SE_ERR_NOASSOC);
    EXPECT_EQ(OpenDocument("file:///etc/passwd"), SE_ERR_NOASSOC);
    // Refused targets never reach the opener, so the count stays at two.
    EXPECT_EQ(opener.opened.size(), 2u);
    // With succeed cleared the opener reports failure, which OpenDocument returns as
    // SE_ERR_NOASSOC even for an allowed address.
    opener.succeed = false;
    EXPECT_EQ(OpenDocument("mailto:a@example.com"), SE_ERR_NOASSOC);
}

// Members are built in declaration order, so home exists before the variables naming folders in
// it. The current desktop is cleared so the desktop the tests run under cannot change the result.
class Associations : public ::testing::Test {
protected:
    vxtest::TempDir home;
    vxtest::ScopedEnv dataHome{"XDG_DATA_HOME", (home / "data").string()};
    // The system's folders stay last: they hold the MIME database itself.
    vxtest::ScopedEnv dataDirs{"XDG_DATA_DIRS",
                               (home / "sys").string() + ":/usr/local/share:/usr/share"};
    vxtest::ScopedEnv configDirs{"XDG_CONFIG_DIRS", (home / "etc").string()};
    vxtest::ScopedEnv desktop{"XDG_CURRENT_DESKTOP", ""};
};

TEST_F(Associations, DefaultApplicationOfTheMimeTypeGivesItsProgram) {
    Write(home / "bin" / "textviewer", "#!/bin/sh\n", true);
    Write(home / "bin" / "other", "#!/bin/sh\n", true);
    // The program path is quoted and followed by a field code; both must be stripped to give the
    // program.
    Write(home / "data/applications/viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"" +
              (home / "bin" / "textviewer").string() + "\" %f\n");
    Write(home / "sys/applications/other.desktop",
          "[Desktop Entry]\nType=Application\nExec=other %U\n");
    Write(home / "sys/applications/mimeinfo.cache",
          "[MIME Cache]\ntext/plain=other.desktop;\napplication/pdf=other.desktop;\n");
    // missing.desktop has no entry file, so the lookup passes over it to viewer.desktop.
    Write(home / "data/applications/mimeapps.list",
          "[Default Applications]\ntext/plain=missing.desktop;viewer.desktop;\n");
    Write(home / "docs" / "notes.txt", "hello");
    // PATH holds only the temporary bin folder, so the bare name other resolves there.
    vxtest::ScopedEnv path{"PATH", (home / "bin").string()};

    // The chosen default (the first installed entry of the list) wins over the cache.
    EXPECT_EQ(DefaultDesktopEntryFor("text/plain"), "viewer.desktop");
    EXPECT_EQ(AssociatedProgramForFile(home / "docs" / "notes.txt"),
              (home / "bin" / "textviewer").string());
    // Only the cache knows PDF; its program is found on PATH.
    EXPECT_EQ(AssociatedProgramForMimeType("application/pdf"), (home / "bin" / "other").string());
    // An unknown type, like a file that does not exist, gives an empty string.
    EXPECT_EQ(AssociatedProgramForMimeType("application/x-nothing-opens-this"), "");
    EXPECT_EQ(AssociatedProgramForFile(home / "docs" / "missing.txt"), "");
}

TEST_F(Associations, RemovedAndHiddenEntriesAreSkipped) {
    Write(home / "bin" / "viewer", "#!/bin/sh\n", true);
    Write(home / "data/applications/hidden.desktop", "[Desktop Entry]\nExec=viewer\nHidden=true\n");
    Write(home / "data/applications/removed.desktop", "[Desktop Entry]\nExec=viewer\n");
    // removed.desktop is both added and removed for text/csv; the expected empty result shows the
    // removal wins, and the hidden default counts as absent.
    Write(home / "data/applications/mimeapps.list",
          "[Default Applications]\ntext/csv=hidden.desktop\n"
          "[Removed Associations]\ntext/csv=removed.desktop\n"
          "[Added Associations]\ntext/csv=removed.desktop;\n");
    EXPECT_EQ(DefaultDesktopEntryFor("text/csv"), "");
}

TEST(DesktopEntries, ExecLineWords) {
    EXPECT_EQ(SplitExecLine("evince %U"), (std::vector<std::string>{"evince", "%U"}));
    // Double quotes join words with blanks, and a backslash before a quote inside them keeps the
    // quote as text.
    EXPECT_EQ(SplitExecLine("\"/opt/My App/run\" --x \"a \\\"b\\\"\""),
              (std::vector<std::string>{"/opt/My App/run", "--x", "a \"b\""}));
    EXPECT_TRUE(SplitExecLine("   ").empty());
}

TEST(FileDialogFilters, DescriptionsKeepTheirTextAndPatternsMatchEitherCase) {
    // Each description|patterns pair becomes one Qt filter: the description stays as written and
    // its patterns follow in parentheses. Each extension pattern is joined by its lower-case form,
    // while *.* becomes *.
    const auto filters = QtNameFilters("Design Files (*.VXF)|*.VXF|All Files (*.*)|*.*");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0], "Design Files (*.VXF) (*.VXF *.vxf)");
    EXPECT_EQ(filters[1], "All Files (*.*) (*)");
    // Patterns split on ';' keep their case, and the trailing description with no pattern part is
    // dropped.
    const auto entries = ParseFilter("Docs|*.doc;*.DOCX|Broken");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].patterns, (std::vector<std::string>{"*.doc", "*.DOCX"}));
    EXPECT_TRUE(ParseFilter("").empty());
}

// An extension is added only when the file name has none: a dot in a folder name does not count,
// and an extension in another case is kept. An empty extension or name leaves the input unchanged.
TEST(FileDialogFilters, DefaultExtensionOnlyWhenNoneTyped) {
    EXPECT_EQ(WithDefaultExtension("/home/a/Slab1", "VXF"), "/home/a/Slab1.VXF");
    EXPECT_EQ(WithDefaultExtension("/home/a/Slab1.vxf", "VXF"), "/home/a/Slab1.vxf");
    EXPECT_EQ(WithDefaultExtension("/home/a.b/Slab1", "doc"), "/home/a.b/Slab1.doc");
    EXPECT_EQ(WithDefaultExtension("/home/a/Slab1", ""), "/home/a/Slab1");
    EXPECT_EQ(WithDefaultExtension("", "doc"), "");
}

TEST(FileDialogs, ScriptAnswersAndRecordsTheOptions) {
    // Answers queue in order through chained answer() calls; CurrentFileDialogs() is expected to
    // reach this scripted object.
    ScriptedFileDialogs dialogs;
    dialogs.answer("/tmp/Slab1").answer("");
    FileDialogOptions o;
    o.title = "Save Design As";
    o.defaultExt = "VXF";
    o.flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    const FileDialogResult saved = CurrentFileDialogs().showSave(o);
    EXPECT_TRUE(saved.accepted);
    EXPECT_EQ(saved.fileName, "/tmp/Slab1.VXF");
    EXPECT_FALSE(CurrentFileDialogs().showOpen(o).accepted); // "" cancels
    EXPECT_FALSE(CurrentFileDialogs().showOpen(o).accepted); // empty script cancels
    // Every call is recorded with its kind and options, cancelled ones included, hence three.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].first, "save");
    EXPECT_EQ(dialogs.shown[0].second.title, "Save Design As");
    // 2050 is the value expected for the two flags combined, so the flags are recorded as given.
    EXPECT_EQ(dialogs.shown[0].second.flags, 2050);
}

TEST(FileDialogs, RealDialogCancelsOnTheOffscreenPlatform) {
    QtFileDialogs real;
    // With default options on the offscreen platform, the real dialog is expected to come back not
    // accepted.
    EXPECT_FALSE(real.showOpen({}).accepted);
}
