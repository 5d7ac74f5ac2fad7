/*
 * Runs open, save and folder dialogs through a replaceable FileDialogService, and converts
 * "description|patterns|..." filter strings into Qt name filters. QtFileDialogs builds a
 * QFileDialog from FileDialogOptions in Run; with no QGuiApplication or on a headless platform it
 * returns an unaccepted result. ScriptedFileDialogs instead hands out queued answers and records
 * each request. The free helpers clean file names, choose a start folder and append a default
 * extension; both services apply that extension to accepted names.
 */
#include "platform/ui/FileDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vx::ui {

namespace {

// Empty pieces are kept and there is always at least one part ("a||b" gives {"a","","b"}), so an
// empty pattern list does not shift the description/pattern pairs.
std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// Trims spaces only, not tabs.
std::string Trim(const std::string &s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string ChangeCase(std::string s, bool upper) {
    std::transform(s.begin(), s.end(), s.begin(), [upper](unsigned char c) {
        return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    });
    return s;
}

bool Headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == "offscreen" || platform == "minimal";
}

FileDialogService *&Installed() {
    static FileDialogService *service = nullptr;
    return service;
}

// The result starts with the caller's filterIndex, so a cancelled or headless run hands it back
// unchanged.
FileDialogResult Run(const FileDialogOptions &options, bool save) {
    FileDialogResult result;
    result.filterIndex = options.filterIndex;
    if (!qGuiApp || Headless())
        return result;
    QFileDialog dialog(options.parent, QString::fromStdString(options.title),
                       QString::fromStdString(options.initialDir));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // FileMustExist matters only when opening; saving always allows a new name, and asks before
    // overwriting only when OverwritePrompt is set.
    dialog.setFileMode(!save && (options.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
    if (save && !(options.flags & cdlOFNOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto &f : QtNameFilters(options.filter))
        filters << QString::fromStdString(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex is 1-based and clamped: 0 selects the first filter, and 5 with two filters
        // selects the second.
        const int index = std::clamp(options.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters.at(index - 1));
    }
    if (!options.defaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(options.defaultExt));
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdString(options.fileName));
    // Cancel, or an accepted dialog with no selection, leaves accepted false.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.accepted = true;
    result.fileName =
        WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(), options.defaultExt);
    // indexOf gives -1 for a filter not in the list, which makes 0 here and falls back to the
    // caller's index.
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = options.filterIndex;
    return result;
}

} // namespace

// '/' and control bytes become '_', then leading dots and spaces go: "../a/b" becomes ".._a_b" and
// then "_a_b".
std::string PlainFileName(const std::string &name) {
    std::string plain;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        plain += (c == '/' || u < 0x20 || u == 0x7f) ? '_' : c;
    }
    plain.erase(0, plain.find_first_not_of(". "));
    constexpr std::size_t kMaxBytes = 120;
    // If byte 120 is a UTF-8 continuation byte, the cut moves back to that character's lead byte,
    // so no character is split.
    if (plain.size() > kMaxBytes) {
        std::size_t end = kMaxBytes;
        while (end > 0 && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80)
            --end;
        plain.erase(end);
    }
    // Trailing spaces are trimmed after the cut, which can expose new ones.
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    return plain;
}

// Falls back to the home folder when there is no documents location.
std::string DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return folder.toStdString();
}

// A blank remembered folder, or one that is not an existing directory, falls back to
// DocumentsFolder.
std::string StartFolder(const std::string &remembered) {
    std::error_code ec;
    if (!Trim(remembered).empty() && std::filesystem::is_directory(remembered, ec))
        return remembered;
    return DocumentsFolder();
}

