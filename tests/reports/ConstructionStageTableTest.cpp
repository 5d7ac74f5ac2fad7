// The construction-stage table of the detailed reports: the allowable deflection worked out
// from the span ratio and the absolute limit, the deck properties, and the span-capacity rows
// under the two construction-stage switches.
#include "reports/print/ConstructionStageTable.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

class ConstructionStageTableTest : public ReportTest {
protected:
    // This baseline (one span, no props, ratio 180, a 20 mm limit, a 3.5 m span, deflection mode 0
    // and ratio mode "N") is the switch setting that prints all six capacity rows. Every table
    // built from it therefore has 18 rows.
    void SetUp() override {
        ReportTest::SetUp();
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::ConstructionStageSpanOver(180.0f);
        deck::ConstructionStageMaxDeflection(20.0f);
        results.out.ConStageEffSpan = 3.5f;
        results.out.cons_defl_mode = 0;
        results.out.cons_ratio_mode = "N";
    }
    // The table alone, on a document of its own.
    const TableRecord &Table() {
        // A new canvas on each call keeps tables from earlier loop passes out of the model. The
        // returned reference lives in this canvas, so it is only valid until the next call
        // replaces it.
        page_ = std::make_unique<vx::printview::PrintCanvas>();
        page_->StartDoc();
        reports::PrintConstructionStageTable(*page_, results);
        // The printer must close its own table before the document ends.
        EXPECT_FALSE(page_->IsTableOpen());
        page_->EndDoc();
        const auto &tables = page_->Model().tables;
        if (tables.size() != 1)
            throw std::runtime_error("not one construction-stage table");
        return tables.front();
    }

private:
    // Owns the canvas that holds the most recently returned table.
    std::unique_ptr<vx::printview::PrintCanvas> page_;
};

} // namespace

