#include <clocale>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/EnteredProfile.h"
#include "model/GaugeList.h"
#include "model/ModelEnvironment.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "platform/VbText.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;
using namespace modeltest;

namespace {

class Profiles : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        enteredProfile_ = deck::qs_profile();
        enteredGauge_ = deck::Gauge();
        SetReferenceDataFolder(dir.path());
        SetCriticalMessageHandler([this](const std::string &text, const std::string &title) {
            messages.push_back(title + "|" + text);
        });
    }
    void TearDown() override {
        SetReferenceDataFolder({});
        SetCriticalMessageHandler({});
        deck::qs_profile(enteredProfile_);
        deck::Gauge(enteredGauge_);
    }
    void Write(const std::vector<DeckProfileRecord> &records) {
        WriteProfileFile(dir / "DECKPROP.BIN", records);
    }

    vxtest::TempDir dir;
    std::vector<std::string> messages;
    std::string enteredProfile_, enteredGauge_;
};

TEST_F(Profiles, LoadFillsCollectionTablesAndIndex) {
    Write(TwoProfiles());
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);

    ASSERT_EQ(profiles.Count(), 5);
    EXPECT_EQ(profiles.Item(1).Profile, "VX50     ");
    EXPECT_EQ(profiles.Item(4).Profile, "VX60     ");
    EXPECT_EQ(profiles.Item(5).Gauge, 1.0f);

    using namespace basVxDsn;
    EXPECT_EQ(profile_list(1), "VX50     ");
    EXPECT_EQ(profile_list(2), "VX60     ");
    EXPECT_EQ(profile_list(3), "         ");
    EXPECT_EQ(num_gauges(1), 3);
    EXPECT_EQ(num_gauges(2), 2);
    EXPECT_EQ(max_gauge(1), 1.2f);
    EXPECT_EQ(max_gauge(2), 1.0f);
    EXPECT_EQ(profile_idx(1), 2); // number of distinct profiles read
    EXPECT_EQ(profile_file->RecordCount(), 5);
    // The loader reads every record through deckran and leaves the last one there, unscaled.
    EXPECT_EQ(deckran.profile_name, "VX60     ");
    EXPECT_EQ(deckran.inertia, 45.6f);

    const std::string expected = "\"VX50     0.90\",1\r\n"
                                 "\"VX50     1.00\",2\r\n"
                                 "\"VX50     1.20\",3\r\n"
                                 "\"VX60     0.90\",4\r\n"
                                 "\"VX60     1.00\",5\r\n";
    EXPECT_EQ(ReadText(Module2::ProfileIndexPath()), expected);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Profiles, IndexLivesInThePerUserFolderAndNeverInTheCurrentOne) {
    Write(TwoProfiles());
    vxtest::TempDir elsewhere;
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere.path());
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);
    EXPECT_FALSE(fs::exists(elsewhere / "prop.tmp"));
    EXPECT_FALSE(fs::exists(dir / "prop.tmp")); // nothing written beside the data
    EXPECT_EQ(Module2::ProfileIndexPath().parent_path(), PerUserDataFolder());

    // A lookup after the current folder changed still finds the index.
    fs::current_path(before);
    EXPECT_EQ(Module2::FindProfileRecord("VX60     1.00"), 5);
}

