/*
 * Finds the program that opens a file or MIME type on a freedesktop-style desktop. The file's type
 * comes from Qt's MIME database. ChooseFor then looks for a usable entry in three places, in
 * order: the defaults in the mimeapps.list files from MimeAppsLists, then the added associations
 * minus any removed ones, then each applications folder's mimeinfo.cache. The chosen desktop entry
 * id is found in the applications folders and its Exec line is split. Its first word is resolved
 * to an executable path, either directly or along PATH. Environment variables and files are read
 * again on every call, and nothing is kept between calls.
 */
#include "platform/ui/DesktopAssociations.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vx::ui {

namespace {

// An unset variable and one set to empty both give "", so callers treat them alike and fall back
// to their defaults.
std::string Env(const char *name) {
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string Home() {
    return Env("HOME");
}

// Empty pieces are dropped, so "a::b:" gives {"a","b"} and "" gives no parts at all; this also
// drops the empty piece left after a value that ends in ';'.
std::vector<std::string> SplitList(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// Strips spaces, tabs and carriage returns from both ends, so lines from files with CRLF endings
// lose their '\r'; a line of only these characters becomes empty.
std::string Trim(const std::string &s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// With XDG_CONFIG_HOME unset or empty this is ~/.config; if HOME is also unset the result is the
// relative path ".config".
fs::path ConfigHome() {
    const std::string v = Env("XDG_CONFIG_HOME");
    return v.empty() ? fs::path(Home()) / ".config" : fs::path(v);
}

// Each folder listed in XDG_CONFIG_DIRS, in order, or "/etc/xdg" alone when the variable is unset
// or empty.
std::vector<fs::path> ConfigDirs() {
    const std::string v = Env("XDG_CONFIG_DIRS");
    std::vector<fs::path> dirs;
    for (const auto &d : SplitList(v.empty() ? "/etc/xdg" : v, ':'))
        dirs.emplace_back(d);
    return dirs;
}

fs::path DataHome() {
    const std::string v = Env("XDG_DATA_HOME");
    return v.empty() ? fs::path(Home()) / ".local/share" : fs::path(v);
}

std::vector<fs::path> DataDirs() {
    const std::string v = Env("XDG_DATA_DIRS");
    std::vector<fs::path> dirs;
    for (const auto &d : SplitList(v.empty() ? "/usr/local/share:/usr/share" : v, ':'))
        dirs.emplace_back(d);
    return dirs;
}

// The personal applications folder comes first, so in FindDesktopFile a personal entry shadows a
// system entry with the same id.
std::vector<fs::path> ApplicationDirs() {
    std::vector<fs::path> dirs{DataHome() / "applications"};
    for (const auto &d : DataDirs())
        dirs.push_back(d / "applications");
    return dirs;
}

// Desktop files of the current desktop first (e.g. gnome-mimeapps.list), then the plain one,
// in each folder from the most to the least personal.
std::vector<fs::path> MimeAppsLists() {
    std::vector<std::string> desktops;
    // XDG_CURRENT_DESKTOP may name several desktops: "ubuntu:GNOME" gives "ubuntu-mimeapps.list"
    // and then "gnome-mimeapps.list" in each folder, both before that folder's "mimeapps.list".
    for (const auto &d : SplitList(Env("XDG_CURRENT_DESKTOP"), ':')) {
        std::string lower;
        for (char c : d)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        desktops.push_back(lower);
    }
    // Folders run from config home, to config dirs, to the applications folders with data home
    // first.
    std::vector<fs::path> folders{ConfigHome()};
    for (const auto &d : ConfigDirs())
        folders.push_back(d);
    for (const auto &d : ApplicationDirs())
        folders.push_back(d);
    std::vector<fs::path> lists;
    for (const auto &folder : folders) {
        for (const auto &desktop : desktops)
            lists.push_back(folder / (desktop + "-mimeapps.list"));
        lists.push_back(folder / "mimeapps.list");
    }
    return lists;
}

using Section = std::map<std::string, std::string>;
using KeyFile = std::map<std::string, Section>;

// Reads a desktop-style key file; the first value of a key in a section wins.
KeyFile ReadKeyFile(const fs::path &file) {
    KeyFile result;
    std::ifstream in(file);
    // A missing or unreadable file reads as empty, so absent lists are skipped without notice.
    if (!in)
        return result;
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        // A line like "[Default Applications]" switches the section; key lines before any header
        // go under the empty section name.
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // Lines without '=' are ignored; the split is at the first '=', so "a=b=c" gives key "a"
        // and value "b=c".
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // emplace leaves a key that is already present untouched, which is how the earlier value
        // keeps priority.
        result[section].emplace(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return result;
}

// An empty id or one containing '/' finds nothing, so an id only ever names files inside the
// applications folders.
std::optional<fs::path> FindDesktopFile(const std::string &id) {
    if (id.empty() || id.find('/') != std::string::npos)
        return std::nullopt;
    for (const auto &dir : ApplicationDirs()) {
        std::error_code ec;
        fs::path candidate = dir / id;
        if (fs::is_regular_file(candidate, ec))
            return candidate;
        // "vendor-app.desktop" may live in "vendor/app.desktop".
        std::string rest = id;
        fs::path sub = dir;
        // For "org-foo-app.desktop", after the flat name this tries dir/org/foo-app.desktop, then
        // dir/org/foo/app.desktop, moving one dash into the folder path per step.
        for (auto dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-')) {
            sub /= rest.substr(0, dash);
            rest = rest.substr(dash + 1);
            if (fs::is_regular_file(sub / rest, ec))
                return sub / rest;
        }
    }
    return std::nullopt;
}

// Usable means the file is found, has a [Desktop Entry] section, and is not marked Hidden=true;
// any other Hidden value counts as visible.
bool IsUsableEntry(const std::string &id) {
    const auto file = FindDesktopFile(id);
    if (!file)
        return false;
    const KeyFile keys = ReadKeyFile(*file);
    const auto entry = keys.find("Desktop Entry");
    if (entry == keys.end())
        return false;
    const auto hidden = entry->second.find("Hidden");
    return hidden == entry->second.end() || hidden->second != "true";
}

// Stops at the first usable id. Removed associations gathered in this first pass are never applied
// to defaults, only to the two later passes.
std::string ChooseFor(const std::string &mimeType) {
    std::set<std::string> removed;
    // Defaults win in list order.
    for (const auto &list : MimeAppsLists()) {
        const KeyFile keys = ReadKeyFile(list);
        if (auto r = keys.find("Removed Associations"); r != keys.end())
            if (auto v = r->second.find(mimeType); v != r->second.end())
                for (const auto &id : SplitList(v->second, ';'))
                    removed.insert(id);
        if (auto d = keys.find("Default Applications"); d != keys.end())
            if (auto v = d->second.find(mimeType); v != d->second.end())
                for (const auto &id : SplitList(v->second, ';'))
                    if (IsUsableEntry(id))
                        return id;
    }
    // Reaching here means the first pass read every list, so removed now holds the removals from
    // all of them.
    for (const auto &list : MimeAppsLists()) {
        const KeyFile keys = ReadKeyFile(list);
        if (auto a = keys.find("Added Associations"); a != keys.end())
            if (auto v = a->second.find(mimeType); v != a->second.end())
                for (const auto &id : SplitList(v->second, ';'))
                    if (!removed.count(id) && IsUsableEntry(id))
                        return id;
    }
    for (const auto &dir : ApplicationDirs()) {
        const KeyFile keys = ReadKeyFile(dir / "mimeinfo.cache");
        if (auto c = keys.find("MIME Cache"); c != keys.end())
            if (auto v = c->second.find(mimeType); v != c->second.end())
                for (const auto &id : SplitList(v->second, ';'))
                    if (!removed.count(id) && IsUsableEntry(id))
                        return id;
    }
    // Empty when no source names a usable entry.
    return {};
}

// access with X_OK asks whether this process may execute the file, not just whether some exec bit
// is set; directories fail the regular-file test.
bool IsExecutableFile(const fs::path &p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

} // namespace

// A missing file gives "" without asking Qt; otherwise an invalid QMimeDatabase answer also gives
// "".
std::string MimeTypeOfFile(const fs::path &file) {
    std::error_code ec;
    if (!fs::exists(file, ec))
        return {};
    QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(QString::fromStdString(file.string()));
    return type.isValid() ? type.name().toStdString() : std::string();
}

// Tries the given name first, then Qt's canonical name for it when that differs, so an association
// recorded under either name is found.
std::string DefaultDesktopEntryFor(const std::string &mimeType) {
    if (mimeType.empty())
        return {};
    QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(QString::fromStdString(mimeType));
    std::vector<std::string> candidates{mimeType};
    // Only the type itself and its canonical name: a word-processor document is also a zip
    // archive, but the archive manager is not "the program that opens it".
    if (type.isValid() && type.name().toStdString() != mimeType)
        candidates.push_back(type.name().toStdString());
    for (const auto &candidate : candidates)
        if (std::string id = ChooseFor(candidate); !id.empty())
            return id;
    return {};
}

// Splits on spaces and tabs outside double quotes. Inside quotes a backslash takes the next
// character literally; outside them it is kept. "\"/opt/My App/run\" %f" gives {"/opt/My App/run",
// "%f"}. An opening quote sets inWord, so "" still yields an empty word, and an unclosed quote
// runs to the end.
std::vector<std::string> SplitExecLine(const std::string &exec) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size()) {
                word += exec[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// Only the first Exec word is used; field codes such as %f and any other arguments are ignored.
std::string ProgramOfDesktopEntry(const std::string &desktopEntryId) {
    const auto file = FindDesktopFile(desktopEntryId);
    if (!file)
        return {};
    const KeyFile keys = ReadKeyFile(*file);
    const auto entry = keys.find("Desktop Entry");
    if (entry == keys.end())
        return {};
    const auto exec = entry->second.find("Exec");
    if (exec == entry->second.end())
        return {};
    const auto words = SplitExecLine(exec->second);
    if (words.empty())
        return {};
    const std::string &program = words.front();
    // A word containing '/' is taken as a path, absolute or relative to the current folder, and
    // must itself be executable; there is no PATH search for it.
    if (program.find('/') != std::string::npos)
        return IsExecutableFile(program) ? program : std::string();
    // PATH folders are tried in order and the first executable match wins; SplitList drops empty
    // PATH entries, so the current folder is never searched implicitly.
    for (const auto &dir : SplitList(Env("PATH"), ':')) {
        const fs::path candidate = fs::path(dir) / program;
        if (IsExecutableFile(candidate))
            return candidate.string();
    }
    return {};
}

// An empty id returns at once, without looking for a desktop file.
std::string AssociatedProgramForMimeType(const std::string &mimeType) {
    const std::string id = DefaultDesktopEntryFor(mimeType);
    return id.empty() ? std::string() : ProgramOfDesktopEntry(id);
}

// A missing file gives an empty type, which DefaultDesktopEntryFor turns into an empty result.
std::string AssociatedProgramForFile(const fs::path &file) {
    return AssociatedProgramForMimeType(MimeTypeOfFile(file));
}

} // namespace vx::ui