TEST_F(ConstructionStageTableTest, TheAllowableDeflectionIsTheLesserOfSpanOverRatioAndTheLimit) {
    struct Case {
        float span_m, ratio;
        const char *sentence, *byRatio, *allowable;
    };
    const Case cases[] = {
        // 3500 / 180 = 19.44 mm, below the 20 mm limit.
        {3.5f, 180.0f, "Allowable Deflection is Lesser of Span/180 = 3500/180", "19.44", "19.44"},
        // 4200 / 180 = 23.33 mm, so the 20 mm limit governs.
        {4.2f, 180.0f, "Allowable Deflection is Lesser of Span/180 = 4200/180", "23.33", "20.00"},
        // A ratio of 0 has no quotient: it and the allowable deflection derived from it print
        // "n/a", the rest of the table prints.
        {3.5f, 0.0f, "Allowable Deflection is Lesser of Span/0 = 3500/0", "n/a", "n/a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        // The span is held in metres but the sentence prints millimetres: 3.5 becomes 3500.
        results.out.ConStageEffSpan = c.span_m;
        deck::ConstructionStageSpanOver(c.ratio);
        const TableRecord &table = Table();
        EXPECT_EQ(RowTexts(table, 8),
                  (std::vector<QString>{c.sentence, "", "", "=", c.byRatio, "mm"}));
        // The sentence spans columns 1 to 3, while cells 2 and 3 are still recorded with empty
        // text.
        EXPECT_EQ(table.Cell(8, 1).span, 3);
        EXPECT_EQ(table.Cell(8, 4).align, CellAlign::Right);
        EXPECT_EQ(table.Cell(8, 5).align, CellAlign::Right);
        // The limit prints as "20" with no decimals, while the quotient and the allowable
        // deflection print with two.
        EXPECT_EQ(RowTexts(table, 9), (std::vector<QString>{"", "", "Or limit", "=", "20", "mm"}));
        EXPECT_EQ(table.Cell(9, 3).align, CellAlign::Right);
        EXPECT_EQ(RowTexts(table, 12),
                  (std::vector<QString>{"Allowable Deflection:", c.allowable, "mm", "", "", ""}));
        EXPECT_EQ(table.Cell(12, 2).align, CellAlign::Right);
        // A ratio of 0 still gives all 18 rows; only the two derived values change to "n/a".
        EXPECT_EQ(table.Rows(), 18);
    }
}

TEST_F(ConstructionStageTableTest, TheHeadingSpanAndDeckPropertiesRows) {
    deck::NumberOfSpans(2);
    deck::NumberOfProps(1);
    deck::UnequalSpans("Y");
    // Dividing by 10^4 converts mm4/m to cm4/m: 1234567 becomes 123.4567, printed to two decimals
    // as "123.46".
    results.profile.inertia = 1234567.0f; // mm4/m, 123.4567 cm4/m
    results.out.d = 12.345f;
    const TableRecord &table = Table();

    ASSERT_EQ(table.Columns(), 6);
    const double widths_cm[] = {4.8, 2.3, 1.7, .5, 1.5, 1.5};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(table.columnWidths[static_cast<std::size_t>(c)], widths_cm[c] * 567.0, 1e-9);
    EXPECT_EQ(table.Cell(1, 1).text, "Construction Stage - Zeduzovez Design");
    EXPECT_TRUE(table.Cell(1, 1).bold);
    EXPECT_EQ(table.Cell(1, 1).span, 2);
    EXPECT_EQ(RowTexts(table, 2), std::vector<QString>(6));
    EXPECT_EQ(RowTexts(table, 3),
              (std::vector<QString>{"Span Type:", "Double Span - 1 Prop", "", "", "", ""}));
    EXPECT_EQ(table.Cell(3, 2).span, 2);
    EXPECT_EQ(RowTexts(table, 4),
              (std::vector<QString>{"Span Dimensions:", "UNEQUAL WITHIN 20%", "", "", "", ""}));
    EXPECT_EQ(table.Cell(4, 2).span, 3);
    EXPECT_EQ(RowTexts(table, 5),
              (std::vector<QString>{"Profile Inertia:", "123.46", "cm4/m", "", "", ""}));
    EXPECT_EQ(RowTexts(table, 6),
              (std::vector<QString>{"Modulus of Elasticity:", "210.00", "kN/mm²", "", "", ""}));
    EXPECT_EQ(table.Cell(5, 2).align, CellAlign::Right);
    EXPECT_EQ(table.Cell(6, 2).align, CellAlign::Right);
    // Rows 2, 7 and 10 are empty spacer rows that span the full width.
    EXPECT_EQ(RowTexts(table, 7), std::vector<QString>(6));
    EXPECT_EQ(RowTexts(table, 10), std::vector<QString>(6));
    EXPECT_EQ(RowTexts(table, 11),
              (std::vector<QString>{"Max Deflection:", "12.35", "mm", "", "", ""}));
    // Captions, units and empty cells carry no alignment.
    EXPECT_FALSE(table.Cell(5, 1).align.has_value());
    EXPECT_FALSE(table.Cell(5, 3).align.has_value());

    // The dimension text goes empty, while the span type row keeps its text.
    deck::UnequalSpans("y"); // compared exactly: a lower-case flag is neither answer
    EXPECT_EQ(Table().Cell(4, 2).text, "");
}

TEST_F(ConstructionStageTableTest, TheSpanCapacityRowsFollowTheTwoSwitchesApart) {
    // 3.9876 m prints to three decimals as "3.988". The capacity row repeats the same figure.
    results.out.Ldef = 3.9876f;
    results.out.Lmom = 4.1234f;
    results.out.Llim = 3.9876f;
    results.out.ConStageEffSpan = 3.5f;
    struct Case {
        int16_t deflectionMode;
        const char *ratioMode;
        std::vector<std::vector<QString>> rows; // columns 1 to 3 from row 13 on
    };
    // Deflection mode 1 with ratio "Y" leaves a single empty row. Mode 1 with "N" adds only the
    // moment capacity. Mode 0 with "N" prints all six rows.
    const Case cases[] = {
        {1, "Y", {{"", "", ""}}},
        {1, "N", {{"", "", ""}, {"Moment Span Capacity:", "4.123", "m"}}},
        {0,
         "N",
         {{"Deflection Span Capacity:", "3.988", "m"},
          {"", "", ""},
          {"Moment Span Capacity:", "4.123", "m"},
          {"", "", ""},
          {"Construction Effective Span:", "3.500", "m"},
          {"Construction Stage Capacity:", "3.988", "m"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.deflectionMode << " " << c.ratioMode);
        results.out.cons_defl_mode = c.deflectionMode;
        results.out.cons_ratio_mode = c.ratioMode;
        const TableRecord &table = Table();
        // Rows 1 to 12 never change; the switches only decide what follows row 12.
        ASSERT_EQ(table.Rows(), 12 + static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int row = 13 + static_cast<int>(i);
            const std::vector<QString> &expected = c.rows[i];
            EXPECT_EQ(RowTexts(table, row),
                      (std::vector<QString>{expected[0], expected[1], expected[2], "", "", ""}))
                << "row " << row;
            // Only value cells carry right alignment; empty cells carry none.
            EXPECT_EQ(table.Cell(row, 2).align.has_value(), !expected[1].isEmpty()) << row;
        }
    }
}
