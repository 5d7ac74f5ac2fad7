// The general-input page filled from the design data and stored back by Next, and the check
// that Next runs: its message, the field it focuses and the silent call.
#include <QPushButton>

#include "tests/forms/WizardPageFixture.h"

#include <QMdiSubWindow>
#include <vector>

#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/GeneralInputStore.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/DesignDocumentData.h"
#include "model/EnteredProfile.h"
#include "platform/VbText.h"

using namespace wizardpagetest;

TEST_F(WizardPageTest, LoadSelectsTheStoredGauge) {
    struct Case {
        const char *stored;
        int row; // VX60 lists 0.90, 1.00, 1.10 and 1.20 mm; none is chosen for another
    };
    for (const Case c : {Case{"0.9", 0}, Case{"1.2", 3}, Case{"1.5", -1}}) {
        SCOPED_TRACE(c.stored);
        deck::Gauge(c.stored);
        open();
        EXPECT_EQ(page->GaugeListBox->currentRow(), c.row);
        EXPECT_FALSE(host.dirty);
        page->parentWidget()->close();
        QApplication::processEvents();
    }
}

TEST_F(WizardPageTest, LoadingADeepProfileDesignAppliesNoProfileDefaults) {
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    deck::NumberOfSpans(1);
    fire::BarsPerTrough("1");
    fire::BarHeight(70);
    fire::BarDiameter(20);
    deck::ConstructionStageSpanOver(150);
    deck::ConstructionStageMaxDeflection(25);
    deck::EndAnchorHeight(180);
    open();
    EXPECT_EQ(page->txtHeight_mm->Text(), QStringLiteral("70"));
    EXPECT_EQ(page->cboDiameter_mm->Text(), QStringLiteral("20"));
    EXPECT_EQ(fire::BarHeight(), 70);
    EXPECT_EQ(fire::BarDiameter(), 20);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 150);
    EXPECT_EQ(deck::ConstructionStageMaxDeflection(), 25);
    EXPECT_EQ(deck::EndAnchorHeight(), 180);
    EXPECT_FALSE(host.dirty);
}

TEST_F(WizardPageTest, MinimumBarsOnVX50LoadAsOne) {
    deck::qs_profile("VX50");
    fire::BarsPerTrough("M");
    open();
    EXPECT_EQ(page->cboBars->Text(), QStringLiteral("One"));
    EXPECT_EQ(fire::BarsPerTrough(), "1");
}

TEST_F(WizardPageTest, NextStoresTheReinforcementWithItsDensities) {
    struct Case {
        int16_t concrete;
        float fibreWet, fibreDry, meshWet, meshDry;
    };
    for (const Case c : {Case{0, 2423, 2374, 2400, 2350}, Case{1, 1926, 1826, 1900, 1800}}) {
        SCOPED_TRACE(c.concrete);
        deck::ConcreteType(c.concrete);
        fire::ReinforcementType(0);
        open();
        page->optStrovaneFibresReinforcement->Value(true);
        page->cmdNext->click();
        EXPECT_EQ(fire::ReinforcementType(), 1);
        EXPECT_EQ(deck::qs_wc_wet(), c.fibreWet);
        EXPECT_EQ(deck::qs_wc_dry(), c.fibreDry);
        // Densities edited since then survive a store without a change of reinforcement.
        deck::qs_wc_wet(2500);
        page->cmdNext->click();
        EXPECT_EQ(deck::qs_wc_wet(), 2500.0f);
        page->optMeshReinforcement->Value(true);
        page->cmdNext->click();
        EXPECT_EQ(fire::ReinforcementType(), 0);
        EXPECT_EQ(deck::qs_wc_wet(), c.meshWet);
        EXPECT_EQ(deck::qs_wc_dry(), c.meshDry);
        EXPECT_EQ(modVxw::FireInputComplete, "Y");
        page->parentWidget()->close();
        QApplication::processEvents();
    }
}

