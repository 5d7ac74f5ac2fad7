#include "ProfileStrings.h"

#include "FileReplace.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "VbText.h"

namespace fs = std::filesystem;

namespace vx {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimWs(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    a = TrimWs(a);
    b = TrimWs(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// The lines of the file without their line ends; false when it cannot be read.
bool ReadLines(const fs::path &file, std::vector<std::string> &lines) {
    lines.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return false;
    const std::string text = ss.str();
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

// The section name of a "[name]" line.
bool SectionHeader(const std::string &line, std::string_view &name) {
    std::string_view t = TrimWs(line);
    if (t.empty() || t.front() != '[')
        return false;
    t.remove_prefix(1);
    const auto close = t.find(']');
    name = close == std::string_view::npos ? t : t.substr(0, close);
    return true;
}

bool KeyLine(const std::string &line, std::string_view &key, std::string_view &value) {
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    std::string_view l(line);
    key = TrimWs(l.substr(0, eq));
    value = l.substr(eq + 1);
    return true;
}

// Index of the first header line of the section, or -1.
int FindSection(const std::vector<std::string> &lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (SectionHeader(lines[i], name) && SameName(name, section))
            return static_cast<int>(i);
    }
    return -1;
}

// One past the last line of the section that starts at `header`.
int SectionEnd(const std::vector<std::string> &lines, int header) {
    std::size_t i = static_cast<std::size_t>(header) + 1;
    std::string_view name;
    while (i < lines.size() && !SectionHeader(lines[i], name))
        ++i;
    return static_cast<int>(i);
}

int FindKey(const std::vector<std::string> &lines, int header, int end, std::string_view key) {
    for (int i = header + 1; i < end; ++i) {
        std::string_view k, v;
        if (KeyLine(lines[static_cast<std::size_t>(i)], k, v) && SameName(k, key))
            return i;
    }
    return -1;
}

std::optional<std::string> LookUp(std::string_view section, std::string_view key,
                                  const fs::path &file) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines))
        return std::nullopt;
    const int header = FindSection(lines, section);
    if (header < 0)
        return std::nullopt;
    const int end = SectionEnd(lines, header);
    const int at = FindKey(lines, header, end, key);
    if (at < 0)
        return std::nullopt;
    std::string_view k, v;
    KeyLine(lines[static_cast<std::size_t>(at)], k, v);
    v = TrimWs(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return std::string(v);
}

// Replaces the file by the lines; a failed write leaves the old file whole.
bool WriteLines(const fs::path &file, const std::vector<std::string> &lines) {
    std::string text;
    for (const auto &l : lines) {
        text += l;
        text += "\r\n";
    }
    return ReplaceFileContents(file, text);
}

} // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const fs::path &file) {
    if (bufferSize == 0)
        return "";
    std::string value;
    if (auto found = LookUp(section, key, file))
        value = *found;
    else
        value = RTrim(defaultValue);
    if (Utf8Length(value) > bufferSize - 1)
        value = Utf8Left(value, bufferSize - 1);
    return value;
}

bool WritePrivateProfileString(std::optional<std::string_view> section,
                               std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const fs::path &file) {
    if (!section)
        return true;
    std::vector<std::string> lines;
    std::error_code ec;
    const bool exists = fs::exists(file, ec);
    if (exists && !ReadLines(file, lines))
        return false;
    // A file that ends with a line end leaves no empty last line behind in `lines`.
    const int header = FindSection(lines, *section);
    if (!key) {
        if (header < 0)
            return true;
        const int end = SectionEnd(lines, header);
        lines.erase(lines.begin() + header, lines.begin() + end);
        return WriteLines(file, lines);
    }
    if (!value) {
        if (header < 0)
            return true;
        const int at = FindKey(lines, header, SectionEnd(lines, header), *key);
        if (at < 0)
            return true;
        lines.erase(lines.begin() + at);
        return WriteLines(file, lines);
    }
    std::string entry = std::string(TrimWs(*key)) + "=" + std::string(*value);
    if (header < 0) {
        if (!lines.empty() && !TrimWs(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(TrimWs(*section)) + "]");
        lines.push_back(std::move(entry));
        return WriteLines(file, lines);
    }
    const int end = SectionEnd(lines, header);
    const int at = FindKey(lines, header, end, *key);
    if (at >= 0) {
        lines[static_cast<std::size_t>(at)] = std::move(entry);
    } else {
        // After the last entry of the section, before the blank lines that part it from the next.
        int insertAt = end;
        while (insertAt - 1 > header &&
               TrimWs(lines[static_cast<std::size_t>(insertAt - 1)]).empty())
            --insertAt;
        lines.insert(lines.begin() + insertAt, std::move(entry));
    }
    return WriteLines(file, lines);
}

std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const fs::path &file) {
    const auto found = LookUp(section, key, file);
    if (!found)
        return defaultValue;
    std::string_view v = TrimWs(*found);
    bool negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    uint32_t acc = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            break;
        acc = acc * 10u + static_cast<uint32_t>(c - '0');
    }
    if (negative)
        acc = 0u - acc;
    return static_cast<std::int32_t>(acc);
}

} // namespace vx
