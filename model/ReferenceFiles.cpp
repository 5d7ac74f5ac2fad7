#include "model/ReferenceFiles.h"

#include <fstream>
#include <iterator>

#include "model/VbErrors.h"

namespace {

std::vector<unsigned char> ReadWholeFile(const std::filesystem::path &path, const char *source) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw vxerr::FileNotFound(source, path.filename().string());
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw vxerr::FileNotFound(source, path.filename().string());
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad())
        throw vxerr::FileNotFound(source, path.filename().string());
    return bytes;
}

template <typename Record> std::vector<Record> DecodeAll(const std::vector<unsigned char> &bytes) {
    std::vector<Record> records;
    const std::size_t count = bytes.size() / Record::kRecordSize;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(Record::Decode(bytes.data() + i * Record::kRecordSize));
    return records;
}

} // namespace

std::shared_ptr<const ProfileDataFile> ProfileDataFile::Open(const std::filesystem::path &path) {
    return FromRecords(DecodeAll<DeckProfileRecord>(ReadWholeFile(path, "Module2")));
}

std::shared_ptr<const ProfileDataFile>
ProfileDataFile::FromRecords(std::vector<DeckProfileRecord> records) {
    auto file = std::make_shared<ProfileDataFile>();
    file->records_ = std::move(records);
    return file;
}

const DeckProfileRecord &ProfileDataFile::Record(int n) const {
    if (n < 1 || n > RecordCount())
        throw vxerr::BadRecordNumber("Module2");
    return records_[static_cast<std::size_t>(n - 1)];
}

std::shared_ptr<const MinDepthFile> MinDepthFile::Open(const std::filesystem::path &path) {
    return FromRecords(DecodeAll<MinDepthRecord>(ReadWholeFile(path, "basWizard")));
}

std::shared_ptr<const MinDepthFile> MinDepthFile::FromRecords(std::vector<MinDepthRecord> records) {
    auto file = std::make_shared<MinDepthFile>();
    file->records_ = std::move(records);
    return file;
}

const MinDepthRecord &MinDepthFile::Record(int n) const {
    if (n < 1 || n > RecordCount())
        throw vxerr::BadRecordNumber("basWizard");
    return records_[static_cast<std::size_t>(n - 1)];
}
