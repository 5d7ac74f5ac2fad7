#pragma once
// Pieces of the conversion rules that the program's members and the controls' copies share.
// Internal to the common library.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Variant.h"

namespace common_rules {

// Drops characters from the front while the first is not a digit and the first two do not
// read as a number, then from the back likewise. A value from which nothing is dropped comes
// back unchanged (kind included); otherwise its remaining text. Null raises InvalidUseOfNull.
vx::Variant StripNonNumericEnds(const vx::Variant &value);

// Whether the value compares equal to Empty: Empty, "", or a number (or Boolean) that is zero.
bool EqualsEmpty(const vx::Variant &value);

// The recognised Boolean of a value, or nothing: Booleans as they are; numbers rounding to 0,
// 1 or -1; texts TRUE FALSE 1 -1 0 and, when yesNo, YES Y NO N.
std::optional<bool> RecognisedBoolean(const vx::Variant &value, bool yesNo);

// The file search under FileExists: the name of the first plain, not hidden file of the spec's
// folder that matches its last part (wildcards, any case), or "". Search errors answer "",
// or raise VbError when raiseErrors.
std::string FindFirstFile(const std::string &fileSpec, bool raiseErrors);

// Case-insensitive wildcard match with backtracking, as the file search matches names
// ("*.*" matches every name).
bool FileNameMatches(std::string_view name, std::string_view pattern);

// Backslashes read as "/" for the file system.
std::string ToFileSystemPath(const std::string &path);

} // namespace common_rules
