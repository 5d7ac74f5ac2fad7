#pragma once
// Replacing a whole file so that a failure never leaves it half written: the new bytes go to a
// temporary file of a unique name beside it, which then takes the file's place.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace vx {

// Writes the bytes as the file's new content. The new file keeps the old one's permissions, or
// takes `mode` when given (a new file otherwise gets the usual 0666 less the umask). False, with
// the reason in *error when given, when the file could not be replaced; the old file is then
// left as it was and no temporary file stays behind.
bool ReplaceFileContents(const std::filesystem::path &file, std::string_view bytes,
                         std::string *error = nullptr, std::optional<mode_t> mode = std::nullopt);

} // namespace vx
