#include "platform/IniFileLines.h"

#include <algorithm>
#include <array>

#include "platform/BinaryRecord.h"
#include "platform/WholeFile.h"

namespace vx {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The byte-order marks, the longer first: a UTF-32 little-endian mark begins as the UTF-16 one.
struct Mark {
    std::string_view bytes;
    IniEncoding encoding;
};
constexpr std::array<Mark, 5> kMarks = {{
    {kUtf8ByteOrderMark, IniEncoding::Utf8},
    {std::string_view("\xFF\xFE\x00\x00", 4), IniEncoding::Utf32LittleEndian},
    {std::string_view("\x00\x00\xFE\xFF", 4), IniEncoding::Utf32BigEndian},
    {"\xFF\xFE", IniEncoding::Utf16LittleEndian},
    {"\xFE\xFF", IniEncoding::Utf16BigEndian},
}};

std::string_view MarkOf(IniEncoding encoding) {
    for (const Mark &mark : kMarks)
        if (mark.encoding == encoding)
            return mark.bytes;
    return {};
}

// The code units of UTF-16 and UTF-32.
struct Units {
    std::size_t size; // bytes
    bool bigEndian;
};

Units UnitsOf(IniEncoding encoding) {
    switch (encoding) {
    case IniEncoding::Utf16LittleEndian:
        return {2, false};
    case IniEncoding::Utf16BigEndian:
        return {2, true};
    case IniEncoding::Utf32LittleEndian:
        return {4, false};
    case IniEncoding::Utf32BigEndian:
        return {4, true};
    case IniEncoding::Utf8:
        break;
    }
    return {1, false};
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c < 0xE000;
}

struct WideText {
    std::string utf8;
    bool whole = true; // every unit was part of a character
    bool holdsNul = false;
    std::size_t characters = 0;
    std::size_t ascii = 0; // printable ASCII, tabs and line ends
};

// UTF-16 or UTF-32 as UTF-8. A unit that is no character (a lone surrogate, a value past
// Unicode, a cut last unit) reads as U+FFFD, so the rest of the file is still read.
WideText WideToUtf8(std::string_view bytes, Units units) {
    const auto unit = [&](std::size_t at) {
        char32_t value = 0;
        for (std::size_t k = 0; k < units.size; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[at + k]);
            value |= static_cast<char32_t>(byte)
                     << (8 * (units.bigEndian ? units.size - 1 - k : k));
        }
        return value;
    };
    WideText text;
    text.utf8.reserve(bytes.size() / units.size);
    std::size_t at = 0;
    for (; at + units.size <= bytes.size(); at += units.size) {
        char32_t c = unit(at);
        if (units.size == 2 && c >= 0xD800 && c < 0xDC00 && at + 2 * units.size <= bytes.size()) {
            const char32_t low = unit(at + units.size);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += units.size;
            }
        }
        if (IsSurrogate(c) || c > 0x10FFFF) {
            c = kReplacementCharacter;
            text.whole = false;
        }
        ++text.characters;
        text.holdsNul = text.holdsNul || c == 0;
        if (c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F))
            ++text.ascii;
        AppendUtf8(text.utf8, c);
    }
    if (at < bytes.size()) {
        AppendUtf8(text.utf8, kReplacementCharacter);
        text.whole = false;
    }
    return text;
}

void AppendUnit(std::string &out, char32_t value, Units units) {
    for (std::size_t k = 0; k < units.size; ++k)
        out += static_cast<char>(value >> (8 * (units.bigEndian ? units.size - 1 - k : k)) & 0xFF);
}

std::string Utf8ToWide(std::string_view text, Units units) {
    std::string out;
    out.reserve(text.size() * units.size);
    for (std::size_t i = 0; i < text.size();) {
        // A byte that begins no character is written as U+FFFD on its own.
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0)
            c = kReplacementCharacter;
        i += length == 0 ? 1 : length;
        if (units.size == 2 && c >= 0x10000) {
            AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10), units);
            AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), units);
        } else {
            AppendUnit(out, c, units);
        }
    }
    return out;
}

// The one UTF-16 or UTF-32 form without a mark that reads the bytes as settings text; false when
// none or more than one does.
bool WideFormWithoutMark(std::string_view bytes, IniEncoding &encoding, std::string &utf8) {
    int found = 0;
    for (const IniEncoding candidate :
         {IniEncoding::Utf32LittleEndian, IniEncoding::Utf32BigEndian,
          IniEncoding::Utf16LittleEndian, IniEncoding::Utf16BigEndian}) {
        const Units units = UnitsOf(candidate);
        if (bytes.size() % units.size != 0)
            continue;
        WideText text = WideToUtf8(bytes, units);
        if (!text.whole || text.holdsNul || text.ascii == 0 || text.ascii * 4 < text.characters)
            continue;
        ++found;
        encoding = candidate;
        utf8 = std::move(text.utf8);
    }
    return found == 1;
}

void SplitLines(std::string_view text, IniFileLines &read) {
    const auto lineFeeds = std::count(text.begin(), text.end(), '\n');
    std::ptrdiff_t afterCarriageReturn = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        afterCarriageReturn += text[i] == '\n' && text[i - 1] == '\r';
    const bool crLf = afterCarriageReturn == lineFeeds;
    read.form.lineEnd = crLf ? "\r\n" : "\n";
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (crLf && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        read.lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

} // namespace

IniFileLines SplitIniText(std::string_view bytes) {
    IniFileLines read;
    for (const Mark &mark : kMarks) {
        if (bytes.substr(0, mark.bytes.size()) != mark.bytes)
            continue;
        read.form.encoding = mark.encoding;
        read.form.byteOrderMark = true;
        bytes.remove_prefix(mark.bytes.size());
        if (mark.encoding == IniEncoding::Utf8)
            break;
        const WideText text = WideToUtf8(bytes, UnitsOf(mark.encoding));
        if (!text.whole)
            read.unwritable = "part of it is not the text its byte-order mark announces";
        SplitLines(text.utf8, read);
        return read;
    }
    if (!read.form.byteOrderMark && bytes.find('\0') != std::string_view::npos) {
        std::string utf8;
        if (WideFormWithoutMark(bytes, read.form.encoding, utf8)) {
            SplitLines(utf8, read);
            return read;
        }
        read.unwritable = "it holds zero bytes but is neither UTF-16 nor UTF-32 text, so what "
                          "other programs keep in it cannot be told";
    }
    SplitLines(bytes, read);
    return read;
}

std::string IniFileText(const std::vector<std::string> &lines, const IniTextForm &form) {
    std::string text;
    for (const auto &l : lines) {
        text += l;
        text += form.lineEnd;
    }
    const std::string_view mark = form.byteOrderMark ? MarkOf(form.encoding) : std::string_view();
    if (form.encoding == IniEncoding::Utf8)
        return std::string(mark) + text;
    return std::string(mark) + Utf8ToWide(text, UnitsOf(form.encoding));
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
