#include "platform/IniFileLines.h"

#include <cstdint>

#include "platform/WholeFile.h"

namespace vx {

namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A lone surrogate or a last odd byte cannot be a character: it reads as U+FFFD, so the rest of
// the file is still read.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacementCharacter : u);
    }
    if (i < bytes.size())
        AppendUtf8(out, kReplacementCharacter);
    return out;
}

// The next character of UTF-8 text; a byte that begins no well-formed character reads as
// U+FFFD on its own.
char32_t NextCharacter(std::string_view text, std::size_t &i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    const int more = lead >= 0xC2 && lead <= 0xDF   ? 1
                     : lead >= 0xE0 && lead <= 0xEF ? 2
                     : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                    : -1;
    if (more < 0 || i + static_cast<std::size_t>(more) > text.size())
        return kReplacementCharacter;
    char32_t c = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return kReplacementCharacter;
        c = c << 6 | (next & 0x3F);
    }
    i += static_cast<std::size_t>(more);
    const bool overlong = (more == 2 && c < 0x800) || (more == 3 && c < 0x10000);
    return overlong || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? kReplacementCharacter : c;
}

void AppendUtf16(std::string &out, char32_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        if (c < 0x10000) {
            AppendUtf16(out, c, bigEndian);
        } else {
            AppendUtf16(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            AppendUtf16(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return out;
}

} // namespace

IniFileLines SplitIniText(std::string_view bytes) {
    IniFileLines read;
    std::string decoded;
    const auto starts = [&bytes](std::string_view mark) {
        return bytes.substr(0, mark.size()) == mark;
    };
    if (starts(kUtf8ByteOrderMark)) {
        read.form = IniTextForm::Utf8WithMark;
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    } else if (starts(kUtf16LittleEndianMark) || starts(kUtf16BigEndianMark)) {
        const bool bigEndian = starts(kUtf16BigEndianMark);
        read.form = bigEndian ? IniTextForm::Utf16BigEndian : IniTextForm::Utf16LittleEndian;
        decoded = Utf16ToUtf8(bytes.substr(2), bigEndian);
        bytes = decoded;
    }
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        read.lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return read;
}

std::string IniFileText(const std::vector<std::string> &lines, IniTextForm form) {
    std::string text;
    for (const auto &l : lines) {
        text += l;
        text += "\r\n";
    }
    switch (form) {
    case IniTextForm::Utf8:
        return text;
    case IniTextForm::Utf8WithMark:
        return std::string(kUtf8ByteOrderMark) + text;
    case IniTextForm::Utf16LittleEndian:
        return std::string(kUtf16LittleEndianMark) + Utf8ToUtf16(text, false);
    case IniTextForm::Utf16BigEndian:
        return std::string(kUtf16BigEndianMark) + Utf8ToUtf16(text, true);
    }
    return text;
}

bool ReadIniFileLines(const std::filesystem::path &file, IniFileLines &read) {
    read = {};
    std::string bytes;
    if (ReadWholeFile(file, bytes) != WholeFileRead::Read)
        return false;
    read = SplitIniText(bytes);
    return true;
}

} // namespace vx
