#include "platform/docx/Package.h"

#include "platform/FileReplace.h"
#include "platform/WholeFile.h"

#include <zip.h>

#include <dlfcn.h>
#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace vx::docx {

namespace {

// A document template is a few hundred kilobytes; the limits only keep a hostile or damaged
// file from exhausting memory.
constexpr zip_uint64_t kMaxPackageBytes = 256u * 1024u * 1024u;
constexpr zip_int64_t kMaxParts = 10000;

// libzip is loaded when the first package is read or written, not when the program starts: it
// and what it brings (libcrypto, libbz2) would cost every start milliseconds that only a word
// document needs. Its header still declares every signature used here.
#define VX_ZIP_FUNCTIONS(X)                                                                        \
    X(zip_close)                                                                                   \
    X(zip_discard)                                                                                 \
    X(zip_error_fini)                                                                              \
    X(zip_error_init)                                                                              \
    X(zip_error_strerror)                                                                          \
    X(zip_fclose)                                                                                  \
    X(zip_file_add)                                                                                \
    X(zip_fopen_index)                                                                             \
    X(zip_fread)                                                                                   \
    X(zip_get_error)                                                                               \
    X(zip_get_num_entries)                                                                         \
    X(zip_open_from_source)                                                                        \
    X(zip_source_buffer)                                                                           \
    X(zip_source_buffer_create)                                                                    \
    X(zip_source_close)                                                                            \
    X(zip_source_free)                                                                             \
    X(zip_source_keep)                                                                             \
    X(zip_source_open)                                                                             \
    X(zip_source_read)                                                                             \
    X(zip_source_stat)                                                                             \
    X(zip_stat_index)                                                                              \
    X(zip_stat_init)

struct ZipFunctions {
#define VX_ZIP_POINTER(name) decltype(&::name) name = nullptr;
    VX_ZIP_FUNCTIONS(VX_ZIP_POINTER)
#undef VX_ZIP_POINTER
    std::string error; // why the library cannot be used; empty when it can
};

std::string &ZipLibraryFile() {
    static std::string file = VX_LIBZIP_SONAME;
    return file;
}

ZipFunctions LoadZipFunctions(const std::string &file) {
    ZipFunctions lib;
    // Never closed: the functions stay in use until the process ends.
    void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    bool found = handle != nullptr;
#define VX_ZIP_RESOLVE(name)                                                                       \
    found = found && (lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, #name)));
    VX_ZIP_FUNCTIONS(VX_ZIP_RESOLVE)
#undef VX_ZIP_RESOLVE
    if (!found) {
        const char *why = dlerror();
        lib.error = "The word processor output needs " + file + ": " +
                    (why ? why : "the library cannot be loaded");
    }
    return lib;
}

// The process's one copy of the table, filled on first use; null with the reason in `error`
// when libzip cannot be loaded.
const ZipFunctions *Zip(std::string &error) {
    static const ZipFunctions lib = LoadZipFunctions(ZipLibraryFile());
    if (!lib.error.empty()) {
        error = lib.error;
        return nullptr;
    }
    return &lib;
}

struct ArchiveCloser {
    const ZipFunctions *lib;
    void operator()(zip_t *archive) const { lib->zip_discard(archive); }
};
struct FileCloser {
    const ZipFunctions *lib;
    void operator()(zip_file_t *file) const { lib->zip_fclose(file); }
};

std::string ZipErrorText(const ZipFunctions *lib, zip_error_t *error) {
    const char *text = lib->zip_error_strerror(error);
    return text ? text : "unknown zip error";
}

} // namespace

bool ReadZip(std::string_view zip, std::vector<PackagePart> &parts, std::string &error) {
    parts.clear();
    const ZipFunctions *lib = Zip(error);
    if (!lib)
        return false;
    zip_error_t zerror;
    lib->zip_error_init(&zerror);
    zip_source_t *source = lib->zip_source_buffer_create(zip.data(), zip.size(), 0, &zerror);
    if (!source) {
        error = ZipErrorText(lib, &zerror);
        lib->zip_error_fini(&zerror);
        return false;
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        lib->zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror), ArchiveCloser{lib});
    if (!archive) {
        lib->zip_source_free(source);
        error = "not a zip archive: " + ZipErrorText(lib, &zerror);
        lib->zip_error_fini(&zerror);
        return false;
    }
    lib->zip_error_fini(&zerror);
    const zip_int64_t count = lib->zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxParts) {
        error = "the archive holds too many parts";
        return false;
    }
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        lib->zip_stat_init(&stat);
        if (lib->zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            error = "an entry of the archive cannot be read";
            return false;
        }
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/')
            continue; // a folder entry carries no part
        total += stat.size;
        if (stat.size > kMaxPackageBytes || total > kMaxPackageBytes) {
            error = "the archive unpacks to more than the package limit";
            return false;
        }
        std::unique_ptr<zip_file_t, FileCloser> file(
            lib->zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), FileCloser{lib});
        if (!file) {
            error = "part " + name +
                    " cannot be opened: " + ZipErrorText(lib, lib->zip_get_error(archive.get()));
            return false;
        }
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t read = lib->zip_fread(file.get(), bytes.data(), stat.size);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
            error = "part " + name + " is damaged";
            return false;
        }
        if (!name.empty() && name.front() == '/')
            name.erase(0, 1);
        parts.push_back({std::move(name), std::move(bytes)});
    }
    return true;
}

