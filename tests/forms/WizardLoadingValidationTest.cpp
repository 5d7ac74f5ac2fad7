// The loading page's checks as the page and the results page run them: messages and questions
// through the message service, nothing shown when silent, and no page needed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/common/FormMemos.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/wizard/LoadingValidation.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/forms/PartialloadsFixture.h"
#include "tests/forms/WizardLoadingFixture.h"

using namespace wizard;
using vx::ui::vbNo;
using vx::ui::vbYes;

namespace {

class LoadingValidationTest : public wizardtest::LoadingDataTest {
protected:
    void SetUp() override {
        LoadingDataTest::SetUp();
        // The question flags are not part of these checks unless a test says so.
        modVxw::ConsLoadAskedA = modVxw::ConsLoadAskedB = modVxw::ConsLoadAskedC = "Y";
        modVxw::ZeroUdlAskedA = modVxw::ZeroUdlAskedB = "Y";
    }
    // Runs the check, expects one "Cannot Proceed" failure and gives its focus.
    std::string failsWith(const std::string &message) {
        // false runs the check aloud, so failures and questions go through the message service; an
        // empty result means the loading passed.
        const auto failure = ValidateLoading(false);
        if (!failure) {
            ADD_FAILURE() << "passed; expected " << message;
            return {};
        }
        // Exactly one message is expected: a second would mean an earlier check also failed or a
        // question was asked first.
        EXPECT_EQ(messages.count(), 1u);
        if (messages.count() > 0) {
            EXPECT_EQ(messages.last().prompt, message);
            EXPECT_EQ(messages.last().title, "Cannot Proceed");
            EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
        }
        // Clearing lets a test call failsWith again in the same test and count from zero each
        // time.
        messages.clear();
        // The focus names the control the page sends the user to, a box on the loading page or
        // cmdBack for a value on the first page.
        return failure->focus;
    }

    // Records every message ValidateLoading shows and gives back the answers queued with answer(),
    // so no dialog is needed.
    vx::ui::MessageRecorder messages;
};

// The data LoadingDataTest::SetUp leaves, with every question disarmed, raises nothing aloud or
// silently, which every other test relies on as its starting point.
TEST_F(LoadingValidationTest, SoundLoadingPassesSilentlyAndAloud) {
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_FALSE(ValidateLoading(true));
    EXPECT_EQ(messages.count(), 0u);
}

// The plan preview can set a span or width the first page would refuse; both are stored.
TEST_F(LoadingValidationTest, StoredSpanAndWidthOutsideOneToTenMetresSendBack) {
    struct Case {
        float span, width;
        const char *composite;
        const char *message; // nullptr: passes
    };
    // Both bounds are inclusive: a 10 m span and a 1 m width pass, while 0.99 m fails even for a
    // shuttering design, whose width alone is not judged.
    const Case cases[] = {
        {12, 3, "Y", "Span Must be Between 1 and 10 m!"},
        {0, 3, "Y", "Span Must be Between 1 and 10 m!"},
        {0.99f, 3, "N", "Span Must be Between 1 and 10 m!"},
        {10, 3, "Y", nullptr},
        {5, 50, "Y", "Slab Width Must be Between 1 and 10 m!"},
        {5, 0, "Y", "Slab Width Must be Between 1 and 10 m!"},
        {5, 1, "Y", nullptr},
        // A shuttering design has no slab width.
        {5, 50, "N", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.span) + " " + std::to_string(c.width) + c.composite);
        deck::qs_inp_span(c.span);
        deck::SlabWidth(c.width);
        deck::CompositeDesign(c.composite);
        // Span and width belong to the first page, so their failure focuses cmdBack rather than a
        // box on this page.
        if (c.message)
            EXPECT_EQ(failsWith(c.message), "cmdBack");
        else
            EXPECT_FALSE(ValidateLoading(false));
        // The silent run fails exactly when the aloud run did, with no message shown.
        EXPECT_EQ(ValidateLoading(true).has_value(), c.message != nullptr);
    }
}

