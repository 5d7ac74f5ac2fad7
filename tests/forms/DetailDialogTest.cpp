// The four detail dialogs opened from the expert form: the checks of OK in order, storing only
// when all pass, the sum into the expert form's box, Cancel, and the shuttering case.
#include <QPushButton>
#include <string_view>
#include <vector>

#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/expert/DetailDialog.h"
#include "model/Loads.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "tests/forms/ExpertFixture.h"

using namespace expertformtest;
using forms::DetailDialog;

namespace {

class DetailDialogTest : public ExpertFormTest {
protected:
    // Clicks the expert form's button, runs the event loop so the dialog can open, and returns the
    // form's open dialog. EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros
    // only work in functions returning void.
    DetailDialog *openDialog(QPushButton *button) {
        button->click();
        QApplication::processEvents();
        DetailDialog *dialog = form->OpenDialog();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Each pair sets one named box's text. An empty string clears the box, and boxes not listed
    // keep whatever they already show.
    void fill(DetailDialog *dialog,
              std::initializer_list<std::pair<const char *, const char *>> values) {
        for (auto [box, text] : values)
            dialog->Box(box)->Text(QString::fromLatin1(text));
    }
};

} // namespace

// OK checks that the three dead loads sum to less than 100. 99.999 + 0.001 + empty is exactly 100,
// so it is refused, and focus goes back into the first box.
TEST_F(DetailDialogTest, DeadLoadSumCheckAndStore) {
    open();
    DetailDialog *dialog = openDialog(form->cmdUDLDeadLoad);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("UDL Dead Load"));
    fill(dialog, {{"txtFinishes", "99.999"}, {"txtServices", "0.001"}, {"txtCeilings", ""}});
    // A refused OK leaves the dialog open, so the same dialog is refilled below.
    EXPECT_FALSE(dialog->OK());
    EXPECT_EQ(messages.last().text, "The Sum of the UDL Dead Loads Must be Less Than 100 kN/m²!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_TRUE(dialog->Box("txtFinishes")->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(UDL::Finishes(), 0.0f); // nothing stored

    // Only services is cleared; finishes keeps 99.999 and ceilings stays empty. The sum is now
    // 99.999, which passes, and the expert form shows it with three decimals.
    fill(dialog, {{"txtServices", ""}});
    EXPECT_TRUE(dialog->OK());
    EXPECT_EQ(UDL::Finishes(), 99.999f);
    EXPECT_EQ(form->txtDeadLd->Text(), QStringLiteral("99.999"));
}

// The three parts are stored separately, and their sum 1.2 + 0.3 + 0.5 goes into txtDeadLd as
// "2.000".
TEST_F(DetailDialogTest, MakeUpSumGoesIntoTheExpertFormsBox) {
    open();
    DetailDialog *dialog = openDialog(form->cmdUDLDeadLoad);
    fill(dialog, {{"txtFinishes", "1.2"}, {"txtServices", "0.3"}, {"txtCeilings", "0.5"}});
    ASSERT_TRUE(dialog->OK());
    EXPECT_EQ(UDL::Finishes(), 1.2f);
    EXPECT_EQ(UDL::Services(), 0.3f);
    EXPECT_EQ(UDL::Ceilings(), 0.5f);
    EXPECT_EQ(form->txtDeadLd->Text(), QStringLiteral("2.000"));
    // An accepted dialog is only gone after the event loop runs, so OpenDialog is null only after
    // this call.
    QApplication::processEvents();
    EXPECT_EQ(form->OpenDialog(), nullptr);

    // The super-load dialog has its own bound and message, and rejects 120 for the permanent part.
    dialog = openDialog(form->cmdUDLSuperLoad);
    fill(dialog, {{"txtSuperLoadPermanent", "120"}});
    EXPECT_FALSE(dialog->OK());
    EXPECT_EQ(messages.last().text, "Permanent Super Load Must be Less Than 100 kN/m²!");
}

// OK stores every field of each dialog, each through its own accessor pair: a number of its own
// in every box comes back from the field's data-model value.
TEST_F(DetailDialogTest, OKStoresEveryFieldOfEachDialog) {
    deck::ModifyDesignDefaults(-1);
    open();
    struct Case {
        QPushButton *button;
        std::vector<std::pair<const char *, const char *>> boxes;
    };
    // Each value lies inside its box's accepted range, and the values within one dialog differ.
    // For example, 200 is inside 130..999 and 12 inside 1..30. A field read back through the wrong
    // accessor would then fail.
    const Case cases[] = {
        {form->cmdUDLDeadLoad,
         {{"txtFinishes", "1.25"}, {"txtServices", "2.5"}, {"txtCeilings", "3.75"}}},
        {form->cmdUDLSuperLoad,
         {{"txtSuperLoadPermanent", "1.25"},
          {"txtSuperLoadTemporary", "2.5"},
          {"txtPartitions", "3.75"}}},
        {form->cmdDefLimit,
         {{"txtConStageDefLim", "200"},
          {"txtConStageDefLimMax", "12"},
          {"txtSuperLoadDefLim", "300"},
          {"txtSuperLoadDefLimMax", "15"},
          {"txtTotalLoadDefLim", "400"}}},
        {form->cmdLoadFact,
         {{"txtConLoadFact", "1.25"},
          {"txtDeadLoadFact", "1.5"},
          {"txtSuperLoadFact", "1.75"},
          {"txtFireLoadFact", "2.25"}}},
    };
    for (const Case &c : cases) {
        DetailDialog *dialog = openDialog(c.button);
        const forms::DetailDialogSpec &spec = dialog->spec();
        SCOPED_TRACE(spec.formName);
        // The case must name every field of the dialog's spec, so no field can go untested.
        ASSERT_EQ(spec.fields.size(), c.boxes.size());
        for (auto [box, text] : c.boxes) {
            ASSERT_NE(dialog->Box(box), nullptr) << box;
            dialog->Box(box)->Text(QString::fromLatin1(text));
        }
        ASSERT_TRUE(dialog->OK());
        // Each box is matched to the spec field with the same boxName. The field's read() must
        // equal the text parsed by vx::Val, cast to float.
        for (auto [box, text] : c.boxes)
            for (const forms::DetailField &field : spec.fields)
                if (std::string_view(field.boxName) == box) {
                    EXPECT_EQ(field.read(), static_cast<float>(vx::Val(text))) << box;
                }
        // Lets the accepted dialog close before the next button is clicked.
        QApplication::processEvents();
    }
}

// Both stores are preset to 2.5, so the dialog opens showing "2.500". After typing 7 and pressing
// Cancel, the store and the expert form's box must still hold the preset.
TEST_F(DetailDialogTest, CancelStoresNothing) {
    UDL::Permanent(2.5f);
    loads::SuperLoad(2.5f);
    open();
    DetailDialog *dialog = openDialog(form->cmdUDLSuperLoad);
    EXPECT_EQ(dialog->Box("txtSuperLoadPermanent")->Text(), QStringLiteral("2.500"));
    fill(dialog, {{"txtSuperLoadPermanent", "7"}});
    dialog->cmdCancel()->click();
    QApplication::processEvents();
    EXPECT_EQ(form->OpenDialog(), nullptr);
    EXPECT_EQ(UDL::Permanent(), 2.5f);
    EXPECT_EQ(form->txtSuperLd->Text(), QStringLiteral("2.500"));
}

// Each row probes one edge. The span ratio is accepted from 130 to 999, and each maximum
// deflection from 1 to 30. A fresh dialog opens every time.
TEST_F(DetailDialogTest, DeflectionLimitRanges) {
    deck::ModifyDesignDefaults(-1);
    open();
    struct Case {
        const char *box;
        const char *text;
        bool accepted;
    } cases[] = {
        {"txtConStageDefLim", "129", false},   {"txtConStageDefLim", "130", true},
        {"txtConStageDefLim", "999", true},    {"txtConStageDefLim", "1000", false},
        {"txtConStageDefLimMax", "0", false},  {"txtConStageDefLimMax", "30", true},
        {"txtConStageDefLimMax", "31", false}, {"txtSuperLoadDefLimMax", "0", false},
        {"txtSuperLoadDefLimMax", "30", true}, {"txtSuperLoadDefLimMax", "31", false},
    };
    for (const Case &c : cases) {
        DetailDialog *dialog = openDialog(form->cmdDefLimit);
        fill(dialog, {{c.box, c.text}});
        EXPECT_EQ(dialog->OK(), c.accepted) << c.box << " " << c.text;
        // A refused OK keeps the dialog open with focus in the bad box, so it is closed by hand
        // before the next row.
        if (!c.accepted) {
            EXPECT_TRUE(dialog->Box(c.box)->isAncestorOf(QApplication::focusWidget()));
            dialog->close();
        }
        QApplication::processEvents();
    }
    // Only accepted rows store anything. So the last accepted value of each box stays: 30, 30 and
    // 999, not the rejected 31 or 1000.
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 30.0f);
    EXPECT_EQ(deck::SuperLoadMaxDeflection(), 30.0f);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 999.0f);
}

