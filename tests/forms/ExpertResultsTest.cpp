// The results window offscreen: its two variants, the rows that close up, the verdict and the
// check-ratio colours.

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "controls/QS2Label/QS2Label.h"
#include "engine/DesignResultRows.h"
#include "enginedata/EngineData.h"
#include "forms/expert/frmDeckRes.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "platform/ui/Twips.h"
#include "tests/forms/ResultsFixture.h"
#include "tests/support/TestEnv.h"

namespace {

// Expected label colours, compared against the raw value that ForeColor returns.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00C000, kBlue = 0xFF0000;

// Each test edits a copy of the fixture's passing VX60 results before building the window.
// TearDown deletes whatever form is left, so a test that deletes a form itself must null or
// replace the pointer first.
class ResultsFormTest : public ::testing::Test {
protected:
    void SetUp() override { results = resultstest::PassedVX60Results(); }
    void TearDown() override { delete form; }

    // open replaces form without deleting any earlier window. The shuttering tests pair the
    // variant flag with CompositeDesign("N") in the model.
    frmDeckRes &open(bool shuttering = false) {
        form = new frmDeckRes(results, shuttering);
        form->show();
        return *form;
    }
    QString text(int index) const { return form->lblLabel(index)->Caption(); }
    bool shown(int index) const { return form->lblLabel(index)->isVisibleTo(form); }
    uint32_t colour(int index) const { return form->lblLabel(index)->ForeColor(); }
    // Tops are converted to twips, the unit of the layout constants, so moves of one 240-twip row
    // step can be compared exactly.
    int top(int index) const { return vx::ui::PixelsToTwips(form->lblLabel(index)->y()); }
    int okTop() const { return form->OKTop_tw(); }

