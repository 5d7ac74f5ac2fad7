// The expert form's field handlers: fire rating, grade, anchors, slab depths, make-up resets,
// bar yield and the partial-load opening.
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/expert/ExpertFields.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Udl.h"
#include "tests/forms/ExpertFixture.h"

using namespace expertformtest;

// Setting the rating through Text runs the form's rating handler. At half an hour it forces the
// mesh to "Min" and closes the bar boxes. Back at one hour they reopen, and the centres box opens
// too because two bars a trough were stored before the form opened.
TEST_F(ExpertFormTest, FireRatingHalfAnHourThenOneHourOnACompositeDesign) {
    fire::BarsPerTrough("2");
    open();
    form->cboFireRating->Text(QStringLiteral("0.5"));
    EXPECT_EQ(form->cboMesh->Text(), QStringLiteral("Min"));
    EXPECT_FALSE(form->cboMesh->Enabled());
    EXPECT_FALSE(form->lblBarsTrough->Enabled());
    EXPECT_FALSE(form->optBarsTroughTwo->Enabled());
    EXPECT_FALSE(form->txtBarCentres->Enabled());
    EXPECT_FALSE(form->cboBarDiameter->Enabled());
    EXPECT_TRUE(host.dirty); // a pick is an edit

    form->cboFireRating->Text(QStringLiteral("1.0"));
    EXPECT_TRUE(form->cboMesh->Enabled());
    EXPECT_TRUE(form->optBarsTroughMin->Enabled());
    // Two bars: centres, height and size follow.
    EXPECT_TRUE(form->txtBarCentres->Enabled());
    EXPECT_TRUE(form->txtBarHeight->Enabled());
    EXPECT_TRUE(form->cboBarYield->Enabled());
    // With one bar a trough the centres box closes again, but the height box stays open, so each
    // bar option drives the centres and height separately.
    form->optBarsTroughOne->Value(true);
    EXPECT_FALSE(form->txtBarCentres->Enabled());
    EXPECT_TRUE(form->txtBarHeight->Enabled());
}

// Modify Design Defaults is stored as ticked (-1) before opening, so the grade combo is enabled
// and its handler fills the strength box on each grade set. Two of the grades, 35 and 37, map to
// the same strength, 104.0.
TEST_F(ExpertFormTest, GradeGivesTheStudStrength) {
    deck::ModifyDesignDefaults(-1);
    open();
    const std::pair<const char *, const char *> cases[] = {
        {"25", "95.0"}, {"30", "100.0"}, {"35", "104.0"}, {"37", "104.0"}, {"40", "109.0"}};
    for (auto [grade, strength] : cases) {
        form->cboConcreteGrade->Text(QString::fromLatin1(grade));
        EXPECT_EQ(form->txtEndAnchorStrength->Text(), QString::fromLatin1(strength)) << grade;
    }
}

// IsChecked(true) on the switch must also write -1 to the model. The strength box starts closed
// because the stored design has no anchors. Setting a count of 2 opens strength and height.
TEST_F(ExpertFormTest, AnchorSizeFollowsTheNumberOfAnchors) {
    open();
    form->chkModifyDesignDefaults->IsChecked(true);
    EXPECT_EQ(deck::ModifyDesignDefaults(), -1);
    EXPECT_FALSE(form->txtEndAnchorStrength->Enabled()); // no anchors
    form->txtNoOfEndAnchors->Text(QStringLiteral("2"));
    EXPECT_TRUE(form->txtEndAnchorStrength->Enabled());
    EXPECT_TRUE(form->txtEndAnchorHeight->Enabled());
    // Typing 0 and then leaving for the modular ratio box closes the anchor boxes again, so the
    // count is acted on when the box is left as well as when Text is set.
    type(form->txtNoOfEndAnchors, QStringLiteral("0"), form->txtModularRatio);
    EXPECT_FALSE(form->txtEndAnchorHeight->Enabled());
}

// The stored slab is 130 with a maximum of 200. Typing 250 raises the maximum to 250 while its box
// is enabled. Under analysis only, the slab box loses its "Min." caption and a typed 300 leaves
// the maximum at 200.
TEST_F(ExpertFormTest, MaximumSlabDepthFollowsADeeperSlabWhileEnabled) {
    open(); // slab 130, maximum 200
    type(form->txtSlabDepth, QStringLiteral("250"), form->txtScreedDepth);
    EXPECT_EQ(form->txtMaxSlabDepth->Text(), QStringLiteral("250"));

    form->optAnalOnly->Value(true);
    EXPECT_EQ(form->lblSlabDepth->Caption(), QStringLiteral("Slab Depth"));
    form->txtMaxSlabDepth->Text(QStringLiteral("200"));
    type(form->txtSlabDepth, QStringLiteral("300"), form->txtScreedDepth);
    EXPECT_EQ(form->txtMaxSlabDepth->Text(), QStringLiteral("200"));
}

// A typed dead-load total goes wholly into finishes, with services and ceilings zeroed: 4 gives
// finishes 4 and the other two 0. A superimposed total goes wholly into permanent in the same way.
TEST_F(ExpertFormTest, TypedTotalsReplaceTheMakeUp) {
    UDL::Finishes(1);
    UDL::Services(1);
    UDL::Ceilings(1);
    UDL::Permanent(2);
    UDL::Temporary(2);
    UDL::Partitions(1);
    open();
    type(form->txtDeadLd, QStringLiteral("4"), form->txtSuperLd);
    EXPECT_EQ(UDL::Finishes(), 4.0f);
    EXPECT_EQ(UDL::Services(), 0.0f);
    EXPECT_EQ(UDL::Ceilings(), 0.0f);
    type(form->txtSuperLd, QStringLiteral("6"), form->txtConsLd);
    EXPECT_EQ(UDL::Permanent(), 6.0f);
    EXPECT_EQ(UDL::Temporary(), 0.0f);
    EXPECT_EQ(UDL::Partitions(), 0.0f);

    // Entering and leaving the box unchanged keeps a make-up.
    UDL::Services(1);
    // The box already shows 4, so retyping it is no change. The services of 1 set just before
    // survive, which shows the make-up is replaced only when the text actually changes.
    type(form->txtDeadLd, QStringLiteral("4"), form->txtSuperLd);
    EXPECT_EQ(UDL::Services(), 1.0f);
}

