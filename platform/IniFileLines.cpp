#include "platform/IniFileLines.h"

#include "platform/WholeFile.h"

namespace vx {

IniFileLines SplitIniText(std::string_view bytes) {
    IniFileLines read;
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        read.byteOrderMark = true;
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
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

bool ReadIniFileLines(const std::filesystem::path &file, IniFileLines &read) {
    read = {};
    std::string bytes;
    if (ReadWholeFile(file, bytes) != WholeFileRead::Read)
        return false;
    read = SplitIniText(bytes);
    return true;
}

} // namespace vx
