// The shipped reference files as the program itself takes them in: a new design document
// loads both, and every profile, gauge and fire case the forms offer finds its record.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "enginedata/EngineData.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/Module2.h"
#include "model/Profile.h"

namespace {

class ProgramReadsShippedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder({}); // the program folder, where the build put the files
        ResetDesignData(profiles);
    }
    ProfileCollection profiles;
};

TEST_F(ProgramReadsShippedFiles, NewDocumentStartsOnTheFourthRecord) {
    using namespace basVxDsn;
    EXPECT_EQ(profiles.Count(), 13);
    const char *names[] = {"VX50     ", "VX60     ", "VX80     ", "VX146    "};
    const int gauges[] = {3, 4, 4, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(profile_list(i), names[i - 1]);
        EXPECT_EQ(num_gauges(i), gauges[i - 1]);
        EXPECT_EQ(max_gauge(i), 1.2f);
    }
    EXPECT_EQ(profile_list(5), "         ");
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
    EXPECT_EQ(deck::Gauge(), "0.9 ");
}

TEST_F(ProgramReadsShippedFiles, EveryGaugeLoadsInEngineUnits) {
    for (const Profile &p : profiles) {
        char text[8];
        std::snprintf(text, sizeof text, "%4.2f", p.Gauge);
        SCOPED_TRACE(p.Profile + text);
        EXPECT_GT(Module2::FindProfileRecord(p.Profile + text), 0);
        deck::qs_profile(p.Profile);
        basVxDsn::LoadProfileRecord(text);
        EXPECT_EQ(basVxDsn::deckran.gauge, p.Gauge);
        // Inertia arrives in mm4 per metre: a deck of these depths has some 10^5 to 10^7.
        EXPECT_GT(basVxDsn::deckran.inertia, 1e5f);
        EXPECT_LT(basVxDsn::deckran.inertia, 1e7f);
    }
}

TEST_F(ProgramReadsShippedFiles, EveryFireCaseOfTheFormsHasAMinimumDepth) {
    for (const char *shape : {"T", "R"}) {
        for (int16_t concrete : {0, 1}) {
            for (float rating : {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f}) {
                SCOPED_TRACE(std::string(shape) + std::to_string(concrete) + " " +
                             std::to_string(rating));
                deck::ProfileType(shape);
                deck::ConcreteType(concrete);
                deck::qs_fire_rate(rating);
                EXPECT_GT(basWizard::MinimumDepthForFire(), 0.0f);
                EXPECT_TRUE(basVxDsn::mindepth_rec_matched);
            }
        }
    }
    // A rating the forms do not offer has no record.
    deck::qs_fire_rate(2.5f);
    EXPECT_EQ(basWizard::MinimumDepthForFire(), 0.0f);
}

} // namespace
