// The shipped reference files, damaged the way a user's disk or a bad copy damages them: cut to
// half, one byte short, or with scrambled bytes. Each damaged file is refused with one message
// that names it and says what to do, and the program then does what it does without that file;
// nothing is read as a silent zero. The sound files load as they are.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path &file, const std::string &bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The ways a file is damaged. A text file "one byte short" loses the last character of its
// last line (losing only the final line end loses nothing).
struct Damage {
    const char *name;
    std::function<std::string(const std::string &, bool text)> apply;
};

std::string Scrambled(const std::string &bytes) {
    // A fixed run of pseudo-random bytes over the middle of the file, the same on every run.
    std::string out = bytes;
    uint32_t state = 2463534242u;
    const std::size_t from = out.size() / 2, to = std::min(out.size(), from + 40);
    for (std::size_t i = from; i < to; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        out[i] = static_cast<char>(state & 0xFF);
    }
    return out;
}

const std::vector<Damage> &Damages() {
    static const std::vector<Damage> damages = {
        {"half", [](const std::string &b, bool) { return b.substr(0, b.size() / 2); }},
        {"one byte short",
         [](const std::string &b, bool text) {
             if (!text)
                 return b.substr(0, b.size() - 1);
             const std::size_t end = b.find_last_not_of("\r\n");
             return b.substr(0, end) + b.substr(end + 1);
         }},
        {"scrambled", [](const std::string &b, bool) { return Scrambled(b); }},
    };
    return damages;
}

class DamagedReferenceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        for (const char *name :
             {"DECKPROP.BIN", "MINDEPTH.BIN", "FIRE-TAB.DAT", "StrovaneFireTable.xml"})
            fs::copy_file(vx::ProgramFolder() / name, dir / name);
        SetReferenceDataFolder(dir.path());
        SetCriticalMessageHandler([this](const std::string &text, const std::string &title) {
            messages.push_back(title + "|" + text);
        });
    }
    void TearDown() override {
        SetReferenceDataFolder({});
        SetCriticalMessageHandler({});
        basVxDsn::ResetEngineDataToStart();
    }
    void Damage(const char *name, const ::Damage &damage, bool text) {
        WriteAll(dir / name, damage.apply(ReadAll(vx::ProgramFolder() / name), text));
        SetReferenceDataFolder(dir.path()); // a new process would read the files afresh
    }
    // The message names the file and tells the user to reinstall the data.
    static void ExpectDamagedMessage(const std::string &message, const char *name) {
        EXPECT_NE(message.find(std::string("data file ") + name + " is damaged or incomplete"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("reinstall the program to restore its data files"),
                  std::string::npos)
            << message;
    }

    vxtest::TempDir dir;
    std::vector<std::string> messages;
};

