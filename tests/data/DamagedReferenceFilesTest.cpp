// The shipped reference files, damaged the way a user's disk, a bad copy or an edit damages them:
// cut to half, one byte short, scrambled, cut at a record's end, rows or records lost, zeros
// where a table holds capacities or a deck its section properties. Each damaged file is refused
// with one message that names it and says what to do, and the program then does what it does
// without that file; nothing is read as a silent zero, and no design changes without a word. The
// sound files, and an installer's files that hold more than the shipped ones, load as they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/DeckProfileRecord.h"
#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/GaugeList.h"
#include "model/ModelEnvironment.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "platform/VbText.h"
#include "tests/designs/SampleDesigns.h"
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
        g_objFireTable.reset();
        g_objStrovaneFireTable.reset();
        SetReferenceDataFolder({});
        SetCriticalMessageHandler({});
        SetTraceSink({});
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

// ---- Rows and records lost, zeros where capacities belong ----------------------------------

// The records of FIRE-TAB.DAT, each its 25 characters, and back.
std::vector<std::string> MeshRecords(const std::string &text) {
    std::vector<std::string> records;
    for (std::size_t at = 0; at + clsFireTable::kRecordLength <= text.size();
         at += clsFireTable::kRecordLength)
        records.push_back(text.substr(at, clsFireTable::kRecordLength));
    return records;
}

std::string Joined(const std::vector<std::string> &records) {
    std::string text;
    for (const std::string &r : records)
        text += r;
    return text;
}

// A record's key without its load (profile code, concrete, propping, rating, span location,
// depth, mesh) is its first 14 characters, its load the next four.
std::string KeyOf(const std::string &record) {
    return record.substr(0, 14);
}
std::string LoadOf(const std::string &record) {
    return record.substr(14, 4);
}

std::vector<std::string> Without(std::vector<std::string> records,
                                 const std::function<bool(const std::string &)> &lost) {
    records.erase(std::remove_if(records.begin(), records.end(), lost), records.end());
    return records;
}

// Every way of losing rows leaves a table a design could be looked up in and get another span
// than the sound table gives, or none. Each is one warning naming the file and the rows, and
// the table is then empty, as a missing one.
TEST_F(DamagedReferenceFiles, AMeshFireTableThatLostRowsWarnsOnceNamingThem) {
    ProfileCollection profiles;
    ResetDesignData(profiles);
    const std::vector<std::string> sound = MeshRecords(ReadAll(dir / "FIRE-TAB.DAT"));
    // Two neighbouring loads of one key, found in the sound table.
    const auto swapAt = std::find_if(sound.begin(), sound.end(), [](const std::string &r) {
        return KeyOf(r) == "60LU120E200252" && LoadOf(r) == " 3.0";
    });
    ASSERT_NE(swapAt, sound.end());
    const std::size_t swapped = static_cast<std::size_t>(swapAt - sound.begin());

    struct Case {
        const char *what;
        std::function<std::vector<std::string>()> damage;
        std::vector<std::string> named; // what the message says of the rows
    };
    const std::vector<Case> cases = {
        // The last key of the file (the deep deck's blocks end it, lightweight after normal
        // weight, 120 minutes last, internal after end spans) keeps 16 - 10 of its loads.
        {"cut 42 rows short",
         [&] { return std::vector<std::string>(sound.begin(), sound.end() - 42); },
         {"VX146 in lightweight concrete, propped, at 120 minutes, internal span",
          "hold 6 loads where the rest of their table holds 16"}},
        {"without the VX80 internal-span 120-minute rows",
         [&] {
             return Without(sound, [](const std::string &r) {
                 return r.compare(0, 2, "80") == 0 && r.compare(4, 3, "120") == 0 && r[7] == 'I';
             });
         },
         {"it has no rows for VX80 in ", "at 120 minutes, internal span"}},
        {"without one key inside a block",
         [&] {
             return Without(sound,
                            [](const std::string &r) { return KeyOf(r) == "60NU 90E180193"; });
         },
         {"it has no rows for VX60 in normal-weight concrete, unpropped, at 90 minutes, end span, "
          "180 mm, mesh A193"}},
        {"without one key of the deep deck",
         [&] {
             return Without(sound,
                            [](const std::string &r) { return KeyOf(r) == "14NP 60E250000"; });
         },
         {"it has no rows for VX146 in normal-weight concrete, propped, at 60 minutes, end span, "
          "250 mm"}},
        {"with a gap in one key's loads",
         [&] {
             return Without(sound, [](const std::string &r) {
                 return KeyOf(r) == "50NP 60I150142" && LoadOf(r) == " 5.0";
             });
         },
         {"its rows for VX50 in normal-weight concrete, propped, at 60 minutes, internal span, "
          "150 mm, mesh A142 (",
          "hold 13 loads where the rest of their table holds 14"}},
        {"with two loads of a key swapped",
         [&] {
             std::vector<std::string> records = sound;
             std::swap(records[swapped], records[swapped + 1]);
             return records;
         },
         {"row " + std::to_string(swapped + 2) +
          " breaks the ascending order of the loads for "
          "VX60 in lightweight concrete, unpropped, at 120 "
          "minutes, end span, 200 mm, mesh A252"}},
        // Whole, but short of what a design's lookup needs.
        {"without the heaviest load of VX60",
         [&] {
             return Without(sound, [](const std::string &r) {
                 return r.compare(0, 2, "60") == 0 && LoadOf(r) == "12.0";
             });
         },
         {"VX60", "do not reach from 1.5 to 12 kN/m²"}},
        {"without the deepest VX60 normal-weight 60-minute slabs",
         [&] {
             return Without(sound, [](const std::string &r) {
                 return r.compare(0, 7, "60NU 60") == 0 || r.compare(0, 7, "60NP 60") == 0
                            ? r.compare(8, 3, "250") == 0
                            : false;
             });
         },
         {"its rows for VX60 in normal-weight concrete, unpropped, at 60 minutes, end span, mesh "
          "A142 do not reach from 130 to 250 mm"}},
        {"without the unpropped VX50 rows",
         [&] {
             return Without(sound, [](const std::string &r) {
                 return r.compare(0, 2, "50") == 0 && r[3] == 'U';
             });
         },
         {"it has no rows for VX50 in normal-weight concrete, unpropped, at 60 minutes, end span, "
          "mesh A142"}},
        {"without the VX146 30-minute rows",
         [&] {
             return Without(sound, [](const std::string &r) {
                 return r.compare(0, 2, "14") == 0 && r.compare(4, 3, " 30") == 0;
             });
         },
         {"it has no rows for VX146 in normal-weight concrete at 30 minutes"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        WriteAll(dir / "FIRE-TAB.DAT", Joined(c.damage()));
        const auto table = clsFireTable::Load();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], "FIRE-TAB.DAT");
        for (const std::string &named : c.named)
            EXPECT_NE(messages[0].find(named), std::string::npos) << messages[0];
    }
}

// The table cut at the end of a row anywhere in a block but the last loses the blocks after it,
// which is damage already; in the last block, the deep deck's, a cut at a key's end or inside a
// key leaves every key before it whole. Each such cut is damage too: the deep deck's rows, read
// over profile data of the deep deck alone, and the other blocks a row each.
TEST_F(DamagedReferenceFiles, TheDeepDeckBlockCutAtAKeysEndOrInsideAKeyIsDamage) {
    const std::vector<std::string> sound = MeshRecords(ReadAll(dir / "FIRE-TAB.DAT"));
    std::vector<std::string> rows;
    for (const char *code : {"50", "60", "80"})
        rows.push_back(*std::find_if(sound.begin(), sound.end(), [code](const std::string &r) {
            return r.compare(0, 2, code) == 0;
        }));
    const std::size_t firstDeep = rows.size();
    std::vector<DeckProfileRecord> deep;
    const auto shipped = ProfileDataFile::Open(vx::ProgramFolder() / "DECKPROP.BIN");
    // Twice over: profile data hold four records at least.
    for (int twice = 0; twice < 2; ++twice)
        for (int n = 1; n <= shipped->RecordCount(); ++n)
            if (deck::IsVX146(shipped->Record(n).ProfileName.str()))
                deep.push_back(shipped->Record(n));
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles, ProfileDataFile::FromRecords(deep));
    for (const std::string &r : sound)
        if (r.compare(0, 2, "14") == 0)
            rows.push_back(r);
    auto load = [&](std::size_t kept) {
        WriteAll(dir / "FIRE-TAB.DAT", Joined(std::vector<std::string>(
                                           rows.begin(), rows.begin() + std::ptrdiff_t(kept))));
        messages.clear();
        return clsFireTable::Load()->RecCount();
    };
    EXPECT_EQ(load(rows.size()), static_cast<int32_t>(rows.size()));
    EXPECT_TRUE(messages.empty()) << messages.front();
    for (std::size_t kept = firstDeep + 1; kept < rows.size(); ++kept) {
        const bool keyEnd = KeyOf(rows[kept]) != KeyOf(rows[kept - 1]);
        const bool keyStart = KeyOf(rows[kept - 1]) != KeyOf(rows[kept - 2]);
        if (!keyEnd && !keyStart)
            continue; // a cut inside a key is tried after its first row
        SCOPED_TRACE(kept);
        EXPECT_EQ(load(kept), 0);
        ASSERT_EQ(messages.size(), 1u);
        ExpectDamagedMessage(messages[0], "FIRE-TAB.DAT");
    }
}

