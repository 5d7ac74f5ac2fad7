#include "wordoutput/WordOutput.h"

#include <QStandardPaths>
#include <filesystem>

#include "common/CommonCopies.h"
#include "platform/VbDate.h"
#include "wordoutput/basWordOutput.h"

namespace fs = std::filesystem;

bool IsUsableWordVersion(const std::string &version) {
    return !version.empty() && version != "7.0" && version != "7.0a" && version != "7.0c";
}

WordOutput::WordOutput() {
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
    // No Windows version here is "Windows 95", so the registry is never asked first.
    std::string program;
    try {
        program = basWordOutput::objCommon->GetAssociatedExecutable("docx");
    } catch (...) {
        program.clear(); // a failed look-up finds no program
    }
    // The log keeps its attach, start and version lines: 429 is "no program to attach to or
    // start", 0 "found".
    basWordOutput::Output(std::string("Word GetObject Error Number [") +
                          (program.empty() ? "429" : "0") + "]");
    if (program.empty()) {
        basWordOutput::Output("Word CreateObject Error Number [429]");
        return {};
    }
    const std::string name = fs::path(program).filename().string();
    basWordOutput::Output("Word Version Number [" + name + "]");
    return name;
}

std::string WordOutput::PathToSavedDocuments() const {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return basWordOutput::objWinAPI->API_PrivateProfileString(
        pathToWordOutputINI_, basWordOutput::kTitle, "PathToSavedDocuments",
        documents.toStdString());
}

void WordOutput::PathToSavedDocuments(const std::string &value) const {
    basWordOutput::objWinAPI->API_PrivateProfileString(pathToWordOutputINI_, basWordOutput::kTitle,
                                                       "PathToSavedDocuments", "", value);
}

void WordOutput::BeginDocument(std::unique_ptr<vx::docx::Document> document) {
    document_ = std::move(document);
}

std::unique_ptr<vx::docx::Document> WordOutput::EndDocument() {
    return std::move(document_);
}

vx::docx::Document &WordOutput::RequireDocument() const {
    if (!document_)
        throw WordOutputError(WordOutputError::kNoDocument,
                              "No report document is open: the header and bookmark members work "
                              "only during a report run");
    return *document_;
}