TEST_F(Profiles, LookupIsExactAndFirstMatchWins) {
    auto records = TwoProfiles();
    records.push_back(ProfileRecord("VX60", "1.00", 1.0f)); // duplicate key: only the first counts
    records.push_back(ProfileRecord("VX80", "0.9", 0.9f));  // gauge text "0.9 "
    Write(records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);

    struct Case {
        std::string key;
        int16_t record;
    };
    const std::vector<Case> cases = {
        {"VX50     0.90", 1}, {"VX60     0.90", 4},
        {"VX60     1.00", 5}, {"VX60 0.90", 0}, // one blank instead of five
        {"vx60     0.90", 0},                   // case counts
        {"VX80     0.90", 0},                   // the record's gauge text is "0.9 "
        {"VX80     0.9 ", 7}, {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Module2::FindProfileRecord(c.key), c.record) << "[" << c.key << "]";
}

TEST_F(Profiles, AProfileThatReturnsTakesANewPosition) {
    auto records = TwoProfiles();
    records.push_back(ProfileRecord("VX50", "1.50", 1.5f));
    Write(records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);
    using namespace basVxDsn;
    EXPECT_EQ(profile_idx(1), 3);
    EXPECT_EQ(profile_list(3), "VX50     ");
    EXPECT_EQ(num_gauges(3), 1);
    EXPECT_EQ(max_gauge(3), 1.5f);
}

TEST_F(Profiles, ASixthProfileIsADataErrorNotACrash) {
    std::vector<DeckProfileRecord> records;
    for (const char *name : {"VX50", "VX60", "VX80", "VX146", "VX99", "VX77"})
        records.push_back(ProfileRecord(name, "1.00", 1.0f));
    Write(records);
    ProfileCollection profiles;
    try {
        Module2::LoadProfiles(profiles);
        FAIL() << "a sixth profile must be refused";
    } catch (const vxerr::DataFileError &e) {
        EXPECT_NE(std::string(e.what()).find("more than five"), std::string::npos);
    }
    EXPECT_EQ(profiles.Count(), 6); // records up to and including the sixth profile
    EXPECT_EQ(basVxDsn::profile_list(5), "VX99     ");
}

TEST_F(Profiles, FewerThanFourRecordsIsADataError) {
    Write({ProfileRecord("VX50", "0.90", 0.9f), ProfileRecord("VX50", "1.00", 1.0f),
           ProfileRecord("VX50", "1.20", 1.2f)});
    ProfileCollection profiles;
    EXPECT_THROW(Module2::LoadProfiles(profiles), vxerr::DataFileError);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Profiles, AnEmptyFileIsReportedOnceAndLoadsNothing) {
    Write({});
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);
    EXPECT_EQ(profiles.Count(), 0);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Cannot Proceed|Unable to Access File: DECKPROP.BIN!"}));
    EXPECT_EQ(basVxDsn::profile_idx(1), 0);
}

TEST_F(Profiles, AMissingFileRaisesAFileError) {
    ProfileCollection profiles;
    EXPECT_THROW(Module2::LoadProfiles(profiles), vxerr::FileNotFound);
    EXPECT_FALSE(fs::exists(dir / "DECKPROP.BIN")); // never created
}

TEST_F(Profiles, FileAndRecordErrorsCarryTheRunTimeNumbers) {
    // A missing file is the run time's "File not found" (53); a record number outside the file
    // is its "Bad record number" (63).
    ProfileCollection profiles;
    try {
        Module2::LoadProfiles(profiles);
        FAIL() << "a missing profile data file must be refused";
    } catch (const vx::VbError &e) {
        EXPECT_EQ(e.number(), 53);
    }
    const auto file = ProfileDataFile::FromRecords(TwoProfiles());
    for (int n : {0, 6}) {
        try {
            file->Record(n);
            FAIL() << "record " << n;
        } catch (const vx::VbError &e) {
            EXPECT_EQ(e.number(), 63);
            EXPECT_STREQ(e.what(), "Bad record number");
        }
    }
}

TEST(ProfileShape, TrapezoidalOnlyWhenTheTroughsAreWiderAtTheTop) {
    // "T" when the total trough width at the top exceeds that at the bottom, else "R".
    struct Case {
        float top, bottom;
        const char *shape;
    };
    for (const Case &c : {Case{600, 400, "T"}, Case{400, 600, "R"}, Case{500, 500, "R"}}) {
        DeckProfileRecord r;
        r.TotalTroughWidTopPerM = c.top;
        r.TotalTroughWidBotPerM = c.bottom;
        EXPECT_EQ(r.ShapeCode(), c.shape) << c.top << " / " << c.bottom;
    }
}

