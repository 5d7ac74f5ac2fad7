#include "shell/clsSaveFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"
#include "platform/VbText.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageService.h"
#include "shell/ProgramIdentity.h"

namespace fs = std::filesystem;

namespace {

constexpr int16_t kDefaultRecentFileLimit = 8;

// Whether the name is an existing plain file. Exact: names on this system are case-sensitive
// and may hold "*" or "?" as ordinary characters.
bool FileExists(const std::string &name) {
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(name, ec);
}

std::string RecentFileKey(int n) {
    return "RecentFile" + std::to_string(n);
}

// The number of consecutive filled entries from the first, each read by `entry(n)`.
template <class Entry> int16_t FilledEntries(const Entry &entry) {
    int16_t count = 0;
    while (count < INT16_MAX && !vx::Trim(entry(count + 1)).empty())
        ++count;
    return count;
}

int16_t StoredLimit(int32_t stored) {
    return static_cast<int16_t>(std::clamp<int32_t>(stored, INT16_MIN, INT16_MAX));
}

} // namespace

// Stores the folder of an Open or Save as the command ends, whichever way it ends, unless the
// recent-file list took it along.
struct clsSaveFile::StoreFolderAtEnd {
    clsSaveFile &controller;
    ~StoreFolderAtEnd() { controller.StoreFolderOfCommand(); }
};

clsSaveFile::clsSaveFile(QObject *parent) : QObject(parent), applicationName_(kProgramTitle) {}

std::string clsSaveFile::ReadSetting(const std::string &key,
                                     const std::string &defaultValue) const {
    return clsWinAPI().API_PrivateProfileString(pathToApplicationINI_, applicationName_, key,
                                                defaultValue);
}

void clsSaveFile::WriteSetting(const std::string &key, const std::string &value) const {
    clsWinAPI().API_PrivateProfileString(pathToApplicationINI_, applicationName_, key, "", value);
}

std::string clsSaveFile::PathToSaveFiles() const {
    if (folderOfCommand_)
        return *folderOfCommand_;
    // Never the program folder, which holds the program and its data and is never written.
    return ReadSetting("PathToSaveFiles", vx::ui::DocumentsFolder());
}

void clsSaveFile::PathToSaveFiles(const std::string &folder) {
    // The file is left alone when it already holds the folder.
    vx::UpdatePrivateProfileSection(
        applicationName_,
        [&](const vx::ProfileSection &) {
            return std::vector<vx::ProfileEntry>{{"PathToSaveFiles", folder}};
        },
        pathToApplicationINI_);
}

void clsSaveFile::StoreFolderOfCommand() {
    if (!folderOfCommand_)
        return;
    const std::string folder = std::move(*folderOfCommand_);
    folderOfCommand_.reset();
    PathToSaveFiles(folder);
}

void clsSaveFile::Blank(bool value) {
    blank_ = value;
    emit BlankUpdated(value);
    if (value)
        Dirty(false);
}

void clsSaveFile::Dirty(bool value) {
    dirty_ = value;
    emit DirtyUpdated(value);
    if (value)
        Blank(false);
}

void clsSaveFile::FileName(const std::string &name) {
    fileName_ = name;
    emit FileNameUpdated(name);
}

bool clsSaveFile::NewFile() {
    bool cancel = false;
    emit NewFile(cancel);
    if (cancel)
        return false;
    Blank(true);
    Dirty(false);
    FileName("");
    return true;
}

std::string clsSaveFile::AskForFile(bool forSaving) {
    const clsCommon common;
    vx::ui::FileDialogOptions options;
    const std::string &word = fileDescription_;
    if (forSaving)
        options.title = word.empty() ? "Save As" : "Save " + word + " As";
    else
        options.title = word.empty() ? "Open" : "Open " + word;
    options.filter = (word.empty() ? std::string("Save") : word) + " Files (*." + fileExtension_ +
                     ")|*." + fileExtension_ + "|All Files (*.*)|*.*";
    options.defaultExt = fileExtension_;
    options.flags = forSaving ? (vx::ui::cdlOFNOverwritePrompt | vx::ui::cdlOFNPathMustExist)
                              : (vx::ui::cdlOFNFileMustExist | vx::ui::cdlOFNPathMustExist);
    options.initialDir = vx::ui::StartFolder(PathToSaveFiles());
    options.fileName = common.ExtractFileNameWithoutExtension(common.ExtractFileName(fileName_));

    vx::ui::FileDialogService &dialogs =
        commonDialog_ ? *commonDialog_ : vx::ui::CurrentFileDialogs();
    const vx::ui::FileDialogResult chosen =
        forSaving ? dialogs.showSave(options) : dialogs.showOpen(options);
    // Let the windows under the closed dialog repaint before the command goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return chosen.accepted ? chosen.fileName : std::string();
}