TEST_F(DamagedReferenceFiles, TheShippedFilesLoadWithoutAWord) {
    ProfileCollection profiles;
    ResetDesignData(profiles);
    EXPECT_EQ(profiles.Count(), basVxDsn::profile_file->RecordCount());
    EXPECT_EQ(static_cast<std::uintmax_t>(profiles.Count()) * DeckProfileRecord::kRecordSize,
              fs::file_size(dir / "DECKPROP.BIN"));
    EXPECT_EQ(static_cast<std::uintmax_t>(basVxDsn::mindepth_file->RecordCount()) *
                  MinDepthRecord::kRecordSize,
              fs::file_size(dir / "MINDEPTH.BIN"));

    const auto mesh = clsFireTable::Load();
    EXPECT_EQ(mesh->Fault(), "");
    EXPECT_EQ(static_cast<std::uintmax_t>(mesh->RecCount()) * clsFireTable::kRecordLength,
              fs::file_size(dir / "FIRE-TAB.DAT"));
    const auto fibres = StrovaneFireTable::Load();
    EXPECT_EQ(fibres->Fault(), "");
    // One row for every non-empty <Value> element of the file.
    const std::string xml = ReadAll(dir / "StrovaneFireTable.xml");
    int values = 0;
    for (std::size_t at = xml.find("<Value>"); at != std::string::npos;
         at = xml.find("<Value>", at + 1))
        values += xml.compare(at + 7, 2, "</") != 0;
    EXPECT_EQ(fibres->RowCount(), values);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(DamagedReferenceFiles, ADamagedProfileFileStopsTheNewDocumentWithOneMessage) {
    for (const auto &damage : Damages()) {
        SCOPED_TRACE(damage.name);
        Damage("DECKPROP.BIN", damage, false);
        ProfileCollection profiles;
        try {
            ResetDesignData(profiles);
            ADD_FAILURE() << "a damaged profile file must be refused";
        } catch (const vxerr::DataFileError &e) {
            ExpectDamagedMessage(e.what(), "DECKPROP.BIN");
        }
        // Its message is the error's own: nothing was shown besides it.
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(profiles.Count(), 0);
    }
}

TEST_F(DamagedReferenceFiles, AnEmptyProfileFileGivesItsOneMessageAndNoOther) {
    WriteAll(dir / "DECKPROP.BIN", "");
    ProfileCollection profiles;
    EXPECT_THROW(ResetDesignData(profiles), vxerr::AlreadyReported);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Cannot Proceed|Unable to Access File: DECKPROP.BIN!"}));
}

TEST_F(DamagedReferenceFiles, ADamagedMinimumDepthFileGivesNoZeroDepth) {
    for (const auto &damage : Damages()) {
        SCOPED_TRACE(damage.name);
        Damage("MINDEPTH.BIN", damage, false);
        ProfileCollection profiles;
        try {
            ResetDesignData(profiles);
            // Without the check, the half file answered 0 for every re-entrant profile.
            ADD_FAILURE() << "a damaged minimum-depth file must be refused; VX50 at 1 hour gives "
                          << (deck::ProfileType("R"), deck::qs_fire_rate(1.0f),
                              basWizard::MinimumDepthForFire());
        } catch (const vxerr::DataFileError &e) {
            ExpectDamagedMessage(e.what(), "MINDEPTH.BIN");
        }
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(DamagedReferenceFiles, ADamagedMeshFireTableWarnsOnceAndLoadsAsAMissingOne) {
    ProfileCollection profiles;
    ResetDesignData(profiles); // the profiles whose coverage the table is checked against
    for (const auto &damage : Damages()) {
        SCOPED_TRACE(damage.name);
        messages.clear();
        Damage("FIRE-TAB.DAT", damage, true);
        const auto table = clsFireTable::Load();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], "FIRE-TAB.DAT");
    }
}

TEST_F(DamagedReferenceFiles, ADamagedFibreFireTableWarnsOnceAndLoadsAsAMissingOne) {
    ProfileCollection profiles;
    ResetDesignData(profiles);
    for (const auto &damage : Damages()) {
        SCOPED_TRACE(damage.name);
        messages.clear();
        Damage("StrovaneFireTable.xml", damage, true);
        const auto table = StrovaneFireTable::Load();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RowCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], "StrovaneFireTable.xml");
    }
}

// The first <name> element of a tag-per-line text with the given content.
std::string WithFirstElement(const std::string &xml, const std::string &name,
                             const std::string &content) {
    const std::string start = "<" + name + ">";
    const std::size_t from = xml.find(start) + start.size();
    return xml.substr(0, from) + content + xml.substr(xml.find("</", from));
}

// A number too large for its field (a Double cannot hold 9E999, a Single 1E50, the whole numbers
// of a depth 1E11) is damage like any other: one warning naming the file and the row, then the
// table is empty as a missing one is. Never an error of the reader, a clamped or an infinite
// number.
TEST_F(DamagedReferenceFiles, AMeshFireTableFieldTooLargeWarnsOnceAndLoadsAsAMissingOne) {
    ProfileCollection profiles;
    ResetDesignData(profiles);
    struct Field {
        std::size_t column, length; // of the first row, from 0
        const char *text;
    };
    for (const Field &f :
         {Field{18, 5, "9E999"}, Field{14, 4, "9E99"}, Field{8, 3, "9E9"}, Field{4, 3, "9E9"}}) {
        SCOPED_TRACE(f.column);
        messages.clear();
        std::string mesh = ReadAll(vx::ProgramFolder() / "FIRE-TAB.DAT");
        mesh.replace(f.column, f.length, f.text);
        WriteAll(dir / "FIRE-TAB.DAT", mesh);
        std::unique_ptr<clsFireTable> table;
        ASSERT_NO_THROW(table = clsFireTable::Load());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], "FIRE-TAB.DAT");
        EXPECT_NE(messages[0].find("row 1 "), std::string::npos) << messages[0];
    }
}

