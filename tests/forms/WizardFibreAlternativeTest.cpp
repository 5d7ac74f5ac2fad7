// The results page's steel-fibre trial and its two switches over the design data and the
// engine, on the shipped profile data and a small fibre table with rows for VX60 only.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DesignResults.h"
#include "forms/wizard/FibreAlternative.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "tests/forms/WizardFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace {

using wizard::FibreChoice;
using wizard::TrialCheck;

// The trial on a light VX50 slab whose mesh and fibre designs both pass.
class FibreAlternativeTest : public wizardtest::WizardDataTest {
protected:
    void SetUp() override {
        WizardDataTest::SetUp();
        vxtest::PutLightVX50MeshDesign();
    }

    // A check that counts its calls and answers as told.
    TrialCheck counted(int &calls, bool answer = true) {
        return [&calls, answer] {
            ++calls;
            return answer;
        };
    }

    static void ExpectUserInputs(float wet, float dry, int32_t type = 0) {
        EXPECT_EQ(deck::qs_wc_wet(), wet);
        EXPECT_EQ(deck::qs_wc_dry(), dry);
        EXPECT_EQ(fire::ReinforcementType(), type);
    }
};

TEST_F(FibreAlternativeTest, APassingMeshDesignIsOfferedFibresAndKeepsItsInputsAndResults) {
    const results::DesignResults mesh = wizard::RunWizardDesign();
    ASSERT_EQ(mesh.resultText, "Passed Design") << mesh.failureText;

    int calls = 0;
    int32_t typeSeen = -1;
    float wetSeen = 0;
    const std::vector<TrialCheck> checks = {counted(calls), [&] {
                                                // The checks see the fibre variant.
                                                typeSeen = fire::ReinforcementType();
                                                wetSeen = deck::qs_wc_wet();
                                                return true;
                                            }};
    EXPECT_TRUE(wizard::TryFibreAlternative(checks));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(typeSeen, 1);
    EXPECT_EQ(wetSeen, 2423.0f);
    // The user's densities survive; the engine holds the mesh design again.
    ExpectUserInputs(2450, 2380);
    const results::DesignResults engine = results::CurrentDesignResults();
    EXPECT_EQ(engine.resultText, "Passed Design");
    EXPECT_EQ(engine.failureText, mesh.failureText);
    EXPECT_EQ(engine.out.gauge_curr, mesh.out.gauge_curr);
    EXPECT_EQ(engine.out.Ds_curr, mesh.out.Ds_curr);
    EXPECT_EQ(wizard::ReinforcementRules(0, checks), FibreChoice::Offer);
}

TEST_F(FibreAlternativeTest, ProfilesThatAreNeverOffered) {
    // The deep deck never; a profile the fibre table has rows for never: no check runs.
    for (const char *profile : {"VX146", "VX60"}) {
        SCOPED_TRACE(profile);
        deck::qs_profile(profile);
        deck::Gauge(std::string(profile) == "VX146" ? "1.00" : "0.90");
        deck::SlabDepth(std::string(profile) == "VX146" ? 250 : 160);
        deck::MaxSlabDepth(300);
        wizard::RunWizardDesign();
        int calls = 0;
        EXPECT_FALSE(wizard::TryFibreAlternative({counted(calls)}));
        EXPECT_EQ(calls, 0);
        ExpectUserInputs(2450, 2380);
        EXPECT_EQ(vx::Trim(deck::qs_profile()), profile);
        EXPECT_EQ(deck::SlabDepth(), std::string(profile) == "VX146" ? 250 : 160);
    }
}

TEST_F(FibreAlternativeTest, AFailedCheckOrAFibreDesignThatDoesNotPassMakesNoOffer) {
    wizard::RunWizardDesign();
    int before = 0, after = 0;
    EXPECT_FALSE(wizard::TryFibreAlternative({counted(before, false), counted(after)}));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    ExpectUserInputs(2450, 2380);

    // A check that leaves the fibre variant far too long to pass: the verdict is not "Passed
    // Design", and what the check changed is put back.
    EXPECT_FALSE(wizard::TryFibreAlternative({[] {
        deck::qs_inp_span(9.0f);
        return true;
    }}));
    EXPECT_EQ(deck::qs_inp_span(), 2.4f);
    ExpectUserInputs(2450, 2380);
    EXPECT_EQ(results::CurrentDesignResults().resultText, "Passed Design");
}

TEST_F(FibreAlternativeTest, AnErrorInsideTheTrialIsNoOfferAndLeavesTheInputs) {
    wizard::RunWizardDesign();
    EXPECT_FALSE(wizard::TryFibreAlternative({[]() -> bool {
        PaIn::NumLoads(3);
        throw std::runtime_error("check broke");
    }}));
    EXPECT_EQ(PaIn::NumLoads(), 0);
    ExpectUserInputs(2450, 2380);
    EXPECT_EQ(results::CurrentDesignResults().resultText, "Passed Design");
}

TEST_F(FibreAlternativeTest, SwitchesSetTheDensitiesOfTheirReinforcement) {
    wizard::RunWizardDesign();
    const results::DesignResults fibres = wizard::SwitchToFibres();
    ExpectUserInputs(2423, 2374, 1);
    EXPECT_EQ(fibres.resultText, "Passed Design");
    // A steel-fibre design reached by the switch offers the way back; one entered with fibres
    // offers nothing, and runs no trial.
    int calls = 0;
    EXPECT_EQ(wizard::ReinforcementRules(0, {counted(calls)}), FibreChoice::WayBack);
    EXPECT_EQ(wizard::ReinforcementRules(1, {counted(calls)}), FibreChoice::None);
    EXPECT_EQ(calls, 0);

    // Back to mesh with the standard densities, not the user's earlier ones.
    wizard::SwitchToMesh();
    ExpectUserInputs(2400, 2350);

    deck::ConcreteType(1);
    wizard::SwitchToFibres();
    ExpectUserInputs(1926, 1826, 1);
    wizard::SwitchToMesh();
    ExpectUserInputs(1900, 1800);
}

} // namespace
