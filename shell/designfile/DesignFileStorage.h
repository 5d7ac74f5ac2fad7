#pragma once
// Design files on the disk. Reading takes the first 352 bytes and checks them before anyone
// sees the record; writing replaces the file atomically, so a failed save leaves the old file
// as it was.

#include <filesystem>
#include <string>

#include "shell/designfile/DesignFileCodec.h"

namespace designfile {

// The checked record of the file, or why it cannot be used (unreadable, too short, or a field
// out of range; the error names the field).
DecodeResult ReadDesignFile(const std::filesystem::path &file);

// Writes the record as the file's whole contents, exactly 352 bytes. A record that the reader
// would refuse is not written. Returns "" on success, else the reason.
std::string WriteDesignFile(const std::filesystem::path &file, const DesignFileRecord &record);

} // namespace designfile
