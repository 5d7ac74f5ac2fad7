#pragma once
// Replacing a whole file so that a failure never leaves it half written: the new bytes go to a
// temporary file of a unique name beside it, which then takes the file's place.
//
// The temporary of NAME is "NAME.vxtmp." followed by six letters or digits. A writer killed
// midway leaves it behind; the next replacement of NAME removes such leftovers (never a live
// writer's: each holds a lock on its temporary while it writes).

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
//
// Before writing, removes the stale temporaries of the file left by writers that died.
bool ReplaceFileContents(const std::filesystem::path &file, std::string_view bytes,
                         std::string *error = nullptr, std::optional<mode_t> mode = std::nullopt);

// Whether `name` (a file name without folder) is the name of one of our temporaries of the
// file named `of`.
bool IsTemporaryNameOf(std::string_view name, std::string_view of);

} // namespace vx
