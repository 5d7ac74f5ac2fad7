#pragma once
// The application object: where the program's own files are, the settings it keeps in its
// settings file, the firm, client and job details that head every report, the disclaimer,
// and the switches that enable the File menu's new, save, print and word-processor commands.
// One instance lives for the whole run (g_objTovrin).
//
// Folders: the settings file, Client.DAT and WindowPositions.INI live in the per-user folder;
// the help file, the title picture and the technical handbook's fallback in the program folder.
// The INI-backed members read and write the settings file on every call; nothing is cached.

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ShellWindowLinks.h"

class QAction;
class QWidget;

namespace shell {

// The document flags the switches follow (the document controller's Blank and Dirty).
class DocumentFlags {
public:
    virtual ~DocumentFlags() = default;
    virtual bool Blank() const = 0;
    virtual bool Dirty() const = 0;
};

// The File-menu commands the switches enable; the toolbar buttons share these actions.
struct FileMenuActions {
    QPointer<QAction> newDesign;
    QPointer<QAction> saveDesign;
    QPointer<QAction> saveDesignAs;
    QPointer<QAction> print;
    QPointer<QAction> printPreview;
    QPointer<QAction> outputToWord;
    QPointer<QAction> outputToWordDocument;
};

} // namespace shell

class clsTovrin {
public:
    // Installs this object's settings file as the source of the start mode setting.
    clsTovrin();
    ~clsTovrin();
    clsTovrin(const clsTovrin &) = delete;
    clsTovrin &operator=(const clsTovrin &) = delete;

    // Disclaimer paragraphs, stored unchanged.
    std::string DisclaimerText1() const { return disclaimer_[0]; }
    void DisclaimerText1(const std::string &text) { disclaimer_[0] = text; }
    std::string DisclaimerText2() const { return disclaimer_[1]; }
    void DisclaimerText2(const std::string &text) { disclaimer_[1] = text; }
    std::string DisclaimerText3() const { return disclaimer_[2]; }
    void DisclaimerText3(const std::string &text) { disclaimer_[2] = text; }
    std::string DisclaimerText4() const { return disclaimer_[3]; }
    void DisclaimerText4(const std::string &text) { disclaimer_[3] = text; }
    std::string DisclaimerText5() const { return disclaimer_[4]; }
    void DisclaimerText5(const std::string &text) { disclaimer_[4] = text; }

    // Paths, plain stored texts.
    std::string PathToApplicationINI() const { return pathToApplicationINI_; }
    void PathToApplicationINI(const std::string &path) { pathToApplicationINI_ = path; }
    std::string PathToClient() const { return pathToClient_; }
    void PathToClient(const std::string &path) { pathToClient_ = path; }
    std::string PathToHelp() const { return pathToHelp_; }
    void PathToHelp(const std::string &path) { pathToHelp_ = path; }
    std::string PathToLogoBMP() const { return pathToLogoBMP_; }
    void PathToLogoBMP(const std::string &path) { pathToLogoBMP_ = path; }
    std::string PathToTechnicalHandbook() const { return pathToTechnicalHandbook_; }
    void PathToTechnicalHandbook(const std::string &path) { pathToTechnicalHandbook_ = path; }
    std::string PathToLoadTables() const { return pathToLoadTables_; }
    void PathToLoadTables(const std::string &path) { pathToLoadTables_ = path; }
    std::string PathToWindowPositionsINI() const { return pathToWindowPositionsINI_; }
    void PathToWindowPositionsINI(const std::string &path) { pathToWindowPositionsINI_ = path; }

    // After confirmation deletes the saved window positions and puts every open form but the
    // main window back at its standard size and place.
    void ResetWinPos();

    // Settings-file members.
    bool SaveWindowPositions() const;
    void SaveWindowPositions(bool value);
    std::string JobNumber() const;
    // Line breaks are dropped: they would break the settings file.
    void JobNumber(const std::string &value);
    bool ShowJobDetails();
    std::string JobDescription() const;
    void JobDescription(const std::string &value);
    std::string Company() const;
    // The folder the last report printed into a PDF file went to; "" before the first.
    std::string PathToPDFFiles() const;
    void PathToPDFFiles(const std::string &folder);

    // Firm names and address of the firm code.
    std::string CompanyNameShort() const;
    std::string CompanyNameLong(const std::string &WhichCompany = kParameterNotPassed) const;
    std::string CompanyAddressShort() const;
    std::string CompanyAddress() const;

    // The About box through the message service; the disclaimer, client and job details
    // dialogs, modal over the main window.
    void ShowAboutBox(QWidget *Parent);
    void ShowDisclaimer();
    bool ShowClient();