// A span capacity of nothing, or a depth, load, gauge or rating of nothing or less, is no value a
// fibre test gives; looked up, it fails a slab the table was made to pass.
TEST_F(DamagedReferenceFiles, AFibreFireTableWithoutAPositiveValueWarnsOnceNamingTheRow) {
    ProfileCollection profiles;
    ResetDesignData(profiles);
    const std::pair<const char *, const char *> fields[] = {
        {"Value", "0"},     {"Value", "0.00"},  {"Value", "-0"},
        {"Value", "-2.50"}, {"Depth", "0"},     {"Depth", "-130"},
        {"Load", "0.0"},    {"DeckGauge", "0"}, {"FireRating", "0"}};
    for (const auto &[name, content] : fields) {
        SCOPED_TRACE(std::string(name) + " " + content);
        messages.clear();
        WriteAll(dir / "StrovaneFireTable.xml",
                 WithFirstElement(ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml"), name,
                                  content));
        const auto table = StrovaneFireTable::Load();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RowCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], "StrovaneFireTable.xml");
        EXPECT_NE(messages[0].find("row 1 "), std::string::npos) << messages[0];
    }
}

// Start-up as far as the reference data go: the first design document, the two fire tables,
// then the check of the profile data against them. Answers the message that ends start-up (a
// refused document or the profile data's lost record), empty when it goes on.
std::string StartUpsRefusal(ProfileCollection &profiles) {
    try {
        ResetDesignData(profiles);
    } catch (const vxerr::DataFileError &e) {
        return e.what();
    }
    const auto mesh = clsFireTable::Load();
    const auto fibres = StrovaneFireTable::Load();
    return Module2::MissingOfferedProfile(fibres.get());
}

// The profile data cut at the end of a record lose a profile the program offers designs on: the
// forms would no longer offer it. Each such cut ends start-up with the one message for a damaged
// profile data file, naming what is lost, and the fire tables, which list more than is left, say
// nothing. A cut of the last record alone leaves every profile: nothing shipped beside the
// profile data can tell its gauge from one the deck offer never held (the fibre table is the
// fibre maker's), so start-up goes on without offering it.
TEST_F(DamagedReferenceFiles, AProfileFileCutAtAnyRecordEndButTheLastIsRefusedAtStartUp) {
    const std::string bytes = ReadAll(vx::ProgramFolder() / "DECKPROP.BIN");
    const std::size_t records = bytes.size() / DeckProfileRecord::kRecordSize;
    {
        ProfileCollection profiles;
        EXPECT_EQ(StartUpsRefusal(profiles), "");
        EXPECT_TRUE(messages.empty());
    }
    for (std::size_t kept = 1; kept + 1 < records; ++kept) {
        SCOPED_TRACE(kept);
        messages.clear();
        WriteAll(dir / "DECKPROP.BIN", bytes.substr(0, kept * DeckProfileRecord::kRecordSize));
        SetReferenceDataFolder(dir.path());
        ProfileCollection profiles;
        const std::string refusal = StartUpsRefusal(profiles);
        ExpectDamagedMessage(refusal, "DECKPROP.BIN");
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    // The last record alone lost: the profile's other gauge is offered, the fibre table's rows of
    // the lost one are logged as unused.
    messages.clear();
    std::vector<std::string> logged;
    SetTraceSink([&logged](const std::string &line) { logged.push_back(line); });
    WriteAll(dir / "DECKPROP.BIN", bytes.substr(0, (records - 1) * DeckProfileRecord::kRecordSize));
    SetReferenceDataFolder(dir.path());
    ProfileCollection profiles;
    EXPECT_EQ(StartUpsRefusal(profiles), "");
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(ProfileGauges(profiles, "VX146    "), std::vector<float>{1.00f});
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string &line) {
                                return line.rfind("The steel-fibre fire table lists VX146 1.20,",
                                                  0) == 0;
                            }),
              1);
}

