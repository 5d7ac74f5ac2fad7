// The general-input page's choices on screen: a change of profile with its lists and defaults,
// product use, analysis type, fire rating, bars and the reinforcement options.
#include "tests/forms/WizardPageFixture.h"

using namespace wizardpagetest;

// Moving to VX146 narrows every list to what the deep profile offers and stores its defaults;
// moving back restores the VX60 lists and defaults.
TEST_F(WizardPageTest, DeepProfileAfterVX60AndBack) {
    // A VX60 design with choices the deep profile does not offer.
    deck::qs_fire_rate(3.0f);
    fire::Mesh("A98");
    fire::BarsPerTrough("2");
    fire::BarDiameter(10);
    open();
    ASSERT_EQ(page->cboSpanType->Text(), QStringLiteral("Double Span - Equal"));
    ASSERT_EQ(page->cboMesh->Text(), QStringLiteral("A98"));
    ASSERT_EQ(page->cboBars->Text(), QStringLiteral("Two"));
    // Loading the design must not mark it changed; only the profile click below does.
    EXPECT_FALSE(host.dirty) << "an opened design is not marked changed";

    selectProfile("VX146");
    EXPECT_TRUE(host.dirty);
    // The gauge list goes back to its first entry for the new profile.
    EXPECT_EQ(page->GaugeListBox->currentRow(), 0);
    EXPECT_EQ(items(page->cboSpanType), QStringList{"Single Span"});
    EXPECT_EQ(page->cboSpanType->Text(), QStringLiteral("Single Span"));
    // Single span is the only choice, so the list is disabled and the store is set to one equal
    // span.
    EXPECT_FALSE(page->cboSpanType->Enabled());
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(deck::UnequalSpans(), "N");
    EXPECT_EQ(items(page->cboFireRating), (QStringList{"0.0", "0.5", "1.0", "1.5", "2.0"}));
    // The stored 3.0 hours has no entry, so nothing is selected instead of a substitute.
    EXPECT_EQ(page->cboFireRating->ListIndex(), -1) << "3.0 is not offered";
    EXPECT_EQ(page->cboMesh->Find(QStringLiteral("A98")), -1);
    EXPECT_EQ(page->cboMesh->ListIndex(), -1);
    EXPECT_EQ(items(page->cboBars), QStringList{"One"});
    EXPECT_EQ(page->cboBars->Text(), QStringLiteral("One"));
    // The only bars choice is One, and it is stored as "1".
    EXPECT_EQ(fire::BarsPerTrough(), "1");
    EXPECT_EQ(items(page->cboDiameter_mm), (QStringList{"16", "20", "25", "32"}));
    EXPECT_EQ(page->cboDiameter_mm->Text(), QStringLiteral("16"));
    EXPECT_EQ(fire::BarDiameter(), 16);
    EXPECT_EQ(page->txtHeight_mm->Text(), QStringLiteral("60"));
    EXPECT_EQ(fire::BarHeight(), 60);
    // The bar height is fixed at 60 and its box is disabled.
    EXPECT_FALSE(page->txtHeight_mm->Enabled());
    EXPECT_EQ(fire::BarCentres(), 0);
    EXPECT_EQ(page->txtCentres_mm->Text(), QString()) << "zero shows as an empty box";
    // The deep profile sets its own construction-stage limits and end anchor height.
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 130);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 30);
    EXPECT_EQ(deck::EndAnchorHeight(), 195);
    // The stored profile and the page's selection agree.
    EXPECT_EQ(deck::qs_profile(), page->SelectedProfile());

    // VX60 brings back three span types, seven ratings, six meshes, four bars choices and eight
    // diameters.
    selectProfile("VX60");
    EXPECT_EQ(page->cboSpanType->ListCount(), 3);
    EXPECT_EQ(page->cboFireRating->ListCount(), 7);
    EXPECT_EQ(page->cboMesh->ListCount(), 6);
    EXPECT_EQ(items(page->cboBars), (QStringList{"None", "One", "Two", "Min"}));
    EXPECT_EQ(page->cboDiameter_mm->ListCount(), 8);
    // The bars reset to None, stored as "0", with a height of 0 and a diameter of 6.
    EXPECT_EQ(page->cboBars->Text(), QStringLiteral("None"));
    EXPECT_EQ(fire::BarsPerTrough(), "0");
    EXPECT_EQ(fire::BarHeight(), 0);
    EXPECT_EQ(page->cboDiameter_mm->Text(), QStringLiteral("6"));
    EXPECT_EQ(fire::BarDiameter(), 6);
    // VX60's construction-stage limits are 180 and 20 and its anchor height is 95.
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 180);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 20);
    EXPECT_EQ(deck::EndAnchorHeight(), 95);

    // Between two ordinary profiles the designer's construction-stage limits stay.
    deck::ConstructionStageSpanOver(250);
    deck::ConstructionStageMaxDeflection(25);
    // VX60 to VX80 keeps 250 and 25, since neither profile is the deep one.
    selectProfile("VX80");
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 250);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 25);

    // Choosing the applied profile again writes only the profile and the bars.
    fire::BarHeight(33);
    fire::BarDiameter(12);
    deck::EndAnchorHeight(99);
    deck::NumberOfSpans(2);
    fire::BarsPerTrough("X");
    // Height, diameter, anchor height and spans keep the values written above; only the bars are
    // rewritten, and the "X" gives way to "0" for the None shown.
    selectProfile("VX80");
    EXPECT_EQ(fire::BarHeight(), 33);
    EXPECT_EQ(fire::BarDiameter(), 12);
    EXPECT_EQ(deck::EndAnchorHeight(), 99);
    EXPECT_EQ(deck::NumberOfSpans(), 2);
    EXPECT_EQ(fire::BarsPerTrough(), "0") << "the bars shown are stored";
}