// VX146 needs at least 1.5 kN/m² and the other profile at least 0; both take at most 15, and every
// bound itself passes.
TEST_F(LoadingValidationTest, ConstructionLoadRange) {
    struct Case {
        const char *profile;
        float load;
        const char *message;
    };
    const Case cases[] = {
        {"VX146", 1.4f, "Construction Load Must be Between 1.5 and 15 kN/m²!"},
        {"VX60", 15.5f, "Construction Load Must be Between 0 and 15 kN/m²!"},
        {"VX60", -0.5f, "Construction Load Must be Between 0 and 15 kN/m²!"},
        {"VX146", 15.0f, nullptr},
        {"VX60", 15.0f, nullptr},
        {"VX146", 1.5f, nullptr},
        {"VX60", 0.0f, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.load));
        deck::qs_profile(c.profile);
        deck::Gauge(std::string(c.profile) == "VX146" ? "1.00" : "0.90"); // lightest gauges
        loads::ConstructionLoad(c.load);
        if (c.message)
            EXPECT_EQ(failsWith(c.message), "txtConstructionLoad_kNm2");
        else
            EXPECT_FALSE(ValidateLoading(false));
    }
}

TEST_F(LoadingValidationTest, RecommendedConstructionLoad) {
    // At a span of 3 m or more the value is 1.5 whether or not the flag is set.
    EXPECT_EQ(RecommendedConstructionLoad(3.0f, false), 1.5f);
    EXPECT_EQ(RecommendedConstructionLoad(3.0f, true), 1.5f);
    // 4.5 / 2.5 = 1.8
    EXPECT_EQ(RecommendedConstructionLoad(2.5f, false), 1.8f);
    // 4.5 / 2.9 = 1.55172..., to thousandths
    EXPECT_EQ(RecommendedConstructionLoad(2.9f, false), 1.552f);
    // 4.5 / 0.02 = 225: far beyond a 16-bit count of thousandths, still a value.
    EXPECT_EQ(RecommendedConstructionLoad(0.02f, false), 225.0f);
    // With the flag set, a span under 3 m gets no value at all.
    EXPECT_FALSE(RecommendedConstructionLoad(2.9f, true));
    // A zero or negative span gives no value instead of dividing by it.
    EXPECT_FALSE(RecommendedConstructionLoad(0.0f, false));
    EXPECT_FALSE(RecommendedConstructionLoad(-1.0f, false));
}

TEST_F(LoadingValidationTest, ShortSpanQuestionNoIsRememberedYesOffersTheValue) {
    modVxw::ConsLoadAskedB = "N";
    deck::qs_inp_span(2.5f); // no support width, no props: L = 2.5 m
    const std::string question =
        "Input Construction load is not equal to the Code recommended value\r4.5 / L kN/m² "
        "( = 1.800 kN/m²), where L is the construction\rstage effective span,  2.5 m.  Do you "
        "wish to use 4.5 / L kN/m²?";

    // Yes does not pass the check: it returns a failure carrying the recommended value for the
    // page to show.
    messages.answer(vbYes);
    auto failure = ValidateLoading(false);
    ASSERT_TRUE(failure);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, question);
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Question);
    // 4.5 / 2.5 = 1.8 is only offered; the stored construction load stays 1.5 until the page
    // writes it.
    EXPECT_EQ(failure->constructionLoadShown, 1.8f);
    EXPECT_EQ(failure->focus, "txtConstructionLoad_kNm2");
    // After Yes the flag stays armed, so the next check asks again.
    EXPECT_EQ(modVxw::ConsLoadAskedB, "N");
    EXPECT_EQ(loads::ConstructionLoad(), 1.5f);

    messages.clear();
    // No lets the loading pass and sets all three construction-load flags to "Y", so the following
    // call asks nothing and the count stays at one.
    messages.answer(vbNo);
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(modVxw::ConsLoadAskedA, "Y");
    EXPECT_EQ(modVxw::ConsLoadAskedB, "Y");
    EXPECT_EQ(modVxw::ConsLoadAskedC, "Y");
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(messages.count(), 1u);
}

// At 3 m the code value is 1.5 instead of 4.5 / L, so a load of 2.0 is questioned under flag C
// with the longer-span wording.
TEST_F(LoadingValidationTest, LongSpanQuestionOffersOnePointFive) {
    modVxw::ConsLoadAskedC = "N";
    deck::qs_inp_span(3.0f);
    loads::ConstructionLoad(2.0f);
    messages.answer(vbYes);
    const auto failure = ValidateLoading(false);
    ASSERT_TRUE(failure);
    EXPECT_EQ(messages.last().prompt,
              "Input Construction load is not equal to the Code recommended value \r1.500 "
              "kN/m².  For construction stage effective spans >= 3.  Do you wish to use 1.500 "
              "kN/m²?");
    EXPECT_EQ(failure->constructionLoadShown, 1.5f);
}

