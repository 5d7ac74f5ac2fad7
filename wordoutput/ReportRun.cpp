// The two report runs: the template file, the run into a new document, and the document shown
// with the desktop's program or saved under a name the user chose.
#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "common/CommonCopies.h"
#include "common/ui/clsMousePointer.h"
#include "platform/FileReplace.h"
#include "platform/Folders.h"
#include "platform/Variant.h"
#include "platform/docx/Package.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/FileDialogs.h"
#include "wordoutput/WordOutput.h"
#include "wordoutput/basWordOutput.h"

namespace fs = std::filesystem;
using basWordOutput::LogError;
using basWordOutput::Output;

namespace {

// Templates are written and read as templates of the open document format; no document made
// from one ever carries macros.
constexpr const char *kTemplateExtension = "dotx";
// Documents are always saved with this extension, both under a chosen name and in the cache
// folder, and it is the default in the save dialog.
constexpr const char *kDocumentExtension = "docx";
constexpr int16_t kHourglass = 11;

// Builds a log line such as "[Open f] Error [0, ]", where the number and the description complete
// the bracket that the prefix opens.
std::string ErrorLine(const std::string &prefix, int32_t number, const std::string &description) {
    return prefix + std::to_string(number) + ", " + description + "]";
}

// Calls into the provider; whatever it raises reaches the caller as the library's error.
template <typename Call> auto CallProvider(Call call) {
    // A WordOutputError passes through unchanged and a VbError keeps its number. Any other
    // exception, including one that is not a std::exception, becomes kProviderFailure. The return
    // type follows the call, so calls that return void work too.
    try {
        return call();
    } catch (const WordOutputError &) {
        throw;
    } catch (const vx::VbError &e) {
        throw WordOutputError(e.number(), e.what());
    } catch (const std::exception &e) {
        throw WordOutputError(WordOutputError::kProviderFailure, e.what());
    } catch (...) {
        throw WordOutputError(WordOutputError::kProviderFailure, "The report provider failed");
    }
}

// The run's document belongs to one public call and goes when it returns, by whatever way.
class RunDocumentScope {
public:
    // The destructor ends the document even when the run throws. Copying is deleted so that
    // EndDocument runs once for each scope.
    explicit RunDocumentScope(WordOutput &word) : word_(word) {}
    ~RunDocumentScope() { word_.EndDocument(); }
    RunDocumentScope(const RunDocumentScope &) = delete;
    RunDocumentScope &operator=(const RunDocumentScope &) = delete;

private:
    WordOutput &word_;
};

// A file that cannot be read is never usable. A template must pass the package check, while any
// other kind of file only has to be non-empty.
bool IsUsableFile(const std::string &file, const std::string &extension) {
    std::string bytes, error;
    if (!vx::docx::ReadWholeFile(file, bytes, error))
        return false;
    // A template left empty or damaged by an earlier failure would fail every later run.
    return extension == kTemplateExtension ? vx::docx::Document::IsSoundPackage(bytes)
                                           : !bytes.empty();
}

// Any failure to replace the contents throws kFileFailure, carrying the platform's error text.
void WriteTemplateFile(const std::string &file, std::string_view bytes) {
    std::string error;
    if (!vx::ReplaceFileContents(file, bytes, &error))
        throw WordOutputError(WordOutputError::kFileFailure,
                              "The file " + file + " cannot be written: " + error);
}

// "<name>.docx" in the folder, or "<name> (2).docx", "<name> (3).docx" ... when that is taken: a
// document shown earlier belongs to the user, who may still have it open.
fs::path NewDocumentPath(const fs::path &folder, const std::string &name) {
    // Numbering starts at 2, so with "Report.docx" and "Report (2).docx" taken the result is
    // "Report (3).docx". An error in the exists check ends the loop and takes that path.
    fs::path path = folder / (name + "." + kDocumentExtension);
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n)
        path = folder / (name + " (" + std::to_string(n) + ")." + kDocumentExtension);
    return path;
}

// Only three codes get their own wording; every other code reads as no desktop program having
// opened the file.
std::string OpenFailureText(int32_t code) {
    switch (code) {
    case vx::ui::SE_ERR_FNF:
        return "the file was not found";
    case vx::ui::SE_ERR_PNF:
        return "the folder was not found";
    case vx::ui::SE_ERR_ACCESSDENIED:
        return "the file may not be opened";
    default:
        return "no program of the desktop opened it";
    }
}

} // namespace

// Records the error without throwing. Each public run resets it first, so it holds only the latest
// run's failure.
void WordOutput::Fail(int32_t number, const std::string &description) {
    lastError_ = WordOutputError(number, description);
}

