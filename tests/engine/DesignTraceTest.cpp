// The design trace of the composite strength checks, written only while Diagnostics is on.

#include "engine/PartialLoads.h"
#include "engine/ShearBond.h"
#include "engine/UltimateMoment.h"
#include "engine/VerticalShear.h"
#include "tests/engine/CompositeFixture.h"

namespace {

using namespace basVxDsn;
using compositetest::CompositeTest;

using CompositeTrace = CompositeTest;

TEST_F(CompositeTrace, NothingIsWrittenWhileDiagnosticsIsOff) {
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 5.0);
    PaIn::NumLoads(1);
    deck::AnalysisAndDesign("N");
    MomentLoop();
    ShearBondLoop();
    VerticalShearLoop();
    EXPECT_TRUE(trace_.empty());
}

TEST_F(CompositeTrace, LoopsWriteTheirBannersAndVerdicts) {
    TraceOn();
    deck::AnalysisAndDesign("N");
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 5.0);
    PaIn::NumLoads(1);

    VerticalShearLoop();
    EXPECT_TRUE(HasLine("Vertical shear loop start."));
    EXPECT_TRUE(HasLine("Vertical shear loop for new config.   Stage = comp"));
    // The check code carries its sign place, a blank, as a number written by the run time.
    EXPECT_TRUE(HasLine("QS: new_slab flag = Y num_paloads = 1 cond_flag% =  2"));
    // Vertical-shear width of a load centred 2 m into a 4 m span: 1.14 + 1 m.
    EXPECT_TRUE(HasLine("  vertical shear support width, Pa_br(lc) = 2.14"));
    EXPECT_TRUE(HasLine("    Vertical shear capacity Pass/Fail = P"));

    MomentLoop();
    EXPECT_TRUE(HasLine("Moment loop start."));
    EXPECT_TRUE(HasLine("  moment support width, Pa_be(lc) = 3.14"));
    EXPECT_TRUE(HasLine("   Moment capacity Pass/Fail = P"));

    ShearBondLoop();
    EXPECT_TRUE(HasLine("Shear bond loop start."));
    EXPECT_TRUE(HasLine("new_slab = Y"));
    EXPECT_TRUE(HasLine("  shear bond support width, Pa_br(lc) = 3.14"));
    EXPECT_TRUE(HasLine("    Shear bond capacity Pass/Fail = P"));
}

} // namespace