TEST_F(WizardPageTest, PermanentShutteringLeavesOnlyItsInputs) {
    open();
    // Permanent shuttering marks the design changed and relabels the depth box as the slab depth.
    page->cboProductUse->Text(QStringLiteral("Permanent Shuttering"));
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(page->lblMinSlabDepth_mm->Caption(), QStringLiteral("Slab Depth"));
    // These controls still take input for a shuttering design.
    for (QWidget *on : std::initializer_list<QWidget *>{
             page->cboProductUse, page->cboAnalysisType, page->DeckListBox, page->GaugeListBox,
             page->txtSpan_m, page->txtSupportWidth_mm, page->cboSpanType, page->cboProps,
             page->txtMinSlabDepth_mm})
        EXPECT_TRUE(frmFDWizard1::TakesInput(on)) << on->objectName().toStdString();
    // The width, the second depth, the screed, the fire and reinforcement choices and every bar
    // detail stop taking input.
    for (QWidget *off : std::initializer_list<QWidget *>{
             page->optEnd, page->optInternal, page->txtSlabWidth_m, page->txtMaxSlabDepth_mm,
             page->txtScreedDepth_mm, page->cboFireRating, page->optMeshReinforcement,
             page->optStrovaneFibresReinforcement, page->cboMesh, page->cboStrovaneFibreDosage,
             page->cboBars, page->txtCentres_mm, page->txtHeight_mm, page->cboDiameter_mm,
             page->cboYield_Nmm2})
        EXPECT_FALSE(frmFDWizard1::TakesInput(off)) << off->objectName().toStdString();

    // Going back to a composite design restores the caption and input to the controls checked
    // here.
    page->cboProductUse->Text(QStringLiteral("Composite Slab Design"));
    EXPECT_EQ(page->lblMinSlabDepth_mm->Caption(), QStringLiteral("Min. Slab Depth"));
    for (QWidget *on : std::initializer_list<QWidget *>{
             page->txtSlabWidth_m, page->txtMaxSlabDepth_mm, page->txtScreedDepth_mm,
             page->cboFireRating, page->cboMesh, page->cboBars, page->txtCentres_mm, page->optEnd})
        EXPECT_TRUE(frmFDWizard1::TakesInput(on)) << on->objectName().toStdString();
}

TEST_F(WizardPageTest, AnalysisOnlyDisablesTheMaximumDepth) {
    open();
    // Analysis only disables the maximum depth; in Qt captions "&&" shows one ampersand.
    page->cboAnalysisType->Text(QStringLiteral("Analysis Only"));
    EXPECT_FALSE(page->txtMaxSlabDepth_mm->Enabled());
    EXPECT_EQ(page->DeckAndGaugeLabel->Caption(), QStringLiteral("Deck Profile\r\n&&\r\nGauge"));
    EXPECT_EQ(page->lblMinSlabDepth_mm->Caption(), QStringLiteral("Slab Depth"));
    // Analysis and design turns the maximum depth back on and brings back the minimum wording in
    // both captions.
    page->cboAnalysisType->Text(QStringLiteral("Analysis & Design"));
    EXPECT_TRUE(page->txtMaxSlabDepth_mm->Enabled());
    EXPECT_EQ(page->DeckAndGaugeLabel->Caption(),
              QStringLiteral("Deck Profile\r\n&&\r\nMinimum Gauge"));
    EXPECT_EQ(page->lblMinSlabDepth_mm->Caption(), QStringLiteral("Min. Slab Depth"));
}

