/*
 * Answers registry queries either from a registry.ini file or from an in-memory map, behind the
 * RegistryStore interface. For the file, ReadIni parses the whole file afresh at every query into
 * sections, each with the hive taken from the first element of its path and its values built by
 * ParseValue; the queries then match paths case-insensitively after NormaliseKeyPath. The
 * in-memory store keys its map by hive and upper-case path, and createKey adds every ancestor, so
 * a lookup can go straight to a key. CurrentRegistryStore gives the store installed by
 * InstallRegistryStore, or else a file store rebuilt from the per-user folder at each call.
 */
#include "platform/RegistryStore.h"

#include "platform/BinaryRecord.h"
#include "platform/Folders.h"
#include "platform/IniFileLines.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace fs = std::filesystem;

namespace vx {

namespace {

// Folds byte by byte, so the bytes of a multi-byte UTF-8 letter are compared as they stand; the
// cast to unsigned char keeps bytes above 127 a valid argument to std::toupper.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool SameName(const std::string &a, const std::string &b) {
    return Upper(a) == Upper(b);
}

// Strips space, tab, CR and LF from both ends, so " a b\r" gives "a b"; a string of only blanks
// gives "".
std::string Trim(const std::string &s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool LessNoCase(const std::string &a, const std::string &b) {
    return Upper(a) < Upper(b);
}

// The sub key of `below` directly under `parent` ("" when `below` is not under it).
std::string ChildName(const std::string &parent, const std::string &below) {
    // Matches the prefix on upper-cased copies but cuts the answer from `below`, so the spelling
    // is kept: parent "SOFTWARE" and below "Software\Acme\Tool" give "Acme". An empty parent gives
    // the first element of `below`, and a `below` equal to the parent gives "".
    const std::string p = Upper(parent), b = Upper(below);
    std::string rest;
    if (p.empty()) {
        rest = below;
    } else {
        if (b.size() <= p.size() + 1 || b.compare(0, p.size(), p) != 0 || b[p.size()] != '\\')
            return {};
        rest = below.substr(p.size() + 1);
    }
    return rest.substr(0, rest.find('\\'));
}

// An empty key is the hive itself and so an ancestor of every path; the backslash test stops
// "SOFT" from counting as an ancestor of "SOFTWARE".
bool IsAncestorOrSelf(const std::string &key, const std::string &below) {
    const std::string k = Upper(key), b = Upper(below);
    if (k.empty() || k == b)
        return true;
    return b.size() > k.size() && b.compare(0, k.size(), k) == 0 && b[k.size()] == '\\';
}

// Answers -1 for any character that is not a hex digit, which the callers use to stop at it or to
// skip it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// One bracketed header and its values: the hive handle, the normalised path after the hive (as
// spelt in the file) and the values in file order, with only the first of each name kept.
struct Section {
    int32_t hive = 0;
    std::string path;
    std::vector<RegistryValue> values;
};

// An unreadable or absent file gives no sections, so every query then reads as "not registered".
std::vector<Section> ReadIni(const fs::path &file) {
    std::vector<Section> sections;
    IniFileLines read;
    if (!ReadIniFileLines(file, read))
        return sections;
    // While this is null, value lines are dropped: before the first header and after a header
    // whose hive is unknown.
    Section *current = nullptr;
    for (std::string line : read.lines) {
        line = Trim(line);
        // Only a line that begins with ';' or '#' is skipped as a comment.
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string full = NormaliseKeyPath(line.substr(1, line.size() - 2));
            const auto slash = full.find('\\');
            const int32_t hive = HiveFromName(full.substr(0, slash));
            if (hive == 0) {
                current = nullptr;
                continue;
            }
            // A header named twice gives two sections; values() reads only the first of them.
            sections.push_back(
                {hive, slash == std::string::npos ? "" : full.substr(slash + 1), {}});
            current = &sections.back();
            continue;
        }
        // The first '=' splits the line, so a value name can never hold '=' while the value can.
        const auto eq = line.find('=');
        if (!current || eq == std::string::npos)
            continue;
        std::string name = Trim(line.substr(0, eq));
        // "@" names the key's unnamed value, stored under the empty name, and one pair of quotes
        // around a name is removed.
        if (name == "@")
            name.clear();
        else if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        const bool seen =
            std::any_of(current->values.begin(), current->values.end(),
                        [&](const RegistryValue &v) { return SameName(v.name, name); });
        if (!seen)
            current->values.push_back(IniRegistryStore::ParseValue(name, line.substr(eq + 1)));
    }
    return sections;
}

// A reference to a function-local static, so InstallRegistryStore can assign it and the pointer
// starts null on first use.
RegistryStore *&Installed() {
    static RegistryStore *store = nullptr;
    return store;
}

} // namespace