TEST_F(DamagedReferenceFiles, AFibreFireTableFieldTooLargeWarnsOnceAndLoadsAsAMissingOne) {
    ProfileCollection profiles;
    ResetDesignData(profiles);
    const std::string beyondSingle = "1" + std::string(50, '0');
    const std::pair<const char *, std::string> fields[] = {
        {"Value", "9E999"},       {"Load", "9E999"},           {"Depth", "9E999"},
        {"DeckGauge", "9E999"},   {"FireRating", "9E999"},     {"Value", beyondSingle},
        {"Load", beyondSingle},   {"DeckGauge", beyondSingle}, {"FireRating", beyondSingle},
        {"Depth", "99999999999"},
    };
    for (const auto &[name, content] : fields) {
        SCOPED_TRACE(std::string(name) + " " + content);
        messages.clear();
        WriteAll(dir / "StrovaneFireTable.xml",
                 WithFirstElement(ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml"), name,
                                  content));
        std::unique_ptr<StrovaneFireTable> table;
        ASSERT_NO_THROW(table = StrovaneFireTable::Load());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RowCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], "StrovaneFireTable.xml");
        EXPECT_NE(messages[0].find("row 1 "), std::string::npos) << messages[0];
    }
}

// The profile tables count a profile's records in an Integer: one more than it holds is refused
// as damage, not counted round to a negative number of gauges.
TEST_F(DamagedReferenceFiles, AProfileWithMoreRecordsThanItsCountHoldsStopsTheNewDocument) {
    const std::string record =
        ReadAll(vx::ProgramFolder() / "DECKPROP.BIN").substr(0, DeckProfileRecord::kRecordSize);
    std::string bytes;
    for (int n = 0; n <= INT16_MAX; ++n)
        bytes += record;
    WriteAll(dir / "DECKPROP.BIN", bytes);
    ProfileCollection profiles;
    try {
        ResetDesignData(profiles);
        ADD_FAILURE() << "a profile of 32768 records must be refused";
    } catch (const vxerr::DataFileError &e) {
        ExpectDamagedMessage(e.what(), "DECKPROP.BIN");
    }
    EXPECT_TRUE(messages.empty());
}

// A table that kept its structure but lost whole rows of what the profiles need.
TEST_F(DamagedReferenceFiles, TablesMissingAProfileShapeConcreteOrRatingAreRefused) {
    ProfileCollection profiles;
    ResetDesignData(profiles);

    // The minimum depths without their lightweight records.
    std::string depths = ReadAll(dir / "MINDEPTH.BIN"), kept;
    for (std::size_t at = 0; at < depths.size(); at += MinDepthRecord::kRecordSize)
        if (depths.compare(at + 1, 2, "LW") != 0)
            kept += depths.substr(at, MinDepthRecord::kRecordSize);
    WriteAll(dir / "MINDEPTH.BIN", kept);
    try {
        basWizard::OpenMinimumDepthFile(dir / "MINDEPTH.BIN");
        ADD_FAILURE() << "minimum depths without lightweight concrete must be refused";
    } catch (const vxerr::DataFileError &e) {
        EXPECT_NE(std::string(e.what()).find("LW concrete"), std::string::npos) << e.what();
    }

    // The mesh table without its 120-minute rows.
    std::string mesh = ReadAll(dir / "FIRE-TAB.DAT"), rows;
    for (std::size_t at = 0; at < mesh.size(); at += clsFireTable::kRecordLength)
        if (mesh.compare(at + 4, 3, "120") != 0)
            rows += mesh.substr(at, clsFireTable::kRecordLength);
    WriteAll(dir / "FIRE-TAB.DAT", rows);
    EXPECT_EQ(clsFireTable::Load()->RecCount(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("120 minutes"), std::string::npos) << messages[0];
}

} // namespace