    // Client details, stored unchanged.
    std::string ClientName() const { return client_[0]; }
    void ClientName(const std::string &text) { client_[0] = text; }
    std::string ClientAdd1() const { return client_[1]; }
    void ClientAdd1(const std::string &text) { client_[1] = text; }
    std::string ClientAdd2() const { return client_[2]; }
    void ClientAdd2(const std::string &text) { client_[2] = text; }
    std::string ClientAdd3() const { return client_[3]; }
    void ClientAdd3(const std::string &text) { client_[3] = text; }
    std::string ClientAdd4() const { return client_[4]; }
    void ClientAdd4(const std::string &text) { client_[4] = text; }
    std::string ClientTel() const { return client_[5]; }
    void ClientTel(const std::string &text) { client_[5] = text; }
    std::string ClientFax() const { return client_[6]; }
    void ClientFax(const std::string &text) { client_[6] = text; }
    std::string ClientEmail() const { return client_[7]; }
    void ClientEmail(const std::string &text) { client_[7] = text; }

    // Writes Client.DAT (replacing it whole); False, with the reason logged, when it cannot.
    bool SaveClient();
    // Reads Client.DAT; when it does not exist, empties the details, creates the file with
    // eight empty lines and answers False.
    bool LoadClient();

    // The registered path of one of the firm's products; "NA" when none is registered; "" and
    // the program-error message for a name outside the product table.
    std::string GetPath(const std::string &Product);
    // The first CD holding the file (a path below the CD's root), or "".
    std::string CDFilePath(const std::string &FileName) const;

    // The document controller whose flags the switches follow.
    shell::DocumentFlags *SaveFile() const { return saveFile_; }
    void SaveFile(shell::DocumentFlags *document) { saveFile_ = document; }

    bool NewEnabled() const;
    void NewEnabled(bool value);
    bool PrintEnabled() const;
    void PrintEnabled(bool value);
    bool SaveEnabled(bool NotBlank = false) const;
    void SaveEnabled(bool NotBlank, bool value);

    bool AllowNew() const { return allowNew_; }
    void AllowNew(bool value);
    bool AllowPrint() const { return allowPrint_; }
    void AllowPrint(bool value);
    bool AllowSave() const { return allowSave_; }
    void AllowSave(bool value);

    // Clears the entry fields of the form (the active form when none is given): numeric text
    // boxes to 0, other text boxes to empty, check boxes unchecked; other controls keep their
    // values.
    void ResetFields(QWidget *Form = nullptr);

    // --- Hand-over from start-up and the main window ---

    // Gives every path its start-up value.
    void AssignStartupPaths();
    // Fills the five disclaimer paragraphs from the firm's long name.
    void AssignDisclaimerTexts();
    // The technical handbook to offer in the Help menu: the handbook path when that file
    // exists, else the first CD copy of it; "" when none exists or it is a program (which this
    // system cannot run), so the entry stays disabled.
    std::string TechnicalHandbookToOffer() const;

    void WindowLinks(const shell::ShellWindowLinks &links) { links_ = links; }
    const shell::ShellWindowLinks &WindowLinks() const { return links_; }
    void FileMenu(const shell::FileMenuActions &actions) { fileMenu_ = actions; }
    // Whether word-processor output is possible: the word output object was created at start-up
    // and a word processor is installed. Without it the word commands stay disabled.
    void WordOutputReady(std::function<bool()> ready) { wordOutputReady_ = std::move(ready); }
    // The mount points of the CDs (each ending in "/"); the system's by default.
    void CdDriveLister(std::function<std::vector<std::string>()> lister) {
        cdDrives_ = std::move(lister);
    }

    static constexpr const char *kParameterNotPassed = "[PARAMETER_NOT_PASSED]";

private:
    std::string iniRead(const char *key, const char *defaultValue) const;
    void iniWrite(const char *key, const std::string &value) const;
    std::vector<std::string> cdDrives() const;

    std::array<std::string, 5> disclaimer_;
    std::array<std::string, 8> client_;
    std::string pathToApplicationINI_;
    std::string pathToClient_;
    std::string pathToHelp_;
    std::string pathToLogoBMP_;
    std::string pathToTechnicalHandbook_;
    std::string pathToLoadTables_;
    std::string pathToWindowPositionsINI_;

    shell::DocumentFlags *saveFile_ = nullptr;
    bool allowNew_ = true;
    bool allowPrint_ = true;
    bool allowSave_ = true;

    shell::ShellWindowLinks links_;
    shell::FileMenuActions fileMenu_;
    std::function<bool()> wordOutputReady_;
    std::function<std::vector<std::string>()> cdDrives_;
};

// The program's one application object, created by start-up.
extern std::unique_ptr<clsTovrin> g_objTovrin;