// Choosing "Other" empties the combo's text. The load tests show 500 has no list index, so
// pressing Arrow Up in the editor starts from an unlisted value, and the test pins the result to
// 250.
TEST_F(ExpertFormTest, BarYieldOtherAndArrowUp) {
    open();
    form->cboBarYield->Text(QStringLiteral("Other"));
    EXPECT_EQ(form->cboBarYield->Text(), QString());

    form->cboBarYield->Text(QStringLiteral("500"));
    QComboBox *edit = form->cboBarYield->activeConstituent();
    focus(edit);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(form->cboBarYield->Text(), QStringLiteral("250"));
}

// The span is checked before the width. A span of 12 gives one critical message and returns focus
// to the span box. A span of 6 with width 0 gives the width message and still no partial-load
// form. Once both are within 1 to 10 m, no message is added and the host shows the form once.
TEST_F(ExpertFormTest, PartialAreaLoadsChecksSpanThenWidth) {
    open();
    form->txtSpan->Text(QStringLiteral("12"));
    form->cmdPartialAreaLoads->click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Span Must be Between 1 and 10 m!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_TRUE(form->txtSpan->isAncestorOf(QApplication::focusWidget()));

    form->txtSpan->Text(QStringLiteral("6"));
    form->txtSlabWidth->Text(QStringLiteral("0"));
    form->cmdPartialAreaLoads->click();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.last().text, "Slab Width Must be Between 1 and 10 m!");
    EXPECT_EQ(host.partialLoadFormShown, 0);

    form->txtSlabWidth->Text(QStringLiteral("3"));
    form->cmdPartialAreaLoads->click();
    EXPECT_EQ(messages.count(), 2u);
    EXPECT_EQ(host.partialLoadFormShown, 1);
}

// Permanent shuttering closes every composite-stage box, the partial-loads button and the end
// option, but keeps the span open. Switching back to a composite design reopens the boxes and
// restores the "Min." caption.
TEST_F(ExpertFormTest, ShutteringLeavesOnlyTheConstructionStageFields) {
    open();
    form->optPermShutt->Value(true);
    for (QSTextBox *off : {form->txtSlabWidth, form->txtMaxSlabDepth, form->txtScreedDepth,
                           form->txtDeadLd, form->txtSuperLd, form->txtBarCentres})
        EXPECT_FALSE(off->Enabled()) << off->objectName().toStdString();
    for (QSComboBox *off : {form->cboFireRating, form->cboMesh, form->cboConcreteGrade})
        EXPECT_FALSE(off->Enabled()) << off->objectName().toStdString();
    EXPECT_FALSE(form->cmdPartialAreaLoads->isEnabled());
    EXPECT_FALSE(form->optEnd->Enabled());
    EXPECT_TRUE(form->txtSpan->Enabled());
    EXPECT_EQ(form->lblSlabDepth->Caption(), QStringLiteral("Slab Depth"));
    form->optCompDesign->Value(true);
    EXPECT_TRUE(form->txtSlabWidth->Enabled());
    EXPECT_TRUE(form->cboFireRating->Enabled());
    EXPECT_EQ(form->lblSlabDepth->Caption(), QStringLiteral("Min. Slab Depth"));
}

// Every box of the form's number table that stands among the design defaults opens and closes
// with "Modify Design Defaults": a box left out of the form's enabling groups would stay open,
// and take a value, while the switch says the defaults are not modified.
TEST_F(ExpertFormTest, EveryDesignDefaultsBoxOpensOnlyWhileItsSwitchIsTicked) {
    deck::EndAnchorsPerMetre(2.0f); // so the anchors' size opens with the switch too
    open();
    // Counted over both passes, so the final check fails if no table row lies inside the defaults
    // frame and the loop would otherwise prove nothing.
    int defaults = 0;
    for (const bool ticked : {true, false}) {
        form->chkModifyDesignDefaults->Value(ticked ? QS2CheckBox::Checked
                                                    : QS2CheckBox::Unchecked);
        for (const expert_select::NumberField &row : expert_select::NumberFields()) {
            const QWidget *box = form->FieldControl(row.field);
            // Membership of fraDesignDefaults alone decides which rows are default boxes. Rows
            // with no box are skipped.
            if (!box || !form->fraDesignDefaults->isAncestorOf(box))
                continue;
            ++defaults;
            const auto *text = qobject_cast<const QSTextBox *>(box);
            const auto *combo = qobject_cast<const QSComboBox *>(box);
            // The control's own Enabled is read where the box is a text box or combo box, and the
            // plain widget state is read for any other kind of box.
            const bool open = text ? text->Enabled() : combo ? combo->Enabled() : box->isEnabled();
            EXPECT_EQ(open, ticked)
                << box->objectName().toStdString()
                << (ticked ? " stays closed while Modify Design Defaults is ticked"
                           : " stays open while Modify Design Defaults is unticked: give it its "
                             "group in the form's enabling rules (ExpertFormRules.h)");
        }
    }
    EXPECT_GT(defaults, 0);
}