TEST_F(Profiles, LookupsAnswerFromTheLoadedFileNotFromTheIndexFile) {
    Write(TwoProfiles());
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);

    // Neither a changed nor a missing index file changes an answer: the file is only a copy.
    std::ofstream(Module2::ProfileIndexPath(), std::ios::binary) << "\"VX50     0.90\",5\r\n";
    EXPECT_EQ(Module2::FindProfileRecord("VX50     0.90"), 1);
    fs::remove(Module2::ProfileIndexPath());
    EXPECT_EQ(Module2::FindProfileRecord("VX60     1.00"), 5);

    // A second document on another file answers from that file only, and rewrites the index
    // file whatever it held before.
    int folder = 0;
    for (const char *before : {"", "\"VX80     0.90\",1\r\n", "tampered"}) {
        const fs::path other = dir / ("other" + std::to_string(++folder));
        fs::create_directories(other);
        WriteProfileFile(other / "DECKPROP.BIN",
                         {ProfileRecord("VX80", "0.90", 0.9f), ProfileRecord("VX80", "1.00", 1.0f),
                          ProfileRecord("VX80", "1.10", 1.1f),
                          ProfileRecord("VX80", "1.20", 1.2f)});
        SetReferenceDataFolder(other);
        std::ofstream(Module2::ProfileIndexPath(), std::ios::binary) << before;
        ProfileCollection next;
        Module2::LoadProfiles(next);
        EXPECT_EQ(ReadText(Module2::ProfileIndexPath()), "\"VX80     0.90\",1\r\n"
                                                         "\"VX80     1.00\",2\r\n"
                                                         "\"VX80     1.10\",3\r\n"
                                                         "\"VX80     1.20\",4\r\n")
            << "[" << before << "]";
    }
    EXPECT_EQ(Module2::FindProfileRecord("VX50     0.90"), 0);
    EXPECT_EQ(Module2::FindProfileRecord("VX80     1.10"), 3);
}

TEST_F(Profiles, AnIndexThatCannotBeWrittenIsLoggedAndTheDocumentLoads) {
    Write(TwoProfiles());
    std::vector<std::string> log;
    SetTraceSink([&](const std::string &line) { log.push_back(line); });
    {
        vxtest::UnwritablePerUserFolder unwritable;
        ProfileCollection profiles;
        ASSERT_NO_THROW(Module2::LoadProfiles(profiles));
        EXPECT_EQ(profiles.Count(), 5);
        EXPECT_EQ(Module2::FindProfileRecord("VX60     0.90"), 4);
        EXPECT_FALSE(fs::exists(Module2::ProfileIndexPath()));
    }
    SetTraceSink({});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("prop.tmp"), std::string::npos) << log[0];
    EXPECT_TRUE(messages.empty());
}

TEST_F(Profiles, AKeyTheIndexFileCannotHoldIsAProfileDataError) {
    // A double quote would end the key early and a line break would split its line, so the
    // index file would name a different key than the record's.
    struct Case {
        const char *name;
        const char *gaugeText;
    };
    for (const Case &c : {Case{"VX\"60", "0.90"}, Case{"VX60", "0.9\""}, Case{"VX\n60", "0.90"},
                          Case{"VX60", "0.9\r"}, Case{"VX60\r\n", "0.90"}}) {
        auto records = TwoProfiles();
        records.push_back(ProfileRecord(c.name, c.gaugeText, 0.9f));
        Write(records);
        ProfileCollection profiles;
        EXPECT_THROW(Module2::LoadProfiles(profiles), vxerr::DataFileError)
            << "[" << c.name << "][" << c.gaugeText << "]";
    }
}

TEST_F(Profiles, ARepeatedGaugeIsListedOnceByTheFormsAndTheDesignRun) {
    // VX50 0.90, 1.00, 1.00 (the same gauge under a second gauge text), 1.20, then 0.90 again.
    auto records = TwoProfiles();
    records.insert(records.begin() + 2, ProfileRecord("VX50", "1.0", 1.0f));
    records.insert(records.begin() + 4, ProfileRecord("VX50", "0.9", 0.9f));
    Write(records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);

    // Only a gauge equal to the one listed just before it is left out: the 0.90 after 1.20
    // differs from 1.20 and is listed.
    const std::vector<float> expected = {0.9f, 1.0f, 1.2f, 0.9f};
    EXPECT_EQ(ProfileGauges(profiles, "VX50     "), expected);
    EXPECT_EQ(ProfileGauges(*basVxDsn::profile_file, "VX50     "), expected);
    EXPECT_TRUE(ProfileGauges(profiles, "VX50").empty()); // names are compared with their blanks
}

