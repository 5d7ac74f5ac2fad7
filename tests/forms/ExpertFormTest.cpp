// The expert form's load from the data model, the reset entry and its picture.
#include <QImage>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/expert/SelectCommand.h"
#include "forms/expert/SelectStore.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "platform/Variant.h"
#include "tests/forms/EveryNumberFieldLoaded.h"
#include "tests/forms/EveryNumberFieldMarks.h"
#include "tests/forms/ExpertFixture.h"

using namespace expertformtest;

TEST_F(ExpertFormTest, LoadShowsTheStoredDesign) {
    loads::DeadLoad(1.25f);
    PaIn::NumLoads(3);
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velantrix Design"));
    EXPECT_EQ(form->DeckListBox->currentItem()->text().trimmed(), QStringLiteral("VX60"));
    EXPECT_EQ(form->GaugeListBox->currentItem()->text(), QStringLiteral("0.90 mm"));
    EXPECT_EQ(form->txtSpan->Text(), QStringLiteral("5.000"));
    EXPECT_EQ(form->txtDeadLd->Text(), QStringLiteral("1.250"));
    EXPECT_EQ(form->cboFireRating->Text(), QStringLiteral("1.0"));
    EXPECT_TRUE(form->optCompDesign->Value());
    EXPECT_EQ(form->cmdPartialAreaLoads->text(),
              QStringLiteral("Partial Area Loads (3 Entered)..."));
    EXPECT_EQ(modVxw::FireRatingOnFocus, "1.0");
    EXPECT_EQ(modVxw::FireRatingChanged, "N");
    // The reset design stores the grade-30 strength and density of normal-weight concrete.
    EXPECT_EQ(form->txtEndAnchorStrength->Text(), QStringLiteral("100.0"));
    EXPECT_EQ(form->txtConcreteDensityWet->Text(), QStringLiteral("2400"));
}

TEST_F(ExpertFormTest, AStoredDesignReadBackFromTheFormIsStoredUnchanged) {
    // Every number the form shows, each a different value its box shows exactly; two bars per
    // trough, so the bar centres and height are stored too.
    deck::qs_inp_span(5.125f);
    deck::SupportWidth(150.0f);
    deck::SlabWidth(3.25f);
    deck::SlabDepth(140);
    deck::MaxSlabDepth(210);
    deck::ScreedDepth(40.0f);
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.25f);
    loads::SuperLoad(3.75f);
    fire::BarsPerTrough("2");
    fire::BarCentres(175);
    fire::BarHeight(45);
    fire::BarDiameter(12);
    fire::BarYield(460);
    deck::qs_wc_wet(2450.0f);
    deck::qs_wc_dry(2380.0f);
    deck::EndAnchorsPerMetre(1.125f);
    deck::EndAnchorStrength(95.5f);
    deck::EndAnchorHeight(105.0f);
    deck::ModularRatio(10.5f);
    open();

    // Each box shows its own value...
    struct Shown {
        QWidget *box;
        const char *text;
    };
    const Shown shown[] = {
        {form->txtSpan, "5.125"},
        {form->txtSupportWidth, "150"},
        {form->txtSlabWidth, "3.250"},
        {form->txtSlabDepth, "140"},
        {form->txtMaxSlabDepth, "210"},
        {form->txtScreedDepth, "40"},
        {form->txtConsLd, "1.500"},
        {form->txtDeadLd, "1.250"},
        {form->txtSuperLd, "3.750"},
        {form->cboFireRating, "1.0"},
        {form->txtBarCentres, "175"},
        {form->txtBarHeight, "45"},
        {form->cboBarDiameter, "12"},
        {form->cboBarYield, "460"},
        {form->txtConcreteDensityWet, "2450"},
        {form->txtConcreteDensityDry, "2380"},
        {form->txtNoOfEndAnchors, "1.125"},
        {form->txtEndAnchorStrength, "95.5"},
        {form->txtEndAnchorHeight, "105"},
        {form->txtModularRatio, "10.5"},
    };
    for (const Shown &box : shown)
        EXPECT_EQ(forms::TextIn(box.box), box.text) << box.box->objectName().toStdString();

    // ...and Select's reading and storing put every value back where it came from.
    expert_select::StoreEntries(expert_select::ReadEntries(*form));
    EXPECT_EQ(deck::qs_inp_span(), 5.125f);
    EXPECT_EQ(deck::SupportWidth(), 150.0f);
    EXPECT_EQ(deck::SlabWidth(), 3.25f);
    EXPECT_EQ(deck::SlabDepth(), 140);
    EXPECT_EQ(deck::MaxSlabDepth(), 210);
    EXPECT_EQ(deck::ScreedDepth(), 40.0f);
    EXPECT_EQ(loads::ConstructionLoad(), 1.5f);
    EXPECT_EQ(loads::DeadLoad(), 1.25f);
    EXPECT_EQ(loads::SuperLoad(), 3.75f);
    EXPECT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(fire::BarCentres(), 175);
    EXPECT_EQ(fire::BarHeight(), 45);
    EXPECT_EQ(fire::BarDiameter(), 12);
    EXPECT_EQ(fire::BarYield(), 460);
    EXPECT_EQ(deck::qs_wc_wet(), 2450.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 2380.0f);
    EXPECT_EQ(deck::EndAnchorsPerMetre(), 1.125f);
    EXPECT_EQ(deck::EndAnchorStrength(), 95.5f);
    EXPECT_EQ(deck::EndAnchorHeight(), 105.0f);
    EXPECT_EQ(deck::ModularRatio(), 10.5f);
}

