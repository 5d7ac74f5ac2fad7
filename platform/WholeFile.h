#pragma once
// Reading a whole file into memory in one go: the reference data, templates and packages are
// small and read often enough that a stream read byte by byte or block by block shows.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace vx {

enum class WholeFileRead {
    Read,    // bytes hold the whole file
    Missing, // there is no such file
    Failed,  // the file exists but could not be read whole (the reason in *error)
};

// Whether the path leads (through its links) to something other than a regular file: a FIFO,
// a device, a socket or a folder. Opening a FIFO waits for a writer that may never come and a
// device's bytes need never end, so a reader or writer of our files asks this before it opens
// one. False when nothing is there.
bool IsNonRegularFile(const std::filesystem::path &file);

// Reads the file's bytes into `bytes` (replacing what it held). A folder or other non-regular
// file, or a file larger than maxBytes, counts as Failed, and is never opened. `bytes` is left
// empty unless Read.
WholeFileRead ReadWholeFile(const std::filesystem::path &file, std::string &bytes,
                            std::string *error = nullptr,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

} // namespace vx