TEST_F(Profiles, AProfileListsEightGaugesAtMost) {
    // A replaced profile file may list more gauges than the engine's gauge table holds.
    std::vector<DeckProfileRecord> records;
    for (int i = 0; i < 9; ++i)
        records.push_back(ProfileRecord("VX80", vx::Format(0.9 + 0.1 * i, "0.00"),
                                        static_cast<float>(0.9 + 0.1 * i)));
    Write(records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);
    for (const std::vector<float> &gauges : {ProfileGauges(profiles, "VX80     "),
                                             ProfileGauges(*basVxDsn::profile_file, "VX80     ")}) {
        ASSERT_EQ(gauges.size(), 8u);
        EXPECT_FLOAT_EQ(gauges.back(), 1.6f);
    }
}

TEST_F(Profiles, TheEnteredProfileIsAnsweredAsAValue) {
    auto records = TwoProfiles();
    records[4].TotalTroughWidTopPerM = 600; // VX60 1.00 wider at the top: trapezoidal
    Write(records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);

    deck::qs_profile("VX60");
    deck::Gauge("1.00");
    const std::optional<EnteredProfile> entered = FindEnteredProfile();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->record, records[4]); // as the file holds it, inertia in cm4 per m
    EXPECT_EQ(entered->gauges, (std::vector<float>{0.9f, 1.0f}));
    EXPECT_EQ(entered->shape, "T");
    EXPECT_EQ(entered->position, 2);
    deck::Gauge("0.90");
    EXPECT_EQ(FindEnteredProfile()->shape, "R");

    // A gauge or a profile the data lack answer nothing; without profile data there is no
    // answer at all.
    deck::Gauge("1.20");
    EXPECT_FALSE(FindEnteredProfile());
    deck::qs_profile("VX80");
    deck::Gauge("0.90");
    EXPECT_FALSE(FindEnteredProfile());
    deck::qs_profile("VX60");
    basVxDsn::profile_file.reset();
    EXPECT_THROW(FindEnteredProfile(), vxerr::DataFileError);
}

TEST_F(Profiles, AProfileAndGaugeListedTwiceAnswerTheFirstRecordAtTheLastPosition) {
    // VX50 1.00 stands twice, the second time in a second run of VX50 records (position 3).
    // The index finds only the first record; the position is the last that names the profile,
    // whose heaviest gauge bounds the design's gauge steps.
    auto records = TwoProfiles();
    DeckProfileRecord again = ProfileRecord("VX50", "1.00", 1.0f);
    again.NominalDepth = 55;
    records.push_back(again);
    Write(records);
    ProfileCollection profiles;
    Module2::LoadProfiles(profiles);

    deck::qs_profile("VX50");
    deck::Gauge("1.00");
    const std::optional<EnteredProfile> entered = FindEnteredProfile();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->record.NominalDepth, 50.0f);
    EXPECT_EQ(entered->position, 3);
    // 1.00 after 1.20 differs from the gauge before it and is listed again.
    EXPECT_EQ(entered->gauges, (std::vector<float>{0.9f, 1.0f, 1.2f, 1.0f}));
    // Before a gauge is entered, a profile's depth is its first record's.
    EXPECT_EQ(ProfileNominalDepth("VX50     "), 50.0f);
    EXPECT_FALSE(ProfileNominalDepth("VX80     "));
}

TEST_F(Profiles, RecordBytesFollowTheFileLayout) {
    DeckProfileRecord r = ProfileRecord("VX50", "0.90", 0.9f);
    r.SupportResistance = 12.5f;
    const auto bytes = r.Encode();
    ASSERT_EQ(bytes.size(), 117u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(bytes.data()), 13), "VX50     0.90");
    // Gauge at offset 13: 0.9f is 0x3F666666, little-endian.
    EXPECT_EQ(bytes[13], 0x66);
    EXPECT_EQ(bytes[16], 0x3F);
    // SupportResistance at offset 109: 12.5f is 0x41480000.
    EXPECT_EQ(bytes[111], 0x48);
    EXPECT_EQ(bytes[112], 0x41);
    EXPECT_EQ(DeckProfileRecord::Decode(bytes.data()), r);
}

} // namespace
