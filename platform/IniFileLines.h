#pragma once
// The one way every settings file the program reads is cut into lines (the program's and the
// word output library's settings, the window positions, the registry stand-in), and the one way
// a rewritten file is put back together. Other programs share these files, so a rewrite keeps
// the file's own form, byte for byte outside the lines that changed: its encoding (UTF-8, UTF-16
// or UTF-32 in either byte order), its byte-order mark or the lack of one, its line ends. Lines
// are UTF-8 inside the program whatever the file's own form.
//
// How a file's form is told:
// - a byte-order mark: UTF-8 (EF BB BF), UTF-32 (FF FE 00 00, 00 00 FE FF), UTF-16 (FF FE, FE FF);
// - without a mark, a file with no zero byte is UTF-8 (or bytes in a single-byte code, which
//   pass through unchanged);
// - without a mark, a file that holds zero bytes is UTF-16 or UTF-32 when exactly one of them
//   in one byte order reads it whole as text (no lone surrogate, no character past Unicode, no
//   NUL, no cut last character) with at least a quarter of it plain ASCII, as the names,
//   brackets and line ends of settings are. ASCII characters in one of these forms are never
//   ASCII in another, so no two can both qualify. Anything else is of no form the program can
//   know: it is read as bytes, for what that is worth, and never written. Nor is a file with a
//   mark whose text is partly not in the mark's encoding (a lone surrogate, a cut last
//   character): it reads with U+FFFD in their place.
// - line ends: a file whose every line ends with CR LF (or a file of one line, or a new one) has
//   CR LF lines; a file with any line that ends with LF alone has LF lines, and there a line that
//   ended with CR LF keeps its CR in its text, so every line comes back as it was and only a new
//   or changed line takes LF alone. A last line without a line end gets one when rewritten.

#include <filesystem>
#include <string>
#include <string_view>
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
    // "\r\n" or "\n".
    std::string_view lineEnd = "\r\n";
};

struct IniFileLines {
    IniTextForm form;
    // The lines without their line ends (see above for CR LF lines of a file with LF lines); a
    // file that ends with a line end has no empty last line.
    std::vector<std::string> lines;
    // Why the file must not be rewritten: its text is in no form the program can write back
    // without changing what other programs read. Empty when it may be.
    std::string unwritable;
};

IniFileLines SplitIniText(std::string_view bytes);

// The bytes of a settings file holding the lines in the given form (its mark first, where the
// form has one), each line ended by the form's line end.
std::string IniFileText(const std::vector<std::string> &lines, const IniTextForm &form);

// The file's lines; false (and no lines) when it cannot be read, a FIFO, a device or a folder in
// the file's place included (never opened).
bool ReadIniFileLines(const std::filesystem::path &file, IniFileLines &read);

} // namespace vx
