/*
 * Moves package parts between zip bytes and memory through libzip, using in-memory sources in both
 * directions. ReadZip checks the entry count and the unpacked sizes before it inflates a part.
 * WriteZip builds the archive in a buffer source that it keeps alive past zip_close, then reads
 * the finished bytes back from it.
 */
#include "platform/docx/Package.h"

#include "platform/FileReplace.h"
#include "platform/WholeFile.h"

#include <zip.h>

#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace vx::docx {

namespace {

// A document template is a few hundred kilobytes; the limits only keep a hostile or damaged
// file from exhausting memory.
constexpr zip_uint64_t kMaxPackageBytes = 256u * 1024u * 1024u;
// Checked against the entry count before any entry is opened.
constexpr zip_int64_t kMaxParts = 10000;

struct ArchiveCloser {
    // zip_discard closes the archive without writing anything, which is all a read-only archive
    // needs.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

std::string ZipErrorText(zip_error_t *error) {
    const char *text = zip_error_strerror(error);
    return text ? text : "unknown zip error";
}

} // namespace

bool ReadZip(std::string_view zip, std::vector<PackagePart> &parts, std::string &error) {
    // Entries read before a failure stay in parts.
    parts.clear();
    zip_error_t zerror;
    zip_error_init(&zerror);
    // The source borrows the caller's bytes without freeing them (freep 0). They must outlive the
    // archive, which closes when this function returns.
    zip_source_t *source = zip_source_buffer_create(zip.data(), zip.size(), 0, &zerror);
    if (!source) {
        error = ZipErrorText(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror), ArchiveCloser{});
    if (!archive) {
        // A source that zip_open_from_source refused is still the caller's to free.
        zip_source_free(source);
        error = "not a zip archive: " + ZipErrorText(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    zip_error_fini(&zerror);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxParts) {
        error = "the archive holds too many parts";
        return false;
    }
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            error = "an entry of the archive cannot be read";
            return false;
        }
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/')
            continue; // a folder entry carries no part
        // Sizes come from each entry's stat and are summed before the part is inflated. A 200 MiB
        // part followed by a 100 MiB part stops at the second, since 300 MiB passes the 256 MiB
        // limit.
        total += stat.size;
        if (stat.size > kMaxPackageBytes || total > kMaxPackageBytes) {
            error = "the archive unpacks to more than the package limit";
            return false;
        }
        std::unique_ptr<zip_file_t, FileCloser> file(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), FileCloser{});
        if (!file) {
            error =
                "part " + name + " cannot be opened: " + ZipErrorText(zip_get_error(archive.get()));
            return false;
        }
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
        // A read shorter than the recorded size counts as damage, as does any read error.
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
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (!buffer) {
        error = ZipErrorText(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    // The archive closes its source when it is done; keep ours to read the result back.
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerror);
    if (!archive) {
        error = ZipErrorText(&zerror);
        zip_error_fini(&zerror);
        zip_source_free(buffer);
        return false;
    }
    zip_error_fini(&zerror);
    bool ok = true;
    for (const auto &part : parts) {
        // The data source borrows the part's bytes. They are only read at zip_close, which happens
        // while parts is still alive.
        zip_source_t *data = zip_source_buffer(archive, part.bytes.data(), part.bytes.size(), 0);
        if (!data) {
            ok = false;
            break;
        }
        // With ZIP_FL_OVERWRITE, a repeated name replaces the earlier entry instead of failing.
        if (zip_file_add(archive, part.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) <
            0) {
            // A source that zip_file_add rejected stays the caller's to free.
            zip_source_free(data);
            ok = false;
            break;
        }
    }
    if (!ok) {
        error = ZipErrorText(zip_get_error(archive));
        // Discarding the archive drops its reference to buffer; the extra reference from
        // zip_source_keep is released next.
        zip_discard(archive);
        zip_source_free(buffer);
        return false;
    }
    if (zip_close(archive) != 0) {
        error = ZipErrorText(zip_get_error(archive));
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        zip_source_free(buffer);
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // After a successful close, the buffer source holds the finished archive, which is sized by
    // stat and read in one call.
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0) {
        error = "the written archive cannot be read back";
        zip_source_free(buffer);
        return false;
    }
    zip.assign(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(buffer, zip.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        error = "the written archive cannot be read back";
        return false;
    }
    return true;
}

std::string ZipLibraryVersion() {
    return zip_libzip_version();
}

bool ReadWholeFile(const fs::path &file, std::string &bytes, std::string &error) {
    // The package limit caps the file's size too, and every outcome but Read gives false.
    return vx::ReadWholeFile(file, bytes, &error, kMaxPackageBytes) == vx::WholeFileRead::Read;
}

bool WriteFileAtomically(const fs::path &file, std::string_view bytes, std::string &error) {
    return vx::ReplaceFileContents(file, bytes, &error);
}

} // namespace vx::docx