// The scope is declared before the run, so the document outlives ShowDocument and ends only when
// the method returns. The document is shown only when the run was not cancelled. If a call throws,
// the closing log line is not written.
bool WordOutput::OutputToWord() {
    const basWordOutput::HeldLog log;
    lastError_.reset();
    Output("");
    LogError("OutputToWord[" + report_ + "]: {");
    clsMousePointer pointer;
    pointer.PointerType(kHourglass);
    const RunDocumentScope scope(*this);
    bool Cancel = false;
    Output("ExecuteReport: {");
    RunReport(report_, Cancel, true);
    Output(std::string("ExecuteReport [") + (Cancel ? "True" : "False") + "]: }");
    const bool shown = !Cancel && ShowDocument();
    LogError("OutputToWord[" + report_ + "]: }");
    return shown;
}

// The name is asked for before any document exists. Cancelling returns before the scope is made,
// so EndDocument is not called on that path.
bool WordOutput::OutputToWordDocument() {
    const basWordOutput::HeldLog log;
    lastError_.reset();
    clsMousePointer pointer;
    pointer.PointerType(kHourglass);
    bool Cancel = false;
    m_strDocumentFileName = AskSaveFileName(Cancel);
    if (Cancel)
        return false;
    const RunDocumentScope scope(*this);
    RunReport(report_, Cancel, true);
    return !Cancel && SaveDocument(m_strDocumentFileName);
}

// With no provider, the method returns without setting Cancel. OutputToWord then reaches
// ShowDocument with no document, and SaveDocument("") records kNoProvider. A bad template name or
// a missing template sets Cancel and records the failure, but a template that cannot be loaded
// throws.
void WordOutput::RunReport(const std::string &reportName, bool &Cancel, bool removeBookmarkLines) {
    if (!reports_)
        return;
    const std::string name =
        CallProvider([&] { return reports_->GetTemplateName(reportName, Cancel); });
    if (Cancel)
        return;
    if (!basWordOutput::IsPlainFileName(name)) {
        Output("RunReport: the template name [" + name + "] is not a plain file name");
        Fail(WordOutputError::kFileFailure,
             "The report's template name \"" + name + "\" is not a plain file name");
        Cancel = true;
        return;
    }
    const std::string file = pathToWordTemplates_ + name + "." + kTemplateExtension;
    if (!EnsureTemplateFile(name, kTemplateExtension)) {
        Output("RunReport: no template [" + file + "]");
        Fail(WordOutputError::kFileFailure,
             "The template " + file + " is missing and the report provider gave none");
        Cancel = true;
        return;
    }
    std::string error;
    auto document = vx::docx::Document::LoadFile(file, error);
    if (!document)
        throw WordOutputError(WordOutputError::kDocumentFailure,
                              "The template " + file + " cannot be opened: " + error);
    document->MakeDocumentFromTemplate();
    // The document must be begun before the provider runs, because the bookmark methods reach it
    // through RequireDocument.
    BeginDocument(std::move(document));
    runTemplateName_ = name;
    // ShowDocument names the saved file after this, falling back to the template name when it is
    // empty.
    runDocumentName_ = CallProvider([&] { return reports_->GetDocumentName(reportName); });
    // Cancel from ExecuteReport is not checked here: the tidy-up below still runs, and the callers
    // check Cancel afterwards.
    CallProvider([&] { reports_->ExecuteReport(reportName, Cancel); });
    if (removeBookmarkLines)
        RemoveBlankBookMarkLines();
    RequireDocument().RemoveBlankLinesEndingPages();
    RequireDocument().SetPrintLayout();
}

// An existing file is kept only if it is usable. A VbError from the existence check is turned into
// the library's error, and otherwise the file is rebuilt from the provider.
bool WordOutput::EnsureTemplateFile(const std::string &name, const std::string &extension) {
    const std::string file = pathToWordTemplates_ + name + "." + extension;
    try {
        if (common_copies::FileExistsWordOutput(*basWordOutput::objCommon, file) &&
            IsUsableFile(file, extension))
            return true;
    } catch (const vx::VbError &e) {
        throw WordOutputError(e.number(), e.what());
    }
    return ExtractTemplateFile(name, extension);
}

