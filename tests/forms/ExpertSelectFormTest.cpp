// Select on the expert form offscreen: a design that runs opens its results, a refused one
// shows its message, ticks and focuses, and nothing the run raises leaves the command.

#include <QListWidget>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "forms/common/FormPieces.h"
#include "forms/expert/ExpertFields.h"
#include "forms/expert/SelectCommand.h"
#include "forms/expert/frmDeckRes.h"
#include "model/DesignDocumentData.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "platform/VbText.h"
#include "shell/ProgramIdentity.h"
#include "tests/designs/SampleDesigns.h"
#include "tests/forms/ExpertFixture.h"

namespace {

using namespace expertformtest;

class SelectFormTest : public ExpertFormTest {
protected:
    void SetUp() override {
        ExpertFormTest::SetUp();
        // The office floor: 5 m over VX60 with the recommended construction load, loads on the
        // slab and no fire rating, so Select asks nothing.
        deck::qs_fire_rate(0.0f);
        deck::SlabWidth(3.0f);
        loads::ConstructionLoad(1.5f);
        loads::DeadLoad(1.0f);
        loads::SuperLoad(3.5f);
    }

    void select() {
        if (!connected_)
            expert_select::ConnectSelect(*form, host);
        connected_ = true;
        QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
        QApplication::processEvents();
    }
    frmDeckRes *results() const { return qobject_cast<frmDeckRes *>(form->ResultsForm()); }
    bool hasFocus(QWidget *widget) const {
        QWidget *focused = QApplication::focusWidget();
        return focused && (focused == widget || widget->isAncestorOf(focused));
    }
    bool connected_ = false;
};

TEST_F(SelectFormTest, ADesignThatPassesItsChecksRunsAndShowsItsResults) {
    open();
    select();
    EXPECT_EQ(messages.count(), 0u);
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(basVxDsn::design_done, "Y");
    EXPECT_EQ(results()->lblLabel(2)->Caption().toStdString(), modVxw::ResultText());
    EXPECT_EQ(results()->lblLabel(4)->Caption().toStdString(), modVxw::FailureText());
    EXPECT_FALSE(modVxw::FailureText().empty());
    // The results are the active window: saving and printing are allowed.
    EXPECT_EQ(area.activeSubWindow()->widget(), results());
    EXPECT_TRUE(g_objTovrin->AllowSave());
    EXPECT_TRUE(g_objTovrin->AllowPrint());
    EXPECT_FALSE(host.resetEntryEnabled);
    // The form's values are in the data model.
    EXPECT_EQ(deck::qs_inp_span(), 5.0f);
    EXPECT_EQ(modVxw::FireInputComplete, "Y");
}

TEST_F(SelectFormTest, ARefusedDesignTicksTheDefaultsFocusesItsFieldAndClosesTheLastResults) {
    open();
    select();
    ASSERT_NE(results(), nullptr);
    QPointer<QWidget> earlier = results();

    deck::qs_wc_dry(2400); // read back by the form below
    form->txtConcreteDensityDry->NumericValue(vx::Variant(2400.0f));
    form->chkModifyDesignDefaults->Value(QS2CheckBox::Unchecked);
    select();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(earlier.isNull());
    EXPECT_EQ(form->ResultsForm(), nullptr);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, "Wet Concrete Density Must be Greater than Dry Density!");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_EQ(form->chkModifyDesignDefaults->Value(), QS2CheckBox::Checked);
    EXPECT_TRUE(form->txtConcreteDensityWet->isEnabled());
    EXPECT_TRUE(hasFocus(form->txtConcreteDensityWet));
}

TEST_F(SelectFormTest, YesToTheConstructionLoadQuestionPutsTheLoadInItsBox) {
    deck::qs_inp_span(2.5f); // effective construction span 2.5 m: 4.5 / 2.5 = 1.8 kN/m2
    open();
    messages.answer(vx::ui::vbYes);
    select();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, kProgramTitle);
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Question);
    EXPECT_EQ(form->txtConsLd->Text(), QStringLiteral("1.800"));
    EXPECT_TRUE(hasFocus(form->txtConsLd));
    EXPECT_EQ(form->ResultsForm(), nullptr);

    // No instead: the chain goes on and the design runs.
    messages.clear();
    form->txtConsLd->NumericValue(vx::Variant(1.5f));
    messages.answer(vx::ui::vbNo);
    select();
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_NE(results(), nullptr);
}