int32_t HiveFromName(const std::string &name) {
    // Accepts the full and the short name of each hive, in any case and with surrounding blanks;
    // the handles are never 0, so 0 is free to mean unknown.
    const std::string n = Upper(Trim(name));
    if (n == "HKEY_CLASSES_ROOT" || n == "HKCR")
        return HKEY_CLASSES_ROOT;
    if (n == "HKEY_CURRENT_USER" || n == "HKCU")
        return HKEY_CURRENT_USER;
    if (n == "HKEY_LOCAL_MACHINE" || n == "HKLM")
        return HKEY_LOCAL_MACHINE;
    if (n == "HKEY_USERS" || n == "HKU")
        return HKEY_USERS;
    if (n == "HKEY_CURRENT_CONFIG" || n == "HKCC")
        return HKEY_CURRENT_CONFIG;
    return 0;
}

// Gives only full names, and "" for any other number, which keyExists and createKey use to refuse
// an unknown hive.
std::string HiveName(int32_t hive) {
    switch (hive) {
    case HKEY_CLASSES_ROOT:
        return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER:
        return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE:
        return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS:
        return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG:
        return "HKEY_CURRENT_CONFIG";
    default:
        return {};
    }
}

std::string NormaliseKeyPath(const std::string &path) {
    // Blanks beside a backslash are a hand edit's, never part of a name: a key listed below
    // another must be found again by the name it is listed by.
    std::string result;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string name = Trim(path.substr(start, end - start));
        if (!name.empty()) {
            if (!result.empty())
                result += '\\';
            result += name;
        }
        start = end + 1;
    }
    return result;
}

std::string RegistryText(const std::string &text) {
    // Appends the terminating zero, so "abc" is stored as four bytes.
    return Utf8ToCp1252(text) + '\0';
}

std::optional<RegistryValue> RegistryStore::value(int32_t hive, const std::string &path,
                                                  const std::string &name) const {
    // Works for either store through the virtual values(); the empty name finds the "@" value, and
    // the first match wins.
    for (const auto &v : values(hive, path))
        if (SameName(v.name, name))
            return v;
    return std::nullopt;
}

RegistryValue IniRegistryStore::ParseValue(const std::string &name, const std::string &text) {
    RegistryValue v;
    v.name = name;
    const std::string t = Trim(text);
    // Six characters are enough for the "dword:" and "hex" prefix tests, and lower-casing them
    // lets "DWORD:" match too.
    const std::string lower = [&] {
        std::string s = t.substr(0, 6);
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }();
    if (lower.rfind("dword:", 0) == 0) {
        uint32_t number = 0;
        // Reads hex digits up to the first other character; "dword:0000001f" gives 31, stored low
        // byte first as 1f 00 00 00, and digits beyond eight shift the earliest ones out of the 32
        // bits.
        for (char c : t.substr(6)) {
            const int d = HexDigit(c);
            if (d < 0)
                break;
            number = number << 4 | static_cast<uint32_t>(d);
        }
        v.type = REG_DWORD;
        for (int i = 0; i < 4; ++i)
            v.data += static_cast<char>((number >> (8 * i)) & 0xFF);
        return v;
    }
    if (lower.rfind("hex", 0) == 0 && t.find(':') != std::string::npos) {
        const auto colon = t.find(':');
        v.type = REG_BINARY;
        // "hex(2):..." takes its type from the hex number inside the parentheses, where strtol
        // stops at ')', so it gives REG_EXPAND_SZ.
        if (t[3] == '(') { // hex(N): raw bytes of type N
            v.type = static_cast<int32_t>(std::strtol(t.c_str() + 4, nullptr, 16));
        } else if (colon != 3) {
            v.type = REG_SZ;
            v.data = RegistryText(t);
            return v;
        }
        // Bytes come from pairs of hex digits and every other character is skipped, so "01,ab"
        // gives the bytes 01 and ab; a last digit without a partner is dropped.
        int high = -1;
        for (char c : t.substr(colon + 1)) {
            const int d = HexDigit(c);
            if (d < 0)
                continue;
            if (high < 0) {
                high = d;
            } else {
                v.data += static_cast<char>(high << 4 | d);
                high = -1;
            }
        }
        return v;
    }
    // Only the outer blanks were trimmed, so blanks inside the quotes stay part of the value.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        v.data = RegistryText(t.substr(1, t.size() - 2));
        return v;
    }
    // Plain text keeps the default type, REG_SZ.
    v.data = RegistryText(t);
    return v;
}

IniRegistryStore::IniRegistryStore(fs::path file) : file_(std::move(file)) {}

bool IniRegistryStore::keyExists(int32_t hive, const std::string &path) const {
    // An unknown hive never exists, and the hive's own root always exists without the file being
    // read.
    if (HiveName(hive).empty())
        return false;
    const std::string key = NormaliseKeyPath(path);
    if (key.empty())
        return true;
    // A section anywhere at or below the path makes it exist, so a section "SOFTWARE\Acme\Tool"
    // alone makes "software\acme" exist.
    for (const auto &s : ReadIni(file_))
        if (s.hive == hive && IsAncestorOrSelf(key, s.path))
            return true;
    return false;
}