// Every row of the number table is loaded, wherever it stands: each box shows its row's stored
// value, a whole number of its own (two bars a trough, so the bar boxes are in play). A drop-down
// list shows its own entries only, so its row keeps the stored design's value.
TEST_F(ExpertFormTest, LoadShowsEveryNumberFieldOfTheTable) {
    fire::BarsPerTrough("2");
    formstest::ExpectEveryNumberFieldLoaded(
        expert_select::NumberFields(),
        [this](const expert_select::NumberField &row) { return form->FieldControl(row.field); },
        [this](const expert_select::NumberField &row) {
            const QWidget *box = form->FieldControl(row.field);
            return box ? box->objectName().toStdString() : std::string("a row without its box");
        },
        [this] { open(); },
        [this] {
            area.closeAllSubWindows();
            QApplication::processEvents();
        });
}

// Every row of the form's number table marks the design changed when its box is edited after
// the load, whatever the box does besides.
TEST_F(ExpertFormTest, EditingEveryNumberFieldOfTheTableMarksTheDesign) {
    formstest::ExpectEveryNumberFieldMarksTheDesign(
        expert_select::NumberFields(),
        [this](const expert_select::NumberField &row) { return form->FieldControl(row.field); },
        [this](const expert_select::NumberField &row) {
            const QWidget *box = form->FieldControl(row.field);
            return box ? box->objectName().toStdString() : std::string("a row without its box");
        },
        [this]() -> forms::DesignFormConventions & { return open()->conventions(); },
        [this] {
            area.closeAllSubWindows();
            QApplication::processEvents();
        },
        host);
}

TEST_F(ExpertFormTest, LoadEdgeCases) {
    deck::qs_fire_rate(0);
    deck::ScreedDepth(0);
    deck::SupportWidth(0);
    deck::ModularRatio(0);
    fire::BarYield(500);
    fire::Mesh("Min ");
    open();
    // A rating of 0 formats as an empty text: no entry, and no fire design.
    EXPECT_EQ(form->cboFireRating->ListIndex(), -1);
    EXPECT_FALSE(form->cboMesh->Enabled());
    EXPECT_FALSE(form->optBarsTroughOne->Enabled());
    for (QSTextBox *zero : {form->txtScreedDepth, form->txtSupportWidth, form->txtModularRatio,
                            form->txtNoOfEndAnchors, form->txtConsLd})
        EXPECT_EQ(zero->Text(), QString()) << zero->objectName().toStdString();
    EXPECT_EQ(form->cboBarYield->Text(), QStringLiteral("500"));
    EXPECT_EQ(form->cboBarYield->ListIndex(), -1);
    EXPECT_EQ(form->cboMesh->ListIndex(), 0);
    EXPECT_EQ(form->cboMesh->Text(), QStringLiteral("Min"));
    EXPECT_FALSE(host.dirty);
}

TEST_F(ExpertFormTest, YieldOf460SelectsItsEntry) {
    fire::BarYield(460);
    open();
    EXPECT_EQ(form->cboBarYield->ListIndex(), 1);
}

TEST_F(ExpertFormTest, UnknownProfileLeavesTheListsEmpty) {
    deck::qs_profile("VX99");
    open();
    EXPECT_EQ(form->DeckListBox->currentItem(), nullptr);
    EXPECT_EQ(form->GaugeListBox->count(), 0);
    EXPECT_EQ(form->cboFireRating->ListCount(), 0);
    EXPECT_EQ(form->cboMesh->ListCount(), 0);
    EXPECT_EQ(form->cboBarDiameter->ListCount(), 0);
    form->DeckListBox->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form->DeckListBox->currentItem(), nullptr);
    EXPECT_EQ(deck::qs_profile(), "VX99     ");
}

// A gauge the profile data lack is chosen by nobody: not the profile's first, nor the first the
// list would make current when the user tabs into it. The stored gauge stays for Select to refuse.
TEST_F(ExpertFormTest, UnknownGaugeLeavesNoneChosen) {
    deck::Gauge("9.99");
    open();
    ASSERT_GT(form->GaugeListBox->count(), 1);
    EXPECT_EQ(form->GaugeListBox->currentRow(), -1);
    form->GaugeListBox->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form->GaugeListBox->currentRow(), -1);
    EXPECT_EQ(deck::Gauge(), "9.99");
}

TEST_F(ExpertFormTest, ResetCurrentWindowEntryEmptiesTheBoxesAndClearsTheDefaults) {
    deck::ModifyDesignDefaults(-1);
    open();
    ASSERT_TRUE(form->cboConcreteGrade->Enabled());
    g_objTovrin->ResetFields(form);
    for (QSTextBox *box : form->findChildren<QSTextBox *>())
        EXPECT_EQ(box->Text(), QString()) << box->objectName().toStdString();
    EXPECT_FALSE(form->chkModifyDesignDefaults->IsChecked());
    EXPECT_EQ(deck::ModifyDesignDefaults(), 0);
    EXPECT_FALSE(form->cboConcreteGrade->Enabled());
    EXPECT_FALSE(form->optConcreteTypeLightWeight->Enabled());
    EXPECT_FALSE(form->txtModularRatio->Enabled());
    EXPECT_TRUE(form->cboFireRating->Text() == QStringLiteral("1.0")); // lists keep their choice
    EXPECT_TRUE(host.dirty);
}

TEST_F(ExpertFormTest, FormRendersItsFrames) {
    open();
    const QImage picture = form->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), form->size());
    // Not one flat colour: frames, captions and boxes are drawn.
    const QRgb first = picture.pixel(0, 0);
    int differing = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            differing += picture.pixel(x, y) != first;
    EXPECT_GT(differing, 200);
}
