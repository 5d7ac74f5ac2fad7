#pragma once
// The two binary reference files, read whole once per design document and then served from
// memory: nothing is left open, and a record is read by number the way a random-access read
// would, with a clear error for a number outside the file.

#include <filesystem>
#include <memory>
#include <vector>

#include "model/DeckProfileRecord.h"
#include "model/MinDepthRecord.h"

template <typename R> class RecordFile {
public:
    // Reads the whole file. A missing or unreadable file raises vxerr::FileNotFound; trailing
    // bytes that do not make a whole record are ignored.
    static std::shared_ptr<const RecordFile> Open(const std::filesystem::path &path);
    static std::shared_ptr<const RecordFile> FromRecords(std::vector<R> records);

    int RecordCount() const { return static_cast<int>(records_.size()); }
    // Record n, counting from 1; vxerr::BadRecordNumber when there is no such record.
    const R &Record(int n) const;

private:
    std::vector<R> records_;
};

using ProfileDataFile = RecordFile<DeckProfileRecord>;
using MinDepthFile = RecordFile<MinDepthRecord>;
