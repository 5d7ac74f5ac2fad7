/*
 * Reads a binary reference file whole, checks it, and serves its records from memory. Open reads
 * the bytes, refuses a length that is not a whole number of records, then decodes and checks each
 * record in turn before FromRecords wraps them in a shared file. OpenOnce keeps one opened file
 * per record type and hands it out again while the same path is asked for.
 * ForgetReferenceFilesRead clears both kept files.
 */
#include "model/ReferenceFiles.h"

#include <string>

#include "enginedata/VbErrors.h"
#include "model/ReferenceDataChecks.h"
#include "platform/WholeFile.h"

namespace {

// The procedure that reads each file, named as the source of its errors.
template <typename R> constexpr const char *kReader = nullptr;
// Only the two record types instantiated at the end have a reader name; it labels the errors Open
// and Record raise.
template <> constexpr const char *kReader<DeckProfileRecord> = "Module2";
template <> constexpr const char *kReader<MinDepthRecord> = "basWizard";

template <typename R> struct KeptFile {
    std::filesystem::path path;
    std::shared_ptr<const RecordFile<R>> file;
};

// A function-local static gives one slot per record type, so opening another path replaces the
// kept file rather than adding a second.
template <typename R> KeptFile<R> &Kept() {
    static KeptFile<R> kept;
    return kept;
}

} // namespace

template <typename R>
std::shared_ptr<const RecordFile<R>> RecordFile<R>::Open(const std::filesystem::path &path) {
    const std::string name = path.filename().string();
    std::string bytes;
    if (vx::ReadWholeFile(path, bytes) != vx::WholeFileRead::Read)
        throw vxerr::FileNotFound(kReader<R>, name);
    // A file cut short ends inside a record; the records before the cut would read as sound.
    if (bytes.size() % R::kRecordSize != 0)
        throw vxerr::DataFileError(
            kReader<R>, refdata::DamagedFileMessage(name, "its length is not a whole number of " +
                                                              std::to_string(R::kRecordSize) +
                                                              "-byte records"));
    std::vector<R> records;
    const std::size_t count = bytes.size() / R::kRecordSize;
    records.reserve(count);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    // The count is exact because the length check has passed: with 40-byte records, record 3
    // starts at byte 80.
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(R::Decode(data + i * R::kRecordSize));
        // Each record is checked as soon as it is decoded, so the first faulty record stops the
        // read and the message numbers it from 1.
        if (const std::string fault = refdata::RecordFault(records.back()); !fault.empty())
            throw vxerr::DataFileError(
                kReader<R>, refdata::DamagedFileMessage(name, "in record " + std::to_string(i + 1) +
                                                                  ", " + fault));
    }
    return FromRecords(std::move(records));
}

template <typename R>
std::shared_ptr<const RecordFile<R>> RecordFile<R>::OpenOnce(const std::filesystem::path &path) {
    KeptFile<R> &kept = Kept<R>();
    if (kept.file && kept.path == path)
        return kept.file;
    auto file = Open(path);
    // The slot is written only after Open returns, so a file that throws leaves the earlier kept
    // file in place.
    kept = {path, file};
    return file;
}

template <typename R>
std::shared_ptr<const RecordFile<R>> RecordFile<R>::FromRecords(std::vector<R> records) {
    auto file = std::make_shared<RecordFile>();
    file->records_ = std::move(records);
    return file;
}

template <typename R> const R &RecordFile<R>::Record(int n) const {
    if (n < 1 || n > RecordCount())
        throw vxerr::BadRecordNumber(kReader<R>);
    // Converts the 1-based number to an index: record 1 is records_[0].
    return records_[static_cast<std::size_t>(n - 1)];
}

void ForgetReferenceFilesRead() {
    Kept<DeckProfileRecord>() = {};
    Kept<MinDepthRecord>() = {};
}

template class RecordFile<DeckProfileRecord>;
template class RecordFile<MinDepthRecord>;