// For "bmp", the picture is asked for by the name without its first three characters and must save
// as BMP, or the method throws. If the provider cancels the picture, the flag is cleared and the
// provider's template data is tried instead. The result is whether the file exists after writing.
bool WordOutput::ExtractTemplateFile(const std::string &name, const std::string &extension) {
    if (!reports_) {
        Output("ExtractTemplateFile: no report provider to supply [" + name + "]");
        return false;
    }
    const std::string file = pathToWordTemplates_ + name + "." + extension;
    // The templates folder is created before anything is written into it.
    basWordOutput::objCommon->CreateFolderFromFullPath(pathToWordTemplates_);
    bool cancel = false;
    std::error_code ec;
    if (extension == "bmp") {
        const QImage picture =
            CallProvider([&] { return reports_->GetPicture(name.substr(3), cancel); });
        if (!cancel) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (picture.isNull() || !picture.save(&buffer, "BMP"))
                throw WordOutputError(WordOutputError::kFileFailure,
                                      "The picture for " + file + " cannot be saved");
            WriteTemplateFile(file, std::string_view(bytes.constData(), bytes.size()));
            return fs::exists(file, ec);
        }
        cancel = false;
    }
    std::string data;
    try {
        // Unlike CallProvider, any exception here becomes a false answer rather than an error for
        // the caller.
        data = reports_->GetTemplateData(name, cancel);
    } catch (...) {
        // Nothing usable came back; writing it would leave a broken file for every later run.
        Output("ExtractTemplateFile: the report provider gave no data for [" + name + "]");
        return false;
    }
    if (cancel)
        return false;
    const bool usable =
        extension == kTemplateExtension ? vx::docx::Document::IsSoundPackage(data) : !data.empty();
    if (!usable) {
        Output("ExtractTemplateFile: the data for [" + name + "] is not a usable file");
        return false;
    }
    WriteTemplateFile(file, data);
    return fs::exists(file, ec);
}

// The filter reads "Word Document (*.docx)|*.docx|All Files (*.*)|*.*". A rejected dialog or an
// empty name sets Cancel and returns empty text. An accepted name gets the docx extension if it
// has none, and its folder becomes the next starting folder.
std::string WordOutput::AskSaveFileName(bool &Cancel) {
    vx::ui::FileDialogOptions options;
    options.defaultExt = kDocumentExtension;
    options.title = "Save Word Document As";
    options.filter = "Word Document (*." + options.defaultExt + ")|*." + options.defaultExt +
                     "|All Files (*.*)|*.*";
    options.flags = vx::ui::cdlOFNOverwritePrompt | vx::ui::cdlOFNPathMustExist;
    options.initialDir = PathToSavedDocuments();
    options.fileName = "";
    const vx::ui::FileDialogResult result = vx::ui::CurrentFileDialogs().showSave(options);
    if (!result.accepted || result.fileName.empty()) {
        Cancel = true;
        return {};
    }
    const std::string name = vx::ui::WithDefaultExtension(result.fileName, kDocumentExtension);
    PathToSavedDocuments(basWordOutput::objCommon->ExtractPathName(name));
    return name;
}

// On success it logs an ErrorLine with number 0 and an empty description.
bool WordOutput::SaveDocument(const std::string &file) {
    const std::string prefix = "[.ActiveDocument.SaveAs FileName:=" + file + "] Error [";
    if (!document_) {
        const std::string reason = "No report provider is set: no report document was made";
        Output(ErrorLine(prefix, WordOutputError::kNoProvider, reason));
        Fail(WordOutputError::kNoProvider, reason);
        return false;
    }
    std::string error;
    if (!document_->SaveAs(file, error)) {
        Output(ErrorLine(prefix, WordOutputError::kFileFailure, error));
        Fail(WordOutputError::kFileFailure,
             "The report document could not be saved as " + file + ": " + error);
        return false;
    }
    Output(ErrorLine(prefix, 0, ""));
    return true;
}

// Saves the document under a fresh name in the per-user cache folder, checks that the desktop has
// a program for the file, and then opens it. Each failure is recorded with the saved path in its
// text.
bool WordOutput::ShowDocument() {
    if (!document_)
        return SaveDocument("");
    const fs::path folder = vx::PerUserCacheFolder();
    basWordOutput::objCommon->CreateFolderFromFullPath(folder.string());
    // The document name is reduced to a plain file name, and the template name is used when
    // nothing is left.
    std::string name = vx::ui::PlainFileName(runDocumentName_);
    if (name.empty())
        name = runTemplateName_;
    const std::string file = NewDocumentPath(folder, name).string();
    if (!SaveDocument(file))
        return false;
    const std::string openPrefix = "[Open " + file + "] Error [";
    // Opening a document the desktop has no program for would fail somewhere out of sight.
    if (basWordOutput::objWinAPI->API_FindExecutable(file, "").empty()) {
        Output(ErrorLine(openPrefix, vx::ui::SE_ERR_NOASSOC,
                         "no program of the desktop opens word documents"));
        Fail(vx::ui::SE_ERR_NOASSOC,
             "The report document was saved as\r" + file +
                 "\r\rNo program on this computer is set to open word documents (.docx). Open "
                 "the file with your word processor.");
        return false;
    }
    const int32_t code =
        basWordOutput::objWinAPI->API_ShellExecute(file, 0, "open", "", "", 1 /* normal */);
    // ShellExecute reports success with values above 32; values of 32 or less are error codes.
    const bool opened = code > 32;
    Output(ErrorLine(openPrefix, opened ? 0 : code, opened ? "" : OpenFailureText(code)));
    if (!opened)
        Fail(code, "The report document was saved as\r" + file +
                       "\r\rbut could not be opened: " + OpenFailureText(code) + ".");
    return opened;
}
