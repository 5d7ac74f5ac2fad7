// The wizard's results page offscreen, on a real design of the shipped profile data: its
// labels, the steel-fibre offer and the two switches by click and by key, the focus after a
// switch, a switch whose design cannot run, its help texts and its ways out.

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "engine/DesignResults.h"
#include "enginedata/EngineData.h"
#include "forms/wizard/FibreAlternative.h"
#include "forms/wizard/WizardPagePieces.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/ui/Twips.h"
#include "shell/ProgramFont.h"
#include "tests/designs/SampleDesigns.h"
#include "tests/forms/WizardFixture.h"
#include "tests/forms/WizardPageFixture.h"
#include "tests/forms/common/DesignFormFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace {

using wizard::FibreChoice;

// A light VX50 mesh design at half an hour: the fibre table has no rows for VX50, so a passing
// fibre version of it is offered.
class ResultsPageTest : public wizardpagetest::WizardAreaTest {
protected:
    void SetUp() override {
        WizardAreaTest::SetUp();
        vxtest::PutLightVX50MeshDesign();
    }

    // Runs the design as page 3's Next does and shows the page over it. The trial's checks
    // answer as `offerAllowed` says.
    frmFDWizard4 *open() {
        host.LastResults(wizard::RunWizardDesign());
        page = designformtest::ShowInArea(
            area, new frmFDWizard4(host, *host.LastResults(), {[this] { return offerAllowed; }}));
        return page;
    }

