#pragma once
// The word output object: writes report documents from templates, filled by a report
// provider. A client creates it, sets its settings file, template folder and provider, asks
// WordInstalled whether report documents can be made, and starts report runs. During a run the
// provider fills the run's document through the header and bookmark members.
//
// No word processor is driven: the document engine writes the document itself, so what stands
// for "the word processor is installed" is that this engine works here. A document is shown
// with the desktop's program for word-processing documents, where the desktop has one.

#include <memory>
#include <optional>
#include <string>

#include "platform/docx/Document.h"
#include "wordoutput/ReportsProvider.h"
#include "wordoutput/TextArrays.h"
#include "wordoutput/WordOutputError.h"

// The rule for the version text found at creation: not empty and not exactly "7.0", "7.0a" or
// "7.0c".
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

    // The document writer found at creation ("libzip" and its version), empty when it could not
    // write and read back a package here. Never refreshed.
    const std::string &WordVersion() const { return wordVersion_; }
    // True when report documents can be made: the writer works and a report provider is set to
    // supply the templates. Whether the desktop can show a document does not matter: one it
    // cannot show is still written, and the run says where.
    bool WordInstalled() const { return IsUsableWordVersion(wordVersion_) && reports_ != nullptr; }

    // The folder the Save As dialog starts in; the user's documents folder until a document
    // has been saved.
    std::string PathToSavedDocuments() const;
    void PathToSavedDocuments(const std::string &value) const;

    // Report runs. Each makes a new document from the template the provider names (written
    // into the template folder from the provider's bytes when the folder lacks a sound copy),
    // lets the provider fill it, removes the bookmarks left and the lines they leave blank,
    // and sets print layout. OutputToWord then writes it as a new file in the per-user cache
    // folder, named as the provider names the document, and opens it with the desktop's program
    // for word-processing documents; OutputToWordDocument first asks for a file name and saves
    // it there. True only when the document was written (and opened); False when the user or
    // the provider cancelled, or when nothing could be written or opened: LastError then says
    // why (a document written but not opened stays, and LastError names it). A failure of the
    // provider or of the template file raises WordOutputError.
    bool OutputToWord();
    bool OutputToWordDocument();
    // Why the last run made no document although nobody cancelled it; empty otherwise.
    const std::optional<WordOutputError> &LastError() const { return lastError_; }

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

    // Table and page members, anchored at bookmarks; a missing bookmark is skipped. A row
    // offset of 1 is the bookmark's own row; rows missing at the table's end are added. A
    // bookmark in no table, a cell that does not exist or a row that cannot be added raises
    // WordOutputError. The Boolean results are always false.
    bool PopulateBookMarkInTable(int32_t Row, const std::string &BookMarkName,
                                 const std::string &BookMarkValue);
    bool PopulateBookMarksInTableRow(int32_t Row, const TextList &BookMarkNames,
                                     const TextList &BookMarkValues);
    // Row offsets are the first indices of BookMarkValues, columns the indices of the names;
    // a cell that does not exist is skipped.
    bool PopulateBookMarksInTable(const TextList &BookMarkNames, const TextGrid &BookMarkValues);
    // Shows each value in a message box, row by row; the document is not touched.
    void PopulateTable(const std::string &TableName, const TextGrid &TableValues);
    bool DeleteTablesByBookMarks(const TextList &BookMarkNames);
    bool DeletePagesByBookMarks(const TextList &BookMarkNames);

    // The document of the run in progress: a run opens it, the provider fills it, the run
    // takes it back to save it. Null outside a run.
    vx::docx::Document *ActiveDocument() const { return document_.get(); }
    void BeginDocument(std::unique_ptr<vx::docx::Document> document);
    std::unique_ptr<vx::docx::Document> EndDocument();

private:
    vx::docx::Document &RequireDocument() const;
    // True when the template folder holds a usable file `name`.`extension`, written from the
    // provider when it did not.
    bool EnsureTemplateFile(const std::string &name, const std::string &extension);
    bool ExtractTemplateFile(const std::string &name, const std::string &extension);
    // One run into a new document, left as the active document unless none was made.
    void RunReport(const std::string &reportName, bool &Cancel, bool removeBookmarkLines);
    std::string AskSaveFileName(bool &Cancel);
    // Writes the run's document; false (with LastError) when it cannot.
    bool SaveDocument(const std::string &file);
    bool ShowDocument();
    void Fail(int32_t number, const std::string &description);
    static std::string DetectWordProcessor();

    std::unique_ptr<vx::docx::Document> document_;
    std::string m_strDocumentFileName;
    std::shared_ptr<ReportsProvider> reports_;
    std::string pathToWordOutputINI_;
    std::string pathToWordTemplates_;
    std::string report_;
    std::string wordVersion_;
    std::string runTemplateName_;
    std::string runDocumentName_;
    std::optional<WordOutputError> lastError_;
};
