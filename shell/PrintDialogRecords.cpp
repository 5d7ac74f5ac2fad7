/*
 * Builds and reads the device-names record: driver, device and port packed after fixed offsets,
 * and each text found back from its offset.
 */
#include "shell/PrintDialogRecords.h"

namespace shell {

std::string PadTo(const std::string &text, std::size_t length) {
    std::string padded = text.substr(0, length);
    padded.resize(length, ' ');
    return padded;
}

DevNamesRecord DevNamesRecord::For(const std::string &driver, const std::string &device,
                                   const std::string &port) {
    DevNamesRecord names;
    names.wDriverOffset = kDriverOffset;
    // For the driver "drv" (3 characters), the device starts at 8 + 3 + 1 = 12, counting the NUL
    // after the driver.
    names.wDeviceOffset = static_cast<uint16_t>(kDriverOffset + driver.size() + 1);
    names.wOutputOffset = static_cast<uint16_t>(names.wDeviceOffset + device.size() + 1);
    names.wDefault = 0;
    std::string packed = driver;
    packed += '\0';
    packed += device;
    packed += '\0';
    packed += port;
    packed += '\0';
    names.extra = PadTo(packed, kExtraLength);
    return names;
}

std::string DevNamesRecord::TextAt(uint16_t offset) const {
    if (offset < kDriverOffset)
        return {};
    // Offsets count from the record's start, but extra begins at byte 8, so offset 12 reads from
    // extra[4]. With no NUL left after a cut, the text runs to the end of extra.
    const std::size_t start = offset - kDriverOffset;
    if (start >= extra.size())
        return {};
    const std::size_t end = extra.find('\0', start);
    return extra.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace shell
