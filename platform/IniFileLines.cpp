#include "platform/IniFileLines.h"

#include "platform/BinaryRecord.h"
#include "platform/WholeFile.h"

namespace vx {

namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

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
        // A byte that begins no character is written as U+FFFD on its own.
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0)
            c = kReplacementCharacter;
        i += length == 0 ? 1 : length;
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
