#pragma once
// The user's own company details ("client details" on the reports) as the file Client.DAT
// keeps them: eight lines - name, four address lines, telephone, fax, e-mail - each ended by
// CR LF, in Windows-1252. Plain C++, no Qt.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace client_file {

inline constexpr std::size_t kClientLines = 8;
// Name, address 1-4, telephone, fax, e-mail; UTF-8.
using ClientLines = std::array<std::string, kClientLines>;

// The fields of a file's bytes. Lines end with CR LF or LF alone, and a last line without a
// line end still counts. Lines 1-5 are name and address; of the lines after them the last
// three are telephone, fax and e-mail, so extra lines between them are dropped; fields past
// the end of a short file are empty.
ClientLines ParseClientFile(std::string_view bytes);

// Whether a field holds a carriage return or line feed, which would split it over two lines.
bool HoldsLineBreak(std::string_view field);

// The bytes to write: every field in Windows-1252 followed by CR LF. Nothing when a field holds
// a line break: the file would no longer have exactly eight lines, and every field after that
// one would move down on the next start.
std::optional<std::string> ClientFileBytes(const ClientLines &fields);

// Replaces the file with the fields, atomically. "" when saved, else why not (a field holding a
// line break, or the file system's error); a refused save leaves the file as it was.
std::string SaveClientFile(const std::filesystem::path &file, const ClientLines &fields);

} // namespace client_file
