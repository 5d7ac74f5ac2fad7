#include "model/ReferenceFiles.h"

#include <array>
#include <fstream>

#include "model/VbErrors.h"

namespace {

// The procedure that reads each file, named as the source of its errors.
template <typename R> constexpr const char *kReader = nullptr;
template <> constexpr const char *kReader<DeckProfileRecord> = "Module2";
template <> constexpr const char *kReader<MinDepthRecord> = "basWizard";

std::vector<unsigned char> ReadWholeFile(const std::filesystem::path &path, const char *source) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw vxerr::FileNotFound(source, path.filename().string());
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw vxerr::FileNotFound(source, path.filename().string());
    // Read in blocks: a new design document reads both files, so byte by byte would show.
    std::vector<unsigned char> bytes;
    std::array<char, 8192> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        bytes.insert(bytes.end(), block.data(), block.data() + in.gcount());
    if (in.bad())
        throw vxerr::FileNotFound(source, path.filename().string());
    return bytes;
}

} // namespace

template <typename R>
std::shared_ptr<const RecordFile<R>> RecordFile<R>::Open(const std::filesystem::path &path) {
    const std::vector<unsigned char> bytes = ReadWholeFile(path, kReader<R>);
    std::vector<R> records;
    const std::size_t count = bytes.size() / R::kRecordSize;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(R::Decode(bytes.data() + i * R::kRecordSize));
    return FromRecords(std::move(records));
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
    return records_[static_cast<std::size_t>(n - 1)];
}

template class RecordFile<DeckProfileRecord>;
template class RecordFile<MinDepthRecord>;