// A deck's dimensions and section properties are all above zero; a zero (or -0) inertia, area or
// moment capacity would step a design to a heavier gauge or fail it with no capacity at all.
TEST_F(DamagedReferenceFiles, AProfileRecordWithoutAPositiveSectionPropertyIsRefused) {
    const std::string bytes = ReadAll(vx::ProgramFolder() / "DECKPROP.BIN");
    constexpr std::size_t kRecord = 5; // VX60 1.00
    const std::pair<const char *, std::function<void(DeckProfileRecord &)>> fields[] = {
        {"inertia", [](DeckProfileRecord &r) { r.InertiaSag = 0.0f; }},
        {"steel area", [](DeckProfileRecord &r) { r.Area = 0.0f; }},
        {"sagging moment capacity", [](DeckProfileRecord &r) { r.MomentCapSag = 0.0f; }},
        {"hogging moment capacity", [](DeckProfileRecord &r) { r.MomentCapHog = -0.0f; }},
        {"design strength", [](DeckProfileRecord &r) { r.YieldStrength = 0.0f; }},
        {"self weight", [](DeckProfileRecord &r) { r.Weight = -0.0f; }},
        {"trough top width per metre",
         [](DeckProfileRecord &r) { r.TotalTroughWidTopPerM = 0.0f; }},
    };
    for (const auto &[name, zero] : fields) {
        SCOPED_TRACE(name);
        const std::size_t at = (kRecord - 1) * DeckProfileRecord::kRecordSize;
        DeckProfileRecord record =
            DeckProfileRecord::Decode(reinterpret_cast<const unsigned char *>(bytes.data() + at));
        zero(record);
        const auto encoded = record.Encode();
        std::string damaged = bytes;
        damaged.replace(at, encoded.size(), reinterpret_cast<const char *>(encoded.data()),
                        encoded.size());
        WriteAll(dir / "DECKPROP.BIN", damaged);
        SetReferenceDataFolder(dir.path());
        ProfileCollection profiles;
        try {
            ResetDesignData(profiles);
            ADD_FAILURE() << "a record without its " << name << " must be refused";
        } catch (const vxerr::DataFileError &e) {
            ExpectDamagedMessage(e.what(), "DECKPROP.BIN");
            EXPECT_NE(std::string(e.what()).find("in record 5, the " + std::string(name) +
                                                 " of VX60 1.00 is not a positive number"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_TRUE(messages.empty());
    }
}

// What a design reports, as far as reference data can change it.
struct DesignOutcome {
    std::string design;
    float ratio;
    int16_t check;
    float gauge;
    int16_t depth;
    std::string mesh;
    float fireMoment, fireCapacity;
    std::string result, failure;
    bool meshTable, fibreTable;
    bool operator==(const DesignOutcome &) const = default;
};

std::ostream &operator<<(std::ostream &out, const DesignOutcome &o) {
    return out << o.design << ": ratio " << o.ratio << " check " << o.check << " gauge " << o.gauge
               << " depth " << o.depth << " mesh " << o.mesh << " Mf " << o.fireMoment << " Mfc "
               << o.fireCapacity << " " << o.result << "/" << o.failure << " tables " << o.meshTable
               << o.fibreTable;
}

// The sample designs, and fire designs on each profile at each rating and concrete the mesh table
// applies to, at a depth between two tabulated ones.
// The design in the data model, run as the wizard runs it.
DesignOutcome Designed(const std::string &design) {
    const results::DesignResults r = design_run::RunDesign(design_run::FrontEnd::Wizard);
    return {design,           r.out.crit_ratio,    r.out.crit_check,
            r.out.gauge_curr, r.out.Ds_curr,       r.out.mesh_curr,
            r.out.Mf,         r.out.Mfc,           r.resultText,
            r.failureText,    r.meshFireTableUsed, r.fibreFireTableUsed};
}

std::vector<DesignOutcome> FireDesigns() {
    std::vector<DesignOutcome> outcomes;
    auto run = [&outcomes](const std::string &design) { outcomes.push_back(Designed(design)); };
    for (const char *file :
         {"DoubleSpanVX60FireMesh.VXF", "DoubleSpanVX60FireBars.VXF", "DoubleSpanVX60Fullest.VXF",
          "DoubleSpanVX80Fullest.VXF", "DoubleSpanVX60SteelFibres.VXF",
          "DoubleSpanVX80SteelFibres.VXF", "LightVX50Mesh.VXF", "SingleSpanVX146OneProp.VXF",
          "OfficeFloorOnePointLoad.VXF", "TwoSpanVX60MeshAndBars.VXF"}) {
        sampledesigns::LoadSampleDesign(file);
        run(file);
    }
    for (const char *profile : {"VX50", "VX60", "VX80", "VX146"})
        for (const float hours : {1.0f, 1.5f, 2.0f})
            for (const int16_t concrete : {int16_t{0}, int16_t{1}}) {
                const bool deep = std::string(profile) == "VX146";
                sampledesigns::LoadSampleDesign(deep ? "SingleSpanVX146OneProp.VXF"
                                                     : "DoubleSpanVX60FireMesh.VXF");
                deck::qs_profile(profile);
                deck::Gauge(deep ? "1.00" : "0.90");
                deck::ConcreteType(concrete);
                deck::qs_fire_rate(hours);
                fire::ReinforcementType(0);
                fire::Mesh("A142");
                if (!deep)
                    fire::BarsPerTrough("0");
                int lowest = 0, highest = 0;
                EXPECT_TRUE(clsFireTable::TabulatedDepthRange(profile, static_cast<int>(hours * 60),
                                                              concrete, lowest, highest))
                    << profile;
                deck::SlabDepth(static_cast<int16_t>(lowest + 5));
                deck::MaxSlabDepth(static_cast<int16_t>(highest));
                run(std::string(profile) + " " + vx::CStr(hours) + " h concrete " +
                    std::to_string(concrete));
            }
    return outcomes;
}

// An installer's files with more than the shipped ones: the mesh table with a heavier load in
// every key and a deeper slab in every profile, concrete and rating; the profile data with a
// fifth profile and a heavier VX146 gauge, which the fibre table lists too. They load without a
// word, and every design whose inputs they leave in range comes out as on the shipped files.
TEST_F(DamagedReferenceFiles, AnInstallersFilesWithMoreLoadQuietlyAndChangeNoDesign) {
    SetTraceSink([](const std::string &) {});
    auto designOnTheFiles = [this] {
        SetReferenceDataFolder(dir.path());
        ProfileCollection profiles;
        ResetDesignData(profiles);
        g_objFireTable = clsFireTable::Load();
        g_objStrovaneFireTable = StrovaneFireTable::Load();
        EXPECT_EQ(Module2::MissingOfferedProfile(g_objStrovaneFireTable.get()), "");
        std::vector<DesignOutcome> outcomes = FireDesigns();
        g_objFireTable.reset();
        g_objStrovaneFireTable.reset();
        return outcomes;
    };
    const std::vector<DesignOutcome> shipped = designOnTheFiles();
    ASSERT_TRUE(messages.empty()) << messages.front();
    // The sweep reaches the table on every profile.
    for (const char *profile : {"VX50", "VX60", "VX80", "VX146"})
        EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [profile](const DesignOutcome &o) {
            return o.design.rfind(profile, 0) == 0 && o.meshTable;
        })) << profile;

    // More loads and depths, each key and family whole.
    const std::vector<std::string> sound = MeshRecords(ReadAll(dir / "FIRE-TAB.DAT"));
    std::map<std::string, int> deepest; // by profile, concrete and rating
    for (const std::string &r : sound) {
        int &d = deepest[r.substr(0, 3) + r.substr(4, 3)];
        d = std::max(d, std::stoi(r.substr(8, 3)));
    }
    std::vector<std::string> more;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        more.push_back(sound[i]);
        const bool lastOfKey = i + 1 == sound.size() || KeyOf(sound[i + 1]) != KeyOf(sound[i]);
        if (!lastOfKey)
            continue;
        std::string heavier = sound[i];
        heavier.replace(14, 4, "15.0");
        more.push_back(heavier);
        if (std::stoi(sound[i].substr(8, 3)) !=
            deepest[sound[i].substr(0, 3) + sound[i].substr(4, 3)])
            continue;
        // The key's rows again, 10 mm deeper.
        std::size_t first = i;
        while (first > 0 && KeyOf(sound[first - 1]) == KeyOf(sound[i]))
            --first;
        char depth[12];
        std::snprintf(depth, sizeof depth, "%3d", std::stoi(sound[i].substr(8, 3)) + 10);
        for (std::size_t j = first; j <= i; ++j) {
            std::string deeper = sound[j];
            deeper.replace(8, 3, depth);
            more.push_back(deeper);
        }
        std::string deeperHeavier = heavier;
        deeperHeavier.replace(8, 3, depth);
        more.push_back(deeperHeavier);
    }
    WriteAll(dir / "FIRE-TAB.DAT", Joined(more));

    // A fifth profile after the four, and VX146 1.50 after its 1.20 (the fourth record, every
    // new design's profile and gauge, stays where it is).
    const std::string deckprop = ReadAll(vx::ProgramFolder() / "DECKPROP.BIN");
    const std::size_t size = DeckProfileRecord::kRecordSize;
    const std::size_t records = deckprop.size() / size;
    auto recordAt = [&](std::size_t n) {
        return DeckProfileRecord::Decode(
            reinterpret_cast<const unsigned char *>(deckprop.data() + (n - 1) * size));
    };
    auto encoded = [](const DeckProfileRecord &r) {
        const auto bytes = r.Encode();
        return std::string(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    };
    DeckProfileRecord vx146 = recordAt(records);
    ASSERT_EQ(vx146.Key(), "VX146    1.20");
    vx146.GaugeText = "1.50";
    vx146.Gauge = 1.5f;
    DeckProfileRecord fifth = recordAt(records - 2); // VX80 1.10
    fifth.ProfileName = "VX100";
    WriteAll(dir / "DECKPROP.BIN", deckprop + encoded(vx146) + encoded(fifth));

    // The fibre rows of VX146 1.20 again for 1.50.
    const std::string xml = ReadAll(dir / "StrovaneFireTable.xml");
    const std::string rootEnd = "</StrovaneFireTable>";
    std::string copies;
    for (std::size_t at = xml.find("  <Profile>VX146<"); at != std::string::npos;) {
        const std::size_t next = xml.find("  <Profile>", at + 1);
        std::string section =
            xml.substr(at, (next == std::string::npos ? xml.rfind(rootEnd) : next) - at);
        const std::string gauge = "<DeckGauge>1.20</DeckGauge>";
        if (const std::size_t g = section.find(gauge); g != std::string::npos) {
            section.replace(g, gauge.size(), "<DeckGauge>1.50</DeckGauge>");
            copies += section;
        }
        at = next;
    }
    ASSERT_FALSE(copies.empty());
    WriteAll(dir / "StrovaneFireTable.xml",
             xml.substr(0, xml.rfind(rootEnd)) + copies + xml.substr(xml.rfind(rootEnd)));

    const std::vector<DesignOutcome> installed = designOnTheFiles();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(installed.size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i)
        EXPECT_EQ(installed[i], shipped[i]);
}

// ---- Fire tables as installers and editors leave them ---------------------------------------

// The lines of a text with CR LF line ends, and back.
std::vector<std::string> CrLfLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "the shipped table ends with a line end";
    return lines;
}

std::string CrLfText(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines)
        text += l + "\r\n";
    return text;
}

// The content of a line <tag>content</tag>, or nullptr when the line holds no such element.
std::optional<std::string> Element(const std::string &line, const std::string &tag) {
    const std::string start = "<" + tag + ">";
    const std::size_t from = line.find(start);
    if (from == std::string::npos)
        return std::nullopt;
    const std::size_t content = from + start.size();
    return line.substr(content, line.find("</", content) - content);
}

// The fibre table's rows of one profile, rating, gauge and concrete: the shipped file gives each
// such group its six fields, then each depth and its loads and values.
struct FibreGroup {
    std::size_t first, end;          // its lines, from its <Profile> line
    std::vector<std::size_t> depths; // the line of each <Depth>
};

std::vector<FibreGroup> FibreGroups(const std::vector<std::string> &lines) {
    std::vector<FibreGroup> groups;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Element(lines[i], "Profile")) {
            if (!groups.empty())
                groups.back().end = i;
            groups.push_back({i, i, {}});
        } else if (!groups.empty() && Element(lines[i], "Depth")) {
            groups.back().depths.push_back(i);
        } else if (!groups.empty() && lines[i] == "</StrovaneFireTable>") {
            groups.back().end = i;
        }
    }
    return groups;
}

// A group's key as its fields give it: "VX60 1.0 0.90 N".
std::string GroupKey(const std::vector<std::string> &lines, const FibreGroup &g) {
    std::string key;
    for (const char *tag : {"Profile", "FireRating", "DeckGauge", "ConcreteType"})
        for (std::size_t i = g.first; i < g.depths.front(); ++i)
            if (const auto content = Element(lines[i], tag))
                key += (key.empty() ? "" : " ") + *content;
    return key;
}

// Whether a group's key matches a pattern of its four fields, "*" for any: "VX80 * * L".
bool KeyMatches(const std::string &key, const std::string &pattern) {
    std::istringstream keys(key), patterns(pattern);
    std::string k, p;
    while (patterns >> p)
        if (!(keys >> k) || (p != "*" && p != k))
            return false;
    return !(keys >> k);
}

// The group of the fibre design below: VX60, 1.0 hours, 0.90, normal weight.
FibreGroup Vx60OneHourGroup(const std::vector<std::string> &lines) {
    for (const FibreGroup &g : FibreGroups(lines))
        if (GroupKey(lines, g) == "VX60 1.0 0.90 N")
            return g;
    ADD_FAILURE() << "the shipped fibre table has no VX60 1.0 h 0.90 N rows";
    return {};
}

// The line of the <Load> element of that group's row at a depth and load.
std::size_t Vx60OneHourLoadLine(const std::vector<std::string> &lines, const std::string &depth,
                                const std::string &load) {
    const FibreGroup g = Vx60OneHourGroup(lines);
    for (std::size_t d = 0; d < g.depths.size(); ++d) {
        if (Element(lines[g.depths[d]], "Depth") != depth)
            continue;
        const std::size_t end = d + 1 < g.depths.size() ? g.depths[d + 1] : g.end;
        for (std::size_t i = g.depths[d]; i < end; ++i)
            if (Element(lines[i], "Load") == load)
                return i;
    }
    ADD_FAILURE() << "no VX60 1.0 h 0.90 N row at " << depth << " mm and " << load << " kN/m²";
    return 0;
}

// The number of the row a <Value> line closes, as the table counts its rows.
std::string RowOfLine(const std::vector<std::string> &lines, std::size_t line) {
    return std::to_string(std::count_if(lines.begin(), lines.begin() + std::ptrdiff_t(line + 1),
                                        [](const std::string &l) { return Element(l, "Value"); }));
}

