// Storing the wizard's loading page into the design data.

#include <gtest/gtest.h>

#include "forms/wizard/LoadingStore.h"
#include "platform/Variant.h"
#include "tests/forms/WizardLoadingFixture.h"

using namespace wizard;

namespace {

class LoadingStoreTest : public wizardtest::LoadingDataTest {
protected:
    // An empty column as the page shows it.
    static basPALoads::LoadRowTexts EmptyRow() {
        return {0, "0.000 kN/m²", "0.000 kN/m²", "0.000 kN/m²", "0.000", "0.000", "0.000", "0.000",
                0};
    }
    // The page's input over the stored 5 m by 3 m slab.
    static LoadingInput input() {
        LoadingInput in;
        in.span_m = 5;
        in.slabWidth_m = 3;
        in.constructionLoad_kNm2 = 1.5f;
        in.rows.fill(EmptyRow());
        return in;
    }
};

// Every row of the page's number table is stored, wherever it stands: each box's number, a whole
// number of its own, reaches the row's data-model value.
TEST_F(LoadingStoreTest, EveryNumberFieldOfTheTableIsStored) {
    LoadingInput in = input();
    int number = 10;
    for (const LoadingNumber &row : LoadingNumbers())
        in.*row.value = static_cast<float>(++number);
    StoreLoading(in);
    number = 10;
    for (const LoadingNumber &row : LoadingNumbers())
        EXPECT_EQ(vx::ToDouble(row.model.Value()), ++number) << row.box;
}

TEST_F(LoadingStoreTest, TotalWithoutMakeUpBecomesTheFirstComponent) {
    LoadingInput in = input();
    in.deadTotal_kNm2 = 2.5f;
    in.superTotal_kNm2 = 4.0f;
    StoreLoading(in);
    EXPECT_EQ(loads::DeadLoad(), 2.5f);
    EXPECT_EQ(UDL::Finishes(), 2.5f);
    EXPECT_EQ(UDL::Services(), 0.0f);
    EXPECT_EQ(UDL::Ceilings(), 0.0f);
    EXPECT_EQ(loads::SuperLoad(), 4.0f);
    EXPECT_EQ(UDL::Permanent(), 4.0f);

    // A make-up that is not all zero is kept as typed, even when it disagrees with the total.
    in.finishes_kNm2 = 1.0f;
    in.temporary_kNm2 = 0.5f;
    StoreLoading(in);
    EXPECT_EQ(UDL::Finishes(), 1.0f);
    EXPECT_EQ(loads::DeadLoad(), 2.5f);
    EXPECT_EQ(UDL::Permanent(), 0.0f);
    EXPECT_EQ(UDL::Temporary(), 0.5f);
}

// The plan preview may have changed them while the page was open.
TEST_F(LoadingStoreTest, TheSpanAndWidthThePageHoldsAreStored) {
    LoadingInput in = input();
    in.span_m = 7.5f;
    in.slabWidth_m = 4.25f;
    in.constructionLoad_kNm2 = 2.0f;
    StoreLoading(in);
    EXPECT_EQ(deck::qs_inp_span(), 7.5f);
    EXPECT_EQ(deck::SlabWidth(), 4.25f);
    EXPECT_EQ(loads::ConstructionLoad(), 2.0f);
}

TEST_F(LoadingStoreTest, ShutteringStoresSpanConstructionLoadAndRowsOnly) {
    deck::CompositeDesign("N");
    LoadingInput in = input();
    in.span_m = 6.0f;
    in.slabWidth_m = 9.0f;
    in.constructionLoad_kNm2 = 3.0f;
    in.deadTotal_kNm2 = 7.0f;
    in.finishes_kNm2 = 7.0f;
    in.rows[0] = {0, "2.000 kN/m²", "", "", "0.000", "1.000", "0.000", "1.000", 0};
    StoreLoading(in);
    EXPECT_EQ(deck::qs_inp_span(), 6.0f);
    EXPECT_EQ(loads::ConstructionLoad(), 3.0f);
    EXPECT_EQ(deck::SlabWidth(), 3.0f);
    EXPECT_EQ(loads::DeadLoad(), 1.0f);
    EXPECT_EQ(UDL::Finishes(), 1.0f);
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_EQ(PaIn::DeadLoad(1), 2.0);
}

TEST_F(LoadingStoreTest, ColumnsOneAndThreeFillSlotsOneAndTwo) {
    LoadingInput in = input();
    in.rows[0] = {0, "2.000 kN/m²", "", "", "0.000", "1.000", "0.000", "1.000", 0};
    in.rows[2] = {0, "3.000 kN/m²", "", "", "2.000", "1.500", "0.500", "1.000", 1};
    StoreLoading(in);
    EXPECT_EQ(PaIn::NumLoads(), 2);
    EXPECT_EQ(PaIn::DeadLoad(2), 3.0);
    EXPECT_EQ(PaIn::XStart(2), 2.0f);
    EXPECT_EQ(PaIn::DimAlongSpan(2), 1.5f);
    EXPECT_EQ(PaIn::Concentrated(2), "Y");
    EXPECT_EQ(PaIn::DimAlongSpan(3), 0.0f);
    EXPECT_EQ(PaIn::DeadLoad(3), 0.0);
}

} // namespace
