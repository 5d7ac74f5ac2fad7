#pragma once
// Replacing a file the user keeps without ever leaving it half written: the new contents go to
// a temporary file in the same folder, are flushed to the disk, and the temporary file is then
// renamed over the old one. A failure at any step removes the temporary file and leaves the old
// file exactly as it was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace vx {

// Writes the bytes as the whole new contents of `file`. A file that exists keeps its
// permissions; a new one gets the permissions the user's umask allows. Returns an empty text on
// success, otherwise what failed (the system's reason included).
std::string WriteFileAtomically(const std::filesystem::path &file,
                                std::span<const std::uint8_t> bytes);

// The steps of a replacement, for tests that make one of them fail.
enum class AtomicWriteStep { CreateTemporary, Write, Flush, Rename };

// While installed, the writer asks the hook before each step and fails the step, as the
// system would with `error`, when the hook answers a non-zero errno value. An empty function
// uninstalls it. For tests: as root, file permissions stop nothing.
void SetAtomicWriteFaultHook(std::function<int(AtomicWriteStep)> hook);

} // namespace vx
