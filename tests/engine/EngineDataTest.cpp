/*
 * Tests the engine's data layer against a profile data file written for each test. Loading a
 * profile record sets the inertia from the file value and never scales it twice, and a gauge with
 * no record throws and leaves the last record in place. Resetting results clears only what a run
 * must not inherit. The distribution tables check their subscripts, and the verdict texts read
 * back what was set.
 */
#include <gtest/gtest.h>

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/ModelEnvironment.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestEnv.h"

using namespace modeltest;

namespace {

class EngineData : public ::testing::Test {
protected:
    // Resets the engine data before pointing at the temporary folder, then writes DECKPROP.BIN
    // before loading the profiles, so every test reads these records and not ones left over from
    // an earlier test.
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(dir.path());
        auto records = TwoProfiles();
        records[3].InertiaSag = 45.6f; // VX60 0.90
        records[4].InertiaSag = 52.0f; // VX60 1.00
        WriteProfileFile(dir / "DECKPROP.BIN", records);
        Module2::LoadProfiles(profiles);
    }
    // Leaves the reference data folder unset, so it does not keep pointing at the temporary
    // directory once that directory is removed.
    void TearDown() override { SetReferenceDataFolder({}); }

    vxtest::TempDir dir;
    ProfileCollection profiles;
};

TEST_F(EngineData, LoadProfileRecordScalesInertiaOnEveryLoadFromTheFileValue) {
    deck::qs_profile("VX60"); // padded to nine characters before the gauge text is appended
    basVxDsn::LoadProfileRecord("0.90");
    // 45.6 cm4/m x 10^4 = 456000 mm4/m (to float precision).
    EXPECT_FLOAT_EQ(basVxDsn::deckran.inertia, 456000.0f);
    EXPECT_EQ(basVxDsn::deckran.profile_name, "VX60     ");
    EXPECT_EQ(basVxDsn::deckran.gauge, 0.9f);
    const float first = basVxDsn::deckran.inertia;
    basVxDsn::LoadProfileRecord("0.90");
    EXPECT_EQ(basVxDsn::deckran.inertia, first); // never scaled twice
    basVxDsn::LoadProfileRecord("1.00");
    EXPECT_FLOAT_EQ(basVxDsn::deckran.inertia, 520000.0f); // 52.0 x 10^4
}

TEST_F(EngineData, LoadProfileRecordWithoutARecordIsAnErrorNotGarbage) {
    deck::qs_profile("VX60");
    basVxDsn::LoadProfileRecord("1.00");
    const float before = basVxDsn::deckran.inertia;
    // VX60 has no 1.50 record among those written, so the load throws and deckran keeps the 1.00
    // values.
    EXPECT_THROW(basVxDsn::LoadProfileRecord("1.50"), vxerr::DataFileError);
    EXPECT_EQ(basVxDsn::deckran.inertia, before);
}

TEST_F(EngineData, ResetResultsClearsWhatARunMustNotInherit) {
    using namespace basVxDsn;
    deckout.Mu = 5;
    deckout.punch_capacity = 9;
    deckout.tl_defl = 3;
    deckout.crit_check = 7;
    deckout.crit_ratio = 0.9f;
    deckout.check_failed = "Y";
    runrpt = 1;
    // Fills all six slots so the test can show that the reset clears the moment to super-load
    // deflection slots but keeps the total-load deflection slot.
    for (int i = 1; i <= 6; ++i)
        last_run(i) = ConfigPair{1.0f, 150.0f};
    pa_tdm(StripOf{2}, LoadOf{3}) = 4.5f;
    // Strip 5 is the highest strip the tables accept, so this entry shows the reset reaches the
    // end of the table.
    pa_tss_b(StripOf{5}, LoadOf{5}) = 1.0f;
    Pa(1).be = 2.0f;

    ResetResults();

    EXPECT_EQ(deckout.Mu, 0.0f);
    EXPECT_EQ(deckout.punch_capacity, 0.0f);
    EXPECT_EQ(deckout.tl_defl, 0.0f);
    EXPECT_EQ(deckout.check_failed, "N");
    EXPECT_EQ(runrpt, 0);
    for (int i = kLastRunMoment; i <= kLastRunSuperLoadDeflection; ++i)
        EXPECT_EQ(last_run(i), ConfigPair{});
    EXPECT_EQ(last_run(kLastRunTotalLoadDeflection), (ConfigPair{1.0f, 150.0f}));
    EXPECT_EQ(pa_tdm(StripOf{2}, LoadOf{3}), 0.0f);
    EXPECT_EQ(pa_tss_b(StripOf{5}, LoadOf{5}), 0.0f);
    // Kept until the next run's steps overwrite them.
    EXPECT_EQ(deckout.crit_check, 7);
    EXPECT_EQ(deckout.crit_ratio, 0.9f);
    EXPECT_EQ(Pa(1).be, 2.0f);
}

TEST_F(EngineData, DistributionTablesKeepStripAndContributingLoadApart) {
    using namespace basVxDsn;
    pa_tsm.Clear();
    // Reading the swapped pair gives 0, which shows that strip and load are separate axes.
    pa_tsm(StripOf{1}, LoadOf{2}) = 3.0f;
    EXPECT_EQ(pa_tsm(StripOf{2}, LoadOf{1}), 0.0f);
    EXPECT_EQ(pa_tsm(StripOf{1}, LoadOf{2}), 3.0f);
    // Strip 6, load 0, partial load 0 and gauge 9 are all out of range, so each read throws.
    EXPECT_THROW(pa_tsm(StripOf{6}, LoadOf{1}), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(pa_tsm(StripOf{1}, LoadOf{0}), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(Pa(0), vxerr::SubscriptOutOfRange);
    EXPECT_THROW(gauge_list(9), vxerr::SubscriptOutOfRange);
}

TEST_F(EngineData, VerdictTextsArePlainPropertyPairs) {
    modVxw::ResultText("Passed Design");
    modVxw::FailureText("Critical Ratio = 0.857");
    modVxw::SBEffectiveWidthFrom(0.25f);
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");
    EXPECT_EQ(modVxw::FailureText(), "Critical Ratio = 0.857");
    EXPECT_EQ(modVxw::SBEffectiveWidthFrom(), 0.25f);
}

} // namespace