TEST_F(WizardPageTest, NextStoresTheBarsAndTheMesh) {
    struct Case {
        const char *bars;
        const char *code;
        int16_t centres, height;
    };
    open();
    type(page->txtCentres_mm, QStringLiteral("120"), page->txtHeight_mm);
    type(page->txtHeight_mm, QStringLiteral("45"), page->txtSpan_m);
    for (const Case c : {Case{"One", "1", 0, 45}, Case{"None", "0", 0, 0},
                         Case{"Min", "M", 120, 45}, Case{"Two", "2", 120, 45}}) {
        SCOPED_TRACE(c.bars);
        page->cboBars->Text(QString::fromLatin1(c.bars));
        page->cmdNext->click();
        EXPECT_EQ(fire::BarsPerTrough(), c.code);
        EXPECT_EQ(fire::BarCentres(), c.centres);
        EXPECT_EQ(fire::BarHeight(), c.height);
    }
    // Half an hour on a composite slab needs only the minimum mesh.
    page->cboFireRating->Text(QStringLiteral("0.5"));
    page->cmdNext->click();
    EXPECT_EQ(fire::Mesh(), "Min ");
}

TEST_F(WizardPageTest, ShutteringKeepsTheCompositeOnlyFields) {
    deck::ScreedDepth(40);
    fire::SpanLocation("E");
    fire::FibreDosage(35);
    open();
    page->cboProductUse->Text(QStringLiteral("Permanent Shuttering"));
    // Edits to the disabled composite fields are not stored.
    page->txtSlabWidth_m->NumericValue(vx::Variant(5.0f));
    page->txtMaxSlabDepth_mm->NumericValue(vx::Variant(int16_t{300}));
    page->txtScreedDepth_mm->NumericValue(vx::Variant(int16_t{60}));
    page->cboFireRating->Text(QStringLiteral("2.0"));
    page->optInternal->Value(true);
    page->optStrovaneFibresReinforcement->Value(true);
    page->cmdNext->click();
    EXPECT_EQ(deck::CompositeDesign(), "N");
    EXPECT_EQ(deck::SlabWidth(), 3.0f);
    EXPECT_EQ(deck::MaxSlabDepth(), 200);
    EXPECT_EQ(deck::ScreedDepth(), 40.0f);
    EXPECT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(fire::SpanLocation(), "E");
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_EQ(fire::FibreDosage(), 35);
}

TEST_F(WizardPageTest, NextWithAFailingSpanStoresItShowsWhyAndStays) {
    open();
    type(page->txtSpan_m, QStringLiteral("12"), page->txtSupportWidth_mm);
    page->cmdNext->click();
    QApplication::processEvents();
    EXPECT_EQ(deck::qs_inp_span(), 12.0f);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, "Span Must be Between 1 and 10 m!");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_FALSE(page.isNull());
    EXPECT_TRUE(page->txtSpan_m->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == page->txtSpan_m);
}

// A whole number beyond what the design keeps in an Integer (dropped into a box, or put in by an
// input method, which the keystroke mask does not see) is stored as far as the Integer goes and
// refused as a number just beyond the box's range is: the box's own message and the focus on the
// box. The fibre dosage and the bar diameter are lists that take only their entries.
TEST_F(WizardPageTest, NextRefusesAWholeNumberBeyondTheIntegerRangeWithItsBoxsCheck) {
    open();
    const std::optional<EnteredProfile> profile = FindEnteredProfile();
    ASSERT_TRUE(profile);
    struct Case {
        const char *box;
        const char *beyond;
        std::string justBeyondItsRange;
        std::string message; // the check's message, or its start where it names the profile
    };
    // VX60 is 60 mm deep: slabs from 110 mm (60 + 50) to 400 mm. Bars 32767 mm apart cannot sit
    // in the troughs of a deck, nor 32767 mm up stay within its height.
    const Case cases[] = {
        {"txtMinSlabDepth_mm", "32768", "401", "Slab Depth Must be Between 110 and 400 mm!"},
        {"txtMaxSlabDepth_mm", "32768", "401",
         "Maximum Slab Depth Must be Between 110 and 400 mm!"},
        {"txtCentres_mm", "32768", "1000",
         "Input bar centres will not fit in the trough at the \rinput bar height. Re-enter bar "
         "Centres"},
        {"txtHeight_mm", "32768", vx::CStr(profile->record.OverallDepth + 1.0f),
         "Bar height must not exceed the overall deck profile height of "},
        {"cboYield_Nmm2", "40000", "1000", "Bar Yield Must be Between 100 and 999 N/mm²!"},
    };
    const auto put = [](QWidget *box, const std::string &text) {
        if (auto *textBox = qobject_cast<QSTextBox *>(box))
            textBox->Text(QString::fromStdString(text));
        else if (auto *combo = qobject_cast<QSComboBox *>(box))
            combo->Text(QString::fromStdString(text));
    };
    const auto refusal = [&](QWidget *box, const std::string &text) {
        put(box, text);
        messages.clear();
        page->cmdNext->click();
        QApplication::processEvents();
        EXPECT_FALSE(page.isNull());
        EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == box)
            << "the focus is not on the box";
        return messages.count() == 1u ? messages.last() : vx::ui::RecordedMessage{};
    };
    // Each case starts from the design as loaded: leaving a box runs its rules on others (a
    // maximum depth follows a larger minimum).
    std::vector<std::pair<QWidget *, std::string>> loaded;
    for (const wizard::GeneralNumber &number : wizard::GeneralNumbers()) {
        QWidget *box = page->findChild<QWidget *>(QString::fromLatin1(number.box));
        loaded.emplace_back(box, forms::TextIn(box));
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.beyond);
        auto *box = page->findChild<QWidget *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        const vx::ui::RecordedMessage justBeyond = refusal(box, c.justBeyondItsRange);
        const vx::ui::RecordedMessage beyond = refusal(box, c.beyond);
        EXPECT_EQ(beyond.title, "Cannot Proceed");
        EXPECT_EQ(beyond.prompt.rfind(c.message, 0), 0u) << beyond.prompt;
        EXPECT_EQ(beyond.prompt, justBeyond.prompt);
        for (const auto &[loadedBox, text] : loaded)
            put(loadedBox, text);
    }
}

