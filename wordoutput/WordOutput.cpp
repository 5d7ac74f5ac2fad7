/*
 * Sets up the word output object and holds the document of a run. Creation replaces the process's
 * shared objects, logs the program and start time, derives the settings file and template folder
 * from the library folder, and probes the document writer once, and WordInstalled later judges
 * that probe. A run hands its document in with BeginDocument, the header and bookmark members
 * reach it through RequireDocument, and EndDocument takes it back.
 */
#include "wordoutput/WordOutput.h"

#include "platform/VbDate.h"
#include "platform/docx/Package.h"
#include "platform/ui/FileDialogs.h"
#include "wordoutput/basWordOutput.h"

bool IsUsableWordVersion(const std::string &version) {
    return !version.empty() && version != "7.0" && version != "7.0a" && version != "7.0c";
}

WordOutput::WordOutput() {
    // This must come first: the log lines below and EndWithSlash use the new shared objects, and
    // every WordOutput already alive now shares them too.
    basWordOutput::ReplaceSharedObjects();
    const vx::LocalDateTime now = vx::Now();
    basWordOutput::Output(std::string("Program: ") + basWordOutput::kTitle + " " +
                          basWordOutput::LibraryVersion());
    basWordOutput::Output("Started: " + vx::LongDate(now) + ", " + vx::LongTime(now));
    basWordOutput::Output("");
    const std::string folder =
        basWordOutput::objCommon->EndWithSlash(basWordOutput::LibraryFolder().string());
    pathToWordOutputINI_ = folder + basWordOutput::kLibraryName + ".INI";
    pathToWordTemplates_ = folder + "Word Templates/";
    wordVersion_ = DetectWordProcessor();
}

WordOutput::~WordOutput() = default;

std::string WordOutput::DetectWordProcessor() {
    // The document writer stands where the word processor stood: it is found when it can write
    // a package and read it back. The log keeps its attach, start and version lines, 429 being
    // "nothing to attach to or start".
    const std::string probe = "<probe/>";
    std::string zip, error;
    std::vector<vx::docx::PackagePart> parts;
    // The probe passes only when exactly one part comes back with the exact bytes written; the &&
    // chain stops at the first failing step.
    const bool works = vx::docx::WriteZip({{"probe.xml", probe}}, zip, error) &&
                       vx::docx::ReadZip(zip, parts, error) && parts.size() == 1 &&
                       parts.front().bytes == probe;
    basWordOutput::Output(std::string("Word GetObject Error Number [") + (works ? "0" : "429") +
                          "]");
    if (!works) {
        basWordOutput::Output("Word CreateObject Error Number [429]");
        basWordOutput::Output("DetectWordProcessor: the document writer fails: " + error);
        return {};
    }
    // This text is never empty and never a 7.0 variant, so IsUsableWordVersion accepts it, while
    // the empty result above fails it.
    const std::string version = "libzip " + vx::docx::ZipLibraryVersion();
    basWordOutput::Output("Word Version Number [" + version + "]");
    return version;
}

std::string WordOutput::PathToSavedDocuments() const {
    return basWordOutput::objWinAPI->API_PrivateProfileString(
        pathToWordOutputINI_, basWordOutput::kTitle, "PathToSavedDocuments",
        vx::ui::DocumentsFolder());
}

void WordOutput::PathToSavedDocuments(const std::string &value) const {
    basWordOutput::objWinAPI->API_PrivateProfileString(pathToWordOutputINI_, basWordOutput::kTitle,
                                                       "PathToSavedDocuments", "", value);
}

void WordOutput::BeginDocument(std::unique_ptr<vx::docx::Document> document) {
    document_ = std::move(document);
}

std::unique_ptr<vx::docx::Document> WordOutput::EndDocument() {
    // Moving out leaves document_ null, so after this RequireDocument raises kNoDocument and
    // ActiveDocument answers null until the next BeginDocument.
    return std::move(document_);
}

vx::docx::Document &WordOutput::RequireDocument() const {
    if (!document_)
        throw WordOutputError(WordOutputError::kNoDocument,
                              "No report document is open: the header and bookmark members work "
                              "only during a report run");
    return *document_;
}