TEST_F(LoadingValidationTest, VeryShortPropedSpanIsQuestionedWithItsLargeValue) {
    // 1 m between centres on 1000 mm supports: the clear span 0 plus the 60 mm profile depth,
    // divided by three for two props, L = 0.02 m and 4.5 / L = 225 kN/m².
    modVxw::ConsLoadAskedA = "N";
    deck::qs_inp_span(1.0f);
    deck::SupportWidth(1000);
    deck::NumberOfProps(2);
    // Even so large a value is asked about; answering No lets the loading pass.
    messages.answer(vbNo);
    EXPECT_FALSE(ValidateLoading(false));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.last().prompt.find("( = 225.000 kN/m²)"), std::string::npos);
    EXPECT_NE(messages.last().prompt.find("span,  0.02 m."), std::string::npos);
}

// Flag A is armed, yet no question is asked either time, so it stays "N".
TEST_F(LoadingValidationTest, NoQuestionWhenLoadEqualsTheCodeValueOrDeepProfileShortSpan) {
    modVxw::ConsLoadAskedA = "N";
    deck::qs_inp_span(2.5f);
    loads::ConstructionLoad(1.8f);
    EXPECT_FALSE(ValidateLoading(false));
    // VX146 at 2.5 m asks nothing with 1.5 loaded, although 4.5 / 2.5 would be 1.8.
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    loads::ConstructionLoad(1.5f);
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(modVxw::ConsLoadAskedA, "N");
}

