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

// Reads the file's bytes into `bytes` (replacing what it held). A folder or other non-regular
// file, or a file larger than maxBytes, counts as Failed. `bytes` is left empty unless Read.
WholeFileRead ReadWholeFile(const std::filesystem::path &file, std::string &bytes,
                            std::string *error = nullptr,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

} // namespace vx
