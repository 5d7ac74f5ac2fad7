#pragma once
// The one way every settings file the program reads is cut into lines (the program's and the
// word output library's settings, the window positions, the registry stand-in), and the one way
// a rewritten file is put back together. Other programs share these files, so a rewrite keeps
// the file's own form, byte for byte outside the lines that changed: its encoding (UTF-8, UTF-16
// or UTF-32 in either byte order), its byte-order mark or the lack of one, each line's own end.
// Lines are UTF-8 inside the program whatever the file's own form.
//
// How a file's form is told:
// - a byte-order mark: UTF-8 (EF BB BF), UTF-32 (FF FE 00 00, 00 00 FE FF), UTF-16 (FF FE, FE FF).
//   The mark decides: a line that is partly not text of its encoding (a lone surrogate, a value
//   past Unicode) reads with U+FFFD in place of what is not, and bytes after the last whole
//   character (a cut last character) belong to no line;
// - without a mark, a file with no zero byte is UTF-8 (or bytes in a single-byte code, which
//   pass through unchanged);
// - without a mark, a file that holds zero bytes is UTF-16 or UTF-32 when exactly one of them
//   in one byte order reads it whole as text (no lone surrogate, no character past Unicode, no
//   NUL, no cut last character) with at least a quarter of it plain ASCII, as the names,
//   brackets and line ends of settings are. ASCII characters in one of these forms are never
//   ASCII in another, so no two can both qualify. Failing that, it is UTF-8 when its zero bytes
//   all lie in values (after the "=" of a line with a key before it) and a section header holds
//   none, as in a file where another program left a NUL in a value; UTF-16 and UTF-32 text has
//   zero bytes in its section headers and in or before its keys. Anything else is of no form the
//   program can know: it is read as bytes, for what that is worth, and never written. The
//   bytes of a line that is not text of a known encoding are written back as they were.
// - line ends: CR LF, LF alone and CR alone each end a line, and each line keeps its own end
//   through a rewrite, a changed one too; a new line takes the end most of the file's lines have
//   (CR LF before LF before CR where as many have each, CR LF for a new file or one without a
//   line end). A last line without an end gets one when rewritten.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

enum class IniEncoding {
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf32LittleEndian,
    Utf32BigEndian,
};

// How a settings file stores its text, so that a rewrite stores it the same way.
struct IniTextForm {
    IniEncoding encoding = IniEncoding::Utf8;
    bool byteOrderMark = false;
    // The end a new line takes: "\r\n", "\n" or "\r".
    std::string_view lineEnd = "\r\n";
};

struct IniFileLines {
    IniTextForm form;
    // The lines without their ends; a file that ends with a line end has no empty last line.
    std::vector<std::string> lines;
    // Each line's own end: "\r\n", "\n", "\r", or "" for a last line without one.
    std::vector<std::string_view> ends;
    // What a rewrite keeps byte for byte that the lines cannot hold: each line of a UTF-16 or
    // UTF-32 file that is partly not text of its encoding, as its text with its end and its
    // bytes; and the bytes after the file's last whole character.
    std::vector<std::pair<std::string, std::string>> damagedLines;
    std::string tail;
    // Why the file must not be rewritten: its text is in no form the program can tell, so
    // writing it could change what other programs read. Empty when it may be.
    std::string unwritable;
};

IniFileLines SplitIniText(std::string_view bytes);

// The lines as a rewrite edits them, each with its own end ("k=1\r\n"); a line given no end
// takes the form's when written.
std::vector<std::string> LinesWithEnds(const IniFileLines &read);

// The bytes of the file `read` came from, now holding `lines` (LinesWithEnds, edited): its mark
// first where it has one, each line in its encoding with its own end (or the form's), a damaged
// line still there as its own bytes, and the bytes after the last whole character at the end.
std::string IniFileText(const std::vector<std::string> &lines, const IniFileLines &read);

// The file's lines; false (and no lines) when it cannot be read, a FIFO, a device or a folder in
// the file's place included (never opened).
bool ReadIniFileLines(const std::filesystem::path &file, IniFileLines &read);

} // namespace vx
