#pragma once
// The document controller: the state of the one open document (blank, changed, file name), the
// New, Open, Save and Save As commands, and the recent-file list in the application settings
// file. It knows nothing about designs: its owner answers the NewFile, OpenFile and SaveFile
// signals, decides whether a command goes ahead (by setting Cancel) and does the reading and
// writing. Signals are delivered on direct connections, so a handler runs before the command
// goes on.

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProfileStrings.h"
#include "shell/clsTovrin.h"

namespace vx::ui {
class FileDialogService;
}

class clsSaveFile;

// What RecentFileRefresh needs of the window whose File menu lists the recent files: the
// controller, and the File menu's entries by index (an array with gaps, like the menu's
// control array).
class RecentFileMenuOwner {
public:
    virtual ~RecentFileMenuOwner() = default;
    virtual clsSaveFile &SaveFile() = 0;
    // The highest index of the File menu's entries.
    virtual int FileMenuUBound() const = 0;
    virtual std::string FileMenuCaption(int Index) const = 0;
    // "-" makes the entry a separator.
    virtual void FileMenuCaption(int Index, const std::string &Caption) = 0;
    // Adds an enabled entry at Index, one above the highest.
    virtual void LoadFileMenuEntry(int Index) = 0;
    // Removes the highest entry, at Index.
    virtual void UnloadFileMenuEntry(int Index) = 0;
};

// The application object's File-menu switches follow its Blank and Dirty (shell::DocumentFlags).
class clsSaveFile : public QObject, public shell::DocumentFlags {
    Q_OBJECT
public:
    explicit clsSaveFile(QObject *parent = nullptr);

    // Section of every key the controller reads or writes: the program title.
    std::string ApplicationName() const { return applicationName_; }
    void ApplicationName(const std::string &name) { applicationName_ = name; }
    // The open and save dialogs; none means the program's current dialog service.
    vx::ui::FileDialogService *CommonDialog() const { return commonDialog_; }
    void CommonDialog(vx::ui::FileDialogService *dialogs) { commonDialog_ = dialogs; }
    // The document word ("Design") used in dialog titles and filters.
    std::string FileDescription() const { return fileDescription_; }
    void FileDescription(const std::string &word) { fileDescription_ = word; }
    // The document's file extension without the dot ("VXF").
    std::string FileExtension() const { return fileExtension_; }
    void FileExtension(const std::string &extension) { fileExtension_ = extension; }
    std::string PathToApplicationINI() const { return pathToApplicationINI_; }
    void PathToApplicationINI(const std::string &path) { pathToApplicationINI_ = path; }
    // The folder the dialogs start in: the folder of the file opened or saved last, the user's
    // documents folder until there is one (or when that folder is gone).
    std::string PathToSaveFiles() const;
    void PathToSaveFiles(const std::string &folder);
    // Index of the File menu entry where the recent files begin.
    int32_t MenuIndexToFileExit() const { return menuIndexToFileExit_; }
    void MenuIndexToFileExit(int32_t index) { menuIndexToFileExit_ = index; }

    // True while the document is new and unchanged; setting it True clears Dirty.
    bool Blank() const override { return blank_; }
    void Blank(bool value);
    // True while the document has unsaved changes; setting it True clears Blank.
    bool Dirty() const override { return dirty_; }
    void Dirty(bool value);
    // Full path of the document's file; empty for a document never saved or opened.
    std::string FileName() const { return fileName_; }
    void FileName(const std::string &name);

    // True when the document was replaced by a new one.
    bool NewFile();
    // True when a file was opened; an empty or blank name asks the user for one.
    bool OpenFile(const std::string &FileNameToOpen);
    // True when the document was saved; an empty or blank name asks the user for one.
    bool SaveFile(const std::string &FileNameToSave);

    // Entry n of the recent-file list ("" when missing).
    std::string RecentFile(int16_t n) const;
    void RecentFile(int16_t n, const std::string &name);
    // Puts a file at the top of the list, without a duplicate. The list is read and the changed
    // entries, with the folder of the file being opened or saved, are written in one locked
    // update of the file, so two programs adding at once both keep their names.
    void RecentFileAdd(const std::string &FileName);
    // Rebuilds the recent-file entries of the owner's File menu, above its Exit entry.
    void RecentFileRefresh(RecentFileMenuOwner &frmMenuParent);
    // The number of consecutive filled entries from the first (a gap ends the list).
    int16_t RecentFileCount() const;
    // How many entries the list grows to (8 unless set).
    int16_t RecentFileLimit() const;
    void RecentFileLimit(int16_t limit);

signals:
    void BlankUpdated(bool Blank);
    void DirtyUpdated(bool Dirty);
    void FileNameUpdated(const std::string &FileName);
    void NewFile(bool &Cancel);
    void OpenFile(const std::string &FileName, bool &Cancel);
    void SaveFile(const std::string &FileName, bool &Cancel);

private:
    // The file the user chose in the open or save dialog; empty when cancelled.
    std::string AskForFile(bool forSaving);
    std::string ReadSetting(const std::string &key, const std::string &defaultValue) const;
    void WriteSetting(const std::string &key, const std::string &value) const;
    // Writes the folder an Open or Save left for RecentFileAdd, when it is still unwritten.
    void StoreFolderOfCommand();
    struct StoreFolderAtEnd;

    std::string applicationName_;
    vx::ui::FileDialogService *commonDialog_ = nullptr;
    std::string fileDescription_;
    std::string fileExtension_;
    std::string pathToApplicationINI_;
    int32_t menuIndexToFileExit_ = 0;
    bool blank_ = false;
    bool dirty_ = false;
    std::string fileName_;
    // The folder of the file an Open or Save is working on. A save writes the settings file
    // once: this folder goes with the recent-file list when the command adds the file to it,
    // or alone when the command ends without doing so.
    std::optional<std::string> folderOfCommand_;
};
