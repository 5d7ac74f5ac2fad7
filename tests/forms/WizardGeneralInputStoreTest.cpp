// Storing the general-input page into the design data, without a window.

#include <gtest/gtest.h>

#include "enginedata/EngineData.h"
#include "forms/wizard/GeneralInputStore.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "platform/Variant.h"
#include "tests/forms/WizardFixture.h"

using namespace wizard;

namespace {

// Page() gives one full composite page; tests change single fields from it so each check traces to
// one input.
class GeneralInputStoreTest : public wizardtest::WizardDataTest {
protected:
    // A composite VX60 design with mesh at an hour, as the page holds it.
    GeneralInput Page() const {
        GeneralInput in;
        in.productUse = "Composite Slab Design";
        in.analysisType = "Analysis & Design";
        in.profile = "VX60     ";
        in.gauges = {"0.90 mm", "1.00 mm", "1.10 mm", "1.20 mm"};
        // Index 1 picks "1.00 mm", stored as the gauge "1.00".
        in.gaugeIndex = 1;
        in.span_m = 3.5;
        in.supportWidth_mm = 100;
        // Stored as two spans with the unequal flag "Y".
        in.spanType = "Double Span - Unequal";
        in.props = "One";
        // Not an end span, stored as span location "I".
        in.endSpan = false;
        in.slabWidth_m = 4;
        in.minSlabDepth_mm = 140;
        in.maxSlabDepth_mm = 200;
        in.screedDepth_mm = 20;
        in.fireRating_h = 1.0;
        in.fibreDosage_kgm3 = 30;
        in.mesh = "A193";
        in.bars = "Two";
        in.centres_mm = 50;
        in.height_mm = 40;
        in.diameter_mm = 12;
        in.yield_Nmm2 = 460;
        return in;
    }
};

} // namespace

// One store writes the deck, fire and span codes and marks the fire input complete with "Y".
TEST_F(GeneralInputStoreTest, CompositeDesignStoresEveryField) {
    StoreGeneralInput(Page());
    EXPECT_EQ(deck::qs_profile(), "VX60     ");
    EXPECT_EQ(deck::Gauge(), "1.00");
    EXPECT_EQ(deck::NumberOfSpans(), 2);
    EXPECT_EQ(deck::UnequalSpans(), "Y");
    EXPECT_EQ(deck::NumberOfProps(), 1);
    EXPECT_EQ(fire::SpanLocation(), "I");
    EXPECT_EQ(deck::SlabWidth(), 4.0f);
    EXPECT_EQ(deck::MaxSlabDepth(), 200);
    EXPECT_EQ(fire::Mesh(), "A193");
    EXPECT_EQ(fire::BarsPerTrough(), "2");
    EXPECT_EQ(fire::BarCentres(), 50);
    EXPECT_EQ(fire::BarHeight(), 40);
    EXPECT_EQ(fire::BarYield(), 460);
    EXPECT_EQ(modVxw::FireInputComplete, "Y");
}

// Every row of the page's number table is stored, wherever it stands: each box's number, a whole
// number of its own, reaches the row's data-model value (two bars a trough, so the bar placing
// stores the centres and height too).
TEST_F(GeneralInputStoreTest, EveryNumberFieldOfTheTableIsStored) {
    // Each row's box gets a distinct number, 11, 12 and on, so a row that writes another row's
    // model value fails.
    GeneralInput in = Page();
    int number = 10;
    for (const GeneralNumber &row : GeneralNumbers())
        in.*row.value = ++number;
    StoreGeneralInput(in);
    // Reset so the second loop replays the same sequence against the model values.
    number = 10;
    for (const GeneralNumber &row : GeneralNumbers())
        EXPECT_EQ(vx::ToDouble(row.model.Value()), ++number) << row.box;
}

// The composite page is stored first; the shuttering store then changes only the composite flag
// and the slab depth, which takes the minimum depth of 150, and keeps width, maximum depth,
// screed, rating, span location, reinforcement type and dosage.
TEST_F(GeneralInputStoreTest, ShutteringKeepsTheCompositeOnlyFields) {
    StoreGeneralInput(Page());
    GeneralInput in = Page();
    in.productUse = "Permanent Shuttering";
    in.slabWidth_m = 9;
    in.maxSlabDepth_mm = 300;
    in.screedDepth_mm = 80;
    in.fireRating_h = 2;
    in.endSpan = true;
    in.fibres = true;
    in.fibreDosage_kgm3 = 40;
    in.minSlabDepth_mm = 150;
    StoreGeneralInput(in);
    EXPECT_EQ(deck::CompositeDesign(), "N");
    EXPECT_EQ(deck::SlabDepth(), 150);
    EXPECT_EQ(deck::SlabWidth(), 4.0f);
    EXPECT_EQ(deck::MaxSlabDepth(), 200);
    EXPECT_EQ(deck::ScreedDepth(), 20.0f);
    EXPECT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(fire::SpanLocation(), "I");
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_EQ(fire::FibreDosage(), 30);
}

