#pragma once
// The zip container of an Open Packaging document: its parts read into memory in their stored
// order and written back, and the atomic file writes every saved document goes through.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx::docx {

struct PackagePart {
    std::string name; // as stored in the zip, without a leading "/"
    std::string bytes;
};

// Reads every part of a zip held in memory. A damaged archive, an encrypted entry or one that
// would unpack to more than the package limit gives false with the reason in `error`.
bool ReadZip(std::string_view zip, std::vector<PackagePart> &parts, std::string &error);

// The zip of the parts, in the given order (deflated). False with the reason on failure.
bool WriteZip(const std::vector<PackagePart> &parts, std::string &zip, std::string &error);

// The version of the zip library the packages are read and written with.
std::string ZipLibraryVersion();

// The whole content of a file no larger than a package may be; false with the reason when it
// cannot be read.
bool ReadWholeFile(const std::filesystem::path &file, std::string &bytes, std::string &error);

// Writes the bytes to a new file beside `file` and renames it into place, so that a reader
// never sees half a file and a failed write leaves the old file as it was.
bool WriteFileAtomically(const std::filesystem::path &file, std::string_view bytes,
                         std::string &error);

} // namespace vx::docx
