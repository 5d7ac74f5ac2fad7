// Settings files from outside and texts written into them: any file content reads without
// harm, and a write either is refused or stores exactly its one key, which reads back (inside a
// command's read scope too).
// Input: the file's bytes, then a section, a key and a value, separated by 0xFF bytes.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

std::vector<std::string> Fields(std::string_view in) {
    std::vector<std::string> out(1);
    for (char c : in) {
        if (static_cast<unsigned char>(c) == 0xFF && out.size() < 4)
            out.emplace_back();
        else
            out.back() += c;
    }
    out.resize(4);
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The value as a reader gets it back: line breaks as blanks, surrounding white space removed,
// one pair of matching quotes stripped.
std::string AsRead(const std::string &value) {
    std::string v = value;
    for (char &c : v)
        if (c == '\r' || c == '\n')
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto f = Fields(std::string_view(reinterpret_cast<const char *>(data), size));
    const fs::path ini = Folder() / "Fuzz.INI";
    {
        std::ofstream out(ini, std::ios::binary | std::ios::trunc);
        out << f[0];
    }
    const std::string &section = f[1], &key = f[2], &value = f[3];
    // Half the inputs read and write inside one command's read scope, whose reads must see its
    // own write as well.
    std::optional<vx::ProfileReadScope> command;
    if (size % 2 == 1)
        command.emplace();

    (void)vx::GetPrivateProfileString(section, key, "default", 1024, ini);
    (void)vx::GetPrivateProfileString(section, key, value, 16, ini);
    (void)vx::GetPrivateProfileInt(section, key, 7, ini);

    if (vx::WritePrivateProfileString(section, key, value, ini)) {
        // The key the write stored is the one a reader finds (unless an earlier, identically
        // named section or key of the file wins, which the writer also updates first).
        const std::string expected = AsRead(value);
        if (vx::Utf8Length(expected) < 1000 && f[0].empty()) {
            if (vx::GetPrivateProfileString(section, key, "\x01", 1024, ini) != expected)
                __builtin_trap();
        }
    }
    (void)vx::WritePrivateProfileString(section, key, std::nullopt, ini);
    (void)vx::WritePrivateProfileString(section, std::nullopt, std::nullopt, ini);
    return 0;
}
