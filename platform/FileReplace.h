#pragma once
// Replacing a whole file so that a failure never leaves it half written: the new bytes go to a
// temporary file beside it, which then takes the file's place.

#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

// Writes the bytes as the file's new content. False, with the reason in *error when given,
// when the file could not be replaced; the old file is then left as it was.
bool ReplaceFileContents(const std::filesystem::path &file, std::string_view bytes,
                         std::string *error = nullptr);

} // namespace vx
