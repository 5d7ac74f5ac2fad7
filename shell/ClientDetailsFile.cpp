/*
 * Reads and writes the client details file. Parsing splits the bytes into lines, converts each
 * from Windows-1252 to UTF-8 and places them into the eight fields. Saving converts each field
 * back, refuses any field that holds a line break either before or after conversion, and replaces
 * the file with the result.
 */
#include "shell/ClientDetailsFile.h"

#include <vector>

#include "platform/BinaryRecord.h"
#include "platform/FileReplace.h"

namespace client_file {

namespace {

// A final line end adds no empty line, because the loop stops once the bytes are used up. For
// example, "a\r\n\nb" gives "a", "" and "b"; "a\n" gives just "a"; empty input gives no lines.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos)
            break;
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

} // namespace

ClientLines ParseClientFile(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto lineAt = [&lines](std::size_t index) {
        return index < lines.size() ? vx::Cp1252ToUtf8(lines[index]) : std::string();
    };
    ClientLines fields;
    for (std::size_t i = 0; i < 5; ++i)
        fields[i] = lineAt(i);
    const std::size_t extra = lines.size() > kClientLines ? lines.size() - kClientLines : 0;
    for (std::size_t i = 5; i < kClientLines; ++i)
        fields[i] = lineAt(i + extra);
    return fields;
}

bool HoldsLineBreak(std::string_view field) {
    return field.find_first_of("\r\n") != std::string_view::npos;
}

std::optional<std::string> ClientFileBytes(const ClientLines &fields) {
    std::string bytes;
    for (const std::string &field : fields) {
        const std::string line = vx::Utf8ToCp1252(field);
        // The converted bytes are checked as well as the UTF-8 field, so a break that appears only
        // after conversion is still refused.
        if (HoldsLineBreak(field) || HoldsLineBreak(line))
            return std::nullopt;
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::string SaveClientFile(const std::filesystem::path &file, const ClientLines &fields) {
    const std::optional<std::string> bytes = ClientFileBytes(fields);
    if (!bytes)
        return "a field holds a line break";
    std::string error;
    // When the replace fails without a message, the error names the file instead.
    if (!vx::ReplaceFileContents(file, *bytes, &error))
        return error.empty() ? "cannot replace " + file.string() : error;
    return {};
}

} // namespace client_file
