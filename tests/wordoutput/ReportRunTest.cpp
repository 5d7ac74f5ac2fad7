// Report runs: the template file, the run into a new document, the Save As dialog, the
// document written and shown or saved, and what a failure or a cancel leaves behind.
#include <algorithm>
#include <gtest/gtest.h>

#include <QImage>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "platform/Folders.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/FileDialogs.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/TestEnv.h"
#include "wordoutput/WordOutput.h"

namespace fs = std::filesystem;
using namespace docxtest;

namespace {

// Opening in binary mode keeps any '\r' bytes, so the bytes compare exactly with what was written;
// a file that is missing or cannot be opened reads as an empty string.
std::string ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads the shared per-user log that every run appends to, so it holds lines from earlier runs as
// well; a missing log gives an empty list.
std::vector<std::string> LogLines() {
    std::ifstream in(vx::PerUserFolder() / "QS25_WordOutput.LOG", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Drops a trailing '\r' so lines ending in CRLF compare equal to the plain strings the
        // checks expect.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Lists every regular file anywhere below folder and returns an empty list when the folder is
// missing, so a check that nothing was written needs no existence test first.
std::vector<fs::path> FilesIn(const fs::path &folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code form of is_directory reports a missing folder as false instead of throwing.
    if (!fs::is_directory(folder, ec))
        return files;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Sorting makes two listings of the same folder compare equal whatever order the directory
    // walk produced.
    std::sort(files.begin(), files.end());
    return files;
}

// A report template: a filled line, a line that only an unfilled bookmark holds, and a footer
// line.
std::string ReportTemplate(bool macros = false) {
    // Bookmark 2 is the only content of its paragraph, so once the run removes lines whose
    // bookmark was never filled, the body reads "Job: J-1234\nEnd of report"; macros is passed to
    // MakeTemplate unchanged.
    return MakeTemplate(
        {P(R("Job: ") + Mark(1, "JobNumber")) + P(Mark(2, "Unfilled")) + P(R("End of report")), "",
         macros});
}

// Records every name it is asked for and lets each check choose, per step, to cancel, to throw or
// to fill bookmarks while the report executes.
class FakeProvider : public ReportsProvider {
public:
    std::string templateName = "repSummary_T";
    std::string templateBytes = ReportTemplate();
    bool cancelName = false, cancelData = false, cancelExecute = false;
    bool throwInExecute = false;
    int dataCalls = 0;
    std::vector<std::string> dataNames, pictureNames;
    QImage picture; // none: the picture is cancelled
    std::vector<std::string> reportNames;
    std::function<void()> fill;
    std::string documentName; // none: the template's name

    // Shares reportNames with ExecuteReport, so a full run records the report name twice, once
    // here and once when it executes.
    std::string GetTemplateName(const std::string &ReportName, bool &Cancel) override {
        reportNames.push_back(ReportName);
        Cancel = cancelName;
        return templateName;
    }
    std::string GetTemplateData(const std::string &name, bool &Cancel) override {
        ++dataCalls;
        dataNames.push_back(name);
        Cancel = cancelData;
        return templateBytes;
    }
    std::string GetDocumentName(const std::string &) override { return documentName; }
    // Cancel follows picture.isNull(), so a default QImage cancels every request and sends the run
    // on to GetTemplateData for the same name.
    QImage GetPicture(const std::string &ImageName, bool &Cancel) override {
        pictureNames.push_back(ImageName);
        Cancel = picture.isNull();
        return picture;
    }
    void ExecuteReport(const std::string &ReportName, bool &Cancel) override {
        reportNames.push_back(ReportName);
        // Throws before fill runs and before Cancel is set, so a failing report populates no
        // bookmark.
        if (throwInExecute)
            throw std::runtime_error("the design has no results");
        if (fill)
            fill();
        Cancel = cancelExecute;
    }
};

class ReportRun : public ::testing::Test {
protected:
    // Gives each check its own settings file and template folder inside a fresh temporary folder,
    // and a provider that fills JobNumber as the report executes.
    ReportRun() {
        word.PathToWordOutputINI((dir / "settings.INI").string());
        // The template path is passed with a trailing "/", and TemplateFile joins onto the same
        // folder.
        word.PathToWordTemplates((dir / "Word Templates").string() + "/");
        word.Report("repSummary");
        word.Reports(provider);
        // The lambda captures this, so it drives the fixture's own WordOutput from inside
        // ExecuteReport.
        provider->fill = [this] { word.PopulateBookMark("JobNumber", "J-1234", false); };
        // Registers a program for the .docx MIME type so that showing a document can succeed
        // unless a check replaces the desktop.
        desktop.AddProgram("writer", vxtest::kDocxMimeType);
        std::error_code ec;
        // The per-user cache folder outlives each check, so it is emptied first; the error_code
        // overload keeps a missing folder from throwing.
        fs::remove_all(documents, ec);
    }

    fs::path TemplateFile() const {
        // Follows provider->templateName, so a check that renames the template must call this
        // after the change.
        return dir / "Word Templates" / (provider->templateName + ".dotx");
    }

    vxtest::TempDir dir;
    vxtest::ScopedDesktop desktop;
    // Shown documents are written here; FilesIn on it proves whether a run wrote or skipped a
    // document.
    const fs::path documents = vx::PerUserCacheFolder();
    WordOutput word;
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    // Records the URLs it is asked to open in opened and fails when succeed is false.
    vx::ui::RecordingDocumentOpener opener;
    // answer queues the path the next Save As returns, with "" acting as a cancel; shown records
    // each dialog's kind and options.
    vx::ui::ScriptedFileDialogs dialogs;
};

} // namespace

TEST_F(ReportRun, SoundTemplateFileIsUsedUnchanged) {
    // A template of its own, different from what the provider would give.
    const std::string own = MakeTemplate({P(R("Own template ") + Mark(1, "JobNumber"))});
    WriteFile(TemplateFile(), own);
    dialogs.answer((dir / "out.docx").string());
    EXPECT_TRUE(word.OutputToWordDocument());
    // A template file that already loads is used as it is, so the provider is never asked for its
    // bytes and the file keeps its own content.
    EXPECT_EQ(provider->dataCalls, 0);
    EXPECT_EQ(ReadAll(TemplateFile()), own);
    std::string error;
    const auto saved = vx::docx::Document::LoadFile(dir / "out.docx", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->BodyText(), "Own template J-1234");
}

TEST_F(ReportRun, EmptyOrDamagedTemplateFileIsWrittenAgain) {
    // Both contents fail to load as a template, an empty file and bytes that are not a package, so
    // each run must fetch the provider's bytes and write them over the file.
    for (const std::string &broken : {std::string(), std::string("PK\x03\x04 not a package")}) {
        WriteFile(TemplateFile(), broken);
        // Reset on each pass so that exactly one fetch is expected for each broken file.
        provider->dataCalls = 0;
        dialogs.answer((dir / "out.docx").string());
        EXPECT_TRUE(word.OutputToWordDocument());
        EXPECT_EQ(provider->dataCalls, 1);
        EXPECT_EQ(ReadAll(TemplateFile()), provider->templateBytes);
    }
}

TEST_F(ReportRun, MissingTemplateFoldersAreCreated) {
    word.PathToWordTemplates((dir / "two" / "levels").string() + "/");
    dialogs.answer((dir / "out.docx").string());
    EXPECT_TRUE(word.OutputToWordDocument());
    // Both missing levels of the template path are created before the provider's bytes are written
    // into repSummary_T.dotx.
    EXPECT_EQ(ReadAll(dir / "two" / "levels" / "repSummary_T.dotx"), provider->templateBytes);
}

TEST_F(ReportRun, TemplateNameThatIsNotPlainWritesNothing) {
    // The names hold a parent step, a separator, nothing, a space, an extension and 65 characters;
    // each must be refused before any template bytes are fetched.
    const std::string names[] = {"../x", "a/b", "", "a b", "x.dotx", std::string(65, 'a')};
    // "../x" would lead beside the test's folder, a shared place other programs may use: what
    // counts is that the run adds nothing there.
    const fs::path beside = dir.path().parent_path() / "x";
    // Taken before the runs so that files other programs already placed beside the folder are not
    // counted as written by the run.
    const std::vector<fs::path> besideBefore = FilesIn(beside);
    for (const std::string &name : names) {
        provider->templateName = name;
        provider->dataCalls = 0;
        EXPECT_FALSE(word.OutputToWord()) << name;
        EXPECT_EQ(provider->dataCalls, 0) << name;
        ASSERT_TRUE(word.LastError()) << name;
        // Every refusal is logged, as well as being stored in LastError.
        EXPECT_NE(LogLines().size(), 0u);
    }
    EXPECT_EQ(FilesIn(beside), besideBefore);
    EXPECT_EQ(FilesIn(dir / "Word Templates"), std::vector<fs::path>{});
    EXPECT_EQ(FilesIn(documents), std::vector<fs::path>{});
    EXPECT_TRUE(opener.opened.empty());
    const auto lines = LogLines();
    // The refusal puts the offending name in square brackets in its log line.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "RunReport: the template name [../x] is not a plain file name"),
              lines.end());
}

TEST_F(ReportRun, ProviderBytesThatAreNoPackageAreNeverWritten) {
    const struct {
        const char *what;
        std::string bytes;
        bool cancel;
    } cases[] = {{"empty", "", false}, {"not a zip", "<xml/>", false}, {"cancelled", "", true}};
    for (const auto &c : cases) {
        provider->templateBytes = c.bytes;
        provider->cancelData = c.cancel;
        dialogs.answer((dir / "out.docx").string());
        EXPECT_FALSE(word.OutputToWordDocument()) << c.what;
        EXPECT_FALSE(fs::exists(TemplateFile())) << c.what;
        EXPECT_FALSE(fs::exists(dir / "out.docx")) << c.what;
        ASSERT_TRUE(word.LastError()) << c.what;
        // The error names the full path of the template that could not be written.
        EXPECT_NE(word.LastError()->Description().find(TemplateFile().string()), std::string::npos);
    }
}

TEST_F(ReportRun, PicturesComeFromGetPictureElseAsBytes) {
    provider->picture = QImage(2, 1, QImage::Format_RGB32);
    provider->picture.fill(Qt::red);
    // The "bmp" prefix is stripped before GetPicture is asked, so "bmpLogo" asks for "Logo", and
    // the picture is stored as bmpLogo.bmp in the template folder.
    provider->fill = [this] { word.PopulateBookMarkWithImage("JobNumber", "bmpLogo", false); };
    dialogs.answer((dir / "out.docx").string());
    EXPECT_TRUE(word.OutputToWordDocument());
    EXPECT_EQ(provider->pictureNames, std::vector<std::string>{"Logo"});
    const QImage written((dir / "Word Templates" / "bmpLogo.bmp").c_str(), "BMP");
    EXPECT_EQ(written.size(), QSize(2, 1));
    // Only the template is fetched as bytes, since the picture came from GetPicture.
    EXPECT_EQ(provider->dataNames, std::vector<std::string>{"repSummary_T"});

    // A provider without the picture is asked for the same name's bytes; a name of another
    // prefix goes to the bytes at once.
    provider->picture = QImage();
    provider->fill = [this] {
        word.PopulateBookMarkWithImage("JobNumber", "bmpSeal", false);
        word.PopulateBookMarkWithImage("JobNumber", "pngSeal", false);
    };
    dialogs.answer((dir / "out.docx").string());
    EXPECT_TRUE(word.OutputToWordDocument());
    // pictureNames keeps "Logo" from the first run; "Seal" is asked for and cancelled, while
    // "pngSeal" never reaches GetPicture at all.
    EXPECT_EQ(provider->pictureNames, (std::vector<std::string>{"Logo", "Seal"}));
    // "repSummary_T" appears once across both runs because the first run wrote a valid template
    // file, which the second run reuses without fetching.
    EXPECT_EQ(provider->dataNames,
              (std::vector<std::string>{"repSummary_T", "bmpSeal", "pngSeal"}));
}

TEST_F(ReportRun, CancellingSaveAsDoesNothing) {
    word.PathToSavedDocuments((dir / "reports").string() + "/");
    const auto before = LogLines();
    const std::string settings = ReadAll(dir / "settings.INI");
    // An empty answer cancels the Save As dialog.
    dialogs.answer("");
    EXPECT_FALSE(word.OutputToWordDocument());
    // A cancel is not an error: nothing is set in LastError.
    EXPECT_FALSE(word.LastError());
    // The provider is never called, so the dialog is shown before the template name is asked for,
    // and nothing is logged, remembered in settings or written.
    EXPECT_TRUE(provider->reportNames.empty());
    EXPECT_EQ(LogLines(), before);
    EXPECT_EQ(ReadAll(dir / "settings.INI"), settings);
    EXPECT_EQ(FilesIn(dir / "Word Templates"), std::vector<fs::path>{});
}

TEST_F(ReportRun, SaveAsAsksInTheLastFolderAndRemembersTheNewOne) {
    const fs::path cwd = fs::current_path();
    // A folder that does not exist is still passed to the dialog as its initial folder, unchanged.
    word.PathToSavedDocuments("/no/such/folder/");
    fs::create_directories(dir / "reports");
    // The answer has no extension; the run adds ".docx", giving "Floor 2.docx".
    dialogs.answer((dir / "reports" / "Floor 2").string()); // typed without extension
    EXPECT_TRUE(word.OutputToWordDocument());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const vx::ui::FileDialogOptions &o = dialogs.shown[0].second;
    EXPECT_EQ(dialogs.shown[0].first, "save");
    EXPECT_EQ(o.title, "Save Word Document As");
    EXPECT_EQ(o.filter, "Word Document (*.docx)|*.docx|All Files (*.*)|*.*");
    EXPECT_EQ(o.defaultExt, "docx");
    EXPECT_EQ(o.flags, 2050); // ask before overwriting; the folder must exist
    EXPECT_EQ(o.initialDir, "/no/such/folder/");
    EXPECT_EQ(o.fileName, "");
    // The chosen file's folder, with a trailing "/", replaces the remembered one.
    EXPECT_EQ(word.PathToSavedDocuments(), (dir / "reports").string() + "/");
    // Choosing a folder in the dialog must not change the process's working directory.
    EXPECT_EQ(fs::current_path(), cwd);
    EXPECT_EQ(provider->reportNames, (std::vector<std::string>{"repSummary", "repSummary"}));
    EXPECT_TRUE(opener.opened.empty()); // a saved document is not shown

    const fs::path saved = dir / "reports" / "Floor 2.docx";
    std::string error;
    const auto doc = vx::docx::Document::LoadFile(saved, error);
    ASSERT_TRUE(doc) << error;
    // The saved file is a plain document rather than a template, its bookmarks are removed, and
    // the paragraph that held only the unfilled bookmark is gone.
    EXPECT_FALSE(doc->IsTemplate());
    EXPECT_TRUE(doc->BookmarkNames().empty());
    EXPECT_EQ(doc->BodyText(), "Job: J-1234\nEnd of report");
    // The saved settings ask for the print view.
    EXPECT_NE(PartOf(saved, "word/settings.xml").find("<w:view w:val=\"print\"/>"),
              std::string::npos);
}

TEST_F(ReportRun, NoDocumentIsEverMacroEnabled) {
    // Even a template built with macros must give a document with no macro content type and no
    // macro project part.
    provider->templateBytes = ReportTemplate(true);
    dialogs.answer((dir / "out.docx").string());
    EXPECT_TRUE(word.OutputToWordDocument());
    const std::string types = PartOf(dir / "out.docx", "[Content_Types].xml");
    EXPECT_EQ(types.find("macroEnabled"), std::string::npos);
    EXPECT_EQ(types.find("vbaProject"), std::string::npos);
    EXPECT_EQ(PartOf(dir / "out.docx", "word/vbaProject.bin"), "");
}

TEST_F(ReportRun, ShowWritesANewDocumentInTheCacheFolderAndOpensIt) {
    EXPECT_TRUE(word.OutputToWord());
    EXPECT_TRUE(word.OutputToWord());
    const auto files = FilesIn(documents);
    // Each run writes its own file in the cache folder.
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(opener.opened.size(), 2u);
    // Without a name from the provider, the template's; a second document never replaces the
    // first, which the user may still have open.
    EXPECT_EQ(opener.opened[0].toLocalFile().toStdString(),
              (fs::canonical(documents) / "repSummary_T.docx").string());
    // The second run finds "repSummary_T.docx" taken and appends " (2)" before the extension.
    EXPECT_EQ(opener.opened[1].toLocalFile().toStdString(),
              (fs::canonical(documents) / "repSummary_T (2).docx").string());
    for (const QUrl &url : opener.opened) {
        std::string error;
        const auto doc = vx::docx::Document::LoadFile(url.toLocalFile().toStdString(), error);
        ASSERT_TRUE(doc) << error;
        EXPECT_EQ(doc->BodyText(), "Job: J-1234\nEnd of report");
    }
    EXPECT_EQ(word.ActiveDocument(), nullptr); // the run's document went with the run
}

// The provider's name is turned into a file name that stays inside the cache folder, with the
// template's name as the fallback.
TEST_F(ReportRun, ShownDocumentTakesTheProvidersNameAsAPlainFileName) {
    const struct {
        std::string given, file;
    } cases[] = {
        {"Office floor - Composite Slab Design Summary Report",
         "Office floor - Composite Slab Design Summary Report.docx"},
        {"../a/b\tc", "_a_b_c.docx"},
        {"..", "repSummary_T.docx"},
        {std::string(118, 'x') + "\xc3\xa9\xc3\xa9", std::string(118, 'x') + "\xc3\xa9.docx"},
    };
    for (const auto &c : cases) {
        std::error_code ec;
        // Emptying the folder before each case keeps every name free of a " (2)" suffix.
        fs::remove_all(documents, ec);
        opener.opened.clear();
        provider->documentName = c.given;
        ASSERT_TRUE(word.OutputToWord()) << c.given;
        ASSERT_EQ(opener.opened.size(), 1u);
        EXPECT_EQ(fs::path(opener.opened[0].toLocalFile().toStdString()).filename().string(),
                  c.file);
    }
}

TEST_F(ReportRun, WithoutAProgramForWordDocumentsTheSavedFileIsNamed) {
    // Declared after the fixture's desktop, this one has no program for .docx and is the desktop
    // in effect for the run.
    const vxtest::ScopedDesktop bare; // a fresh machine: nothing opens .docx files
    EXPECT_FALSE(word.OutputToWord());
    const auto files = FilesIn(documents);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_TRUE(word.LastError());
    // The document is still written; OutputToWord returns false with an error naming the written
    // file and saying no program can open it.
    EXPECT_NE(word.LastError()->Description().find(files[0].string()), std::string::npos);
    EXPECT_NE(word.LastError()->Description().find("No program on this computer"),
              std::string::npos);
    std::string error;
    // The document left behind still loads, so the user can open it by hand.
    EXPECT_TRUE(vx::docx::Document::LoadFile(files[0], error)) << error;
}

TEST_F(ReportRun, OpenerFailureReturnsFalseNamingTheDocument) {
    opener.succeed = false;
    EXPECT_FALSE(word.OutputToWord());
    const auto files = FilesIn(documents);
    ASSERT_EQ(files.size(), 1u);
    ASSERT_TRUE(word.LastError());
    EXPECT_NE(word.LastError()->Description().find(files[0].string()), std::string::npos);
    const auto lines = LogLines();
    // The line before last is used because the run's closing line is written after the failed
    // open.
    EXPECT_EQ(lines[lines.size() - 2],
              "[Open " + files[0].string() + "] Error [31, no program of the desktop opened it]");
}

TEST_F(ReportRun, FailedSaveKeepsTheOldFile) {
    const fs::path target = dir / "old.docx";
    WriteFile(target, "old");
    // Writing a valid template first means the only write that can hit the size limit is the
    // document itself.
    WriteFile(TemplateFile(), provider->templateBytes);
    dialogs.answer(target.string());
    {
        // The limit lasts only for this block, so the checks that follow can read and list files
        // freely.
        const vxtest::FileSizeLimit full(64); // the document needs more than this
        EXPECT_FALSE(word.OutputToWordDocument());
    }
    // The old file keeps its content because the save did not replace it.
    EXPECT_EQ(ReadAll(target), "old");
    ASSERT_TRUE(word.LastError());
    EXPECT_NE(word.LastError()->Description().find(target.string()), std::string::npos);
    // Only the target, the template and the settings file remain; a partly written document would
    // show up here.
    for (const fs::path &file : FilesIn(dir.path())) // no temporary file stays behind
        EXPECT_TRUE(file == target || file == TemplateFile() || file == dir / "settings.INI")
            << file;
}

TEST_F(ReportRun, CancelInExecuteReportShowsAndSavesNothing) {
    provider->cancelExecute = true;
    // OutputToWord shows no dialog, so the answer is queued only for the Save As call that
    // follows.
    EXPECT_FALSE(word.OutputToWord());
    dialogs.answer((dir / "out.docx").string());
    EXPECT_FALSE(word.OutputToWordDocument());
    EXPECT_EQ(FilesIn(documents), std::vector<fs::path>{});
    EXPECT_FALSE(fs::exists(dir / "out.docx"));
    EXPECT_TRUE(opener.opened.empty());
    // A cancel from ExecuteReport is not an error: both runs return false with no error and write
    // nothing.
    EXPECT_FALSE(word.LastError());
    EXPECT_EQ(word.ActiveDocument(), nullptr);
}

TEST_F(ReportRun, WithoutProviderNothingIsSavedOrShown) {
    word.Reports(nullptr);
    EXPECT_FALSE(word.OutputToWord());
    ASSERT_TRUE(word.LastError());
    // Without a provider OutputToWord fails with kNoProvider, and OutputToWordDocument fails too
    // without writing the chosen file.
    EXPECT_EQ(word.LastError()->Number(), WordOutputError::kNoProvider);
    dialogs.answer((dir / "out.docx").string());
    EXPECT_FALSE(word.OutputToWordDocument());
    ASSERT_TRUE(word.LastError());
    EXPECT_FALSE(fs::exists(dir / "out.docx"));
    EXPECT_EQ(FilesIn(documents), std::vector<fs::path>{});
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(ReportRun, ProviderFailureReachesTheCaller) {
    provider->throwInExecute = true;
    try {
        word.OutputToWord();
        ADD_FAILURE() << "no error";
    } catch (const WordOutputError &e) {
        // The provider's exception reaches the caller as a WordOutputError with kProviderFailure
        // and the provider's own message.
        EXPECT_EQ(e.Number(), WordOutputError::kProviderFailure);
        EXPECT_EQ(e.Description(), "the design has no results");
    }
    // The run's document is dropped even though the run ended with an exception.
    EXPECT_EQ(word.ActiveDocument(), nullptr);
    EXPECT_TRUE(opener.opened.empty());
    const auto lines = LogLines();
    EXPECT_EQ(lines.back(), "ExecuteReport: {"); // nothing more of the failed call
}

TEST_F(ReportRun, OneRunLogsItsStepsInOrder) {
    EXPECT_TRUE(word.OutputToWord());
    const auto lines = LogLines();
    const std::regex timed(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d, Seconds Elapsed: *\d+\.\d{3} - )");
    // The log holds earlier runs too, so the search is for the last opening line of this report.
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string &l) {
        return l.ends_with(" - OutputToWord[repSummary]: {");
    });
    ASSERT_NE(last, lines.rend());
    // base() of a reverse iterator points one past its element, so subtracting one gives the
    // matching line.
    const auto opening = last.base() - 1;
    // Each run's block in the log starts after a blank line.
    EXPECT_EQ(*(opening - 1), "");
    std::smatch m;
    // The opening line must start with the date, time and seconds-elapsed prefix, not merely
    // contain it.
    EXPECT_TRUE(std::regex_search(*opening, m, timed) && m.position(0) == 0) << *opening;
    const std::vector<std::string> rest(opening + 1, lines.end());
    const std::string shown = opener.opened.at(0).toLocalFile().toStdString();
    const std::string fill =
        "PopulateBookMark, BookMarkName = [JobNumber], BookMarkValue = [J-1234]: ";
    const std::vector<std::string> expected = {
        "ExecuteReport: {",
        fill + "{",
        "PopulateBookMark - A",
        "PopulateBookMark - B",
        "PopulateBookMark - C",
        "PopulateBookMark - D",
        "PopulateBookMark - E",
        "PopulateBookMark - H",
        fill + "}",
        "RemoveBlankBookMarkLines {",
        "RemoveBlankBookMarkLines }",
        "ExecuteReport [False]: }",
        "[.ActiveDocument.SaveAs FileName:=" + shown + "] Error [0, ]",
        "[Open " + shown + "] Error [0, ]",
    };
    // The one extra line is the run's closing line, which carries a timestamp and is checked by
    // its ending instead.
    ASSERT_EQ(rest.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rest[i], expected[i]) << i;
    EXPECT_TRUE(rest.back().ends_with(" - OutputToWord[repSummary]: }")) << rest.back();
    EXPECT_TRUE(std::regex_search(rest.back(), m, timed) && m.position(0) == 0);
}

TEST_F(ReportRun, SavedDocumentConvertsWithLibreOffice) {
    dialogs.answer((dir / "report.docx").string());
    ASSERT_TRUE(word.OutputToWordDocument());
    // Converting the saved file to PDF text shows that another program reads the written document.
    const auto text = PdfTextViaLibreOffice(dir / "report.docx");
    // Without LibreOffice no text comes back and the check is skipped rather than failed.
    if (!text)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    EXPECT_NE(text->find("Job: J-1234"), std::string::npos) << *text;
    EXPECT_NE(text->find("End of report"), std::string::npos) << *text;
}
