// The profile list's click: gauges, lists, span type and the defaults that go with a profile.
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "tests/forms/ExpertFixture.h"

using namespace expertformtest;

namespace {
// Returns the combo's entries in list order, so a whole list can be compared in one check. An
// empty combo gives an empty list.
QStringList Entries(QSComboBox *combo) {
    QStringList entries;
    for (int i = 0; i < combo->ListCount(); ++i)
        entries << combo->List(i);
    return entries;
}
} // namespace

// Starts from a 3-hour, A98-mesh, two-bar, two-span unequal design. Choosing VX146 must force one
// locked single span, offer ratings only up to 2.0 (so 3.0 loses its entry), drop A98, and fix one
// bar of 16 to 32 mm at a height of 60.
TEST_F(ExpertFormTest, VX146AfterAnotherProfile) {
    deck::qs_fire_rate(3.0f);
    fire::Mesh("A98 ");
    fire::BarsPerTrough("2");
    deck::NumberOfSpans(2);
    deck::UnequalSpans("Y");
    open();
    ASSERT_EQ(form->cboFireRating->Text(), QStringLiteral("3.0"));
    selectProfile(QStringLiteral("VX146"));

    // The profile is stored padded with spaces to nine characters: "VX146" plus four spaces, the
    // same padding seen for "VX99".
    EXPECT_EQ(deck::qs_profile(), "VX146    ");
    EXPECT_TRUE(form->optSpanSingle->Value());
    EXPECT_FALSE(form->optSpanSingle->Enabled());
    EXPECT_FALSE(form->optSpanDouble->Enabled());
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(deck::UnequalSpans(), "N");
    EXPECT_EQ(Entries(form->cboFireRating), (QStringList{"0.0", "0.5", "1.0", "1.5", "2.0"}));
    EXPECT_EQ(form->cboFireRating->ListIndex(), -1); // "3.0" is gone
    EXPECT_FALSE(Entries(form->cboMesh).contains(QStringLiteral("A98")));
    EXPECT_EQ(form->cboMesh->ListIndex(), -1);
    EXPECT_EQ(Entries(form->cboBarDiameter), (QStringList{"16", "20", "25", "32"}));
    EXPECT_EQ(form->txtBarCentres->Text(), QString());
    EXPECT_EQ(fire::BarCentres(), 0);
    EXPECT_EQ(form->txtBarHeight->Text(), QStringLiteral("60"));
    EXPECT_EQ(fire::BarHeight(), 60);
    EXPECT_FALSE(form->txtBarHeight->Enabled());
    EXPECT_EQ(form->cboBarDiameter->Text(), QStringLiteral("16"));
    EXPECT_EQ(fire::BarDiameter(), 16);
    EXPECT_TRUE(form->optBarsTroughOne->Value());
    for (QS2OptionButton *bar : {form->optBarsTroughNone, form->optBarsTroughOne,
                                 form->optBarsTroughTwo, form->optBarsTroughMin})
        EXPECT_FALSE(bar->Enabled());
    EXPECT_EQ(form->txtEndAnchorHeight->Text(), QStringLiteral("195"));
    // VX146 sets its own construction-stage limits of 130 and 30 and an end-anchor height of 195,
    // and clears the bar centres to 0.
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 130.0f);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 30.0f);
    EXPECT_EQ(form->txtConsLd->Text(), QStringLiteral("1.500"));
    // The deep profile's own gauges, 1.00 and 1.20 mm in the shipped data.
    ASSERT_EQ(form->GaugeListBox->count(), 2);
    EXPECT_EQ(form->GaugeListBox->item(0)->text(), QStringLiteral("1.00 mm"));
    EXPECT_EQ(form->GaugeListBox->item(1)->text(), QStringLiteral("1.20 mm"));
    EXPECT_TRUE(host.dirty);

    // Back to an ordinary profile.
    selectProfile(QStringLiteral("VX60"));
    // Leaving VX146 puts back the ordinary limits of 180 and 20, clears the bar height, sets the
    // diameter to 6 with no bars, and offers the double span and the 4.0 rating again.
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 180.0f);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 20.0f);
    EXPECT_EQ(form->txtEndAnchorHeight->Text(), QStringLiteral("95"));
    EXPECT_EQ(form->txtBarHeight->Text(), QString());
    EXPECT_EQ(fire::BarHeight(), 0);
    EXPECT_EQ(form->cboBarDiameter->Text(), QStringLiteral("6"));
    EXPECT_EQ(fire::BarDiameter(), 6);
    EXPECT_TRUE(form->optBarsTroughNone->Value());
    EXPECT_TRUE(Entries(form->cboFireRating).contains(QStringLiteral("4.0")));
    EXPECT_TRUE(form->optSpanDouble->Enabled());
}

// Clicking the profile that is already chosen resets the bar option to none. It leaves the stored
// bar height of 45, the span-over of 200 set in the model and the anchor height of 95 untouched.
TEST_F(ExpertFormTest, ClickingTheSelectedProfileResetsOnlyTheBars) {
    fire::BarsPerTrough("2");
    fire::BarHeight(45);
    open();
    ASSERT_TRUE(form->optBarsTroughTwo->Value());
    deck::ConstructionStageSpanOver(200);
    selectProfile(QStringLiteral("VX60"));
    EXPECT_TRUE(form->optBarsTroughNone->Value());
    EXPECT_EQ(form->txtBarHeight->Text(), QStringLiteral("45"));
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 200.0f);
    EXPECT_EQ(form->txtEndAnchorHeight->Text(), QStringLiteral("95"));
}

// On VX50 the Min bar option stays closed for every rating tried, while the two-bar option stays
// open.
TEST_F(ExpertFormTest, VX50KeepsMinDisabled) {
    open();
    selectProfile(QStringLiteral("VX50"));
    for (const char *rating : {"1.0", "4.0", "0.5", "2.0"}) {
        form->cboFireRating->Text(QString::fromLatin1(rating));
        EXPECT_FALSE(form->optBarsTroughMin->Enabled()) << rating;
    }
    EXPECT_TRUE(form->optBarsTroughTwo->Enabled());
    // Between VX60 and VX80 the construction-stage limits stay as the user set them.
    deck::ConstructionStageSpanOver(250);
    // Moving from VX50 to VX80 keeps the 250 written straight to the model, unlike a move to or
    // from VX146.
    selectProfile(QStringLiteral("VX80"));
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 250.0f);
}