// One row for every <Value> element with content; a comment holds no element.
int FibreValues(const std::string &xml) {
    int values = 0;
    for (std::size_t at = 0; (at = xml.find('<', at)) != std::string::npos;) {
        if (xml.compare(at, 4, "<!--") == 0) {
            const std::size_t end = xml.find("-->", at + 4);
            if (end == std::string::npos)
                break;
            at = end + 3;
            continue;
        }
        if (xml.compare(at, 7, "<Value>") == 0)
            values += xml.compare(at + 7, 2, "</") != 0;
        ++at;
    }
    return values;
}

std::string ReplacedEverywhere(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The lines of a text without those from `from` up to `to`, with CR LF line ends.
std::string WithoutLines(std::vector<std::string> lines, std::size_t from, std::size_t to) {
    lines.erase(lines.begin() + std::ptrdiff_t(from), lines.begin() + std::ptrdiff_t(to));
    return CrLfText(lines);
}

// The lines of a text with one line replaced, with CR LF line ends.
std::string WithLine(std::vector<std::string> lines, std::size_t at, const std::string &line) {
    lines[at] = line;
    return CrLfText(lines);
}

// The lines from `from` on, without their indentation, run together on one line with no line
// end after it.
std::string OnOneLine(const std::vector<std::string> &lines, std::size_t from) {
    std::string line;
    for (std::size_t i = from; i < lines.size(); ++i)
        line += lines[i].substr(lines[i].find_first_not_of(' '));
    return line;
}

// Every <Value> element's content times a factor, as the table writes it.
std::string ValuesTimes(const std::string &line, double factor) {
    const auto value = Element(line, "Value");
    if (!value)
        return line;
    char scaled[32];
    std::snprintf(scaled, sizeof scaled, "%.2f", std::stod(*value) * factor);
    return ReplacedEverywhere(line, "<Value>" + *value + "<",
                              "<Value>" + std::string(scaled) + "<");
}

// A group's lines as the shipped table writes them: its six fields, then each depth's block, its
// <Depth> line followed by a <Load> and a <Value> line for each load.
struct GroupLines {
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> blocks;
};

GroupLines SplitGroup(const std::vector<std::string> &lines, const FibreGroup &g) {
    GroupLines split{
        {lines.begin() + std::ptrdiff_t(g.first), lines.begin() + std::ptrdiff_t(g.depths.front())},
        {}};
    for (std::size_t d = 0; d < g.depths.size(); ++d)
        split.blocks.emplace_back(
            lines.begin() + std::ptrdiff_t(g.depths[d]),
            lines.begin() + std::ptrdiff_t(d + 1 < g.depths.size() ? g.depths[d + 1] : g.end));
    return split;
}

void Append(std::vector<std::string> &to, const GroupLines &group) {
    to.insert(to.end(), group.fields.begin(), group.fields.end());
    for (const auto &block : group.blocks)
        to.insert(to.end(), block.begin(), block.end());
}

int BlockDepth(const std::vector<std::string> &block) {
    return std::stoi(*Element(block[0], "Depth"));
}

// A copy of a depth's block at another depth, its spans times a factor.
std::vector<std::string> BlockAt(std::vector<std::string> block, int depth, double factor = 1.0) {
    block[0] = "    <Depth>" + std::to_string(depth) + "</Depth>";
    for (std::string &line : block)
        line = ValuesTimes(line, factor);
    return block;
}

// A depth's block without its loads above a top, kN/m².
std::vector<std::string> LoadsUpTo(const std::vector<std::string> &block, double top) {
    std::vector<std::string> kept = {block[0]};
    for (std::size_t i = 1; i + 1 < block.size(); i += 2)
        if (std::stod(*Element(block[i], "Load")) <= top)
            kept.insert(kept.end(), {block[i], block[i + 1]});
    return kept;
}

// An edit of a group that takes out its rows at one depth.
std::function<void(GroupLines &)> WithoutDepth(int depth) {
    return [depth](GroupLines &g) {
        const auto before = g.blocks.size();
        std::erase_if(g.blocks, [depth](const auto &b) { return BlockDepth(b) == depth; });
        EXPECT_EQ(g.blocks.size() + 1, before) << "no " << depth << " mm rows";
    };
}

// An edit of a group that takes out its rows at one load, at every depth.
std::function<void(GroupLines &)> WithoutLoad(const std::string &load) {
    return [load](GroupLines &g) {
        for (auto &block : g.blocks) {
            std::vector<std::string> kept = {block[0]};
            for (std::size_t i = 1; i + 1 < block.size(); i += 2)
                if (Element(block[i], "Load") != load)
                    kept.insert(kept.end(), {block[i], block[i + 1]});
            EXPECT_EQ(kept.size() + 2, block.size()) << "no " << load << " kN/m² row";
            block = kept;
        }
    };
}

// An edit of a group that goes on from its last depth, `last` mm, to more depths, each a copy of
// the last depth's rows.
std::function<void(GroupLines &)> WithDepthsAfter(int last, const std::vector<int> &depths) {
    return [last, depths](GroupLines &g) {
        const std::vector<std::string> block = g.blocks.back();
        EXPECT_EQ(BlockDepth(block), last);
        for (const int depth : depths)
            g.blocks.push_back(BlockAt(block, depth));
    };
}

// An edit of a group that gives its rows at one load another load text, at every depth.
std::function<void(GroupLines &)> WithLoadTyped(const std::string &load, const std::string &typed) {
    return [load, typed](GroupLines &g) {
        for (auto &block : g.blocks)
            for (std::string &line : block)
                line = ReplacedEverywhere(line, "<Load>" + load + "<", "<Load>" + typed + "<");
    };
}

// The shipped lines with every group whose key matches a pattern edited in place.
std::string WithGroupsEdited(const std::vector<std::string> &lines, const std::string &pattern,
                             const std::function<void(GroupLines &)> &edit) {
    std::vector<std::string> out;
    std::size_t done = 0;
    int edited = 0;
    for (const FibreGroup &g : FibreGroups(lines)) {
        if (!KeyMatches(GroupKey(lines, g), pattern))
            continue;
        out.insert(out.end(), lines.begin() + std::ptrdiff_t(done),
                   lines.begin() + std::ptrdiff_t(g.first));
        GroupLines group = SplitGroup(lines, g);
        edit(group);
        Append(out, group);
        done = g.end;
        ++edited;
    }
    EXPECT_GT(edited, 0) << "no group " << pattern;
    out.insert(out.end(), lines.begin() + std::ptrdiff_t(done), lines.end());
    return CrLfText(out);
}

// The shipped lines with an edited copy of every group whose key matches a pattern added at the
// end of the table.
std::string WithGroupsAdded(const std::vector<std::string> &lines, const std::string &pattern,
                            const std::function<void(GroupLines &)> &edit) {
    std::vector<std::string> added;
    for (const FibreGroup &g : FibreGroups(lines)) {
        if (!KeyMatches(GroupKey(lines, g), pattern))
            continue;
        GroupLines group = SplitGroup(lines, g);
        edit(group);
        Append(added, group);
    }
    EXPECT_FALSE(added.empty()) << "no group " << pattern;
    std::vector<std::string> out = lines;
    out.insert(out.end() - 1, added.begin(), added.end());
    return CrLfText(out);
}

// A field of a group's six given anew: "<DeckGauge>0.80</DeckGauge>".
void SetField(GroupLines &group, const std::string &tag, const std::string &content) {
    for (std::string &line : group.fields)
        if (Element(line, tag))
            line = "  <" + tag + ">" + content + "</" + tag + ">";
}

// The fire tables, each as its file is read once it is edited: an edit that changes what the
// tables answer is refused with one warning that names the file and what is wrong; every other
// edit (a byte-order mark, a DOS end-of-file mark, blank lines at the end, attributes on the
// root element, elements run together on one line, a table or a group richer than the shipped
// one) reads as the sound file and changes no design. Judged by a VX60 one-hour fibre design of 2.5
// m spans at 130 mm under 1.0 dead and 3.5 super load, which the fibre table carries, and the
// one-hour VX60 A193 mesh design, which the mesh table carries.
TEST_F(DamagedReferenceFiles, FireTablesAsInstallersAndEditorsLeaveThemWarnOnceOrChangeNothing) {
    SetTraceSink([](const std::string &) {});
    const std::string xml = ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml");
    const std::string dat = ReadAll(vx::ProgramFolder() / "FIRE-TAB.DAT");
    struct Loaded {
        std::vector<DesignOutcome> designs;
        int32_t meshRecords;
        int fibreRows;
        std::string startUpRefusal; // start-up's check of the profile data against the tables
    };
    // Start-up's order: the profile data, then the two tables. Each edit reads its own table
    // again; the other stays as the sound file gave it.
    SetReferenceDataFolder(dir.path());
    ProfileCollection profiles;
    ResetDesignData(profiles);
    g_objFireTable = clsFireTable::Load();
    g_objStrovaneFireTable = StrovaneFireTable::Load();
    auto designed = [] {
        Loaded loaded{{},
                      g_objFireTable->RecCount(),
                      g_objStrovaneFireTable->RowCount(),
                      Module2::MissingOfferedProfile(g_objStrovaneFireTable.get())};
        sampledesigns::LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF");
        deck::qs_inp_span(2.5f);
        loaded.designs.push_back(Designed("VX60 1 h fibres"));
        sampledesigns::LoadSampleDesign("DoubleSpanVX60FireMesh.VXF");
        loaded.designs.push_back(Designed("VX60 1 h A193 mesh"));
        return loaded;
    };
    const Loaded sound = designed();
    ASSERT_TRUE(messages.empty()) << messages.front();
    // Each design takes its fire result from its table, at the slab and loads the edits touch.
    ASSERT_EQ(sound.designs[0].depth, 130);
    ASSERT_TRUE(sound.designs[0].fibreTable);
    ASSERT_TRUE(sound.designs[1].meshTable);

    const std::vector<std::string> lines = CrLfLines(xml);
    // The fibre design looks its span up between 3.5 and 4.0 kN/m² at 130 mm; its depth's
    // neighbour is 140 mm.
    const std::size_t load40 = Vx60OneHourLoadLine(lines, "130", "4.0");
    const FibreGroup group = Vx60OneHourGroup(lines);
    // The group after it in the file: VX60, 1.0 hours, 0.90, lightweight.
    const FibreGroup lightweight = FibreGroups(lines)[1];
    // Rows are numbered by their <Value> elements.
    auto rowOf = [&lines](std::size_t line) { return RowOfLine(lines, line); };
    const std::string loadsPerDepth =
        std::to_string(std::stoi(rowOf(group.depths[1])) - std::stoi(rowOf(group.depths[0])));
    const std::string bom = "\xEF\xBB\xBF";

    struct Case {
        const char *what;
        const char *file;
        std::function<std::string()> edited;
        std::vector<std::string> named; // what its one warning says; none: no warning
    };
    const std::string vx60Hour = "VX60 0.90 in normal-weight concrete at 1.0 hours";
    // What the warning of a span that rises with the load at 130 mm names: each load as the
    // edited table gives it, with its row, found by the load the shipped table gives there.
    auto risesAt130 = [&](const std::string &heavier, const char *heavierShipped,
                          const std::string &lighter, const char *lighterShipped) {
        return std::vector<std::string>{
            "its rows at 130 mm for " + vx60Hour + " give a span of ",
            " m at " + heavier + " kN/m² (row " +
                rowOf(Vx60OneHourLoadLine(lines, "130", heavierShipped) + 1) +
                "), longer than the ",
            " m at the lighter " + lighter + " kN/m² (row " +
                rowOf(Vx60OneHourLoadLine(lines, "130", lighterShipped) + 1) + ")"};
    };
    const std::vector<Case> cases = {
        // A <Value> tag with more than its name adds no row: the table loses the rows.
        {"<Value unit=\"m\"> on every row",
         "StrovaneFireTable.xml",
         [&] { return ReplacedEverywhere(xml, "<Value>", "<Value unit=\"m\">"); },
         {"row 1 ", "<Value unit=\"m\">"}},
        {"<Value > on every row",
         "StrovaneFireTable.xml",
         [&] { return ReplacedEverywhere(xml, "<Value>", "<Value >"); },
         {"row 1 ", "<Value >"}},
        {"<Value unit=\"m\"> on the 130 mm 4.0 kN/m² row",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l[load40 + 1] = ReplacedEverywhere(l[load40 + 1], "<Value>", "<Value unit=\"m\">");
             return CrLfText(l);
         },
         {"row " + rowOf(load40 + 1) + " ", "<Value unit=\"m\">"}},
        {"<Value > on the 130 mm 4.0 kN/m² row",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l[load40 + 1] = ReplacedEverywhere(l[load40 + 1], "<Value>", "<Value >");
             return CrLfText(l);
         },
         {"row " + rowOf(load40 + 1) + " ", "<Value >"}},
        {"<Depth unit=\"mm\"> on the 140 mm depth",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l[group.depths[1]] =
                 ReplacedEverywhere(l[group.depths[1]], "<Depth>", "<Depth unit=\"mm\">");
             return CrLfText(l);
         },
         {"<Depth unit=\"mm\">"}},
        // Rows lost inside a group: its other depths, or the depths around, still hold them.
        {"the 130 mm 4.0 kN/m² row lost",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l.erase(l.begin() + std::ptrdiff_t(load40), l.begin() + std::ptrdiff_t(load40 + 2));
             return CrLfText(l);
         },
         // The 140 mm row at 4.0 kN/m², the sixth load, follows the 130 mm rows left.
         {"its rows at 130 mm for " + vx60Hour +
          " (from row 1) have no row at 4.0 kN/m² (a "
          "load row " +
          std::to_string(std::stoi(loadsPerDepth) - 1 + 6) +
          " gives) between their rows at 3.5 and 5.0 kN/m²"}},
        {"the 190 mm rows lost, between 180 and 200",
         "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 0.90 N", WithoutDepth(190)); },
         {"it has no rows for " + vx60Hour +
          " between 180 and 200 mm, where its depths are 10 mm apart"}},
        // What the lookup would misread or bridge: numbers that do not read, a mistyped load or
        // depth, a depth or load lost inside the group's run.
        {"a decimal comma on the 130 mm 4.0 kN/m² row",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, load40, "      <Load>4,0</Load>"); },
         {"row " + rowOf(load40 + 1) +
          " has a rating, gauge, depth, load or span that is not a positive number"}},
        {"a unit after the 130 mm 4.0 kN/m² span",
         "StrovaneFireTable.xml",
         [&] {
             return WithLine(lines, load40 + 1,
                             ReplacedEverywhere(lines[load40 + 1], "</Value>", " m</Value>"));
         },
         {"row " + rowOf(load40 + 1) +
          " has a rating, gauge, depth, load or span that is not a positive number"}},
        // No slab on profiled decking spans 50 m in fire: a decimal point lost, or a number
        // near a Single's limit, which the interpolation would make infinite.
        {"the 130 mm 4.0 kN/m² span 3.10 typed 310",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, load40 + 1, "      <Value>310</Value>"); },
         {"row " + rowOf(load40 + 1) + " gives a span of 310 m, longer than the 50 m"}},
        {"the 130 mm 4.0 kN/m² span 3.0E38, written out as a plain number",
         "StrovaneFireTable.xml",
         [&] {
             return WithLine(lines, load40 + 1,
                             "      <Value>3" + std::string(38, '0') + ".00</Value>");
         },
         {"row " + rowOf(load40 + 1) + " gives a span of 3" + std::string(38, '0') + ".00 m"}},
        {"the 130 mm load 4.0 mistyped 4.1",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, load40, "      <Load>4.1</Load>"); },
         {"its rows at 130 mm for " + vx60Hour +
          " (from row 1) have no row at 4.0 kN/m² (a "
          "load row " +
          std::to_string(std::stoi(loadsPerDepth) + 6) +
          " gives) between their rows at 3.5 and 4.1 kN/m²"}},
        {"the 130 mm load 4.0 mistyped 40",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, load40, "      <Load>40</Load>"); },
         {"its rows at 130 mm for " + vx60Hour + " (from row 1) have no row at 4.0 kN/m²"}},
        {"the 3.0 kN/m² rows lost at every depth",
         "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 0.90 N", WithoutLoad("3.0")); },
         {"it has no rows for " + vx60Hour +
          " between 2.5 and 3.5 kN/m², where its loads are 0.5 kN/m² apart"}},
        // A slip past what any design reaches, the group without a row at the bound, further
        // past it than the group's widest step up to it: the lookup would read designs at the
        // bound, and below it, from the slip.
        {"the 12.0 kN/m² load typed 120 at every depth",
         "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 0.90 N", WithLoadTyped("12.0", "120")); },
         {"row " + rowOf(Vx60OneHourLoadLine(lines, "130", "12.0") + 1) +
              " gives a load of 120 kN/m² for " + vx60Hour +
              ", above the 12.0 kN/m² a slab of fibres alone is designed for by more than the "
              "group's widest step of ",
          " kN/m² up to it, and the group has no row at 12.0 kN/m²"}},
        // A load slipped past the other end of the group's loads at every depth takes its span
        // with it: a span that rises with the load, which no fire span does.
        {"the lowest load 1.5 typed 15 at every depth", "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 0.90 N", WithLoadTyped("1.5", "15")); },
         risesAt130("15", "1.5", "12.0", "12.0")},
        {"the top load 12.0 typed 1.20 at every depth", "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 0.90 N", WithLoadTyped("12.0", "1.20")); },
         risesAt130("1.5", "1.5", "1.20", "12.0")},
        {"a group tested to 3.0 kN/m², its 3.0 typed 30 at every depth",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX60 1.0 0.90 N", [](GroupLines &g) {
                 for (auto &block : g.blocks) {
                     block = LoadsUpTo(block, 3.0);
                     block[block.size() - 2] = "      <Load>30</Load>";
                 }
             });
         },
         {"row 4 gives a load of 30 kN/m² for " + vx60Hour + ", above the 12.0 kN/m²"}},
        {"the depth 140 typed 1400",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, group.depths[1], "    <Depth>1400</Depth>"); },
         {"row " + rowOf(group.depths[1] + 2) + " gives a depth of 1400 mm for " + vx60Hour +
              ", deeper than the 400 mm of the deepest slab designed by more than the group's "
              "widest step of ",
          " mm up to it, and the group has no row at 400 mm"}},
        {"the depth 250 typed 2500",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, group.depths.back(), "    <Depth>2500</Depth>"); },
         {"row " + rowOf(group.depths.back() + 2) + " gives a depth of 2500 mm for " + vx60Hour +
          ", deeper than the 400 mm"}},
        {"a comment not closed",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l.insert(l.begin() + 3, "<!-- rows for 2.5 hours to come");
             return CrLfText(l);
         },
         {"its comment \"<!-- rows for 2.5 hours to come\" on line 4 is not closed by \"-->\""}},
        // The first copy would win every lookup.
        {"the group given twice, the first copy's values x 1.3",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             std::vector<std::string> copy(l.begin() + std::ptrdiff_t(group.first),
                                           l.begin() + std::ptrdiff_t(group.end));
             for (std::string &line : copy)
                 line = ValuesTimes(line, 1.3);
             l.insert(l.begin() + std::ptrdiff_t(group.first), copy.begin(), copy.end());
             return CrLfText(l);
         },
         {"rows 1 and " + std::to_string(std::stoi(rowOf(group.end)) + 1) + " both give " +
          vx60Hour + " at 130 mm and 1.5 kN/m²"}},
        // A group that lists less than the other gauges and concretes of its profile and rating
        // is the maker's: its designs outside its rows find no capacity and fail, which errs on
        // the safe side, and the lookup reads no row the group does not give. The design at
        // 130 mm keeps the rows it reads.
        {"the first depth block of another group lost",
         "StrovaneFireTable.xml",
         [&] { return WithoutLines(lines, lightweight.depths[0], lightweight.depths[1]); },
         {}},
        {"the last depth block of a group lost",
         "StrovaneFireTable.xml",
         [&] { return WithoutLines(lines, group.depths.back(), group.end); },
         {}},
        {"the top load of a group lost at every depth",
         "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 0.90 N", WithoutLoad("12.0")); },
         {}},
        {"every other depth block of a group lost",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             for (std::size_t d = group.depths.size() - 1; d > 0; --d)
                 if (d % 2 == 1)
                     l.erase(l.begin() + std::ptrdiff_t(group.depths[d]),
                             l.begin() + std::ptrdiff_t(group.depths[d + 1]));
             return CrLfText(l);
         },
         {}},
        {"all depth blocks of a group but its first and last lost",
         "StrovaneFireTable.xml",
         [&] { return WithoutLines(lines, group.depths[1], group.depths.back()); },
         {}},
        // As an XML writer without indentation leaves it: the declaration on its line, the root
        // and every element on the next, and no line end after them. The scanner passes over
        // what follows a tag on its line: here the first profile.
        {"fibre table written on one line",
         "StrovaneFireTable.xml",
         [&] { return lines[0] + "\r\n" + OnOneLine(lines, 2); },
         {"its element <Profile> before row 1 stands after <StrovaneFireTable> on one line"}},
        // Harmless differences of the fibre table.
        {"fibre table with every element on one line after the root's",
         "StrovaneFireTable.xml",
         [&] {
             return CrLfText({lines[0], lines[1], lines[2]}) + OnOneLine(lines, 3);
         },
         {}},
        {"fibre table with a depth and a load more in one group than in its siblings",
         "StrovaneFireTable.xml",
         [&] {
             // A 13.0 kN/m² row after each 12.0 one, and a 260 mm copy of the 250 mm block.
             std::vector<std::string> l(lines.begin(), lines.begin() + std::ptrdiff_t(group.first));
             std::size_t lastDepth = 0;
             for (std::size_t i = group.first; i < group.end; ++i) {
                 if (i == group.depths.back())
                     lastDepth = l.size();
                 l.push_back(lines[i]);
                 if (Element(lines[i - 1], "Load") == "12.0")
                     l.insert(l.end(), {"      <Load>13.0</Load>", ValuesTimes(lines[i], 0.9)});
             }
             std::vector<std::string> deeper(l.begin() + std::ptrdiff_t(lastDepth), l.end());
             deeper[0] = "    <Depth>260</Depth>";
             for (const std::string &line : deeper)
                 l.push_back(ValuesTimes(line, 1.02));
             l.insert(l.end(), lines.begin() + std::ptrdiff_t(group.end), lines.end());
             return CrLfText(l);
         },
         {}},
        {"fibre table with a byte-order mark",
         "StrovaneFireTable.xml",
         [&] { return bom + xml; },
         {}},
        {"fibre table with attributes on its root element",
         "StrovaneFireTable.xml",
         [&] {
             return ReplacedEverywhere(
                 xml, "<StrovaneFireTable>",
                 "<StrovaneFireTable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 "xsi:noNamespaceSchemaLocation='StrovaneFireTable.xsd' >");
         },
         {}},
        {"fibre table with both and LF line ends",
         "StrovaneFireTable.xml",
         [&] {
             return bom + ReplacedEverywhere(ReplacedEverywhere(xml, "\r\n", "\n"),
                                             "<StrovaneFireTable>",
                                             "<StrovaneFireTable xmlns:xsi=\"x\">");
         },
         {}},
        {"fibre table with a root element that is not",
         "StrovaneFireTable.xml",
         [&] { return ReplacedEverywhere(xml, "<StrovaneFireTable>", "<StrovaneFireTable 2>"); },
         {"no <StrovaneFireTable> element"}},
        // Richer tables: a rating more for VX60, on every gauge in both concretes; a depth more
        // in every group.
        {"fibre table with a 3.0 h rating",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines, more;
             for (const FibreGroup &g : FibreGroups(lines)) {
                 std::vector<std::string> copy(l.begin() + std::ptrdiff_t(g.first),
                                               l.begin() + std::ptrdiff_t(g.end));
                 if (copy[0].find("<Profile>VX60<") == std::string::npos ||
                     copy[1].find("<FireRating>2.0<") == std::string::npos)
                     continue;
                 copy[1] = "  <FireRating>3.0</FireRating>";
                 for (std::string &line : copy)
                     line = ValuesTimes(line, 0.5);
                 more.insert(more.end(), copy.begin(), copy.end());
             }
             EXPECT_FALSE(more.empty());
             l.insert(l.end() - 1, more.begin(), more.end());
             return CrLfText(l);
         },
         {}},
        {"fibre table with a deeper depth in every group",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l;
             std::size_t done = 0;
             for (const FibreGroup &g : FibreGroups(lines)) {
                 l.insert(l.end(), lines.begin() + std::ptrdiff_t(done),
                          lines.begin() + std::ptrdiff_t(g.end));
                 done = g.end;
                 const std::size_t last = g.depths.back(), before = g.depths[g.depths.size() - 2];
                 const int step = std::stoi(*Element(lines[last], "Depth")) -
                                  std::stoi(*Element(lines[before], "Depth"));
                 l.push_back("    <Depth>" +
                             std::to_string(std::stoi(*Element(lines[last], "Depth")) + step) +
                             "</Depth>");
                 l.insert(l.end(), lines.begin() + std::ptrdiff_t(last + 1),
                          lines.begin() + std::ptrdiff_t(g.end));
             }
             l.insert(l.end(), lines.begin() + std::ptrdiff_t(done), lines.end());
             return CrLfText(l);
         },
         {}},
        // Where a maker starts and stops testing, and how coarsely, is the maker's: a group's
        // first and last step may be wider than the steps inside it.
        {"every group with one depth more at twice its last step: VX146 300, 305, 315 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "* * * *", [](GroupLines &g) {
                 const std::size_t n = g.blocks.size();
                 const int last = BlockDepth(g.blocks[n - 1]);
                 const int step = last - BlockDepth(g.blocks[n - 2]);
                 g.blocks.push_back(BlockAt(g.blocks.back(), last + 2 * step, 1.05));
             });
         },
         {}},
        {"every group's loads to 10.0, then 12.0 kN/m² (11.0 untested)",
         "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "* * * *", WithoutLoad("11.0")); },
         {}},
        {"one group tested to 5.0 kN/m², by 0.5 to 4.0: VX60 1.0 h 0.90 N",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX60 1.0 0.90 N", [](GroupLines &g) {
                 for (auto &block : g.blocks)
                     block = LoadsUpTo(block, 5.0);
             });
         },
         {}},
        {"every VX60 group from 130, then 150 mm (140 untested)",
         "StrovaneFireTable.xml",
         [&] { return WithGroupsEdited(lines, "VX60 1.0 * *", WithoutDepth(140)); },
         {}},
        // A depth lost, mistyped or left in a comment next to a group's first depth, within the
        // reach of the designs, reads as such a coarser first step: no reading can tell the two
        // apart, and the lookup interpolates between the rows it has. A depth mistyped deeper
        // (145 for 140) gives lower capacities; one mistyped far past the deepest slab, or below
        // the deck, is damage (above).
        {"the 140 mm rows lost, next to the first depth",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l.erase(l.begin() + std::ptrdiff_t(group.depths[1]),
                     l.begin() + std::ptrdiff_t(group.depths[2]));
             return CrLfText(l);
         },
         {}},
        {"the depth 140 mistyped 145, next to the first depth",
         "StrovaneFireTable.xml",
         [&] { return WithLine(lines, group.depths[1], "    <Depth>145</Depth>"); },
         {}},
        {"the 140 mm rows commented out, next to the first depth",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l[group.depths[1]] = "    <!--" + l[group.depths[1]];
             l[group.depths[2] - 1] += "-->";
             return CrLfText(l);
         },
         {}},
        // A fibre maker's own tables: each group gives the depths, loads and ratings its tests
        // gave. Designs outside a group's rows find no capacity; those inside are as before.
        {"one gauge from a deeper slab: VX80 1.20 at 1.0 h from 170 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX80 1.0 1.20 N", [](GroupLines &g) {
                 std::erase_if(g.blocks, [](const auto &b) { return BlockDepth(b) < 170; });
             });
         },
         {}},
        {"one group stopping shallower: VX146 1.00 L at 1.0 h to 285 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX146 1.0 1.00 L", [](GroupLines &g) {
                 std::erase_if(g.blocks, [](const auto &b) { return BlockDepth(b) > 280; });
                 g.blocks.push_back(BlockAt(g.blocks.back(), 285));
             });
         },
         {}},
        {"one group with fewer loads: VX146 1.00 L at 1.0 h to 10.0 kN/m²",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX146 1.0 1.00 L", [](GroupLines &g) {
                 for (auto &block : g.blocks)
                     block = LoadsUpTo(block, 10.0);
             });
         },
         {}},
        {"one gauge deeper than the other: VX146 1.20 at 1.0 h to 325 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX146 1.0 1.20 *", [](GroupLines &g) {
                 const std::vector<std::string> last = g.blocks.back();
                 for (const int depth : {315, 325})
                     g.blocks.push_back(BlockAt(last, depth));
             });
         },
         {}},
        {"one gauge finer than the other: VX146 1.20 at 1.0 h every 5 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX146 1.0 1.20 *", [](GroupLines &g) {
                 std::vector<std::vector<std::string>> finer;
                 for (std::size_t d = 0; d < g.blocks.size(); ++d) {
                     finer.push_back(g.blocks[d]);
                     if (d + 1 < g.blocks.size() &&
                         BlockDepth(g.blocks[d + 1]) - BlockDepth(g.blocks[d]) == 10)
                         finer.push_back(BlockAt(g.blocks[d], BlockDepth(g.blocks[d]) + 5));
                 }
                 g.blocks = finer;
             });
         },
         {}},
        // The shipped loads step 0.5 to 4.0 kN/m², then 1.0 to 12.0; two more at the step.
        {"one concrete with two loads more: every VX80 L group to 14.0 kN/m²",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX80 * * L", [](GroupLines &g) {
                 for (auto &block : g.blocks) {
                     const std::string top = block.back();
                     block.insert(block.end(), {"      <Load>13.0</Load>", ValuesTimes(top, 0.95),
                                                "      <Load>14.0</Load>", ValuesTimes(top, 0.9)});
                 }
             });
         },
         {}},
        // A maker's series that steps past the bound without meeting it ends within one of the
        // group's steps beyond it: a VX146 series from 215 mm by 10 never lists 400 mm, one by
        // 2.5 kN/m² ends at 12.5.
        {"every VX146 group on by 10 mm to 395, then 405 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(
                 lines, "VX146 * * *",
                 WithDepthsAfter(305, {315, 325, 335, 345, 355, 365, 375, 385, 395, 405}));
         },
         {}},
        {"every VX80 group on by 20 mm to 390, then 410 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(
                 lines, "VX80 * * *",
                 WithDepthsAfter(250, {270, 290, 310, 330, 350, 370, 390, 410}));
         },
         {}},
        {"every group's loads to 11.0, then 12.5 kN/m²",
         "StrovaneFireTable.xml",
         [&] { return ReplacedEverywhere(xml, "<Load>12.0<", "<Load>12.5<"); },
         {}},
        // Rows past what any design reaches, through a row at the bound, are read by none.
        {"one group on past the deepest slab: VX146 1.00 N at 1.0 h to 425 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX146 1.0 1.00 N", [](GroupLines &g) {
                 const std::vector<std::string> last = g.blocks.back();
                 for (const int depth : {325, 350, 375, 400, 425})
                     g.blocks.push_back(BlockAt(last, depth));
             });
         },
         {}},
        {"a comment line that names tags",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l.insert(l.begin() + std::ptrdiff_t(group.depths[0]),
                      "    <!-- each <Value> is the span in m at the <Depth> and <Load> above it "
                      "-->");
             return CrLfText(l);
         },
         {}},
        {"the declaration and the root's start on one line",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l(lines.begin() + 3, lines.end());
             l.insert(l.begin(), {lines[0] + lines[2], lines[1]});
             return CrLfText(l);
         },
         {}},
        {"a comment after the root's end",
         "StrovaneFireTable.xml",
         [&] { return xml + "<!-- Issued with the fibre data sheet, edition 3 -->\r\n"; },
         {}},
        {"a comment of several lines with > and < inside",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l.insert(l.begin() + 3, {"<!-- Loads > 0 kN/m², spans in m,",
                                      "     depths < 400 mm; a <Value> closes each row,",
                                      "     <Load>99</Load> -->"});
             return CrLfText(l);
         },
         {}},
        {"a rating for one gauge only: VX80 1.20 at 2.5 h",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsAdded(lines, "VX80 2.0 1.20 *", [](GroupLines &g) {
                 SetField(g, "FireRating", "2.5");
                 for (auto &block : g.blocks)
                     for (std::string &line : block)
                         line = ValuesTimes(line, 0.9);
             });
         },
         {}},
        {"untested cells left out at the top of the deepest depths",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX60 1.0 0.90 N", [](GroupLines &g) {
                 const std::size_t n = g.blocks.size();
                 g.blocks[n - 2] = LoadsUpTo(g.blocks[n - 2], 11.0);
                 g.blocks[n - 1] = LoadsUpTo(g.blocks[n - 1], 9.0);
             });
         },
         {}},
        {"a regular coarser step further on: VX146 305, 330 and 355 mm",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsEdited(lines, "VX146 1.0 1.00 N", [](GroupLines &g) {
                 const std::vector<std::string> last = g.blocks.back();
                 EXPECT_EQ(BlockDepth(last), 305);
                 for (const int depth : {330, 355})
                     g.blocks.push_back(BlockAt(last, depth));
             });
         },
         {}},
        {"the first depth block of a group commented out",
         "StrovaneFireTable.xml",
         [&] {
             std::vector<std::string> l = lines;
             l[lightweight.depths[0]] = "    <!--" + l[lightweight.depths[0]];
             l[lightweight.depths[1] - 1] += "-->";
             return CrLfText(l);
         },
         {}},
        // No design can name them; start-up goes on.
        {"a gauge only the fibre table names: VX60 0.80",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsAdded(lines, "VX60 * 0.90 *", [](GroupLines &g) {
                 SetField(g, "DeckGauge", "0.80");
                 for (auto &block : g.blocks)
                     for (std::string &line : block)
                         line = ValuesTimes(line, 0.95);
             });
         },
         {}},
        {"a profile only the fibre table names: VX100",
         "StrovaneFireTable.xml",
         [&] {
             return WithGroupsAdded(lines, "VX80 * * *",
                                    [](GroupLines &g) { SetField(g, "Profile", "VX100"); });
         },
         {}},
        // Harmless differences of the mesh table: what DOS editors and copies leave at the ends.
        {"mesh table with a blank line", "FIRE-TAB.DAT", [&] { return dat + "\r\n"; }, {}},
        {"mesh table with blank LF lines", "FIRE-TAB.DAT", [&] { return dat + "\n\n\n"; }, {}},
        {"mesh table with an end-of-file mark", "FIRE-TAB.DAT", [&] { return dat + "\x1A"; }, {}},
        {"mesh table with a blank line and an end-of-file mark",
         "FIRE-TAB.DAT",
         [&] { return dat + "\r\n\x1A"; },
         {}},
        {"mesh table with a byte-order mark", "FIRE-TAB.DAT", [&] { return bom + dat; }, {}},
        // The same marks elsewhere are damage.
        {"mesh table with a blank line after its first row",
         "FIRE-TAB.DAT",
         [&] { return dat.substr(0, 25) + "\r\n" + dat.substr(25); },
         {"row 2 is incomplete"}},
        {"mesh table with an end-of-file mark before its last row",
         "FIRE-TAB.DAT",
         [&] { return dat.substr(0, dat.size() - 25) + "\x1A" + dat.substr(dat.size() - 25); },
         {"is longer than a record"}},
        {"mesh table with an end-of-file mark and a blank line after it",
         "FIRE-TAB.DAT",
         [&] { return dat + "\x1A\r\n"; },
         {"is incomplete"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const std::string edited = c.edited();
        WriteAll(dir / c.file, edited);
        const bool mesh = std::string(c.file) == "FIRE-TAB.DAT";
        std::unique_ptr<clsFireTable> soundMesh;
        std::unique_ptr<StrovaneFireTable> soundFibres;
        if (mesh)
            soundMesh = std::exchange(g_objFireTable, clsFireTable::Load());
        else
            soundFibres = std::exchange(g_objStrovaneFireTable, StrovaneFireTable::Load());
        const Loaded loaded = designed();
        if (mesh)
            g_objFireTable = std::move(soundMesh);
        else
            g_objStrovaneFireTable = std::move(soundFibres);
        if (c.named.empty()) {
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_EQ(loaded.meshRecords, sound.meshRecords);
            EXPECT_EQ(loaded.fibreRows, FibreValues(mesh ? xml : edited));
            EXPECT_EQ(loaded.startUpRefusal, "");
            for (std::size_t i = 0; i < sound.designs.size(); ++i)
                EXPECT_EQ(loaded.designs[i], sound.designs[i]);
            continue;
        }
        if (messages.size() != 1u) {
            ADD_FAILURE() << messages.size() << " messages where one warning belongs";
            continue;
        }
        EXPECT_EQ(messages[0].rfind("Warning|", 0), 0u) << messages[0];
        ExpectDamagedMessage(messages[0], c.file);
        for (const std::string &named : c.named)
            EXPECT_NE(messages[0].find(named), std::string::npos) << messages[0];
        // The damaged table is refused whole, the other read as it is.
        EXPECT_EQ(loaded.meshRecords, mesh ? 0 : sound.meshRecords);
        EXPECT_EQ(loaded.fibreRows, mesh ? sound.fibreRows : 0);
    }
}

