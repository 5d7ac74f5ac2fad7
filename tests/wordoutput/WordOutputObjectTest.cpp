// The word output object: defaults, setting, log, the installed rule and the detection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Folders.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/TestEnv.h"
#include "wordoutput/WordOutput.h"
#include "wordoutput/basWordOutput.h"

namespace fs = std::filesystem;
using vxtest::ScopedEnv;

namespace {

std::vector<std::string> LogLines() {
    std::ifstream in(vx::PerUserFolder() / "QS25_WordOutput.LOG", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void RemoveLog() {
    std::error_code ec;
    fs::remove(vx::PerUserFolder() / "QS25_WordOutput.LOG", ec);
    fs::remove(vx::PerUserFolder() / "QS25_WordOutput.LOG.1", ec);
}

// A desktop where one program opens word-processing documents, or none does.
class Desktop : public ::testing::Test {
protected:
    void Install(bool withWordProcessor) {
        if (!withWordProcessor)
            return;
        docxtest::WriteFile(home / "bin" / "writer", "#!/bin/sh\n");
        fs::permissions(home / "bin" / "writer", fs::perms::owner_all);
        docxtest::WriteFile(home / "data/applications/writer.desktop",
                            "[Desktop Entry]\nType=Application\nExec=writer %f\n");
        docxtest::WriteFile(home / "data/applications/mimeapps.list",
                            "[Default Applications]\napplication/"
                            "vnd.openxmlformats-officedocument.wordprocessingml.document="
                            "writer.desktop\n");
    }
    vxtest::TempDir home;
    ScopedEnv dataHome{"XDG_DATA_HOME", (home / "data").string()};
    // The system's folders stay: they hold the MIME database. Their programs are not on PATH.
    ScopedEnv dataDirs{"XDG_DATA_DIRS", (home / "none").string() + ":/usr/local/share:/usr/share"};
    ScopedEnv configDirs{"XDG_CONFIG_DIRS", (home / "none").string()};
    ScopedEnv path{"PATH", (home / "bin").string()};
};

} // namespace

TEST(WordOutputObject, DefaultsLieInThePerUserFolder) {
    const WordOutput word;
    const std::string folder = vx::PerUserFolder().string() + "/";
    EXPECT_EQ(word.PathToWordOutputINI(), folder + "QS25_WordOutput.INI");
    EXPECT_EQ(word.PathToWordTemplates(), folder + "Word Templates/");
    EXPECT_EQ(word.Report(), "");
    EXPECT_EQ(word.Reports(), nullptr);
    EXPECT_EQ(word.ActiveDocument(), nullptr);
}

TEST(WordOutputObject, InstalledRule) {
    const struct {
        const char *version;
        bool installed;
    } cases[] = {{"8.0", true},  {"7.0A", true},  {"libreoffice", true}, {"", false},
                 {"7.0", false}, {"7.0a", false}, {"7.0c", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsUsableWordVersion(c.version), c.installed) << c.version;
}

TEST(WordOutputObject, WindowsVersionNames) {
    const struct {
        int platform, major, minor;
        const char *name;
    } cases[] = {
        {1, 4, 0, "Windows 95"},
        {1, 4, 10, "Windows 98"},
        {1, 4, 90, "Windows Mellinnium"},
        {1, 4, 3, ""},
        {2, 3, 51, "Windows NT 3.51"},
        {2, 4, 0, "Windows NT 4.0"},
        {2, 5, 0, "Windows 2000"},
        {2, 5, 1, "Windows XP"},
        {2, 5, 2, "Windows XP"},
        {2, 6, 0, ""},
        {2, 10, 0, ""},
        {0, 0, 0, "Failed"},
        {3, 5, 0, "Failed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(basWordOutput::WindowsVersionName(c.platform, c.major, c.minor), c.name)
            << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(basWordOutput::WindowsVersion(), "Failed");
}

TEST_F(Desktop, ProgramForDocumentsIsTheVersionAndEachObjectLogsItsHeader) {
    Install(true);
    RemoveLog();
    const WordOutput first;
    EXPECT_EQ(first.WordVersion(), "writer");
    EXPECT_TRUE(first.WordInstalled());
    const WordOutput second;
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 10u);
    for (int object = 0; object < 2; ++object) {
        const std::size_t at = static_cast<std::size_t>(object) * 5;
        EXPECT_EQ(lines[at], "Program: QS Word Output Library 2.5 v1.1.87");
        EXPECT_EQ(lines[at + 1].rfind("Started: ", 0), 0u);
        EXPECT_EQ(lines[at + 2], "");
        EXPECT_EQ(lines[at + 3], "Word GetObject Error Number [0]");
        EXPECT_EQ(lines[at + 4], "Word Version Number [writer]");
    }
}

TEST_F(Desktop, NoProgramForDocumentsIsNotInstalled) {
    Install(false);
    RemoveLog();
    const WordOutput word;
    EXPECT_EQ(word.WordVersion(), "");
    EXPECT_FALSE(word.WordInstalled());
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Word GetObject Error Number [429]");
    EXPECT_EQ(lines[4], "Word CreateObject Error Number [429]");
}

TEST(WordOutputObject, LogRotatesPastOneMebibyte) {
    RemoveLog();
    const fs::path log = vx::PerUserFolder() / "QS25_WordOutput.LOG";
    const std::string old(basWordOutput::kLogLimitBytes, 'x');
    docxtest::WriteFile(log, old);
    const WordOutput word;
    EXPECT_EQ(fs::file_size(fs::path(log.string() + ".1")), old.size());
    ASSERT_FALSE(LogLines().empty());
    EXPECT_EQ(LogLines().front(), "Program: QS Word Output Library 2.5 v1.1.87");
    // Below the limit the log only grows.
    const auto size = fs::file_size(log);
    const WordOutput again;
    EXPECT_GT(fs::file_size(log), size);
    EXPECT_EQ(fs::file_size(fs::path(log.string() + ".1")), old.size());
}

TEST(WordOutputObject, SavedDocumentsFolderIsKeptInTheSettingsFile) {
    vxtest::TempDir dir;
    WordOutput word;
    word.PathToWordOutputINI((dir / "settings.INI").string());
    EXPECT_FALSE(word.PathToSavedDocuments().empty()); // the user's documents folder
    word.PathToSavedDocuments("/home/user/Reports/");
    EXPECT_EQ(word.PathToSavedDocuments(), "/home/user/Reports/");
    std::ifstream in(dir / "settings.INI");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "[QS Word Output Library 2.5]\r\nPathToSavedDocuments=/home/user/Reports/\r\n");
}
