#pragma once
// The one way every settings file the program reads is cut into lines (the program's and the
// word output library's settings, the window positions, the registry stand-in): lines end with
// LF or CR LF, and a UTF-8 byte-order mark at the very start, as editors on other systems write
// it, is not part of the first line, so the section named there is found like any other.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct IniFileLines {
    // Whether the file began with the mark, so that a rewrite can keep it.
    bool byteOrderMark = false;
    // The lines without their line ends; a file that ends with a line end has no empty last line.
    std::vector<std::string> lines;
};

IniFileLines SplitIniText(std::string_view bytes);

// The file's lines; false (and no lines) when it cannot be read.
bool ReadIniFileLines(const std::filesystem::path &file, IniFileLines &read);

} // namespace vx