// Parts alternate description and pattern list, and a final description with no pattern part is
// dropped; patterns are split on ';' and trimmed, and blank ones are skipped.
std::vector<FilterEntry> ParseFilter(const std::string &filter) {
    std::vector<FilterEntry> entries;
    if (filter.empty())
        return entries;
    const auto parts = Split(filter, '|');
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry e;
        e.description = parts[i];
        for (const auto &p : Split(parts[i + 1], ';'))
            if (!Trim(p).empty())
                e.patterns.push_back(Trim(p));
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<std::string> QtNameFilters(const std::string &filter) {
    std::vector<std::string> result;
    for (const auto &entry : ParseFilter(filter)) {
        std::vector<std::string> patterns;
        for (const auto &p : entry.patterns) {
            // "*.*" means every file, with or without a dot.
            if (p == "*.*") {
                patterns.push_back("*");
                continue;
            }
            // Each pattern is also offered upper- and lower-case without duplicates: "*.vxf"
            // yields "*.vxf *.VXF", so "Drawings (*.VXF)" becomes "Drawings (*.VXF) (*.vxf
            // *.VXF)".
            for (const auto &variant : {p, ChangeCase(p, true), ChangeCase(p, false)})
                if (std::find(patterns.begin(), patterns.end(), variant) == patterns.end())
                    patterns.push_back(variant);
        }
        std::string joined;
        for (const auto &p : patterns)
            joined += (joined.empty() ? "" : " ") + p;
        // Qt reads the patterns from the last parentheses, so the description keeps its own
        // "(*.VXF)" for show and the real list follows it.
        result.push_back(entry.description + " (" + joined + ")");
    }
    return result;
}

// Appends only when the last path part has no dot: "/tmp/report" with "txt" gives
// "/tmp/report.txt", while ".profile", "a.b" and a name ending in "/" are left alone.
std::string WithDefaultExtension(const std::string &fileName, const std::string &defaultExt) {
    if (fileName.empty() || defaultExt.empty())
        return fileName;
    const auto slash = fileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos)
        return fileName;
    return fileName + "." + defaultExt;
}

// The Qt service is built on the first call; an installed service replaces it until it is
// uninstalled.
FileDialogService &CurrentFileDialogs() {
    static QtFileDialogs real;
    FileDialogService *service = Installed();
    return service ? *service : real;
}

FileDialogService *InstallFileDialogs(FileDialogService *service) {
    FileDialogService *previous = Installed();
    Installed() = service;
    return previous;
}

FileDialogResult QtFileDialogs::showOpen(const FileDialogOptions &options) {
    return Run(options, false);
}

FileDialogResult QtFileDialogs::showSave(const FileDialogOptions &options) {
    return Run(options, true);
}

std::string QtFileDialogs::chooseFolder(const std::string &prompt, QWidget *parent) {
    // Headless or with no application, this returns "", the same as a cancelled dialog.
    if (!qGuiApp || Headless())
        return {};
    return QFileDialog::getExistingDirectory(parent, QString::fromStdString(prompt)).toStdString();
}

// Installs itself for its lifetime and restores the previous service on destruction, so nested
// instances must end in reverse order of creation.
ScriptedFileDialogs::ScriptedFileDialogs() : previous_(InstallFileDialogs(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    InstallFileDialogs(previous_);
}

ScriptedFileDialogs &ScriptedFileDialogs::answer(std::string fileName) {
    script_.push_back(std::move(fileName));
    return *this;
}

// Open, save and folder requests share one answer queue, used in order; an empty queue or an empty
// answer means cancelled.
FileDialogResult ScriptedFileDialogs::next(const FileDialogOptions &options) {
    FileDialogResult result;
    result.filterIndex = options.filterIndex;
    if (script_.empty())
        return result;
    std::string name = std::move(script_.front());
    script_.pop_front();
    if (name.empty())
        return result;
    result.accepted = true;
    result.fileName = WithDefaultExtension(name, options.defaultExt);
    return result;
}

FileDialogResult ScriptedFileDialogs::showOpen(const FileDialogOptions &options) {
    shown.emplace_back("open", options);
    return next(options);
}

FileDialogResult ScriptedFileDialogs::showSave(const FileDialogOptions &options) {
    shown.emplace_back("save", options);
    return next(options);
}

} // namespace vx::ui

namespace vx::ui {

// The request is recorded with only the prompt as its title. The next answer is returned as given,
// with no default extension, and an empty answer comes back as an empty folder.
std::string ScriptedFileDialogs::chooseFolder(const std::string &prompt, QWidget *) {
    FileDialogOptions o;
    o.title = prompt;
    shown.emplace_back("folder", o);
    if (script_.empty())
        return {};
    std::string name = std::move(script_.front());
    script_.pop_front();
    return name;
}

} // namespace vx::ui
