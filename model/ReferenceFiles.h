#pragma once
// The two binary reference files, read whole and then served from memory: nothing is left
// open, and a record is read by number the way a random-access read would, with a clear error
// for a number outside the file.

#include <filesystem>
#include <memory>
#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/MinDepthRecord.h"

template <typename R> class RecordFile {
public:
    // Reads and checks the whole file. A missing or unreadable file raises vxerr::FileNotFound;
    // a file that is not a whole number of records, or that holds a record no sound file holds
    // (unreadable names, numbers out of range, unknown codes), raises vxerr::DataFileError with
    // the message for a damaged file. An empty file gives no records.
    static std::shared_ptr<const RecordFile> Open(const std::filesystem::path &path);
    // The same, read once per process for each path: the program folder's files do not change
    // under the running program, so every later design document is served from memory. Only a
    // file that was read and checked is kept.
    static std::shared_ptr<const RecordFile> OpenOnce(const std::filesystem::path &path);
    static std::shared_ptr<const RecordFile> FromRecords(std::vector<R> records);

    int RecordCount() const { return static_cast<int>(records_.size()); }
    // Record n, counting from 1; vxerr::BadRecordNumber when there is no such record.
    const R &Record(int n) const;

private:
    std::vector<R> records_;
};

using ProfileDataFile = RecordFile<DeckProfileRecord>;
using MinDepthFile = RecordFile<MinDepthRecord>;

// Forgets the files OpenOnce kept, so that the next design document reads them again (the
// reference data folder has changed).
void ForgetReferenceFilesRead();