// The standard densities of each concrete with each reinforcement (kg/m3, wet then dry).
TEST_F(GeneralInputStoreTest, ReinforcementSwitchSetsDensitiesOnlyOnAChange) {
    // Each row is a concrete type and the densities expected after switching to fibres and back to
    // mesh.
    struct Case {
        int16_t concrete;
        float fibreWet, fibreDry, meshWet, meshDry;
    };
    for (const Case &c : {Case{0, 2423, 2374, 2400, 2350}, Case{1, 1926, 1826, 1900, 1800}}) {
        SCOPED_TRACE(c.concrete);
        deck::ConcreteType(c.concrete);
        // Mesh is set first so that the store with fibres is a change of option and sets the
        // densities.
        fire::ReinforcementType(0);
        GeneralInput in = Page();
        in.fibres = true;
        StoreGeneralInput(in);
        EXPECT_EQ(fire::ReinforcementType(), 1);
        EXPECT_EQ(deck::qs_wc_wet(), c.fibreWet);
        EXPECT_EQ(deck::qs_wc_dry(), c.fibreDry);
        // Densities edited later survive a store without a change of option.
        deck::qs_wc_wet(2000);
        // Same option as before, so the edited wet density of 2000 is kept.
        StoreGeneralInput(in);
        EXPECT_EQ(deck::qs_wc_wet(), 2000.0f);
        in.fibres = false;
        // Switching back to mesh is a change again and resets both densities.
        StoreGeneralInput(in);
        EXPECT_EQ(deck::qs_wc_wet(), c.meshWet);
        EXPECT_EQ(deck::qs_wc_dry(), c.meshDry);
    }
}

// At half an hour the mesh is stored as the minimum, padded to four characters as "Min ".
TEST_F(GeneralInputStoreTest, MeshAndBarsRules) {
    GeneralInput in = Page();
    in.fireRating_h = 0.5;
    StoreGeneralInput(in);
    EXPECT_EQ(fire::Mesh(), "Min ");

    struct Case {
        const char *bars, *code;
        int16_t centres, height;
    };
    // One bar stores centres 0 but keeps the height of 40; None zeroes both; Min and Two keep the
    // page's 50 and 40.
    for (const Case &c : {Case{"One", "1", 0, 40}, Case{"None", "0", 0, 0},
                          Case{"Min", "M", 50, 40}, Case{"Two", "2", 50, 40}}) {
        SCOPED_TRACE(c.bars);
        in.bars = c.bars;
        StoreGeneralInput(in);
        EXPECT_EQ(fire::BarsPerTrough(), c.code);
        EXPECT_EQ(fire::BarCentres(), c.centres);
        EXPECT_EQ(fire::BarHeight(), c.height);
    }
}

// With no profile selected and no gauge index the stored profile and gauge stay, and the profile
// reads back in its nine-character form.
TEST_F(GeneralInputStoreTest, ListsWithoutSelectionKeepTheStoredFields) {
    deck::qs_profile("VX80");
    deck::Gauge("1.10");
    GeneralInput in = Page();
    in.profile.reset();
    in.gaugeIndex = -1;
    in.gauges = {"0.90 mm", "1.00 mm", "1.10 mm", "1.20 mm", "1.30 mm",
                 "1.40 mm", "1.50 mm", "1.60 mm", "1.70 mm"};
    StoreGeneralInput(in);
    EXPECT_EQ(deck::qs_profile(), "VX80     ");
    EXPECT_EQ(deck::Gauge(), "1.10");
}

// Stored codes map back to list texts; a two-span code without "Y" and a props count of 3 have no
// text, while one span ignores the flag.
TEST(GeneralInputTextsTest, StoredCodesToTexts) {
    EXPECT_EQ(SpanTypeText(2, "Y"), "Double Span - Unequal");
    EXPECT_EQ(SpanTypeText(2, " "), std::nullopt);
    EXPECT_EQ(SpanTypeText(1, "Y"), "Single Span");
    EXPECT_EQ(PropsText(3), std::nullopt);
    EXPECT_EQ(BarsText("M"), "Min");
    EXPECT_EQ(GaugeItemText("0.9"), "0.90 mm");
    EXPECT_EQ(ProductUseText("N"), "Permanent Shuttering");
    EXPECT_EQ(AnalysisTypeText("Y"), "Analysis & Design");
}