TEST_F(WizardPageTest, LowRatingTakesTheMinimumMeshAndNoBars) {
    open();
    // At half an hour the mesh is fixed at "Min" and disabled.
    page->cboFireRating->Text(QStringLiteral("0.5"));
    EXPECT_EQ(page->cboMesh->Text(), QStringLiteral("Min"));
    EXPECT_FALSE(page->cboMesh->Enabled());
    // No bar detail takes input at this rating.
    for (QWidget *off :
         std::initializer_list<QWidget *>{page->cboBars, page->txtCentres_mm, page->txtHeight_mm,
                                          page->cboDiameter_mm, page->cboYield_Nmm2})
        EXPECT_FALSE(frmFDWizard1::TakesInput(off)) << off->objectName().toStdString();

    // An hour asks for bars again, and the bar details follow the bars shown ("Two").
    page->cboFireRating->Text(QStringLiteral("1.0"));
    EXPECT_TRUE(page->cboMesh->Enabled());
    EXPECT_TRUE(page->cboBars->Enabled());
    EXPECT_TRUE(page->txtCentres_mm->Enabled());
    EXPECT_TRUE(page->txtHeight_mm->Enabled());
    EXPECT_TRUE(page->cboDiameter_mm->Enabled());
}

TEST_F(WizardPageTest, BarsChoiceEnablesTheirDetails) {
    open();
    struct Case {
        const char *bars;
        bool centres, height, sizes;
    };
    // One bar enables height, diameter and yield but not centres; Two and Min enable all four, and
    // None enables none.
    for (const Case c : {Case{"One", false, true, true}, Case{"Two", true, true, true},
                         Case{"Min", true, true, true}, Case{"None", false, false, false}}) {
        SCOPED_TRACE(c.bars);
        page->cboBars->Text(QString::fromLatin1(c.bars));
        EXPECT_EQ(page->txtCentres_mm->Enabled(), c.centres);
        EXPECT_EQ(page->txtHeight_mm->Enabled(), c.height);
        EXPECT_EQ(page->cboDiameter_mm->Enabled(), c.sizes);
        EXPECT_EQ(page->cboYield_Nmm2->Enabled(), c.sizes);
    }
}

TEST_F(WizardPageTest, VX50OffersNoMinimumBars) {
    open();
    // VX50's bars list has no Min entry.
    selectProfile("VX50");
    EXPECT_EQ(items(page->cboBars), (QStringList{"None", "One", "Two"}));
}

// The fixture's fibre table has VX60 rows only, so fibres stored for VX60 are shown and the dosage
// list is enabled.
TEST_F(WizardPageTest, FibresOnAProfileWithoutFibreRowsGiveWayToMesh) {
    fire::ReinforcementType(1);
    open();
    ASSERT_TRUE(page->optStrovaneFibresReinforcement->Value());
    EXPECT_TRUE(page->cboStrovaneFibreDosage->Enabled());
    EXPECT_FALSE(page->cboMesh->Enabled());

    // VX146 has no fibre rows: the page switches to mesh and disables the pair and the dosage
    // list.
    selectProfile("VX146");
    EXPECT_TRUE(page->optMeshReinforcement->Value());
    EXPECT_FALSE(page->optStrovaneFibresReinforcement->Value()) << "the two are one pair";
    EXPECT_FALSE(page->optMeshReinforcement->Enabled());
    EXPECT_FALSE(page->optStrovaneFibresReinforcement->Enabled());
    EXPECT_FALSE(page->cboStrovaneFibreDosage->Enabled());
}

TEST_F(WizardPageTest, FibreDosagesAndReferenceFollowProfileAndRating) {
    // The test table lists VX60 at an hour only, dosages 30 and 35 of "SF 65/35".
    open();
    // At an hour the reference and dosages come from the VX60 row.
    EXPECT_EQ(page->lblStrovaneFibreReference->Caption(), QStringLiteral("SF 65/35"));
    EXPECT_EQ(page->cboStrovaneFibreDosage->Find(QStringLiteral("35")) >= 0, true);
    // With no dosage stored, the first entry is selected.
    EXPECT_EQ(page->cboStrovaneFibreDosage->ListIndex(), 0) << "no stored dosage: the first";

    // At 2.0 hours the table has no row, so the reference empties and the list is left empty
    // without showing a message.
    page->cboFireRating->Text(QStringLiteral("2.0"));
    EXPECT_EQ(page->lblStrovaneFibreReference->Caption(), QString());
    EXPECT_EQ(page->cboStrovaneFibreDosage->ListCount(), 0) << "no dosages is no error";
    EXPECT_TRUE(messages.messages().empty());
}