// Each case makes exactly one uniform load fail and expects its message and box, which shows the
// checks run in this order.
TEST_F(LoadingValidationTest, UniformLoadsInTheirOrder) {
    struct Case {
        std::function<void()> set;
        const char *message;
        const char *focus;
    };
    const std::vector<Case> cases = {
        {[] { UDL::Finishes(100); }, "Finishes Load Must be Less Than 100 kN/m²!",
         "txtUDLDead_Finishes_kNm2"},
        {[] { UDL::Services(-1); }, "Services Load Must be Less Than 100 kN/m²!",
         "txtUDLDead_Services_kNm2"},
        {[] { UDL::Ceilings(99.9995f); }, "Ceilings Load Must be Less Than 100 kN/m²!",
         "txtUDLDead_Ceilings_kNm2"},
        {[] {
             UDL::Finishes(60);
             UDL::Services(50);
         },
         "The Sum of the UDL Dead Loads Must be Less Than 100 kN/m²!", "txtUDLDead_Finishes_kNm2"},
        {[] { UDL::Permanent(150); }, "Permanent Super Load Must be Less Than 100 kN/m²!",
         "txtUDLSuper_Permanent_kNm2"},
        {[] { UDL::Temporary(100); }, "Temporary Super Load Must be Less Than 100 kN/m²!",
         "txtUDLSuper_Temporary_kNm2"},
        {[] { UDL::Partitions(100); }, "Partitions Load Must be Less Than 100 kN/m²!",
         "txtUDLSuper_Partitions_kNm2"},
        {[] {
             UDL::Temporary(50);
             UDL::Partitions(50);
         },
         "The Sum of the UDL Super Loads Must be Less Than 100 kN/m²!",
         "txtUDLSuper_Permanent_kNm2"},
        {[] { loads::DeadLoad(100); }, "Total UDL Dead Load Must be Between 0 and 100 kN/m²!",
         "txtUDLDead_UDL_kNm2"},
        {[] { loads::SuperLoad(-0.5f); }, "Total UDL Super Load Must be Between 0 and 100 kN/m²!",
         "txtUDLSuper_UDL_kNm2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Restores the sound loading before each case, so only that case's own setting can fail.
        SetUp();
        c.set();
        // A load of exactly 100, a negative load and 99.9995 are all refused; the two sum cases,
        // 60 + 50 dead and 50 + 50 super, exceed or reach 100 and focus the first box of their
        // group.
        EXPECT_EQ(failsWith(c.message), c.focus);
    }
    // 99.999 itself is within the bound.
    SetUp();
    UDL::Finishes(99.999f);
    loads::DeadLoad(99.999f);
    EXPECT_FALSE(ValidateLoading(false));
}

// With a shuttering design a dead load of 500 and a partial area load both go unjudged.
TEST_F(LoadingValidationTest, ShutteringIgnoresUniformAndPartialLoads) {
    deck::CompositeDesign("N");
    loads::DeadLoad(500);
    PutAreaLoad(1, 4, 9, 0, 1, 5);
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(messages.count(), 0u);
}

// Zero dead and zero super loads together raise one question, titled with the program's name
// instead of "Cannot Proceed".
TEST_F(LoadingValidationTest, BothTotalsZeroAsksOnce) {
    modVxw::ZeroUdlAskedB = "N";
    loads::DeadLoad(0);
    loads::SuperLoad(0);
    messages.answer(vbYes);
    auto failure = ValidateLoading(false);
    ASSERT_TRUE(failure);
    EXPECT_EQ(messages.last().prompt, kZeroUdlQuestion);
    EXPECT_EQ(messages.last().title, "Velantrix Design Software");
    EXPECT_EQ(failure->focus, "txtUDLDead_UDL_kNm2");
    // Yes returns a failure focused on the dead UDL total and leaves the flag armed.
    EXPECT_EQ(modVxw::ZeroUdlAskedB, "N");

    messages.clear();
    messages.answer(vbNo);
    // No passes the loading and sets both zero-UDL flags to "Y"; the next call asks nothing.
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(modVxw::ZeroUdlAskedA, "Y");
    EXPECT_EQ(modVxw::ZeroUdlAskedB, "Y");
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(messages.count(), 1u);
}

// The range check on the totals comes first: a dead load of -1 fails with one critical message and
// the zero question is never asked, even though it is armed.
TEST_F(LoadingValidationTest, NegativeTotalFailsBeforeTheZeroQuestion) {
    modVxw::ZeroUdlAskedA = "N";
    loads::DeadLoad(-1);
    loads::SuperLoad(0);
    EXPECT_EQ(failsWith("Total UDL Dead Load Must be Between 0 and 100 kN/m²!"),
              "txtUDLDead_UDL_kNm2");
}

TEST_F(LoadingValidationTest, PartialLoadFailureNamesItsColumnsBox) {
    PutAreaLoad(1, 0, 1, 0, 1, 2);
    PutAreaLoad(2, 1, 0, 0, 1, 2); // no dimension along the span
    PutAreaLoad(3, 0, 0, 0, 0, 0);
    PaIn::NumLoads(2);
    // The focus is the along-span box in the failing load's own row, numbered 2.
    EXPECT_EQ(failsWith("Dimension along the span must be given for load 2!"), "txtDimAlong2_m");
}

// Without a page the registered host may be another form holding another span and width: the
// stored 5 m by 3 m slab is the one judged, and the host keeps its own.
TEST_F(LoadingValidationTest, PartialLoadsAreJudgedAgainstTheStoredSpanAndWidth) {
    // The fake host stands registered as the active form with a 20 m by 20 m slab, which would let
    // both loads below fit.
    FakeLoadHost other;
    basPALoads::ActiveForm(&other);
    basPALoads::Span(20);
    basPALoads::SlabWidth(20);
    PutAreaLoad(1, 4, 2, 0, 1, 2);
    PaIn::NumLoads(1);
    // X start 4 plus length 2 gives 6, beyond the stored 5 m span.
    EXPECT_EQ(failsWith("The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input "
                        "Slab Span!"),
              "txtDimAlong1_m");
    PutAreaLoad(1, 0, 2, 2.5f, 1, 2);
    // Y start 2.5 plus width 1 gives 3.5, beyond the stored 3 m width; the focus moves to the
    // across-span box.
    EXPECT_EQ(failsWith("The Y Start Point Plus Width of Partial Area Load 1 Exceeds the Input "
                        "Slab Width!"),
              "txtDimAcross1_m");
    // The check reads the stored slab without writing it into the registered host.
    EXPECT_EQ(basPALoads::Span(), 20.0f);
    EXPECT_EQ(basPALoads::SlabWidth(), 20.0f);
    // other is local, so the registration is cleared before it is destroyed.
    basPALoads::ActiveForm(nullptr);
}

// With steel fibres at a dosage of 20, one concentrated load among the partial loads refuses the
// loading and sends the user back to the first page, where the dosage is chosen.
TEST_F(LoadingValidationTest, LowestFibreDosageRefusesConcentratedLoads) {
    fire::ReinforcementType(1);
    fire::FibreDosage(20);
    PutAreaLoad(1, 0, 1, 0, 1, 2);
    PutAreaLoad(2, 1, 1, 0, 1, 2, "Y");
    PaIn::NumLoads(2);
    EXPECT_EQ(failsWith("A minimum Strovane Dosage of 30 kg/m³ is required where concentrated "
                        "loads are applied to the slab.\r\rPlease increase the Strovane Fibre "
                        "Dosage or alternatively remove all Concentrated loads."),
              "cmdBack");
    // The silent run refuses it too.
    EXPECT_TRUE(ValidateLoading(true));

    // A dosage of 30 is enough, and so is leaving no load concentrated; neither case shows a
    // message.
    fire::FibreDosage(30);
    EXPECT_FALSE(ValidateLoading(false));
    fire::FibreDosage(20);
    PaIn::Concentrated(2, "N");
    EXPECT_FALSE(ValidateLoading(false));
    EXPECT_EQ(messages.count(), 0u);
}

// The results page's trial: silent is the same as answering every question No, shows nothing,
// and needs no page (no host is created and the stored types stay as they are).
TEST_F(LoadingValidationTest, SilentEqualsEveryAnswerNo) {
    // Each design raises a question, a failure or both: a short span, zero totals, zero totals
    // with an oversized partial load, and a questioned span with fibres too thin for a
    // concentrated load.
    const std::vector<std::function<void()>> designs = {
        [] { deck::qs_inp_span(2.5f); },
        [] {
            loads::DeadLoad(0);
            loads::SuperLoad(0);
        },
        [] {
            loads::DeadLoad(0);
            loads::SuperLoad(0);
            PutAreaLoad(1, 4, 2, 0, 1, 2);
            PaIn::NumLoads(1);
        },
        [] {
            deck::qs_inp_span(2.5f);
            fire::ReinforcementType(1);
            fire::FibreDosage(20);
            PutAreaLoad(1, 0, 1, 0, 1, 2, "Y");
            PaIn::NumLoads(1);
        },
    };
    for (std::size_t i = 0; i < designs.size(); ++i) {
        SCOPED_TRACE(i);
        // Arms every question, because answering No sets the flags back to "Y".
        const auto arm = [] {
            modVxw::ConsLoadAskedA = modVxw::ConsLoadAskedB = modVxw::ConsLoadAskedC = "N";
            modVxw::ZeroUdlAskedA = modVxw::ZeroUdlAskedB = "N";
        };
        SetUp();
        designs[i]();
        arm();
        // Queues one No for each question the aloud run may ask.
        for (int k = 0; k < 4; ++k)
            messages.answer(vbNo);
        const auto aloud = ValidateLoading(false);
        messages.clear();
        // Re-arms the flags the aloud run's No answers disarmed, so both runs start alike.
        arm();
        const auto silent = ValidateLoading(true);
        EXPECT_EQ(messages.count(), 0u);
        ASSERT_EQ(silent.has_value(), aloud.has_value());
        if (silent) {
            // When both fail they must fail at the same step.
            EXPECT_EQ(silent->step, aloud->step);
        }
    }
}

// A line load with fibres at 30 goes through the silent check and passes; its stored type stays 1
// and no host is registered afterwards.
TEST_F(LoadingValidationTest, SilentCallNeedsNoPageAndLeavesLoadTypesAlone) {
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    PaIn::LoadType(1, 1);
    PaIn::LineLoadTransverse(1, 0);
    PaIn::XStart(1, 1);
    PaIn::DimAlongSpan(1, 2);
    PaIn::DimAcrossSpan(1, 0.3f);
    PaIn::DeadLoad(1, 10);
    PaIn::NumLoads(1);
    EXPECT_FALSE(ValidateLoading(true));
    EXPECT_EQ(PaIn::LoadType(1), 1);
    EXPECT_EQ(basPALoads::ActiveForm(), nullptr);
}

} // namespace
