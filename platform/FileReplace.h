#pragma once
// Replacing a whole file so that a failure never leaves it half written: the new bytes go to a
// temporary file of a unique name beside it, which then takes the file's place.
//
// The temporary of NAME is ".vxtmp.", eight hexadecimal digits worked out from NAME, "." and six
// letters or digits: a hidden name of 22 bytes whatever NAME's length, so every name the file
// system accepts can be replaced. A writer killed midway leaves it behind; the next replacement
// of NAME removes such leftovers of NAME, and those earlier versions left ("NAME.vxtmp." and six
// letters or digits); never a live writer's (each holds a lock on its temporary while it
// writes), nor another user's file.
//
// A symbolic link is written through: the file it leads to is replaced (its temporary beside
// it) and the link stays, so a user who keeps a link to their real file finds the new content
// there. A link that leads to no file is refused, as is a folder in the file's place, and, as
// the system itself does, a link another user made in a shared folder such as /tmp.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace vx {

// The file a replacement of `file` lands in: the file itself, or the file its chain of symbolic
// links leads to. nullopt, with the reason in *error when given ("it is a link that leads to no
// file (<where it leads>)"), for a link that leads to no file (dangling, or a loop of links) or
// may not be followed.
std::optional<std::filesystem::path> ReplacementTarget(const std::filesystem::path &file,
                                                       std::string *error = nullptr);

// Writes the bytes as the file's new content (the content of the file a link leads to). The new
// file keeps the old one's permissions, or takes `mode` when given (a new file otherwise gets the
// usual 0666 less the umask). False, with the reason in *error when given, when the file could not
// be replaced; the old file is then left as it was and no temporary file stays behind.
//
// Before writing, removes the stale temporaries of the file left by writers that died.
bool ReplaceFileContents(const std::filesystem::path &file, std::string_view bytes,
                         std::string *error = nullptr, std::optional<mode_t> mode = std::nullopt);

// Whether `name` (a file name without folder) is the name of one of our temporaries of the
// file named `of`.
bool IsTemporaryNameOf(std::string_view name, std::string_view of);

} // namespace vx
