#include "platform/IniFileLines.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/BinaryRecord.h"
#include "platform/WholeFile.h"

namespace vx {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCr = "\r";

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

// The code units of an encoding: one byte for UTF-8 (and single-byte codes).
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

char32_t UnitAt(std::string_view bytes, std::size_t at, Units units) {
    char32_t value = 0;
    for (std::size_t k = 0; k < units.size; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[at + k]);
        value |= static_cast<char32_t>(byte) << (8 * (units.bigEndian ? units.size - 1 - k : k));
    }
    return value;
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
// Unicode, a cut last unit) reads as U+FFFD, so the rest of the text is still read.
WideText WideToUtf8(std::string_view bytes, Units units) {
    WideText text;
    text.utf8.reserve(bytes.size() / units.size);
    std::size_t at = 0;
    for (; at + units.size <= bytes.size(); at += units.size) {
        char32_t c = UnitAt(bytes, at, units);
        if (units.size == 2 && c >= 0xD800 && c < 0xDC00 && at + 2 * units.size <= bytes.size()) {
            const char32_t low = UnitAt(bytes, at + units.size, units);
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

void AppendWide(std::string &out, std::string_view text, Units units) {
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
}

// The one UTF-16 or UTF-32 form without a mark that reads the bytes as settings text; false when
// none or more than one does.
bool WideFormWithoutMark(std::string_view bytes, IniEncoding &encoding) {
    int found = 0;
    for (const IniEncoding candidate :
         {IniEncoding::Utf32LittleEndian, IniEncoding::Utf32BigEndian,
          IniEncoding::Utf16LittleEndian, IniEncoding::Utf16BigEndian}) {
        const Units units = UnitsOf(candidate);
        if (bytes.size() % units.size != 0)
            continue;
        const WideText text = WideToUtf8(bytes, units);
        if (!text.whole || text.holdsNul || text.ascii == 0 || text.ascii * 4 < text.characters)
            continue;
        ++found;
        encoding = candidate;
    }
    return found == 1;
}

// One line as it stands in the file: its bytes, the bytes of its end and that end as text.
struct RawLine {
    std::string_view content;
    std::string_view endBytes;
    std::string_view end; // "\r\n", "\n", "\r" or ""
};

// The lines of text in whole units of the encoding, each ended by CR LF, LF or CR.
std::vector<RawLine> RawLines(std::string_view bytes, Units units) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (units.size == 1) {
            at = bytes.find_first_of("\r\n", at);
            if (at == std::string_view::npos)
                break;
        }
        const char32_t c = UnitAt(bytes, at, units);
        if (c != '\r' && c != '\n') {
            at += units.size;
            continue;
        }
        std::string_view end = c == '\n' ? kLf : kCr;
        std::size_t length = units.size;
        if (c == '\r' && at + units.size < bytes.size() &&
            UnitAt(bytes, at + units.size, units) == '\n') {
            end = kCrLf;
            length *= 2;
        }
        lines.push_back({bytes.substr(start, at - start), bytes.substr(at, length), end});
        at += length;
        start = at;
    }
    if (start < bytes.size())
        lines.push_back({bytes.substr(start), {}, {}});
    return lines;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whether bytes without a mark that hold zero bytes are UTF-8 settings text with a NUL or two
// in its values: every zero byte after the "=" of a line with a key before it, and a section
// header with none. Text in UTF-16 or UTF-32 has zero bytes in its section headers and before
// the "=" of its keys (or at the start of every line after the first), so it never passes.
bool ZerosOnlyInValues(std::string_view bytes) {
    bool cleanHeader = false;
    for (const RawLine &line : RawLines(bytes, UnitsOf(IniEncoding::Utf8))) {
        const auto zero = line.content.find('\0');
        if (zero == std::string_view::npos) {
            const std::string_view t = TrimBlanks(line.content);
            cleanHeader = cleanHeader || (!t.empty() && t.front() == '[');
            continue;
        }
        const auto eq = line.content.find('=');
        if (eq == std::string_view::npos || zero < eq ||
            TrimBlanks(line.content.substr(0, eq)).empty())
            return false;
    }
    return cleanHeader;
}

// The end most lines have, CR LF before LF before CR where as many have each; CR LF where no
// line has one.
std::string_view MostCommonEnd(const std::vector<std::string_view> &ends) {
    std::string_view best = kCrLf;
    std::ptrdiff_t bestCount = 0;
    for (const std::string_view end : {kCrLf, kLf, kCr}) {
        const auto count = std::count(ends.begin(), ends.end(), end);
        if (count > bestCount) {
            best = end;
            bestCount = count;
        }
    }
    return best;
}

std::string_view EndOf(std::string_view line) {
    if (line.size() >= 2 && line.substr(line.size() - 2) == kCrLf)
        return kCrLf;
    if (!line.empty() && line.back() == '\n')
        return kLf;
    if (!line.empty() && line.back() == '\r')
        return kCr;
    return {};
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
        break;
    }
    if (!read.form.byteOrderMark && bytes.find('\0') != std::string_view::npos &&
        !WideFormWithoutMark(bytes, read.form.encoding) && !ZerosOnlyInValues(bytes))
        read.unwritable = "it holds zero bytes but is neither UTF-16 nor UTF-32 text, nor UTF-8 "
                          "with them in values only, so what other programs keep in it cannot be "
                          "told";
    const Units units = UnitsOf(read.form.encoding);
    const std::size_t whole = bytes.size() - bytes.size() % units.size;
    read.tail = bytes.substr(whole);
    for (const RawLine &raw : RawLines(bytes.substr(0, whole), units)) {
        if (units.size == 1) {
            read.lines.emplace_back(raw.content);
        } else {
            WideText text = WideToUtf8(raw.content, units);
            if (!text.whole)
                read.damagedLines.emplace_back(text.utf8 + std::string(raw.end),
                                               std::string(raw.content) +
                                                   std::string(raw.endBytes));
            read.lines.push_back(std::move(text.utf8));
        }
        read.ends.push_back(raw.end);
    }
    read.form.lineEnd = MostCommonEnd(read.ends);
    return read;
}

std::vector<std::string> LinesWithEnds(const IniFileLines &read) {
    std::vector<std::string> lines;
    lines.reserve(read.lines.size());
    for (std::size_t i = 0; i < read.lines.size(); ++i)
        lines.push_back(read.lines[i] + std::string(i < read.ends.size() ? read.ends[i] : ""));
    return lines;
}

std::string IniFileText(const std::vector<std::string> &lines, const IniFileLines &read) {
    const IniTextForm &form = read.form;
    const Units units = UnitsOf(form.encoding);
    const auto put = [&](std::string &out, std::string_view text) {
        if (units.size == 1)
            out += text;
        else
            AppendWide(out, text, units);
    };
    // A damaged line still there, as it was read, is written as the bytes it was read from, the
    // first of two alike first.
    std::multimap<std::string_view, std::string_view> damaged;
    for (const auto &[text, bytes] : read.damagedLines)
        damaged.emplace(text, bytes);
    std::string out(form.byteOrderMark ? MarkOf(form.encoding) : std::string_view());
    for (const std::string &line : lines) {
        const auto found = damaged.lower_bound(line);
        if (found != damaged.end() && found->first == line) {
            out += found->second;
            damaged.erase(found);
        } else {
            put(out, line);
        }
        if (EndOf(line).empty())
            put(out, form.lineEnd);
    }
    // A cut last character stays last: anywhere else it would shift every character after it.
    out += read.tail;
    return out;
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
