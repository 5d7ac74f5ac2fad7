// The general-input check as the page and the results page call it: messages and the question
// through the message service, nothing at all when silent.

#include <gtest/gtest.h>

#include "forms/common/FormMemos.h"
#include "forms/wizard/GeneralInputValidation.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/forms/WizardFixture.h"

using namespace wizard;

namespace {

// SetUp stores a composite VX60 design whose 12 m span is outside the 1 to 10 m the message names,
// so a shown check fails on the span.
class GeneralInputValidationTest : public wizardtest::WizardDataTest {
protected:
    void SetUp() override {
        WizardDataTest::SetUp();
        deck::CompositeDesign("Y");
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::qs_inp_span(12);
        deck::SlabWidth(3);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(200);
    }
    // Records each message and question instead of showing it, and supplies the answer set by
    // answer().
    vx::ui::MessageRecorder messages_;
};

} // namespace

TEST_F(GeneralInputValidationTest, FailureShownAsCannotProceed) {
    // The first argument false shows messages; the failure names the control to focus.
    const auto failure = ValidateGeneralInput(false, "460");
    ASSERT_TRUE(failure);
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, "Cannot Proceed");
    EXPECT_EQ(messages_.last().prompt, "Span Must be Between 1 and 10 m!");
    EXPECT_EQ(messages_.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_EQ(failure->focus, "txtSpan_m");
}

TEST_F(GeneralInputValidationTest, SilentShowsNothing) {
    // Silent, the check still fails on the 12 m span but records no message.
    EXPECT_TRUE(ValidateGeneralInput(true));
    EXPECT_EQ(messages_.count(), 0u);
}

// The span is brought to 3 m to pass; the rating marked changed from "2.0" to 1 asks whether to
// keep the fire data, and answering No ends the check on the rating box.
TEST_F(GeneralInputValidationTest, DeclinedRatingQuestionFocusesTheRating) {
    deck::qs_inp_span(3);
    deck::qs_fire_rate(1);
    fire::ReinforcementType(0);
    fire::Mesh("Min");
    fire::BarsPerTrough("0");
    modVxw::FireRatingChanged = "Y";
    modVxw::FireRatingOnFocus = "2.0";
    messages_.answer(vx::ui::vbNo);
    const auto failure = ValidateGeneralInput(false, "460");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->focus, "cboFireRating");
    ASSERT_EQ(messages_.count(), 1u) << "the question only, no message after it";
    EXPECT_EQ(messages_.last().prompt, "Do you wish to retain current \rfire reinforcement data?");
    EXPECT_EQ(messages_.last().title, "Velantrix Design Software");
    EXPECT_EQ(messages_.last().buttons, (std::vector<int32_t>{vx::ui::vbYes, vx::ui::vbNo}));
}