std::vector<std::string> IniRegistryStore::subKeys(int32_t hive, const std::string &path) const {
    const std::string key = NormaliseKeyPath(path);
    std::vector<std::string> names;
    // Takes the direct child of every section below, at any depth, so keys with no section of
    // their own are still listed; names differing only in case are merged, keeping the spelling of
    // the first section met.
    for (const auto &s : ReadIni(file_)) {
        if (s.hive != hive)
            continue;
        const std::string child = ChildName(key, s.path);
        if (!child.empty() && std::none_of(names.begin(), names.end(), [&](const std::string &n) {
                return SameName(n, child);
            }))
            names.push_back(child);
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}

std::vector<RegistryValue> IniRegistryStore::values(int32_t hive, const std::string &path) const {
    const std::string key = Upper(NormaliseKeyPath(path));
    // The first section with the same path wins, and a key that exists only as an ancestor of
    // others has no values.
    for (const auto &s : ReadIni(file_))
        if (s.hive == hive && Upper(s.path) == key)
            return s.values;
    return {};
}

bool MemoryRegistryStore::keyExists(int32_t hive, const std::string &path) const {
    if (HiveName(hive).empty())
        return false;
    const std::string key = Upper(NormaliseKeyPath(path));
    // createKey stored every ancestor, so a direct lookup is enough here.
    return key.empty() || keys_.count({hive, key}) > 0;
}

std::vector<std::string> MemoryRegistryStore::subKeys(int32_t hive, const std::string &path) const {
    const std::string key = NormaliseKeyPath(path);
    std::vector<std::string> names;
    for (const auto &[id, k] : keys_) {
        if (id.first != hive)
            continue;
        const std::string child = ChildName(key, k.path);
        // Keeps only keys one level below: child plus parent plus the backslash must be the whole
        // path, so under "A" the key "A\B" (1 + 2 = 3) is kept and "A\B\C" is not.
        if (!child.empty() && child.size() + (key.empty() ? 0 : key.size() + 1) == k.path.size())
            names.push_back(child);
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}

std::vector<RegistryValue> MemoryRegistryStore::values(int32_t hive,
                                                       const std::string &path) const {
    const auto it = keys_.find({hive, Upper(NormaliseKeyPath(path))});
    return it == keys_.end() ? std::vector<RegistryValue>{} : it->second.values;
}

bool MemoryRegistryStore::createKey(int32_t hive, const std::string &path) {
    if (HiveName(hive).empty())
        return false;
    const std::string key = NormaliseKeyPath(path);
    std::string partial;
    size_t start = 0;
    // For "A\B\C" this adds "A", "A\B" and "A\B\C"; try_emplace leaves a key that already exists
    // with its values and first spelling, and an empty path adds nothing but still answers true.
    while (start <= key.size() && !key.empty()) {
        const auto slash = key.find('\\', start);
        partial = key.substr(0, slash);
        keys_.try_emplace({hive, Upper(partial)}, Key{partial, {}});
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return true;
}

bool MemoryRegistryStore::deleteKey(int32_t hive, const std::string &path) {
    const std::string key = NormaliseKeyPath(path);
    const auto it = keys_.find({hive, Upper(key)});
    // Refuses the hive root, a missing key and a key that still has sub keys.
    if (key.empty() || it == keys_.end() || !subKeys(hive, key).empty())
        return false;
    keys_.erase(it);
    return true;
}

bool MemoryRegistryStore::setValue(int32_t hive, const std::string &path,
                                   const RegistryValue &value) {
    const auto it = keys_.find({hive, Upper(NormaliseKeyPath(path))});
    if (it == keys_.end())
        return false;
    for (auto &v : it->second.values) {
        // A value of the same name keeps its stored spelling and place and takes only the new type
        // and data, which keeps names unique within a key.
        if (SameName(v.name, value.name)) {
            v.type = value.type;
            v.data = value.data;
            return true;
        }
    }
    it->second.values.push_back(value);
    return true;
}

bool MemoryRegistryStore::deleteValue(int32_t hive, const std::string &path,
                                      const std::string &name) {
    const auto it = keys_.find({hive, Upper(NormaliseKeyPath(path))});
    if (it == keys_.end())
        return false;
    auto &values = it->second.values;
    const auto v = std::find_if(values.begin(), values.end(),
                                [&](const RegistryValue &x) { return SameName(x.name, name); });
    // False when no value of that name is there, so a caller can tell a delete that removed
    // nothing.
    if (v == values.end())
        return false;
    values.erase(v);
    return true;
}

RegistryStore &CurrentRegistryStore() {
    if (RegistryStore *store = Installed())
        return *store;
    // Read afresh each time: the per-user folder follows XDG_CONFIG_HOME.
    static IniRegistryStore fromFile{{}};
    // Rebuilding the static on each call picks up a changed folder; a reference kept from an
    // earlier call sees the newest path.
    fromFile = IniRegistryStore(PerUserFolder() / "registry.ini");
    return fromFile;
}

RegistryStore *InstallRegistryStore(RegistryStore *store) {
    // The previous store is returned so a test can put it back, and null falls back to the file;
    // only the pointer is kept, so the store must outlive its installation.
    RegistryStore *previous = Installed();
    Installed() = store;
    return previous;
}

} // namespace vx
