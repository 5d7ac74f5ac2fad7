// Settings files from outside and texts written into them: any file content reads without
// harm; a write that fails leaves every byte of the file as it was; a file whose text is in no
// form the program can tell is never written; a write of plain text keeps the file's form
// (encoding, mark, one kind of line end where the file had one) and every damaged line's bytes
// (a line that is not text of the file's encoding, a cut last character), and stores exactly its
// key, which reads back (inside a command's read scope too); a deleted section reads as absent.
// Input: one byte choosing the kind of write (and whether a read scope is held), then a section,
// a key and a value each ended by a 0xFF byte, then the file's bytes (which may hold anything).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/BinaryRecord.h"
#include "platform/FailureLog.h"
#include "platform/IniFileLines.h"
#include "platform/ProfileStrings.h"
#include "platform/VbText.h"

namespace fs = std::filesystem;

namespace {

const fs::path &Folder() {
    static const fs::path folder = [] {
        std::string name = (fs::temp_directory_path() / "vx_fuzz_ini.XXXXXX").string();
        if (!::mkdtemp(name.data()))
            std::abort();
        return fs::path(name);
    }();
    return folder;
}

std::string ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The value as a reader gets it back: line breaks and NULs as blanks, surrounding white space
// removed, one pair of matching quotes stripped.
std::string AsRead(const std::string &value) {
    std::string v = value;
    for (char &c : v)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    std::size_t b = 0, e = v.size();
    while (b < e && IsBlank(v[b]))
        ++b;
    while (e > b && IsBlank(v[e - 1]))
        --e;
    v = v.substr(b, e - b);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Printable ASCII only: text that cannot change how a file's form is told.
bool IsPlain(std::string_view text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// The one line end every line that has one ends with; empty when lines end in more than one way
// or none has an end.
std::string_view OnlyLineEnd(const vx::IniFileLines &read) {
    std::string_view only;
    for (const std::string_view end : read.ends) {
        if (end.empty())
            continue;
        if (!only.empty() && end != only)
            return {};
        only = end;
    }
    return only;
}

std::string_view TrimBlank(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    a = TrimBlank(a);
    b = TrimBlank(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto upper = [](char c) {
                   return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
               };
               return upper(x) == upper(y);
           });
}

// Whether the file after a write of the section is in the form it was before: the same encoding
// and mark, the same one line end where every line had it, the bytes after the last whole
// character still last, and the bytes of each damaged line outside the section still there.
bool SameForm(const vx::IniFileLines &before, const std::string &section,
              const std::string &bytesAfter) {
    const vx::IniFileLines after = vx::SplitIniText(bytesAfter);
    if (after.form.encoding != before.form.encoding ||
        after.form.byteOrderMark != before.form.byteOrderMark)
        return false;
    const std::string_view only = OnlyLineEnd(before);
    if (!only.empty() && OnlyLineEnd(after) != only)
        return false;
    if (bytesAfter.size() < before.tail.size() ||
        bytesAfter.compare(bytesAfter.size() - before.tail.size(), before.tail.size(),
                           before.tail) != 0)
        return false;
    std::size_t damaged = 0;
    bool inSection = false;
    for (std::size_t i = 0; i < before.lines.size() && damaged < before.damagedLines.size(); ++i) {
        const std::string_view line = TrimBlank(before.lines[i]);
        const bool header = !line.empty() && line.front() == '[';
        if (header)
            inSection = SameName(line.substr(1, line.find(']') - 1), section);
        const std::string &text = before.damagedLines[damaged].first;
        if (text != before.lines[i] + std::string(before.ends[i]))
            continue;
        ++damaged;
        // Two damaged lines that read alike may trade their bytes (the first kept is written
        // first), so either one's will do.
        if (!header && !inSection &&
            std::none_of(before.damagedLines.begin(), before.damagedLines.end(),
                         [&](const auto &other) {
                             return other.first == text &&
                                    bytesAfter.find(other.second) != std::string::npos;
                         }))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Refused writes are expected here by the thousand; what matters is the file afterwards.
    vx::SetFailureLogSink([](const std::string &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    std::string_view in(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::string fields[3];
    for (std::string &field : fields) {
        const auto end = in.find('\xFF');
        field = std::string(in.substr(0, end));
        in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
    }
    const std::string &section = fields[0], &key = fields[1], &value = fields[2];
    const std::string before(in);
    const fs::path ini = Folder() / "Fuzz.INI";
    {
        std::ofstream out(ini, std::ios::binary | std::ios::trunc);
        out << before;
    }
    // Half the inputs read and write inside one command's read scope, whose reads must see its
    // own write as well.
    std::optional<vx::ProfileReadScope> command;
    if (choice & 1)
        command.emplace();

    (void)vx::GetPrivateProfileString(section, key, "default", 1024, ini);
    (void)vx::GetPrivateProfileString(section, key, value, 16, ini);
    (void)vx::GetPrivateProfileInt(section, key, 7, ini);

    const vx::IniFileLines read = vx::SplitIniText(before);
    const int kind = (choice >> 1) & 3;
    bool written = false;
    switch (kind) {
    case 0:
        written = vx::WritePrivateProfileString(section, key, value, ini);
        break;
    case 1:
        written = vx::WritePrivateProfileStrings(section, {{"Fuzz.Extra", "1"}, {key, value}}, ini);
        break;
    case 2:
        written = vx::UpdatePrivateProfileSection(
            section,
            [&](const vx::ProfileSection &held) {
                (void)held.GetString(key, "default");
                (void)held.GetInt(key, 7);
                return std::vector<vx::ProfileEntry>{{key, value}};
            },
            ini);
        break;
    default:
        written = vx::WritePrivateProfileString(section, key, std::nullopt, ini);
        break;
    }
    const std::string after = ReadAll(ini);
    if ((!written || !read.unwritable.empty()) && after != before)
        __builtin_trap();

    if (written && kind != 3 && !before.empty() && IsPlain(section) && IsPlain(key) &&
        IsPlain(value) && !SameForm(read, section, after))
        __builtin_trap();
    const bool utf8 = read.form.encoding == vx::IniEncoding::Utf8;
    if (written && kind != 3 &&
        (utf8 || (vx::IsValidUtf8(section) && vx::IsValidUtf8(key) && vx::IsValidUtf8(value)))) {
        // The key the write stored is the one a reader finds.
        const std::string expected = AsRead(value);
        if (vx::Utf8Length(expected) < 1000 &&
            vx::GetPrivateProfileString(section, key, "\x01", 1024, ini) != expected)
            __builtin_trap();
    }

    const std::string kept = ReadAll(ini);
    if (vx::WritePrivateProfileString(section, std::nullopt, std::nullopt, ini)) {
        if (vx::GetPrivateProfileString(section, key, "\x01", 1024, ini) != "\x01")
            __builtin_trap();
    } else if (ReadAll(ini) != kept) {
        __builtin_trap();
    }
    return 0;
}
