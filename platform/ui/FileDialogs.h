#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// The open and save-as dialogs, set up the way the program's callers describe them (a title,
// a "description|pattern|..." filter, an initial folder, a proposed name, a default extension
// and flags), behind an interface so tests answer them from a script.
namespace vx::ui {

enum FileDialogFlag : int32_t {
    cdlOFNReadOnly = 0x1,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNNoChangeDir = 0x8,
    cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000,
    cdlOFNCreatePrompt = 0x2000,
};

struct FileDialogOptions {
    std::string title;
    std::string filter;  // "Design Files (*.VXF)|*.VXF|All Files (*.*)|*.*"
    int filterIndex = 1; // 1-based, as the callers count
    std::string initialDir;
    std::string fileName;   // proposed name
    std::string defaultExt; // added when the user types a name without extension
    int32_t flags = 0;
    QWidget *parent = nullptr;
};

struct FileDialogResult {
    bool accepted = false;
    std::string fileName; // full path when accepted
    int filterIndex = 1;
};

// One entry of a filter: its description and its patterns ("*.VXF", "*.*").
struct FilterEntry {
    std::string description;
    std::vector<std::string> patterns;
};
std::vector<FilterEntry> ParseFilter(const std::string &filter);
// The same filter as Qt's name filters. Patterns match either case ("*.VXF" also lists
// "a.vxf"), as file names did on the original file system.
std::vector<std::string> QtNameFilters(const std::string &filter);

// The name with ".ext" added when its file-name part has no extension.
std::string WithDefaultExtension(const std::string &fileName, const std::string &defaultExt);

// A name (a design's, a report's) as a file name without folder: no folder separators or control
// characters, no leading dots or blanks (a hidden file), at most 120 bytes without cutting a
// character, no trailing blanks. Empty when nothing of the name is left.
std::string PlainFileName(const std::string &name);

// Where a file dialog starts when the program has no folder of its own to offer: the user's
// documents folder (XDG), or the home folder on a desktop that has none.
std::string DocumentsFolder();
// The remembered folder while it still exists, else DocumentsFolder().
std::string StartFolder(const std::string &remembered);

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult showOpen(const FileDialogOptions &options) = 0;
    virtual FileDialogResult showSave(const FileDialogOptions &options) = 0;
    // A folder chooser with a prompt above it; the folder's path, or "" when cancelled.
    virtual std::string chooseFolder(const std::string &prompt, QWidget *parent) = 0;
};

FileDialogService &CurrentFileDialogs();
FileDialogService *InstallFileDialogs(FileDialogService *service);

// QFileDialog. On the offscreen and minimal platforms it answers "cancelled" at once.
class QtFileDialogs : public FileDialogService {
public:
    FileDialogResult showOpen(const FileDialogOptions &options) override;
    FileDialogResult showSave(const FileDialogOptions &options) override;
    std::string chooseFolder(const std::string &prompt, QWidget *parent) override;
};

// For tests: records the options of every dialog and answers from a queue of file names
// ("" or an empty queue: cancelled). Installs itself while it lives.
class ScriptedFileDialogs : public FileDialogService {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs &) = delete;
    ScriptedFileDialogs &operator=(const ScriptedFileDialogs &) = delete;

    ScriptedFileDialogs &answer(std::string fileName);
    FileDialogResult showOpen(const FileDialogOptions &options) override;
    FileDialogResult showSave(const FileDialogOptions &options) override;
    // Takes the next scripted name as the chosen folder; records ("folder", title = prompt).
    std::string chooseFolder(const std::string &prompt, QWidget *parent) override;

    // ("open", "save" or "folder", options) of each dialog shown.
    std::vector<std::pair<std::string, FileDialogOptions>> shown;

private:
    FileDialogResult next(const FileDialogOptions &options);
    std::deque<std::string> script_;
    FileDialogService *previous_;
};

} // namespace vx::ui