// A fibre depth below the nominal depth of its deck, which the lookup would read as the group's
// first, is a slip of either file: the fibre table's (250 typed 25) or the profile data's (the
// deck's 60 typed 600). Its one warning names both files and what each gives, and the fibre
// table is refused whole, as for its other damage.
TEST_F(DamagedReferenceFiles, AFibreDepthBelowItsDeckNamesBothFilesAndWhatEachGives) {
    const std::string xml = ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml");
    const std::vector<std::string> lines = CrLfLines(xml);
    const std::string deckprop = ReadAll(vx::ProgramFolder() / "DECKPROP.BIN");
    // The profile data with the nominal depth of VX60 1.10 given a digit more.
    std::string slipped = deckprop;
    for (std::size_t at = 0; at + DeckProfileRecord::kRecordSize <= slipped.size();
         at += DeckProfileRecord::kRecordSize) {
        auto *bytes = reinterpret_cast<unsigned char *>(slipped.data() + at);
        DeckProfileRecord record = DeckProfileRecord::Decode(bytes);
        if (vx::Trim(record.ProfileName.str()) != "VX60" || record.GaugeText.str() != "1.10")
            continue;
        ASSERT_EQ(record.NominalDepth, 60.0f); // data/README.md: VX60 is 60 mm deep
        record.NominalDepth = 600.0f;
        const DeckProfileRecord::Bytes encoded = record.Encode();
        std::copy(encoded.begin(), encoded.end(), bytes);
    }
    ASSERT_NE(slipped, deckprop) << "the profile data hold no VX60 1.10";
    // The first group of VX60 1.10 in the file, and the row of its first depth's first load.
    const FibreGroup *first110 = nullptr;
    const std::vector<FibreGroup> groups = FibreGroups(lines);
    for (const FibreGroup &g : groups)
        if (!first110 && KeyMatches(GroupKey(lines, g), "VX60 * 1.10 *"))
            first110 = &g;
    ASSERT_NE(first110, nullptr);
    std::istringstream key(GroupKey(lines, *first110));
    std::string profile, rating, gauge, concrete;
    key >> profile >> rating >> gauge >> concrete;
    const FibreGroup &vx60Hour = Vx60OneHourGroup(lines);

    struct Case {
        const char *what;
        const char *file;
        std::string bytes;
        std::string named;
    };
    const Case cases[] = {
        {"the fibre table's depth 250 typed 25", "StrovaneFireTable.xml",
         WithLine(lines, vx60Hour.depths.back(), "    <Depth>25</Depth>"),
         "row " + RowOfLine(lines, vx60Hour.depths.back() + 2) +
             " of StrovaneFireTable.xml gives a depth of 25 mm for VX60 0.90 in normal-weight "
             "concrete at 1.0 hours, shallower than the 60 mm nominal depth DECKPROP.BIN gives its "
             "deck (VX60 0.90)"},
        {"the profile data's depth of VX60 1.10 typed 600", "DECKPROP.BIN", slipped,
         "row " + RowOfLine(lines, first110->depths.front() + 2) +
             " of StrovaneFireTable.xml gives a depth of " +
             *Element(lines[first110->depths.front()], "Depth") + " mm for VX60 1.10 in " +
             (concrete == "N" ? "normal-weight" : "lightweight") + " concrete at " + rating +
             " hours, shallower than the 600 mm nominal depth DECKPROP.BIN gives its deck (VX60 "
             "1.10)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *name : {"DECKPROP.BIN", "StrovaneFireTable.xml"})
            WriteAll(dir / name, ReadAll(vx::ProgramFolder() / name));
        WriteAll(dir / c.file, c.bytes);
        SetReferenceDataFolder(dir.path()); // a new process would read the files afresh
        messages.clear();
        // Start-up's order: the profile data, then the fibre table over them.
        ProfileCollection profiles;
        ResetDesignData(profiles);
        const auto table = StrovaneFireTable::Load();
        EXPECT_EQ(table->RowCount(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Warning|The program's data files StrovaneFireTable.xml and "
                                    "DECKPROP.BIN do not agree",
                                    0),
                  0u)
            << messages[0];
        EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("reinstall the program to restore its data files"),
                  std::string::npos)
            << messages[0];
    }
}