bool clsSaveFile::OpenFile(const std::string &FileNameToOpen) {
    std::string name = FileNameToOpen;
    if (vx::Trim(name).empty()) {
        name = AskForFile(false);
        if (name.empty())
            return false;
    }
    const clsCommon common;
    folderOfCommand_ = common.ExtractPathName(name);
    const StoreFolderAtEnd storeFolder{*this};
    if (!FileExists(name)) {
        common.MsgBox("Unable to Access Save File: " + vx::Trim(name), vx::ui::vbCritical,
                      "Cannot Continue");
        return false;
    }
    bool cancel = false;
    emit OpenFile(name, cancel);
    if (cancel)
        return false;
    Blank(false);
    Dirty(false);
    FileName(name);
    return true;
}

bool clsSaveFile::SaveFile(const std::string &FileNameToSave) {
    std::string name = FileNameToSave;
    if (vx::Trim(name).empty()) {
        name = AskForFile(true);
        if (name.empty())
            return false;
    }
    folderOfCommand_ = clsCommon().ExtractPathName(name);
    const StoreFolderAtEnd storeFolder{*this};
    bool cancel = false;
    emit SaveFile(name, cancel);
    if (cancel)
        return false;
    Blank(false);
    Dirty(false);
    FileName(name);
    return true;
}

std::string clsSaveFile::RecentFile(int16_t n) const {
    return ReadSetting(RecentFileKey(n), "");
}

void clsSaveFile::RecentFile(int16_t n, const std::string &name) {
    WriteSetting(RecentFileKey(n), name);
}

int16_t clsSaveFile::RecentFileCount() const {
    return FilledEntries([this](int n) { return RecentFile(static_cast<int16_t>(n)); });
}

int16_t clsSaveFile::RecentFileLimit() const {
    return StoredLimit(clsWinAPI().API_PrivateProfileInt(
        pathToApplicationINI_, applicationName_, "RecentFileLimit", kDefaultRecentFileLimit));
}

void clsSaveFile::RecentFileLimit(int16_t limit) {
    WriteSetting("RecentFileLimit", std::to_string(limit));
}

void clsSaveFile::RecentFileAdd(const std::string &FileName) {
    // Names keep their case and compare exactly: on this system "a.VXF" and "A.VXF" are two
    // different files.
    const std::string name = vx::Trim(FileName);
    const std::optional<std::string> folder = std::exchange(folderOfCommand_, std::nullopt);
    // The list is read, shifted and written back while no other program can write the file: two
    // programs saving at once would otherwise each shift the list as they read it and write
    // over the other's new name. The entries moved and the new first one go in one write, so a
    // program stopped part-way never leaves an entry twice.
    vx::UpdatePrivateProfileSection(
        applicationName_,
        [&](const vx::ProfileSection &stored) {
            const auto entry = [&](int n) { return stored.GetString(RecentFileKey(n), ""); };
            const int count = FilledEntries(entry);
            const int limit =
                StoredLimit(stored.GetInt("RecentFileLimit", kDefaultRecentFileLimit));
            int found = 0;
            for (int p = 1; p <= count && found == 0; ++p)
                if (vx::Trim(entry(p)) == name)
                    found = p;
            const int toMove = found > 0 ? found - 1 : (count < limit ? count : limit - 1);
            std::vector<vx::ProfileEntry> entries;
            for (int i = toMove; i >= 1; --i)
                entries.push_back({RecentFileKey(i + 1), entry(i)});
            entries.push_back({RecentFileKey(1), name});
            if (folder)
                entries.push_back({"PathToSaveFiles", *folder});
            return entries;
        },
        pathToApplicationINI_);
}

void clsSaveFile::RecentFileRefresh(RecentFileMenuOwner &frmMenuParent) {
    const int oldTop = frmMenuParent.FileMenuUBound();
    const std::string exitCaption = frmMenuParent.FileMenuCaption(oldTop);
    const int n = frmMenuParent.SaveFile().RecentFileCount();
    const int b = menuIndexToFileExit_ - 1;
    const int newTop = n > 0 ? b + n + 2 : menuIndexToFileExit_;

    for (int i = oldTop + 1; i <= newTop; ++i)
        frmMenuParent.LoadFileMenuEntry(i);
    for (int i = oldTop; i > newTop; --i)
        frmMenuParent.UnloadFileMenuEntry(i);

    for (int j = 1; j <= n; ++j) {
        const std::string file = RecentFile(static_cast<int16_t>(j));
        std::string caption = "&" + std::to_string(j) + " " + file;
        if (!FileExists(file))
            caption += "\tFind...";
        frmMenuParent.FileMenuCaption(b + j, caption);
    }
    if (n > 0)
        frmMenuParent.FileMenuCaption(newTop - 1, "-");
    frmMenuParent.FileMenuCaption(newTop, exitCaption);
}
