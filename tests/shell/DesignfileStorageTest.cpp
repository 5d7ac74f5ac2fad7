// Design files on the disk: exactly 352 bytes, a longer old file replaced whole, a failed write
// that leaves the old file as it was.

#include <filesystem>
#include <gtest/gtest.h>

#include "shell/designfile/DesignFileStorage.h"
#include "tests/shell/ShellFixture.h"

using namespace designfile;
namespace fs = std::filesystem;

namespace {

// The span differs between calls, so a test can tell which record the file holds. The spans and
// make-up texts are set as SampleRecord sets them in the codec tests, so the reader's checks
// accept the record.
DesignFileRecord ValidRecord(float span) {
    DesignFileRecord r;
    r.NumberOfSpans = 2;
    r.Span = span;
    r.Finishes = MakeUpText(0);
    r.Services = MakeUpText(0);
    r.Ceilings = MakeUpText(0);
    return r;
}

// Everything in the folder but the given file.
std::vector<fs::path> Others(const fs::path &folder, const fs::path &file) {
    std::vector<fs::path> found;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path() != file)
            found.push_back(entry.path());
    return found;
}

class StorageTest : public ::testing::Test {
protected:
    vxtest::TempDir dir;
};

} // namespace

TEST_F(StorageTest, SavingOverALongerFileLeavesExactly352BytesThatOpen) {
    const fs::path file = dir / "slab.VXF";
    // The old file is 1000 bytes, so the saved file can end at 352 bytes only if the old one is
    // replaced whole.
    shelltest::WriteBytes(file, std::string(1000, 'x'));
    // An empty string means the write succeeded. Otherwise the string holds the error text.
    ASSERT_EQ(WriteDesignFile(file, ValidRecord(4.2f)), "");
    EXPECT_EQ(fs::file_size(file), 352u);
    const DecodeResult read = ReadDesignFile(file);
    ASSERT_TRUE(read) << read.error;
    EXPECT_FLOAT_EQ(read.record->Span, 4.2f);
    EXPECT_TRUE(Others(dir.path(), file).empty());
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "slab.VXF";
    ASSERT_EQ(WriteDesignFile(file, ValidRecord(3.0f)), "");
    const std::string before = shelltest::ReadBytes(file);

    std::string error;
    {
        // The limit is scoped to this block, so it ends before the old file is read back below.
        const vxtest::FileSizeLimit fullDisk(100); // the new 352 bytes do not fit
        error = WriteDesignFile(file, ValidRecord(5.0f));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(shelltest::ReadBytes(file), before);
    EXPECT_TRUE(Others(dir.path(), file).empty());
}

TEST_F(StorageTest, ARecordTheReaderWouldRefuseIsNotWritten) {
    const fs::path file = dir / "slab.VXF";
    DesignFileRecord r = ValidRecord(3.0f);
    r.NumLoads = 7;
    // A count of 7 is refused before anything is written, and the error text starts with the
    // field's name.
    EXPECT_EQ(WriteDesignFile(file, r).rfind("NumLoads", 0), 0u);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StorageTest, UnreadableAndShortFilesAreRefused) {
    EXPECT_FALSE(ReadDesignFile(dir / "missing.VXF"));
    EXPECT_FALSE(ReadDesignFile(dir.path())); // a folder
    // 351 bytes is one short of the 352 a design file needs.
    shelltest::WriteBytes(dir / "short.VXF", std::string(351, '\0'));
    EXPECT_FALSE(ReadDesignFile(dir / "short.VXF"));
}
