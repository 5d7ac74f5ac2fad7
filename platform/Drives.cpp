/*
 * Finds optical-disc mount points by reading a mounts table line by line and keeping the entries
 * whose type is iso9660 or udf; the parameterless form only opens /proc/mounts and passes it to
 * the stream form.
 */
#include "platform/Drives.h"

#include <fstream>
#include <sstream>

namespace vx {

namespace {

// Undoes the octal escapes (\040 for a blank and so on) of the mounts table.
std::string Unescape(const std::string &field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three octal digits after a backslash become one byte (\040 gives 32, a blank); otherwise
        // the backslash is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string oct = field.substr(i + 1, 3);
            if (oct.size() == 3 && oct.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(oct, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

std::vector<std::string> CdRomMountPoints(std::istream &mounts) {
    std::vector<std::string> points;
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type))
            continue;
        if (type != "iso9660" && type != "udf")
            continue;
        std::string p = Unescape(mountPoint);
        // Every result ends with a slash so a file name can be appended; "/" stays as it is.
        if (p.empty() || p.back() != '/')
            p += '/';
        points.push_back(p);
    }
    return points;
}

std::vector<std::string> CdRomMountPoints() {
    std::ifstream in("/proc/mounts");
    if (!in)
        return {};
    return CdRomMountPoints(in);
}

} // namespace vx