// The lower bound is 0.5. 0.49 is refused and the stored factor keeps its value from the defaults,
// 0.8.
TEST_F(DetailDialogTest, FireLoadFactorFromHalf) {
    deck::ModifyDesignDefaults(-1);
    open();
    DetailDialog *dialog = openDialog(form->cmdLoadFact);
    fill(dialog, {{"txtFireLoadFact", "0.49"}});
    EXPECT_FALSE(dialog->OK());
    EXPECT_EQ(messages.last().text, "Fire Load Factor Must be Between 0.5 and 3.0!");
    EXPECT_EQ(loads::FireLoadFactor(), 0.8f);
    fill(dialog, {{"txtFireLoadFact", "0.5"}});
    EXPECT_TRUE(dialog->OK());
    EXPECT_EQ(loads::FireLoadFactor(), 0.5f);
}

// With CompositeDesign "N", the super-load limit box is disabled. OK still passes with the
// out-of-range 50 and stores it unchanged.
TEST_F(DetailDialogTest, ShutteringStoresDisabledValuesAsShown) {
    deck::ModifyDesignDefaults(-1);
    deck::CompositeDesign("N");
    deck::SuperLoadSpanOver(50); // outside its range, as a design file may hold it
    loads::SuperLoadFactor(1.605f);
    loads::FireLoadFactor(0.2f);
    open();
    DetailDialog *limits = openDialog(form->cmdDefLimit);
    EXPECT_FALSE(limits->Box("txtSuperLoadDefLim")->Enabled());
    EXPECT_TRUE(limits->Box("txtConStageDefLim")->Enabled());
    EXPECT_TRUE(limits->OK());
    EXPECT_EQ(deck::SuperLoadSpanOver(), 50.0f);
    QApplication::processEvents();

    // The disabled super-load factor stores the text it shows, so 1.605 comes back as 1.61. The
    // fire factor of 0.2, below the 0.5 bound, is accepted and kept.
    DetailDialog *factors = openDialog(form->cmdLoadFact);
    EXPECT_FALSE(factors->Box("txtSuperLoadFact")->Enabled());
    const QString shown = factors->Box("txtSuperLoadFact")->Text();
    EXPECT_EQ(shown, QStringLiteral("1.61")); // two decimals, half away from zero
    EXPECT_TRUE(factors->OK());
    EXPECT_EQ(loads::SuperLoadFactor(), 1.61f);
    EXPECT_EQ(loads::FireLoadFactor(), 0.2f);
}

// While the dialog is active, and again after it closes and the MDI area is reactivated, the host
// keeps mdiParentMenus off and its reset entry enabled.
TEST_F(DetailDialogTest, ClosingTheDialogGivesTheExpertFormItsMenusBack) {
    open();
    DetailDialog *dialog = openDialog(form->cmdUDLDeadLoad);
    QTest::qWaitForWindowActive(dialog);
    EXPECT_FALSE(host.mdiParentMenus);
    dialog->close();
    QApplication::processEvents();
    area.activateWindow();
    QTest::qWaitForWindowActive(&area);
    EXPECT_FALSE(host.mdiParentMenus);
    EXPECT_TRUE(host.resetEntryEnabled);
}
