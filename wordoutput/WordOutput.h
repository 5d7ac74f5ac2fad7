#pragma once
// The word output object: writes report documents from templates, filled by a report
// provider. A client creates it, sets its settings file, template folder and provider, asks
// WordInstalled whether documents can be shown, and starts report runs. During a run the
// provider fills the run's document through the header and bookmark members.
//
// No word processor is driven: the document engine writes the document itself, and
// "installed" means that the desktop has a program that opens word-processing documents.

#include <memory>
#include <string>

#include "ReportsProvider.h"
#include "WordOutputError.h"
#include "platform/docx/Document.h"

// WordInstalled's rule for a version text: not empty and not exactly "7.0", "7.0a" or "7.0c".
bool IsUsableWordVersion(const std::string &version);

class WordOutput {
public:
    WordOutput();
    ~WordOutput();
    WordOutput(const WordOutput &) = delete;
    WordOutput &operator=(const WordOutput &) = delete;

    // The settings file, used only for PathToSavedDocuments.
    const std::string &PathToWordOutputINI() const { return pathToWordOutputINI_; }
    void PathToWordOutputINI(const std::string &value) { pathToWordOutputINI_ = value; }
    // The folder of template and image files; file names are appended directly, so it ends
    // with a separator.
    const std::string &PathToWordTemplates() const { return pathToWordTemplates_; }
    void PathToWordTemplates(const std::string &value) { pathToWordTemplates_ = value; }
    // The report name handed to the provider.
    const std::string &Report() const { return report_; }
    void Report(const std::string &value) { report_ = value; }
    // The report provider; none until the client sets it.
    std::shared_ptr<ReportsProvider> Reports() const { return reports_; }
    void Reports(std::shared_ptr<ReportsProvider> value) { reports_ = std::move(value); }

    // The name of the desktop's program for word-processing documents, found at creation;
    // empty when there is none. Never refreshed.
    const std::string &WordVersion() const { return wordVersion_; }
    bool WordInstalled() const { return IsUsableWordVersion(wordVersion_); }

    // The folder the Save As dialog starts in; the user's documents folder until a document
    // has been saved.
    std::string PathToSavedDocuments() const;
    void PathToSavedDocuments(const std::string &value) const;

    // Header and bookmark members: they work on the document of the run in progress and raise
    // WordOutputError when there is none. The Boolean results are always false.
    void PopulateHeader(std::string Version, std::string JobNumber, std::string JobTitle,
                        std::string ClientName, std::string ClientAdd1, std::string ClientAdd2,
                        std::string ClientAdd3, std::string ClientAdd4, std::string ClientTel,
                        std::string ClientFax, std::string ClientEmail,
                        std::string DesignFilePathName, std::string DesignFileName,
                        std::string DesignFileCreated, std::string DesignFileModified,
                        std::string OutputDateAndTime);
    bool PopulateBookMark(const std::string &BookMarkName, const std::string &BookMarkValue,
                          bool RemoveBlankBookMarkLines);
    bool PopulateBookMarkWithImage(const std::string &BookMarkName,
                                   const std::string &ImageTemplateName,
                                   bool RemoveBlankBookMarkLines);
    bool RemoveBlankLine();
    bool RemoveBlankBookMarkLines();

    // The document of the run in progress: a run opens it, the provider fills it, the run
    // takes it back to save it. Null outside a run.
    vx::docx::Document *ActiveDocument() const { return document_.get(); }
    void BeginDocument(std::unique_ptr<vx::docx::Document> document);
    std::unique_ptr<vx::docx::Document> EndDocument();

private:
    vx::docx::Document &RequireDocument() const;
    // True when the template folder holds the file `name`.`extension`.
    bool EnsureTemplateFile(const std::string &name, const std::string &extension);
    static std::string DetectWordProcessor();

    std::unique_ptr<vx::docx::Document> document_;
    std::string m_strDocumentFileName;
    std::shared_ptr<ReportsProvider> reports_;
    std::string pathToWordOutputINI_;
    std::string pathToWordTemplates_;
    std::string report_;
    std::string wordVersion_;
};