// A profile or gauge the fibre maker tested and the profile data do not hold is the maker's,
// heavier than the last profile's last record or not: no design can name it, so start-up goes on
// and its log says the rows are not used, one line for each.
TEST_F(DamagedReferenceFiles, AGaugeOrProfileOnlyTheFibreTableNamesIsLoggedAndStartUpGoesOn) {
    std::vector<std::string> logged;
    SetTraceSink([&logged](const std::string &line) { logged.push_back(line); });
    const std::vector<std::string> lines =
        CrLfLines(ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml"));
    auto unused = [](const std::string &named) {
        return "The steel-fibre fire table lists " + named +
               ", which the profile data do not hold: no design can name it, and its rows are "
               "not used.";
    };
    auto withGauge = [&lines](const std::string &pattern, const std::string &gauge) {
        return WithGroupsAdded(lines, pattern,
                               [&gauge](GroupLines &g) { SetField(g, "DeckGauge", gauge); });
    };
    struct Case {
        const char *what;
        std::string xml;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"the shipped table", CrLfText(lines), {}},
        {"VX60 0.80", withGauge("VX60 * 0.90 *", "0.80"), {unused("VX60 0.80")}},
        {"VX100",
         WithGroupsAdded(lines, "VX80 * * *",
                         [](GroupLines &g) { SetField(g, "Profile", "VX100"); }),
         {unused("VX100 0.90"), unused("VX100 1.00"), unused("VX100 1.10"), unused("VX100 1.20")}},
        // The last profile, lighter than its first record.
        {"VX146 0.90", withGauge("VX146 * 1.00 *", "0.90"), {unused("VX146 0.90")}},
        {"VX60 1.50", withGauge("VX60 * 1.20 *", "1.50"), {unused("VX60 1.50")}},
        // The last profile's, heavier than its last record.
        {"VX146 1.50", withGauge("VX146 * 1.20 *", "1.50"), {unused("VX146 1.50")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(dir / "StrovaneFireTable.xml", c.xml);
        SetReferenceDataFolder(dir.path());
        messages.clear();
        logged.clear();
        ProfileCollection profiles;
        EXPECT_EQ(StartUpsRefusal(profiles), "");
        EXPECT_TRUE(messages.empty()) << messages.front();
        std::vector<std::string> fibreLines;
        for (const std::string &line : logged)
            if (line.find("steel-fibre") != std::string::npos)
                fibreLines.push_back(line);
        EXPECT_EQ(fibreLines, c.logged);
    }
}

// A group that starts at a deeper slab than the other gauges gives its designs no capacity
// above its first depth, and lends them none of the other gauges' rows; the other gauges keep
// theirs. Each capacity is its row's span less 0.1 m.
TEST_F(DamagedReferenceFiles, ADesignOutsideANarrowerGroupsRowsGetsNoCapacity) {
    const std::vector<std::string> lines =
        CrLfLines(ReadAll(vx::ProgramFolder() / "StrovaneFireTable.xml"));
    const std::string narrower = WithGroupsEdited(lines, "VX80 1.0 1.20 N", [](GroupLines &g) {
        std::erase_if(g.blocks, [](const auto &b) { return BlockDepth(b) < 170; });
    });
    WriteAll(dir / "StrovaneFireTable.xml", narrower);
    const auto table = StrovaneFireTable::Load();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(table->RowCount(), FibreValues(narrower));

    // The span of a group's row at a depth and load, as the shipped table gives it.
    auto span = [&lines](const std::string &key, const std::string &depth,
                         const std::string &load) {
        for (const FibreGroup &g : FibreGroups(lines)) {
            if (GroupKey(lines, g) != key)
                continue;
            for (std::size_t d = 0; d < g.depths.size(); ++d) {
                if (Element(lines[g.depths[d]], "Depth") != depth)
                    continue;
                for (std::size_t i = g.depths[d]; i + 1 < g.end; ++i)
                    if (Element(lines[i], "Load") == load)
                        return std::stof(*Element(lines[i + 1], "Value"));
            }
        }
        ADD_FAILURE() << "no " << key << " row at " << depth << " mm and " << load << " kN/m²";
        return 0.0f;
    };

    for (const int depth : {150, 165}) {
        SCOPED_TRACE(depth);
        table->Used(true);
        EXPECT_FLOAT_EQ(table->SpanCapacity("VX80", 1.0f, "N", 1.2f, depth, 5.0f), 0.0001f);
        EXPECT_FALSE(table->Used());
    }
    EXPECT_NEAR(table->SpanCapacity("VX80", 1.0f, "N", 1.2f, 170, 5.0f),
                span("VX80 1.0 1.20 N", "170", "5.0") - 0.1f, 1e-5);
    EXPECT_TRUE(table->Used());
    EXPECT_NEAR(table->SpanCapacity("VX80", 1.0f, "N", 1.1f, 150, 5.0f),
                span("VX80 1.0 1.10 N", "150", "5.0") - 0.1f, 1e-5);
    EXPECT_TRUE(table->Used());
}

} // namespace