// Valid input moves on to the loading page in the same place; its Back returns here.
TEST_F(WizardPageTest, ValidInputOpensTheLoadingPageAndBackReturns) {
    open();
    page->cboBars->Text(QStringLiteral("None"));
    page->cmdNext->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.messages().empty());
    auto shown = [this] {
        std::vector<QWidget *> pages;
        for (QMdiSubWindow *frame : area.subWindowList())
            if (frame->isVisible())
                pages.push_back(frame->widget());
        return pages;
    };
    ASSERT_EQ(shown().size(), 1u);
    auto *loading = qobject_cast<frmFDWizard2 *>(shown()[0]);
    ASSERT_NE(loading, nullptr);

    loading->cmdBack->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(qobject_cast<frmFDWizard1 *>(shown()[0]), nullptr);
}

TEST_F(WizardPageTest, DisabledMaximumDepthHandsTheFocusToTheMinimum) {
    // Fibres on their own at an hour, double span, on the test table's VX60 rows (depth 150):
    // the maximum depth of 200 exceeds the table's 150, yet analysis only has disabled it.
    deck::AnalysisAndDesign("N");
    deck::SlabDepth(150);
    deck::MaxSlabDepth(200);
    fire::ReinforcementType(1);
    fire::BarsPerTrough("0");
    fire::FibreDosage(30);
    open();
    ASSERT_FALSE(page->txtMaxSlabDepth_mm->Enabled());
    focus(page->txtSpan_m);
    EXPECT_FALSE(page->IsValid(false));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.last().prompt.find("The maximum slab depth allowed"), std::string::npos);
    EXPECT_TRUE(page->txtMinSlabDepth_mm->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == page->txtMinSlabDepth_mm);
}

TEST_F(WizardPageTest, DeclinedRatingQuestionFocusesTheRating) {
    fire::BarsPerTrough("0");
    open();
    focus(page->cboFireRating);
    page->cboFireRating->Text(QStringLiteral("2.0"));
    focus(page->txtSpan_m);
    ASSERT_EQ(modVxw::FireRatingChanged, "Y");
    messages.answer(vx::ui::vbNo);
    page->cmdNext->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Do you wish to retain current \rfire reinforcement data?");
    EXPECT_TRUE(page->cboFireRating->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == page->cboFireRating);
}

TEST_F(WizardPageTest, SilentCheckShowsNothingAndLeavesTheFocus) {
    deck::qs_inp_span(12);
    open();
    focus(page->txtSlabWidth_m);
    QWidget *before = QApplication::focusWidget();
    EXPECT_FALSE(page->IsValid(true));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(QApplication::focusWidget(), before);
}
