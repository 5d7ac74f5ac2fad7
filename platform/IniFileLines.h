#pragma once
// The one way every settings file the program reads is cut into lines (the program's and the
// word output library's settings, the window positions, the registry stand-in): lines end with
// LF or CR LF, and a byte-order mark at the very start, as editors on other systems write it, is
// not part of the first line, so the section named there is found like any other. A file that
// begins with a UTF-16 mark (an editor's "Unicode" choice) is read as the text it holds; lines
// are UTF-8 inside the program whatever the file's own form, and a rewrite keeps that form.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How a settings file stores its text. UTF-16 is known only by its mark; without one a file is
// UTF-8.
enum class IniTextForm { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct IniFileLines {
    // The file's form, so that a rewrite stores the text as the file had it.
    IniTextForm form = IniTextForm::Utf8;
    // The lines without their line ends; a file that ends with a line end has no empty last line.
    std::vector<std::string> lines;
};

IniFileLines SplitIniText(std::string_view bytes);

// The bytes of a settings file holding the lines, each ended by CR LF, in the given form (its
// mark first, where the form has one).
std::string IniFileText(const std::vector<std::string> &lines, IniTextForm form);

// The file's lines; false (and no lines) when it cannot be read.
bool ReadIniFileLines(const std::filesystem::path &file, IniFileLines &read);

} // namespace vx