bool WriteZip(const std::vector<PackagePart> &parts, std::string &zip, std::string &error) {
    const ZipFunctions *lib = Zip(error);
    if (!lib)
        return false;
    zip_error_t zerror;
    lib->zip_error_init(&zerror);
    zip_source_t *buffer = lib->zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (!buffer) {
        error = ZipErrorText(lib, &zerror);
        lib->zip_error_fini(&zerror);
        return false;
    }
    // The archive closes its source when it is done; keep ours to read the result back.
    lib->zip_source_keep(buffer);
    zip_t *archive = lib->zip_open_from_source(buffer, ZIP_TRUNCATE, &zerror);
    if (!archive) {
        error = ZipErrorText(lib, &zerror);
        lib->zip_error_fini(&zerror);
        lib->zip_source_free(buffer);
        return false;
    }
    lib->zip_error_fini(&zerror);
    bool ok = true;
    for (const auto &part : parts) {
        zip_source_t *data =
            lib->zip_source_buffer(archive, part.bytes.data(), part.bytes.size(), 0);
        if (!data) {
            ok = false;
            break;
        }
        if (lib->zip_file_add(archive, part.name.c_str(), data,
                              ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            lib->zip_source_free(data);
            ok = false;
            break;
        }
    }
    if (!ok) {
        error = ZipErrorText(lib, lib->zip_get_error(archive));
        lib->zip_discard(archive);
        lib->zip_source_free(buffer);
        return false;
    }
    if (lib->zip_close(archive) != 0) {
        error = ZipErrorText(lib, lib->zip_get_error(archive));
        lib->zip_discard(archive);
        lib->zip_source_free(buffer);
        return false;
    }
    zip_stat_t stat;
    lib->zip_stat_init(&stat);
    if (lib->zip_source_stat(buffer, &stat) != 0 || lib->zip_source_open(buffer) != 0) {
        error = "the written archive cannot be read back";
        lib->zip_source_free(buffer);
        return false;
    }
    zip.assign(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = lib->zip_source_read(buffer, zip.data(), stat.size);
    lib->zip_source_close(buffer);
    lib->zip_source_free(buffer);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        error = "the written archive cannot be read back";
        return false;
    }
    return true;
}

bool ZipLibraryUsable(std::string &error) {
    return Zip(error) != nullptr;
}

void UseZipLibraryFile(std::string file) {
    ZipLibraryFile() = std::move(file);
}

bool ReadWholeFile(const fs::path &file, std::string &bytes, std::string &error) {
    return vx::ReadWholeFile(file, bytes, &error, kMaxPackageBytes) == vx::WholeFileRead::Read;
}

bool WriteFileAtomically(const fs::path &file, std::string_view bytes, std::string &error) {
    return vx::ReplaceFileContents(file, bytes, &error);
}

} // namespace vx::docx
