#include "FileReplace.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace vx {

bool ReplaceFileContents(const fs::path &file, std::string_view bytes, std::string *error) {
    const auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        return false;
    };
    fs::path tmp = file;
    tmp += ".tmp~";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return fail("cannot create " + tmp.string() + ": " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return fail("cannot write " + tmp.string());
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return fail("cannot replace " + file.string() + ": " + ec.message());
    }
    return true;
}

} // namespace vx