    static void pressAlt(QWidget *page, Qt::Key key) {
        QTest::keyClick(page, key, Qt::AltModifier);
        QApplication::processEvents();
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
    bool shown(const char *name) const { return page->label(name)->isVisibleTo(page); }
    QString text(const char *name) const { return page->label(name)->Caption(); }

    QPointer<frmFDWizard4> page;
    bool offerAllowed = true;
};

TEST_F(ResultsPageTest, AMeshDesignShowsItsResultsAndTheOffer) {
    open();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Velantrix Design Wizard - Page 4 of 4"));
    EXPECT_EQ(text("lblTitle"), QStringLiteral("Composite Slab Design Results"));
    EXPECT_EQ(text("lblSelResult"), QStringLiteral("Passed Design"));
    EXPECT_EQ(text("lblCapMesh"), QStringLiteral("Mesh:"));
    EXPECT_EQ(text("lblWetDensity"), QStringLiteral("2450 kg/m³"));
    EXPECT_EQ(text("lblFireRating"), QStringLiteral("0.5 hrs"));
    EXPECT_FALSE(shown("lblCapFireMoment"));
    EXPECT_FALSE(shown("lblFireInsRatio"));

    EXPECT_EQ(page->Choice(), FibreChoice::Offer);
    EXPECT_TRUE(page->cmdToggleToStrovane->isVisibleTo(page));
    EXPECT_FALSE(page->cmdToggleToMesh->isVisibleTo(page));
    EXPECT_TRUE(page->lblToggleMessage->isVisibleTo(page));
    EXPECT_TRUE(page->lblToggleMessage->Caption().startsWith(
        QStringLiteral("Select this button to view the Strovane design results\n\nStrovane")));
    // The trial changed nothing the user entered and marked nothing.
    EXPECT_EQ(deck::qs_wc_wet(), 2450.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 2380.0f);
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_FALSE(host.dirty);
    // A results window allows saving and printing while it is active.
    EXPECT_TRUE(g_objTovrin->AllowSave());
    EXPECT_TRUE(g_objTovrin->AllowPrint());
    EXPECT_FALSE(host.resetEntryEnabled);
    EXPECT_EQ(frmFDWizard4::FibreWordMark().size(), QSize(78, 21));
}

TEST_F(ResultsPageTest, SwitchingToFibresAndBackByKeyMarksTheDesignEachTime) {
    open();
    pressAlt(page, Qt::Key_D);
    EXPECT_EQ(page->Choice(), FibreChoice::WayBack);
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_EQ(deck::qs_wc_wet(), 2423.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 2374.0f);
    EXPECT_TRUE(host.dirty);
    EXPECT_TRUE(page->Dirty());
    EXPECT_EQ(text("lblCapMesh"), QStringLiteral("Strovane Fibres:"));
    EXPECT_EQ(text("lblWetDensity"), QStringLiteral("2423 kg/m³"));
    EXPECT_EQ(page->lblToggleMessage->Caption(),
              QStringLiteral("Select this button to return to viewing the mesh design results"));
    EXPECT_FALSE(page->cmdToggleToStrovane->isVisibleTo(page));
    EXPECT_EQ(focused(), page->cmdToggleToMesh);

    host.dirty = false;
    page->cmdToggleToMesh->click();
    QApplication::processEvents();
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_EQ(deck::qs_wc_wet(), 2400.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 2350.0f);
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(page->Choice(), FibreChoice::Offer);
    EXPECT_EQ(focused(), page->cmdToggleToStrovane);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ResultsPageTest, EachSwitchKeepsTheResultsItShowsAsTheDesignsLast) {
    open();
    const results::DesignResults first = *host.LastResults();
    for (QPushButton *toggle : {page->cmdToggleToStrovane, page->cmdToggleToMesh}) {
        SCOPED_TRACE(toggle->objectName().toStdString());
        toggle->click();
        QApplication::processEvents();
        // What the page shows is what the document keeps for printing: the switch's own run
        // (the mesh design at the standard densities, not the first one), which the offer's
        // trial leaves the engine on.
        const results::DesignResults *kept = host.LastResults();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(text("lblSelResult").toStdString(), kept->resultText);
        EXPECT_EQ(text("lblSelReason").toStdString(), kept->failureText);
        EXPECT_EQ(kept->out.crit_ratio, results::CurrentDesignResults().out.crit_ratio);
        EXPECT_NE(kept->out.crit_ratio, first.out.crit_ratio);
    }
}

// Every input line's caption ends before its value begins, and the value ends inside the group
// frame around its caption; each line that does not is named.
void ExpectCaptionsClearOfTheirValues(const frmFDWizard4 &page) {
    const auto drawnRight = [](const QS2Label *label) {
        return label->x() + QFontMetrics(label->Font()).horizontalAdvance(label->Caption());
    };
    int lines = 0;
    for (const QS2Label *caption : page.findChildren<QS2Label *>()) {
        const QString name = caption->objectName();
        if (!name.startsWith(QStringLiteral("lblCap")) || !caption->isVisibleTo(&page))
            continue;
        const QS2Label *value = page.label(("lbl" + name.mid(6)).toLatin1().constData());
        if (!value || !value->isVisibleTo(&page))
            continue; // a heading or a check row's caption
        ++lines;
        EXPECT_LT(drawnRight(caption), value->x())
            << '"' << caption->Caption().toStdString() << "\" runs into its value \""
            << value->Caption().toStdString() << '"';
        for (const QFrame *frame : page.findChildren<QFrame *>()) {
            if (!frame->geometry().contains(caption->geometry().center()))
                continue;
            EXPECT_LT(drawnRight(value), frame->geometry().right())
                << '"' << value->Caption().toStdString() << "\" runs out of "
                << frame->objectName().toStdString();
        }
    }
    EXPECT_GE(lines, 10); // the lines of a composite design
}

// The program's font while it lives (the forms are laid out for it), the test program's after.
class ProgramFontInUse {
public:
    ProgramFontInUse() { UseFormFont(); }
    ~ProgramFontInUse() {
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::removeSubstitutions(QStringLiteral("Arial"));
        QApplication::setFont(kept_);
    }

private:
    QFont kept_ = QApplication::font();
};

TEST_F(ResultsPageTest, EveryCaptionStandsClearOfItsValue) {
    const ProgramFontInUse font;
    open();
    {
        SCOPED_TRACE("mesh");
        ExpectCaptionsClearOfTheirValues(*page);
    }
    page->cmdToggleToStrovane->click();
    QApplication::processEvents();
    {
        SCOPED_TRACE("switched to steel fibres");
        ExpectCaptionsClearOfTheirValues(*page);
    }
    // A fibre design that the fibre table has a row for names the fibre product too.
    area.closeAllSubWindows();
    QApplication::processEvents();
    sampledesigns::LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF");
    open();
    ASSERT_TRUE(text("lblMesh").endsWith(QStringLiteral("SF 65/35")))
        << text("lblMesh").toStdString();
    SCOPED_TRACE("steel fibres with their product");
    ExpectCaptionsClearOfTheirValues(*page);
}

TEST_F(ResultsPageTest, EveryCheckRowStandsInsideItsFrameAboveTheButtons) {
    // A floor with a concentrated load and an hour's fire: every row of the check table shows.
    const ProgramFontInUse font;
    sampledesigns::LoadSampleDesign("OfficeFloorOnePointLoad.VXF");
    open();
    const QFrame *frame = page->findChild<QFrame *>(QStringLiteral("fraDesignDetails"));
    ASSERT_NE(frame, nullptr);
    const int rule = vx::ui::TwipsToPixels(wizard::kBottomRule_tw);
    EXPECT_TRUE(page->rect().contains(frame->geometry()));
    EXPECT_LT(frame->geometry().bottom(), rule) << "the frame reaches the rule above the buttons";
    // Inside the frame's lines.
    const QRect inside = frame->geometry().adjusted(1, 1, -1, -1);
    for (int row = 1; row <= results::kCheckRowCount; ++row) {
        const auto names = wizard::ResultsLayout::RowLabels(row);
        const QS2Label *caption = page->label(names[0].c_str());
        ASSERT_NE(caption, nullptr) << names[0];
        EXPECT_TRUE(caption->isVisibleTo(page)) << names[0];
        for (const std::string &name : names) {
            const QS2Label *label = page->label(name.c_str());
            if (!label->isVisibleTo(page))
                continue;
            const std::string where = "row " + std::to_string(row) + " (" +
                                      caption->Caption().toStdString() + "): " + name + " at top " +
                                      std::to_string(label->y()) + " and height " +
                                      std::to_string(label->height()) + " px";
            EXPECT_TRUE(inside.contains(label->geometry()))
                << where << " leaves its frame, whose lines run from " << frame->geometry().top()
                << " to " << frame->geometry().bottom() << " px";
            EXPECT_LT(label->geometry().bottom(), rule)
                << where << " reaches the rule above the buttons at " << rule << " px";
        }
    }
}

TEST_F(ResultsPageTest, BackToMeshWithoutAnOfferFocusesFinish) {
    open();
    page->cmdToggleToStrovane->click();
    offerAllowed = false;
    page->cmdToggleToMesh->click();
    QApplication::processEvents();
    EXPECT_EQ(page->Choice(), FibreChoice::None);
    EXPECT_FALSE(page->cmdToggleToStrovane->isVisibleTo(page));
    EXPECT_FALSE(page->lblToggleMessage->isVisibleTo(page));
    EXPECT_EQ(focused(), page->cmdFinish);
}

TEST_F(ResultsPageTest, APageLoadedWithFibresOffersNothingAndItsKeysDoNothing) {
    fire::ReinforcementType(1);
    open();
    EXPECT_EQ(page->ReinforcementTypeAtLoad(), 1);
    EXPECT_EQ(page->Choice(), FibreChoice::None);
    EXPECT_FALSE(page->cmdToggleToStrovane->isVisibleTo(page));
    EXPECT_FALSE(page->cmdToggleToMesh->isVisibleTo(page));
    EXPECT_FALSE(page->lblToggleMessage->isVisibleTo(page));
    pressAlt(page, Qt::Key_D);
    pressAlt(page, Qt::Key_M);
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_FALSE(host.dirty);
}

TEST_F(ResultsPageTest, ASwitchWhoseDesignCannotRunSaysSoAndLeavesThePage) {
    open();
    // A gauge the profile data has no record of: the design cannot start.
    deck::Gauge("9.99");
    page->cmdToggleToStrovane->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Cannot Proceed");
    EXPECT_NE(messages.messages()[0].text.find("No Data"), std::string::npos);
    EXPECT_TRUE(page);
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_EQ(deck::qs_wc_wet(), 2450.0f);
    EXPECT_EQ(text("lblCapMesh"), QStringLiteral("Mesh:"));
}

TEST_F(ResultsPageTest, ButtonsShowTheirHelpAndEscapeClosesThePage) {
    open();
    page->cmdBack->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(host.helpLine.text, QStringLiteral("Back to previous page (Design Defaults)"));
    page->cmdFinish->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(host.helpLine.text, QStringLiteral("End wizard"));
    page->cmdToggleToStrovane->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(host.helpLine.text, QStringLiteral("default"));

    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_EQ(host.helpShown, 1);

    QTest::keyClick(focused(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(page);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // The results window has gone: saving and printing are forbidden again.
    EXPECT_FALSE(g_objTovrin->AllowSave());
    EXPECT_FALSE(g_objTovrin->AllowPrint());
    EXPECT_TRUE(host.mdiParentMenus);
}

TEST_F(ResultsPageTest, FinishForbidsSavingAndThePageButtonsOpenTheirPages) {
    open();
    page->cmdFinish->click();
    QApplication::processEvents();
    EXPECT_FALSE(page);
    EXPECT_FALSE(g_objTovrin->AllowSave());
    EXPECT_FALSE(g_objTovrin->AllowPrint());

    open();
    page->cmdPage2->click();
    QApplication::processEvents();
    EXPECT_FALSE(page);
    EXPECT_NE(area.findChild<frmFDWizard2 *>(), nullptr);
    area.closeAllSubWindows();
    QApplication::processEvents();

    open();
    page->cmdPage1->click();
    QApplication::processEvents();
    EXPECT_FALSE(page);
    EXPECT_NE(area.findChild<frmFDWizard1 *>(), nullptr);
}

TEST_F(ResultsPageTest, BackAfterASwitchShowsTheDesignDefaultsWithTheFibreDensities) {
    open();
    page->cmdToggleToStrovane->click();
    page->cmdBack->click();
    QApplication::processEvents();
    EXPECT_FALSE(page);
    auto *defaults = area.findChild<frmFDWizard3 *>();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->txtWet->Text(), QStringLiteral("2423"));
    EXPECT_EQ(defaults->txtDry->Text(), QStringLiteral("2374"));
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