TEST_F(SelectFormTest, ALockedFieldIsNotFocusedAndTheDesignDoesNotRun) {
    // A VX146 design restored with a bar height the form's rules lock at 59 mm.
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    deck::qs_inp_span(3.5f);
    deck::NumberOfSpans(1);
    deck::SlabDepth(250);
    deck::MaxSlabDepth(300);
    deck::EndAnchorHeight(195);
    deck::qs_fire_rate(1.0f);
    fire::BarsPerTrough("1");
    fire::BarHeight(59);
    fire::BarDiameter(16);
    open();
    // The profile's rule locks the box as the control locks it: its edit box, not its window
    // (the load's later rules may have opened it again).
    form->txtBarHeight->Enabled(false);
    select();
    ASSERT_GE(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Bar Height Must be > 59!");
    // The focus stays on the button the user clicked.
    EXPECT_EQ(QApplication::focusWidget(), form->cmdSelectZeduzovez);
    EXPECT_EQ(form->ResultsForm(), nullptr);
}

TEST_F(SelectFormTest, AGaugeWithoutDataStopsAfterTheFormIsStored) {
    open();
    form->GaugeListBox->currentItem()->setText(QStringLiteral("1.30 mm"));
    select();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "There is No Data for the Input Profile and Gauge!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(deck::Gauge(), "1.30");
    EXPECT_TRUE(hasFocus(form->DeckListBox));
    EXPECT_EQ(form->ResultsForm(), nullptr);
}

TEST_F(SelectFormTest, AFailingRunIsReportedAndOpensNoResults) {
    open();
    basVxDsn::profile_file.reset(); // the profile data has gone
    select();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_NE(messages.last().prompt.find("No profile data"), std::string::npos)
        << messages.last().prompt;
    EXPECT_EQ(form->ResultsForm(), nullptr);
}

// A whole number beyond what the design keeps in an Integer (32767 mm, N/mm²) reaches a box when
// it is dropped into it or put in by an input method, neither of which the keystroke mask sees.
// Select refuses it as it refuses a number just beyond the box's range: the box's own check, its
// message and the focus on the box; the store before the checks has gone on to the last field.
TEST_F(SelectFormTest, AWholeNumberBeyondTheIntegerRangeGetsItsBoxsOwnCheck) {
    using expert_select::Field;
    // Two 10 mm bars of 460 N/mm² per trough at 100 mm centres, 40 mm up, for an hour: every
    // Integer box of the fire data is checked.
    sampledesigns::LoadSampleDesign("TwoSpanVX60MeshAndBars.VXF");
    // Its loads are the wizard's second page's; these ask no question.
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
    const std::optional<EnteredProfile> profile = FindEnteredProfile();
    ASSERT_TRUE(profile);
    const std::string justAboveTheDeck = vx::CStr(profile->record.OverallDepth + 1.0f);
    struct Case {
        Field box;
        const char *beyond;
        std::string justBeyondItsRange;
        std::string message; // the check's message, or its start where it names the profile
    };
    // VX60 is 60 mm deep: slabs from 110 mm (60 + 50) to 400 mm. Bars 32767 mm apart cannot sit
    // in the troughs of a deck, nor 32767 mm up stay within its height.
    const Case cases[] = {
        {Field::txtSlabDepth, "32768", "401", "Slab Depth Must be Between 110 and 400 mm!"},
        {Field::txtMaxSlabDepth, "32768", "401",
         "Maximum Slab Depth Must be Between 110 and 400 mm!"},
        {Field::txtBarCentres, "32768", "1000",
         "Input bar centres will not fit in the trough at the \rinput bar height. Re-enter bar "
         "Centres"},
        {Field::txtBarHeight, "32768", justAboveTheDeck,
         "Bar height must not exceed the overall deck profile height of "},
        {Field::cboBarYield, "40000", "1000", "Bar Yield Must be Between 100 and 999 N/mm²!"},
        {Field::cboBarYield, "32768", "1000", "Bar Yield Must be Between 100 and 999 N/mm²!"},
    };
    open();
    const auto put = [this](Field field, const std::string &text) {
        QWidget *box = form->FieldControl(field);
        if (auto *textBox = qobject_cast<QSTextBox *>(box))
            textBox->Text(QString::fromStdString(text));
        else if (auto *combo = qobject_cast<QSComboBox *>(box))
            combo->Text(QString::fromStdString(text));
    };
    const auto refusal = [&](Field field, const std::string &text) {
        put(field, text);
        form->txtConcreteDensityWet->Text(QStringLiteral("2410"));
        messages.clear();
        select();
        EXPECT_EQ(deck::qs_wc_wet(), 2410.0f) << "the store stopped before the last fields";
        EXPECT_TRUE(hasFocus(form->FieldControl(field))) << "the focus is not on the box";
        EXPECT_EQ(form->ResultsForm(), nullptr);
        return messages.count() == 1u ? messages.last() : vx::ui::RecordedMessage{};
    };
    // Each case starts from the design as loaded: leaving a box runs its rules on others (a
    // maximum depth follows a larger minimum).
    std::vector<std::pair<Field, std::string>> loaded;
    for (const expert_select::NumberField &number : expert_select::NumberFields())
        loaded.emplace_back(number.field, forms::TextIn(form->FieldControl(number.field)));
    for (const Case &c : cases) {
        SCOPED_TRACE(form->FieldControl(c.box)->objectName().toStdString() + " " + c.beyond);
        const vx::ui::RecordedMessage justBeyond = refusal(c.box, c.justBeyondItsRange);
        const vx::ui::RecordedMessage beyond = refusal(c.box, c.beyond);
        EXPECT_EQ(beyond.title, "Cannot Proceed");
        EXPECT_EQ(beyond.prompt.rfind(c.message, 0), 0u) << beyond.prompt;
        EXPECT_EQ(beyond.prompt, justBeyond.prompt);
        for (const auto &[field, text] : loaded)
            put(field, text);
    }
}

} // namespace
