/*
 * Reads and writes design files on disk. ReadDesignFile passes at most 352 bytes to Decode, which
 * judges them. WriteDesignFile checks and encodes the record and hands the bytes to
 * ReplaceFileContents.
 */
#include "shell/designfile/DesignFileStorage.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/FileReplace.h"

namespace designfile {

DecodeResult ReadDesignFile(const std::filesystem::path &file) {
    DecodeResult result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "Cannot read " + file.string() + ": " + std::strerror(errno);
        return result;
    }
    // Only the first 352 bytes matter; a longer file's tail is never read.
    std::vector<std::uint8_t> bytes(kFileSize);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(kFileSize));
    // A file shorter than 352 bytes only sets eof and fail, not bad, so it goes on to Decode with
    // fewer bytes.
    if (in.bad()) {
        result.error = "Cannot read " + file.string() + ": " + std::strerror(errno);
        return result;
    }
    // Shrinking the buffer to the bytes actually read lets Decode see a short file as short.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return Decode(bytes);
}

std::string WriteDesignFile(const std::filesystem::path &file, const DesignFileRecord &record) {
    if (std::string error = Check(record); !error.empty())
        return error;
    const auto bytes = Encode(record);
    std::string error;
    if (!vx::ReplaceFileContents(
            file, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()),
            &error))
        return error.empty() ? "cannot replace " + file.string() : error;
    return {};
}

} // namespace designfile