    results::DesignResults results;
    frmDeckRes *form = nullptr;
};

// Each check row keeps its actual, allowed and ratio cells eight labels apart: construction at 72,
// 80 and 88, moment at 73, 81 and 89, and shear bond at 74, 82 and 90.
TEST_F(ResultsFormTest, APassedCompositeDesignMarksItsGoverningCheck) {
    open();
    EXPECT_EQ(form->windowTitle(), "Composite Slab Design Results");
    EXPECT_EQ(form->Height_tw(), frmDeckRes::kHeight_tw);
    EXPECT_EQ(text(1), "VX60 x 1.10 mm");
    EXPECT_EQ(text(2), "Passed Design");
    EXPECT_EQ(text(4), "Critical Ratio = 0.900");
    EXPECT_EQ(colour(2), kBlue);
    EXPECT_EQ(colour(4), kBlue);
    // Shear bond 9 / 10 governs: green with its star; moment 6 / 12 is blue.
    EXPECT_EQ(text(90), "0.900*");
    for (int index : {74, 82, 90})
        EXPECT_EQ(colour(index), kGreen) << index;
    EXPECT_EQ(text(89), "0.500");
    EXPECT_EQ(colour(73), kBlue);
    // Construction stage 3.0 m against 3.5 m.
    EXPECT_EQ(text(72), "3.000");
    EXPECT_EQ(text(80), "3.500");
    // 3.000 / 3.500 = 0.857 to three decimals. No star appears because shear bond governs.
    EXPECT_EQ(text(88), "0.857");
    EXPECT_EQ(text(35), "Construction Stage Span:");
    // The echo of the inputs.
    EXPECT_EQ(text(51), "3.000 m");
    EXPECT_EQ(text(52), "Single");
    EXPECT_EQ(text(54), "140 mm");
    EXPECT_EQ(text(58), "350 N/mm²");
    EXPECT_EQ(text(61), "Normal Weight");
    EXPECT_EQ(text(62), "2400 kg/m³");
    EXPECT_EQ(text(65), "A142");
    EXPECT_EQ(text(67), "12 mm");
    EXPECT_EQ(text(71), "1.0 hrs");
    EXPECT_FALSE(shown(95));
    EXPECT_FALSE(shown(102)); // modular ratio 0: the engine works it out
    EXPECT_TRUE(shown(27));   // bar centres: a bar option is stored
}

// A nonzero ratio reveals row 102 and prints the value to two decimals, so 8.5 shows as "8.50".
TEST_F(ResultsFormTest, AnEnteredModularRatioIsShown) {
    deck::ModularRatio(8.5f);
    open();
    EXPECT_TRUE(shown(102));
    EXPECT_EQ(text(103), "8.50");
}

// A moment of 13 against a capacity of 12 gives 1.083. crit_check 2 moves the star and the red
// colour to the moment ratio, while shear bond falls back to blue. An empty result text leaves
// label 2 blank.
TEST_F(ResultsFormTest, AFailedCompositeDesignIsRedWhereverItFails) {
    results.out.Mu = 13.0f; // 13 / 12 = 1.083
    results.out.crit_check = 2;
    results.resultText = "";
    results.failureText = "Failed Composite Stage";
    open();
    EXPECT_EQ(text(2), "");
    EXPECT_EQ(colour(4), kRed);
    EXPECT_EQ(text(89), "1.083*");
    EXPECT_EQ(colour(73), kRed);
    EXPECT_EQ(colour(90), kBlue);
}

// The construction ratio 3.0 / 2.5 = 1.200 fails, so all three cells and both headers turn red.
// The window shrinks to 3510 twips with OK at 2580. Every label index is then checked, so any
// extra row shown fails the test.
TEST_F(ResultsFormTest, PermanentShutteringShowsTheDeckAndTheConstructionStageOnly) {
    deck::CompositeDesign("N");
    results.out.Llim = 2.5f; // 3.0 / 2.5 = 1.2
    results.out.crit_check = 1;
    results.resultText = "Failed Design";
    results.failureText = "Bending Ratio   = 1.200, Deflection Ratio = 0.900";
    open(true);
    EXPECT_EQ(form->windowTitle(), "Permanent Shuttering Design Results");
    EXPECT_EQ(form->Height_tw(), 3510);
    EXPECT_EQ(form->height(), vx::ui::TwipsToPixels(3510));
    EXPECT_EQ(okTop(), 2580);
    EXPECT_EQ(colour(2), kRed);
    EXPECT_EQ(colour(4), kRed);
    EXPECT_EQ(text(88), "1.200*");
    for (int index : {72, 80, 88})
        EXPECT_EQ(colour(index), kRed);
    // The header, the slab, deck and concrete headings, the P rows and the construction row.
    const std::set<int> visible = {0,  1,  2,  4,  5,  6,  7,  9,  51, 10, 52, 11,
                                   53, 3,  96, 12, 54, 14, 56, 15, 57, 16, 58, 20,
                                   61, 21, 62, 31, 32, 33, 34, 35, 43, 72, 80, 88};
    for (int index = 0; index < frmDeckRes::kLabelCount; ++index)
        EXPECT_EQ(shown(index), visible.count(index) == 1) << index;
}

// For each punching value, every visible label of every check row must lie inside the window. The
// form is deleted and nulled between passes so TearDown never deletes it twice.
TEST_F(ResultsFormTest, EveryCheckRowStandsInsideTheWindow) {
    // Every row shown (a punching check and an hour's fire), then the rows closed up over the
    // punching row and the window shortened.
    for (const float punching : {20.0f, 0.0f}) {
        results.out.punch_capacity = punching;
        open();
        const QRect window = form->rect();
        for (int row = 1; row <= results::kCheckRowCount; ++row)
            for (int index : frmDeckRes::CheckRowLabels(row)) {
                const QS2Label *label = form->lblLabel(index);
                if (!label->isVisibleTo(form))
                    continue;
                EXPECT_TRUE(window.contains(label->geometry()))
                    << "row " << row << " ("
                    << form->lblLabel(frmDeckRes::CheckRowLabels(row)[0])->Caption().toStdString()
                    << "), label " << index << " at top " << label->y() << " and height "
                    << label->height() << " px, leaves the window of " << window.height() << " px";
            }
        delete form;
        form = nullptr;
    }
}

// Without punching, its five labels hide and every row below moves up 240: imposed deflection from
// 4020 to 3780, then 4020, 4260 and 4500. The window height and the OK button drop by the same
// amount.
TEST_F(ResultsFormTest, WithoutPunchingTheRowsCloseUp) {
    results.out.punch_capacity = 0;
    results.out.punch_design = 0;
    open();
    EXPECT_EQ(form->Height_tw(), frmDeckRes::kHeight_tw - 240);
    EXPECT_EQ(okTop(), 3560 - 240);
    for (int index : {97, 98, 99, 100, 101})
        EXPECT_FALSE(shown(index));
    EXPECT_EQ(top(39), 3780); // imposed deflection in the punching row's place
    EXPECT_EQ(top(40), 4020);
    EXPECT_EQ(top(41), 4260);
    EXPECT_EQ(top(87), 4500); // insulation, its hidden ratio cell too
    EXPECT_EQ(top(95), 4500);
}

// Half an hour hides the fire-moment row and its bar echo labels. Insulation takes that row at
// 4500, and the window loses one step.
TEST_F(ResultsFormTest, HalfAnHourShowsInsulationInTheFireMomentsPlace) {
    deck::qs_fire_rate(0.5f);
    open();
    EXPECT_EQ(form->Height_tw(), frmDeckRes::kHeight_tw - 240);
    for (int index : {41, 49, 78, 86, 94, 25, 66, 26, 67, 27, 68, 28, 69, 29, 70})
        EXPECT_FALSE(shown(index)) << index;
    EXPECT_TRUE(shown(42));
    EXPECT_EQ(top(42), 4500);
    EXPECT_EQ(text(79), "90.000");
    EXPECT_EQ(text(87), "110.000");
}

// With no rating both fire rows hide, and the window and OK lose two steps: 2 × 240 = 480.
TEST_F(ResultsFormTest, NoFireRatingHidesBothFireRows) {
    deck::qs_fire_rate(0.0f);
    open();
    EXPECT_EQ(form->Height_tw(), frmDeckRes::kHeight_tw - 480);
    EXPECT_EQ(okTop(), 3560 - 480);
    EXPECT_FALSE(shown(41));
    EXPECT_FALSE(shown(42));
}

// sl_use_ratio switches the deflection row to span/depth units (20 against 26). The fire table
// relabels the fire row "Fire Span" in metres and shows Mfc, 3.600.
TEST_F(ResultsFormTest, SpanDepthDeflectionsAndTheFireTableRelabelTheirRows) {
    results.out.sl_use_ratio = 1;
    results.out.sl_span_depth = 20.0f;
    results.out.sl_allow = 26.0f;
    results.meshFireTableUsed = true;
    results.out.Mf = 3.0f;
    results.out.Mfc = 3.6f;
    open();
    EXPECT_EQ(text(47), "(span/depth)");
    EXPECT_EQ(text(76), "20.000");
    EXPECT_EQ(text(84), "26.000");
    EXPECT_EQ(text(48), "(mm)");
    EXPECT_EQ(text(41), "Fire Span");
    EXPECT_EQ(text(49), "(m)");
    EXPECT_EQ(text(86), "3.600");
}

// The reopened forms follow a delete without nulling, but open reassigns form, so TearDown deletes
// only the last one. With no bars stored, the diameter reads 0 even though bar_dia_curr is 16.
TEST_F(ResultsFormTest, DeepDeckBarsFromTheFireTableSayWhetherTheyAreAnchored) {
    deck::qs_profile("VX146");
    results.meshFireTableUsed = true;
    results.out.bar_dia_curr = 16;
    results.out.fire_internal = -1;
    open();
    EXPECT_EQ(text(67), "16 mm anchored");
    delete form;
    results.out.fire_internal = 0;
    open();
    EXPECT_EQ(text(67), "16 mm unanchored");
    delete form;
    fire::BarsPerTrough("0");
    open();
    EXPECT_EQ(text(67), "0 mm unanchored");
}

// cons_ratio_mode "Y" rates the construction stage by deflection: 12 / 20 = 0.600 in mm. Escape
// schedules a deferred delete, so the pending deletes are flushed before the QPointer is checked.
TEST_F(ResultsFormTest, ConstructionByDeflectionAndOkClosesTheWindow) {
    results.out.cons_ratio_mode = "Y";
    results.out.d = 12.0f;
    results.out.allow_d = 20.0f;
    open();
    EXPECT_EQ(text(35), "Construction Stage Deflection:");
    EXPECT_EQ(text(43), "(mm)");
    EXPECT_EQ(text(88), "0.600");
    QPointer<frmDeckRes> watched = form;
    QTest::keyClick(form, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    form = nullptr;
}

TEST_F(ResultsFormTest, PicturesOfBothVariantsAreDrawn) {
    vxtest::TempDir dir;
    for (bool shuttering : {false, true}) {
        deck::CompositeDesign(shuttering ? "N" : "Y");
        open(shuttering);
        const QImage picture = form->grab().toImage();
        const QString path = QString::fromStdString(
            (dir.path() / (shuttering ? "shuttering-results.png" : "composite-results.png"))
                .string());
        ASSERT_TRUE(picture.save(path));
        // Text on the white window: more than one colour in the picture.
        const QRgb first = picture.pixel(0, 0);
        // The scan stops at the first pixel that differs from the top-left one. A picture of a
        // single colour leaves drawn false.
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = picture.pixel(x, y) != first;
        EXPECT_TRUE(drawn);
        delete form;
        form = nullptr;
    }
}

} // namespace
