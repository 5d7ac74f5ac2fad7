// The line load guide over the wizard's loading page: opened from a column's guide button, its
// OK on the last column writes the column back and moves on to Next.
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/partialloads/frmLLdGuide.h"
#include "tests/forms/WizardLoadingPageFixture.h"

using namespace wizardloadingtest;

TEST_F(LoadingPageTest, LineGuideOfTheLastColumnWritesItBackAndMovesOnToNext) {
    // A line 2 m along the span and 0.2 m wide; 2 kN/m² over its width is 0.4 kN/m.
    PutLoad(5, 1);
    PaIn::DimAlongSpan(5, 2);
    PaIn::DimAcrossSpan(5, 0.2f);
    PaIn::NumLoads(5);
    frmFDWizard2 *p = openPage();
    p->cmdLoad[4]->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(p->cmdLoad[4], Qt::LeftButton);
    QApplication::processEvents();
    auto *guide = area.findChild<frmLLdGuide *>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Partial Area Load 5 - Line Load Guide"));
    EXPECT_EQ(guide->LoadColourShown(), 0xFF0000u); // blue
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(guide->Transverse());
    EXPECT_EQ(guide->txtTextBox(1)->Text(), QStringLiteral("0.400"));

    guide->cmdCommandButton(0)->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(area.findChild<frmLLdGuide *>(), nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(basPALoads::LineLoadTransverse(5), 0);
    EXPECT_TRUE(p->chkConcentratedLoad[4]->IsChecked());
    const QWidget *focused = QApplication::focusWidget();
    EXPECT_TRUE(focused && (focused == p->cmdNext || p->cmdNext->isAncestorOf(focused)));
}
