// The client details file from outside, and details written into it. Any file content reads
// into eight fields without a line break among them; saving those fields writes exactly eight
// CR LF lines that read back as the same fields. Details holding a line break are refused and
// leave the file on the disk as it was; any others are saved, and read back as saved.
// Input: a first byte choosing the case, then the file's bytes (even) or eight fields separated
// by NUL bytes (odd).
//
//   TMPDIR=/dev/shm build/clang-fuzz/bin/fuzz_client_file -max_total_time=600 /tmp/corpus
//   fuzz/corpus/client
//
// (Every save is synced to the disk; a folder in memory keeps the runs fast.)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/ClientDetailsFile.h"

namespace fs = std::filesystem;
using client_file::ClientLines;

namespace {

const fs::path &File() {
    static const fs::path file = [] {
        std::string name = (fs::temp_directory_path() / "vx_fuzz_client.XXXXXX").string();
        if (!::mkdtemp(name.data()))
            std::abort();
        return fs::path(name) / "Client.DAT";
    }();
    return file;
}

[[noreturn]] void Fail(const char *what) {
    std::fprintf(stderr, "fuzz_client_file: %s\n", what);
    std::abort();
}

std::string ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const fs::path &file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool AnyLineBreak(const ClientLines &fields) {
    return std::any_of(fields.begin(), fields.end(), client_file::HoldsLineBreak);
}

// Exactly eight lines, each ended by CR LF, with no other line break anywhere.
bool EightLines(const std::string &bytes) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
                return false;
            ++lines;
            ++i;
        } else if (bytes[i] == '\n') {
            return false;
        }
    }
    return lines == client_file::kClientLines && bytes.size() >= 2 &&
           bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
}

// Saves the fields over a file holding `before`; checks the invariants of a refused and of an
// accepted save, and answers what was saved ("" when refused).
std::string SaveChecked(const ClientLines &fields, const std::string &before) {
    WriteAll(File(), before);
    const std::string error = client_file::SaveClientFile(File(), fields);
    const std::string after = ReadAll(File());
    if (AnyLineBreak(fields)) {
        if (error.empty())
            Fail("a field with a line break was saved");
        if (after != before)
            Fail("a refused save changed the file");
        return {};
    }
    if (!error.empty())
        Fail("details without a line break were refused");
    if (!EightLines(after))
        Fail("a saved file is not eight CR LF lines");
    if (client_file::ClientFileBytes(fields) != after)
        Fail("the file holds other bytes than the writer's");
    return after;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::string previous = "Old Name\r\n1\r\n2\r\n3\r\n4\r\nT\r\nF\r\nE\r\n";

    if (data[0] % 2 == 0) {
        // A file from outside: what it reads as saves and reads back unchanged.
        const ClientLines fields = client_file::ParseClientFile(rest);
        for (const std::string &field : fields)
            if (field.find('\n') != std::string::npos)
                Fail("a field read from a file holds a line feed");
        const std::string saved = SaveChecked(fields, previous);
        if (!saved.empty() && client_file::ParseClientFile(saved) != fields)
            Fail("saved details read back differently");
        return 0;
    }

    // Details typed in: eight fields of any bytes.
    ClientLines fields;
    std::size_t n = 0;
    for (const char c : rest) {
        if (c == '\0' && n + 1 < fields.size())
            ++n;
        else
            fields[n] += c;
    }
    const std::string saved = SaveChecked(fields, previous);
    if (saved.empty())
        return 0;
    // What was saved is what the next start reads, and saving that again changes nothing.
    const ClientLines read = client_file::ParseClientFile(saved);
    if (SaveChecked(read, previous) != saved)
        Fail("details read back from a saved file save differently");
    return 0;
}
