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

namespace {

// Reads the log back line by line; if the file is absent, the stream fails and the result is an
// empty vector.
std::vector<std::string> LogLines() {
    std::ifstream in(vx::PerUserFolder() / "QS25_WordOutput.LOG", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The log is written with CRLF endings, so the trailing '\r' is dropped to let lines
        // compare equal to plain strings.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Deletes both the current log and its rotated ".1" copy, so each test starts without leftover
// lines; the error_code overload keeps a missing file from throwing.
void RemoveLog() {
    std::error_code ec;
    fs::remove(vx::PerUserFolder() / "QS25_WordOutput.LOG", ec);
    fs::remove(vx::PerUserFolder() / "QS25_WordOutput.LOG.1", ec);
}

// A provider that is never called: only its presence matters here.
class IdleProvider : public ReportsProvider {
public:
    // Every override returns an empty value or does nothing, so a call would yield no template and
    // no report.
    std::string GetTemplateName(const std::string &, bool &) override { return {}; }
    std::string GetTemplateData(const std::string &, bool &) override { return {}; }
    void ExecuteReport(const std::string &, bool &) override {}
};

} // namespace

// Each default path is the per-user folder, a slash, and a fixed name; the report is empty and no
// provider or document is attached yet.
TEST(WordOutputObject, DefaultsLieInThePerUserFolder) {
    const WordOutput word;
    const std::string folder = vx::PerUserFolder().string() + "/";
    EXPECT_EQ(word.PathToWordOutputINI(), folder + "QS25_WordOutput.INI");
    EXPECT_EQ(word.PathToWordTemplates(), folder + "Word Templates/");
    EXPECT_EQ(word.Report(), "");
    EXPECT_EQ(word.Reports(), nullptr);
    EXPECT_EQ(word.ActiveDocument(), nullptr);
}

// The table makes the rule case-sensitive: "7.0A" passes but "7.0a", "7.0c" and plain "7.0" do
// not, and an empty version is never usable.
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
    // With no arguments, the result matches the "Failed" rows, which come from platforms 0 and 3.
    EXPECT_EQ(basWordOutput::WindowsVersion(), "Failed");
}

TEST(WordOutputObject, TheDocumentWriterIsTheVersionAndEachObjectLogsItsHeader) {
    RemoveLog();
    const WordOutput first;
    // rfind with position 0 only matches at the start, so this checks a prefix; the next line
    // requires something to follow "libzip ".
    EXPECT_EQ(first.WordVersion().rfind("libzip ", 0), 0u) << first.WordVersion();
    EXPECT_GT(first.WordVersion().size(), std::string("libzip ").size());
    const WordOutput second;
    const auto lines = LogLines();
    // Ten lines means two objects each appended a five-line header to the same log, which relies
    // on RemoveLog having emptied it first.
    ASSERT_EQ(lines.size(), 10u);
    for (int object = 0; object < 2; ++object) {
        // Each header is five lines, so the second object's header starts at index 5.
        const std::size_t at = static_cast<std::size_t>(object) * 5;
        EXPECT_EQ(lines[at], "Program: QS Word Output Library 2.5 v1.1.87");
        EXPECT_EQ(lines[at + 1].rfind("Started: ", 0), 0u);
        EXPECT_EQ(lines[at + 2], "");
        EXPECT_EQ(lines[at + 3], "Word GetObject Error Number [0]");
        EXPECT_EQ(lines[at + 4], "Word Version Number [" + first.WordVersion() + "]");
    }
}

// Documents are written by the library itself: a desktop without a program for them (a fresh
// machine) still gets word output, as soon as a provider supplies the templates.
TEST(WordOutputObject, InstalledWhereverAProviderSuppliesTheTemplates) {
    const vxtest::ScopedDesktop desktopWithoutWordProcessor;
    WordOutput word;
    EXPECT_FALSE(word.WordInstalled());
    word.Reports(std::make_shared<IdleProvider>());
    EXPECT_TRUE(word.WordInstalled());
    // Clearing the provider takes the installed state back to false.
    word.Reports(nullptr);
    EXPECT_FALSE(word.WordInstalled());
}

TEST(WordOutputObject, LogRotatesPastOneMebibyte) {
    RemoveLog();
    const fs::path log = vx::PerUserFolder() / "QS25_WordOutput.LOG";
    // A log of exactly kLogLimitBytes is already enough to rotate: it moves whole to ".1" and the
    // new object starts a fresh log with its header.
    const std::string old(basWordOutput::kLogLimitBytes, 'x');
    docxtest::WriteFile(log, old);
    const WordOutput word;
    EXPECT_EQ(fs::file_size(fs::path(log.string() + ".1")), old.size());
    ASSERT_FALSE(LogLines().empty());
    EXPECT_EQ(LogLines().front(), "Program: QS Word Output Library 2.5 v1.1.87");
    // Below the limit the log only grows.
    const auto size = fs::file_size(log);
    // The fresh log is well under the limit, so this object appends to it, and ".1" keeps the old
    // size.
    const WordOutput again;
    EXPECT_GT(fs::file_size(log), size);
    EXPECT_EQ(fs::file_size(fs::path(log.string() + ".1")), old.size());
}

TEST(WordOutputObject, SavedDocumentsFolderIsKeptInTheSettingsFile) {
    vxtest::TempDir dir;
    WordOutput word;
    // Pointing the settings file into a temporary folder keeps the user's own settings untouched.
    word.PathToWordOutputINI((dir / "settings.INI").string());
    EXPECT_FALSE(word.PathToSavedDocuments().empty()); // the user's documents folder
    word.PathToSavedDocuments("/home/user/Reports/");
    EXPECT_EQ(word.PathToSavedDocuments(), "/home/user/Reports/");
    std::ifstream in(dir / "settings.INI");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is written with CRLF endings under the library's section header, and holds only the
    // key that was set.
    EXPECT_EQ(text, "[QS Word Output Library 2.5]\r\nPathToSavedDocuments=/home/user/Reports/\r\n");
}
