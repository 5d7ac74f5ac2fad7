#pragma once
// Settings files as other programs and editors leave them, and the kinds of write the program
// makes into them, for the tests of the settings reader and writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileStrings.h"
#include "tests/support/TestEnv.h"

namespace settingstest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const fs::path &p, const std::string &text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

inline std::string Get(const fs::path &file, const char *section, const char *key,
                       const char *def = "DEF", std::size_t size = 1024) {
    return vx::GetPrivateProfileString(section, key, def, size, file);
}

class ProfileStrings : public ::testing::Test {
protected:
    vxtest::TempDir tmp;
    fs::path ini = tmp / "App.INI";
};

// The bytes of UTF-16 text with its mark, in either byte order, as an editor's "Unicode" save
// writes them.
inline std::string Utf16File(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

// A settings file in one of the forms other programs leave them in.
struct FileForm {
    Encoding encoding;
    bool byteOrderMark;
    const char *lineEnd;
};

inline void PutUnit(std::string &out, char32_t unit, int size, bool bigEndian) {
    for (int k = 0; k < size; ++k)
        out += static_cast<char>(unit >> (8 * (bigEndian ? size - 1 - k : k)) & 0xFF);
}

// The bytes of the text (lines ended by "\n") in the form: each character by the rules of its
// encoding, each line end the form's, the mark first where the form has one. A value that is no
// character (a lone surrogate, a value past Unicode) goes into UTF-16 or UTF-32 as the unit it
// is, and a NUL into UTF-8 as a zero byte, as damaged files hold them.
inline std::string InForm(std::u32string_view text, const FileForm &form) {
    std::string out;
    const bool big =
        form.encoding == Encoding::Utf16BigEndian || form.encoding == Encoding::Utf32BigEndian;
    const int size =
        form.encoding == Encoding::Utf8 ? 1
        : form.encoding == Encoding::Utf16LittleEndian || form.encoding == Encoding::Utf16BigEndian
            ? 2
            : 4;
    const auto put = [&](char32_t c) {
        if (size == 4) {
            PutUnit(out, c, 4, big);
        } else if (size == 2 && c >= 0x10000) {
            PutUnit(out, 0xD800 + ((c - 0x10000) >> 10), 2, big);
            PutUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), 2, big);
        } else if (size == 2 || c < 0x80) {
            PutUnit(out, c, size, big);
        } else {
            const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
            constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
            out += static_cast<char>(kLead[extra] | (c >> (6 * extra)));
            for (int k = extra - 1; k >= 0; --k)
                out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
        }
    };
    if (form.byteOrderMark)
        put(0xFEFF);
    for (const char32_t c : text) {
        if (c == '\n')
            for (const char *e = form.lineEnd; *e; ++e)
                put(static_cast<char32_t>(*e));
        else
            put(c);
    }
    return out;
}

inline constexpr const char *kSection = "Velantrix Design Software";

// What every kind of write below asks for, and what a delete asks for.
inline const std::vector<vx::ProfileEntry> kEntries = {{"JobNumber", "J-42"},
                                                       {"JobDescription", "Fa\xC3\xA7"
                                                                          "ade, level 2"}};

struct WritePath {
    const char *name;
    bool deletes;
    std::function<bool(const fs::path &)> write;
};

// Every kind of write: the keys of kEntries one at a time, all at once and as a section update,
// and the key DefaultToWizard deleted.
inline const std::vector<WritePath> &WritePaths() {
    static const std::vector<WritePath> paths = {
        {"one key at a time", false,
         [](const fs::path &file) {
             bool ok = true;
             for (const vx::ProfileEntry &entry : kEntries)
                 ok = vx::WritePrivateProfileString(kSection, entry.key, entry.value, file) && ok;
             return ok;
         }},
        {"several keys at once", false,
         [](const fs::path &file) {
             return vx::WritePrivateProfileStrings(kSection, kEntries, file);
         }},
        {"a section update", false,
         [](const fs::path &file) {
             return vx::UpdatePrivateProfileSection(
                 kSection, [](const vx::ProfileSection &) { return kEntries; }, file);
         }},
        {"a key deleted", true,
         [](const fs::path &file) {
             return vx::WritePrivateProfileString(kSection, "DefaultToWizard", std::nullopt, file);
         }},
    };
    return paths;
}

} // namespace settingstest
