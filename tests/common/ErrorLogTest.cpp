/*
 * Checks clsErrorLog, which appends lines ending in CR LF to a log file and stamps each LogError
 * line with the local time and the seconds since the previous stamped line. The fixture gives the
 * log a clsCommon, a temporary folder, and a fixed clock made current through vx::ScopedClock, so
 * every stamp and elapsed figure is known in advance. Most tests point the log at a file in the
 * temporary folder, call Clear to empty it, then compare the file's exact bytes. Failing writes, a
 * size limit, the global objects and a log held open are covered too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/Globals.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so CR LF line ends reach the comparisons untouched; if the file cannot be
// opened nothing is copied and the result is an empty string.
std::string ReadAll(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ErrorLog : public ::testing::Test {
protected:
    // The clock starts at 10:00:00.000 and only moves when a test advances or sets it; clock is
    // declared before scope, so it is built first and scope receives a live pointer.
    ErrorLog()
        : clock(std::make_shared<vx::FixedClock>(vx::LocalDateTime{2024, 3, 5, 10, 0, 0, 0})),
          scope(clock) {}
    clsCommon common;
    vxtest::TempDir tmp;
    std::shared_ptr<vx::FixedClock> clock;
    vx::ScopedClock scope;
};

} // namespace

TEST_F(ErrorLog, DefaultPathIsErrorLogInThePerUserFolder) {
    clsErrorLog log(common);
    // This file goes into the real per-user folder rather than the temporary one, so the test
    // deletes it at the end to leave nothing behind.
    EXPECT_EQ(log.PathToErrorLog(), (vx::PerUserFolder() / "ERROR.LOG").string());
    log.Output("first");
    EXPECT_EQ(ReadAll(vx::PerUserFolder() / "ERROR.LOG"), "first\r\n");
    fs::remove(vx::PerUserFolder() / "ERROR.LOG");
}

TEST_F(ErrorLog, RunHeaderAndTimedLines) {
    clsErrorLog log(common);
    const fs::path file = tmp / "VXDesign.LOG";
    { std::ofstream(file) << "old run\r\n"; }
    log.PathToErrorLog(file.string());
    log.Clear();
    log.Output("Program: Velantrix Design v1.0.0");
    log.Output("");
    clock->AdvanceMilliseconds(2500);
    // Nothing has been stamped yet, so the count runs from 10:00:00: 2500 ms gives 2.500,
    // right-aligned in seven characters as "  2.500", and the time shows whole seconds, 10:00:02.
    log.LogError("Instantiating: Main");
    // An Output between two timed lines does not move the mark.
    clock->AdvanceMilliseconds(400);
    log.Output("plain");
    clock->AdvanceMilliseconds(100);
    // Counting from the last stamped line, 400 + 100 = 500 ms after 10:00:02.5 gives "0.500" at
    // 10:00:03; an empty message still gets the separator.
    log.LogError("");
    EXPECT_EQ(ReadAll(file),
              "Program: Velantrix Design v1.0.0\r\n"
              "\r\n"
              "05/03/2024 10:00:02, Seconds Elapsed:  2.500 - Instantiating: Main\r\n"
              "plain\r\n"
              "05/03/2024 10:00:03, Seconds Elapsed:  0.500 - \r\n");
}

TEST_F(ErrorLog, ElapsedFieldGrowsPastSevenCharactersAndSpansMidnight) {
    clsErrorLog log(common);
    const fs::path file = tmp / "a.log";
    log.PathToErrorLog(file.string());
    log.Clear();
    // 1,234,500 ms is 1234.5 seconds; "1234.500" has eight characters, so the field widens with no
    // blank before it.
    clock->AdvanceMilliseconds(1234500);
    log.LogError("long");
    // From 10:20:34.5 to 00:00:01 the next day the timer falls from 37234.5 to 1: the field
    // shows the size of the jump.
    clock->Set({2024, 3, 6, 0, 0, 1, 0});
    // The field holds the difference without its sign: 37234.5 - 1 = 37233.5.
    log.LogError("after midnight");
    std::istringstream lines(ReadAll(file));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // getline stops at LF, so each line keeps its CR; find is used so that trailing CR does not
    // affect the check.
    EXPECT_NE(first.find("Seconds Elapsed:1234.500 - long"), std::string::npos) << first;
    EXPECT_NE(second.find("06/03/2024 00:00:01, Seconds Elapsed:37233.500 - after midnight"),
              std::string::npos)
        << second;
}

TEST_F(ErrorLog, FailuresAreSwallowedAndKeepTheMark) {
    clsErrorLog log(common);
    const fs::path good = tmp / "good.log";
    log.PathToErrorLog(good.string());
    log.Clear();
    // The folder in this path does not exist, so Clear, Output and LogError all fail; each must
    // return without throwing, and the log must not create the folder.
    log.PathToErrorLog((tmp / "missing" / "x.log").string());
    clock->AdvanceMilliseconds(1000);
    EXPECT_NO_THROW(log.Clear());
    EXPECT_NO_THROW(log.Output("lost"));
    EXPECT_NO_THROW(log.LogError("lost"));
    EXPECT_FALSE(fs::exists(tmp / "missing"));
    log.PathToErrorLog(good.string());
    clock->AdvanceMilliseconds(1000);
    // The failed LogError left the mark at Clear's 10:00:00, so two 1000 ms steps give 2.000
    // rather than 1.000.
    log.LogError("kept");
    EXPECT_NE(ReadAll(good).find("Seconds Elapsed:  2.000 - kept"), std::string::npos);
}

TEST_F(ErrorLog, OnAFullDiskAnEntryGoesInWholeOrNotAtAll) {
    clsErrorLog log(common);
    const fs::path file = tmp / "VXDesign.LOG";
    log.PathToErrorLog(file.string());
    log.Clear();
    log.Output("first");
    {
        // "first\r\n" already holds 7 of the 24 bytes. The plain and timed entries each exceed the
        // 17 left and leave no part behind; "next one\r\n" brings the file to 17, and the last
        // line's 14 bytes would take it to 31.
        const vxtest::FileSizeLimit fullDisk(24); // room for 17 more bytes
        log.Output("an entry that is longer than the room left");
        clock->AdvanceMilliseconds(1500);
        log.LogError("a timed entry, longer still");
        log.Output("next one");     // 10 bytes with its line end: fits
        log.Output("and the last"); // 14 bytes: would pass the limit
    }
    EXPECT_EQ(ReadAll(file), "first\r\nnext one\r\n");
    // The lost timed entry left the mark where it was.
    clock->AdvanceMilliseconds(500);
    log.LogError("kept");
    EXPECT_NE(ReadAll(file).find("Seconds Elapsed:  2.000 - kept\r\n"), std::string::npos);
}

TEST(Globals, CreatedInOrderAndTheLogWritesThroughTheSharedCommon) {
    // Releasing first means creation starts from nothing, whatever earlier tests left behind.
    ReleaseGlobalObjects();
    CreateGlobalObjects();
    ASSERT_TRUE(g_objCommon && g_objWinAPI && g_objErrorLog);
    clsCommon *common = g_objCommon.get();
    CreateGlobalObjects(); // existing objects are kept
    EXPECT_EQ(g_objCommon.get(), common);
    vxtest::TempDir tmp;
    g_objErrorLog->PathToErrorLog((tmp / "g.log").string());
    g_objErrorLog->Clear();
    // No fixed clock is installed here; a line stamped straight after Clear is expected to show no
    // elapsed time.
    g_objErrorLog->LogError("x");
    EXPECT_NE(ReadAll(tmp / "g.log").find(", Seconds Elapsed:  0.000 - x"), std::string::npos);
    // Leaves no globals for later tests, and all three pointers must then be null.
    ReleaseGlobalObjects();
    EXPECT_FALSE(g_objCommon || g_objWinAPI || g_objErrorLog);
}

TEST_F(ErrorLog, HeldOpenLogIsCompleteAfterEveryLine) {
    clsErrorLog log(common);
    const fs::path file = tmp / "Word.LOG";
    log.PathToErrorLog(file.string());
    // HoldOpen keeps one handle on the file between writes; reading after each line shows every
    // line reaches the file at once.
    log.HoldOpen();
    ASSERT_TRUE(log.IsHeldOpen());
    log.Output("one");
    EXPECT_EQ(ReadAll(file), "one\r\n"); // readable before the log lets go
    log.LogError("two");
    EXPECT_EQ(ReadAll(file), "one\r\n05/03/2024 10:00:00, Seconds Elapsed:  0.000 - two\r\n");

    // A new path lets go of the old file: nothing more goes into it.
    const fs::path other = tmp / "Other.LOG";
    log.PathToErrorLog(other.string());
    EXPECT_FALSE(log.IsHeldOpen());
    log.Output("three");
    EXPECT_EQ(ReadAll(other), "three\r\n");
    EXPECT_EQ(ReadAll(file), "one\r\n05/03/2024 10:00:00, Seconds Elapsed:  0.000 - two\r\n");

    // Emptied while held, the file starts afresh and later lines append to it.
    log.HoldOpen();
    // Clear while held empties the file, so "three" is gone and "four" is the only line.
    log.Clear();
    log.Output("four");
    EXPECT_EQ(ReadAll(other), "four\r\n");
}
