/*
 * Tests finding the minimum slab depth for fire from a file in the reference data folder. A
 * fixture resets the engine data, points the reference folder at a fresh temporary folder and sets
 * profile type T with concrete type 0; each test writes the files it needs there before opening
 * them. A lookup must match shape, concrete code and rating exactly, and a miss gives 0 with the
 * record's temperatures cleared. Later tests check that a new document loads the profile and
 * minimum-depth files, that a later document is served from memory, and that a missing
 * minimum-depth file stops a new document.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/ModelEnvironment.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;
using namespace modeltest;

namespace {

class MinimumDepth : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine data is reset first so that files read by an earlier test are not served from
        // memory.
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(dir.path());
        deck::ProfileType("T");
        deck::ConcreteType(0);
    }
    void TearDown() override { SetReferenceDataFolder({}); }

    vxtest::TempDir dir;
};

TEST_F(MinimumDepth, FindsTheExactRatingAndSaysSoWhenThereIsNone) {
    WriteMinDepthFile(dir / "MINDEPTH.BIN",
                      {MinDepth("T", "NW", 1.0f, 90, 800), MinDepth("T", "NW", 1.5f, 110, 900)});
    // Opening reads record 1 into mindepth_rec but does not mark it matched; only a lookup that
    // finds a record does that.
    basWizard::OpenMinimumDepthFile();
    EXPECT_EQ(basVxDsn::mindepth_rec.MinimumDepth, 90.0f); // record 1 read on opening
    EXPECT_FALSE(basVxDsn::mindepth_rec_matched);

    deck::qs_fire_rate(1.5f);
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 110.0f);
    EXPECT_TRUE(basVxDsn::mindepth_rec_matched);
    EXPECT_EQ(basVxDsn::mindepth_rec.Temperatures(1), 900);

    // The file holds no 2.0 rating for T and NW, so the lookup misses.
    deck::qs_fire_rate(2.0f);
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 0.0f);
    EXPECT_FALSE(basVxDsn::mindepth_rec_matched);
    // No record's temperatures survive a miss.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(basVxDsn::mindepth_rec.Temperatures(i), 0);

    deck::qs_fire_rate(1.5f);
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 110.0f);
}

TEST_F(MinimumDepth, ConcreteAndShapeCodesMustMatchExactly) {
    WriteMinDepthFile(dir / "MINDEPTH.BIN",
                      {MinDepth("T", "NW", 1.0f, 90), MinDepth("R", "NW", 1.0f, 95),
                       MinDepth("T", "LW", 1.0f, 80)});
    basWizard::OpenMinimumDepthFile();
    deck::qs_fire_rate(1.0f);
    // Concrete type 1 looks up LW and type 0 looks up NW, as the results 80 and 95 show; type 2
    // has no code, so it never matches.
    deck::ConcreteType(1);
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 80.0f);
    deck::ProfileType("R");
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 0.0f); // R has only an NW record
    deck::ConcreteType(0);
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 95.0f);
    deck::ConcreteType(2); // no concrete code for it
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 0.0f);
}

TEST_F(MinimumDepth, AMissingOrEmptyFileIsRefusedAndNeverCreated) {
    try {
        basWizard::OpenMinimumDepthFile();
        FAIL() << "a missing file must be refused";
    } catch (const vxerr::ApplicationError &e) {
        EXPECT_STREQ(e.what(), "Unable to Access File: MINDEPTH.BIN!");
        // The error number is the object error base plus 1000.
        EXPECT_EQ(e.Number(), vxerr::kObjectErrorBase + 1000);
        EXPECT_EQ(e.Source(), "clsMain");
    }
    // The refusal must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(dir / "MINDEPTH.BIN"));

    // A file with no records is refused just as a missing one is.
    WriteMinDepthFile(dir / "MINDEPTH.BIN", {});
    EXPECT_THROW(basWizard::OpenMinimumDepthFile(), vxerr::ApplicationError);
}

TEST_F(MinimumDepth, RecordBytesFollowTheFileLayout) {
    const MinDepthRecord r = MinDepth("R", "LW", 1.5f, 110, 1000);
    const auto bytes = r.Encode();
    // 31 bytes: ten two-byte temperatures fill offsets 11 to 30.
    ASSERT_EQ(bytes.size(), 31u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(bytes.data()), 3), "RLW");
    // 1000 deg C at 10 mm: 0x03E8 little-endian at offset 11; 550 at 100 mm at offset 29.
    EXPECT_EQ(bytes[11], 0xE8);
    EXPECT_EQ(bytes[12], 0x03);
    // The tenth temperature is 1000 - 50 * 9 = 550.
    EXPECT_EQ(bytes[29] | bytes[30] << 8, 550);
    // Decoding the bytes gives back an equal record.
    EXPECT_EQ(MinDepthRecord::Decode(bytes.data()), r);
}

} // namespace

#include <fstream>

#include "model/DesignDocumentData.h"
#include "model/Loads.h"
#include "model/Module2.h"
#include "model/Profile.h"

namespace {

TEST_F(MinimumDepth, ANewDocumentLoadsBothFilesAndResetsTheInputs) {
    WriteProfileFile(dir / "DECKPROP.BIN", TwoProfiles());
    WriteMinDepthFile(dir / "MINDEPTH.BIN", CoveringMinDepths());
    basVxDsn::design_done = "Y";
    loads::DeadLoad(3.0f);
    ProfileCollection profiles;
    // Both files are read into the engine data, and the profiles fill the collection before the
    // inputs are reset.
    ResetDesignData(profiles);
    EXPECT_EQ(basVxDsn::design_done, "N");
    EXPECT_EQ(profiles.Count(), 5);
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
    EXPECT_EQ(deck::Gauge(), "0.9 ");
    EXPECT_EQ(loads::DeadLoad(), 0.0f);
    EXPECT_EQ(modVxw::FireInputComplete, "N");
    // 90 comes from the first covering record, T, NW, 1 hour.
    EXPECT_EQ(basVxDsn::mindepth_rec.MinimumDepth, 90.0f);
}

TEST_F(MinimumDepth, ALaterDocumentReadsNeitherFileAgainNorRewritesTheIndex) {
    WriteProfileFile(dir / "DECKPROP.BIN", TwoProfiles());
    WriteMinDepthFile(dir / "MINDEPTH.BIN", CoveringMinDepths());
    ProfileCollection first;
    ResetDesignData(first);
    const auto profileFile = basVxDsn::profile_file;
    const auto depthFile = basVxDsn::mindepth_file;
    // The program folder's files cannot change under the running program; a later document is
    // served from memory, and an index file that already holds its index is not written again.
    fs::remove(dir / "DECKPROP.BIN");
    fs::remove(dir / "MINDEPTH.BIN");
    std::ofstream(Module2::ProfileIndexPath(), std::ios::binary) << "left alone";
    ProfileCollection second;
    ResetDesignData(second);
    EXPECT_EQ(second.Count(), 5);
    EXPECT_EQ(basVxDsn::profile_file, profileFile);
    EXPECT_EQ(basVxDsn::mindepth_file, depthFile);
    EXPECT_EQ(ReadText(Module2::ProfileIndexPath()), "left alone");
    // The key is the name padded to nine characters followed by the gauge text; VX60 at 1.00 is
    // the fifth record written.
    EXPECT_EQ(Module2::FindProfileRecord("VX60     1.00"), 5);
}

TEST_F(MinimumDepth, ANewDocumentWithoutMinimumDepthsFailsWithTheStartUpMessage) {
    WriteProfileFile(dir / "DECKPROP.BIN", TwoProfiles());
    ProfileCollection profiles;
    // Without the minimum-depth file the new document is refused, even though the profile file is
    // present.
    EXPECT_THROW(ResetDesignData(profiles), vxerr::ApplicationError);
    EXPECT_FALSE(fs::exists(dir / "MINDEPTH.BIN"));
}

} // namespace
