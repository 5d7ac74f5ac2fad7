#pragma once
// The two binary reference files, read whole once per design document and then served from
// memory: nothing is left open, and a record is read by number the way a random-access read
// would, with a clear error for a number outside the file.

#include <filesystem>
#include <memory>
#include <vector>

#include "model/DeckProfileRecord.h"
#include "model/MinDepthRecord.h"

class ProfileDataFile {
public:
    // Reads the whole file. A missing or unreadable file raises vxerr::FileNotFound; trailing
    // bytes that do not make a whole record are ignored.
    static std::shared_ptr<const ProfileDataFile> Open(const std::filesystem::path &path);
    static std::shared_ptr<const ProfileDataFile>
    FromRecords(std::vector<DeckProfileRecord> records);

    int RecordCount() const { return static_cast<int>(records_.size()); }
    // Record n, counting from 1; vxerr::BadRecordNumber when there is no such record.
    const DeckProfileRecord &Record(int n) const;

private:
    std::vector<DeckProfileRecord> records_;
};

class MinDepthFile {
public:
    static std::shared_ptr<const MinDepthFile> Open(const std::filesystem::path &path);
    static std::shared_ptr<const MinDepthFile> FromRecords(std::vector<MinDepthRecord> records);

    int RecordCount() const { return static_cast<int>(records_.size()); }
    const MinDepthRecord &Record(int n) const;

private:
    std::vector<MinDepthRecord> records_;
};
