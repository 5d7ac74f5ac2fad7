// Every access key of the expert form and the four wizard pages pressed inside the real main
// window with its menus, as a user presses it: each caption's key reaches its control or presses
// its button, and no menu title takes it; a hidden menu takes no key at all. (The partial-load
// form, the load guides and the plan preview are pressed in FormKeysAppTest.)
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Fire.h"
#include "tests/app/AppFixture.h"
#include "tests/app/KeyPresses.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;

namespace {

std::string AltName(Qt::Key key) {
    return "Alt+" + QKeySequence(key).toString().toStdString();
}

void FocusOn(QWidget *control) {
    control->setFocus(Qt::TabFocusReason);
    Settle();
}

// A caption's key pressed from a control elsewhere on the form reaches the caption's control.
struct CaptionKey {
    Qt::Key key;
    QWidget *target;
};

void ExpectKeysReach(mdiMain &main, QWidget *start, const std::vector<CaptionKey> &keys) {
    for (const CaptionKey &k : keys) {
        SCOPED_TRACE(AltName(k.key));
        FocusOn(start);
        PressAlt(k.key, &main);
        EXPECT_TRUE(FocusIn(k.target)) << k.target->objectName().toStdString();
        EXPECT_TRUE(MenusClosed(main));
    }
}

// A key of a menu that is hidden just now does nothing: the focus stays where it was.
void ExpectHiddenMenuKeyIgnored(mdiMain &main, QWidget *at, Qt::Key key) {
    SCOPED_TRACE(AltName(key) + " of a hidden menu");
    FocusOn(at);
    PressAlt(key, &main);
    EXPECT_TRUE(FocusIn(at));
    EXPECT_TRUE(MenusClosed(main));
}

template <class Page> Page *PageShown(mdiMain &main) {
    Settle();
    return main.findChild<Page *>();
}

} // namespace

TEST_F(MainWindowApp, AHiddenMenuTakesNoKeyAndAShownOneDoes) {
    mdiMain &main = open();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_FALSE(main.mnuMain()(mdiMain::TopWindow)->isVisible());
    PressAlt(Qt::Key_W, &main);
    EXPECT_TRUE(MenusClosed(main)) << "the hidden Window menu took Alt+W";

    // The shown File menu answers its key.
    PressAlt(Qt::Key_F, &main);
    EXPECT_EQ(main.menuBar()->activeAction(), main.mnuMain()(mdiMain::TopFile));
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                      : static_cast<QWidget *>(main.menuBar()),
                    Qt::Key_Escape);
    Settle();
}

TEST_F(MainWindowApp, EveryAccessKeyOfTheExpertFormReachesItsControl) {
    vxtest::PutWizardSampleDesign();
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    mdiMain &main = *window;
    Settle();
    ASSERT_FALSE(main.mnuMain()(mdiMain::TopDesign)->isVisible());

    // " &Use of Product ", " &Analysis Type ", "&Deck Profile && Minimum Gauge" (Alt+D against
    // the hidden Design menu), " Fi&re Data ", " Spa&n Details ", " Sla&b Details " and
    // " &Loadings (kN/m²) ": each frame title leads to the frame's first control.
    ExpectKeysReach(main, form->txtSuperLd,
                    {{Qt::Key_U, form->optCompDesign},
                     {Qt::Key_A, form->optAnalDesign},
                     {Qt::Key_D, form->DeckListBox},
                     {Qt::Key_R, form->cboFireRating},
                     {Qt::Key_N, form->txtSpan},
                     {Qt::Key_B, form->txtSlabWidth},
                     {Qt::Key_L, form->txtConsLd}});

    // "&Modify Design Defaults" is the check box itself: its key ticks it.
    const int16_t before = form->chkModifyDesignDefaults->Value();
    ExpectKeysReach(main, form->txtSuperLd, {{Qt::Key_M, form->chkModifyDesignDefaults}});
    EXPECT_NE(form->chkModifyDesignDefaults->Value(), before);

    // "&Select" presses Select.
    QSignalSpy select(form->cmdSelectZeduzovez, &QPushButton::clicked);
    FocusOn(form->txtSuperLd);
    PressAlt(Qt::Key_S, &main);
    EXPECT_EQ(select.count(), 1);
    EXPECT_TRUE(MenusClosed(main));
}

TEST_F(MainWindowApp, EveryAccessKeyOfTheWizardPagesReachesItsControl) {
    // A light VX50 slab: it passes every page, and the results page offers steel fibres.
    vxtest::PutLightVX50MeshDesign();
    mdiMain &main = openWizard();

    // Page 1: Alt+D is the hidden Design menu's; "&Next  >" leads on.
    auto *general = PageShown<frmFDWizard1>(main);
    ASSERT_NE(general, nullptr);
    ExpectHiddenMenuKeyIgnored(main, general->txtSpan_m, Qt::Key_D);
    FocusOn(general->txtSpan_m);
    PressAlt(Qt::Key_N, &main);
    ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;

    // Page 2: Alt+1 to Alt+5 reach the load types, "Preview &areas" its box, "&Zero Loads"
    // asks before it clears, "<  &Back" goes back.
    auto *loading = PageShown<frmFDWizard2>(main);
    ASSERT_NE(loading, nullptr);
    ExpectHiddenMenuKeyIgnored(main, loading->txtXStart_m[0], Qt::Key_D);
    ExpectKeysReach(main, loading->txtXStart_m[0],
                    {{Qt::Key_1, loading->cboArea[0]},
                     {Qt::Key_2, loading->cboArea[1]},
                     {Qt::Key_3, loading->cboArea[2]},
                     {Qt::Key_4, loading->cboArea[3]},
                     {Qt::Key_5, loading->cboArea[4]},
                     {Qt::Key_A, loading->chkPreviewAreas}});
    messages.answer(vx::ui::vbNo);
    FocusOn(loading->txtXStart_m[0]);
    PressAlt(Qt::Key_Z, &main);
    ASSERT_EQ(messages.messages().size(), 1u) << "Zero Loads asks first";
    EXPECT_TRUE(MenusClosed(main));
    messages.clear();
    PressAlt(Qt::Key_B, &main);
    general = PageShown<frmFDWizard1>(main);
    ASSERT_NE(general, nullptr) << "Alt+B";
    PressAlt(Qt::Key_N, &main);
    ASSERT_NE(PageShown<frmFDWizard2>(main), nullptr);
    PressAlt(Qt::Key_N, &main);
    ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;

    // Page 3: "&Modify Design Defaults" leads to its box, not to Cancel.
    auto *defaults = PageShown<frmFDWizard3>(main);
    ASSERT_NE(defaults, nullptr);
    ExpectHiddenMenuKeyIgnored(main, defaults->cmdNext, Qt::Key_D);
    const int16_t modify = defaults->chkModify->Value();
    ExpectKeysReach(main, defaults->cmdNext, {{Qt::Key_M, defaults->chkModify}});
    EXPECT_EQ(defaults->chkModify->Value(), modify);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Settle();
    EXPECT_NE(defaults->chkModify->Value(), modify) << "Space after Alt+M ticks the box";
    PressAlt(Qt::Key_B, &main);
    ASSERT_NE(PageShown<frmFDWizard2>(main), nullptr) << "Alt+B";
    PressAlt(Qt::Key_N, &main);
    ASSERT_NE(PageShown<frmFDWizard3>(main), nullptr);
    PressAlt(Qt::Key_N, &main);
    ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;

    // Page 4: Alt+D and Alt+M switch the reinforcement, "Page &1", "Page &2" and "<  &Back"
    // go back, "&Finish" ends the wizard against the File menu's own Alt+F.
    auto *results = PageShown<frmFDWizard4>(main);
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->cmdToggleToStrovane->isVisibleTo(results));
    PressAlt(Qt::Key_D, &main);
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_TRUE(MenusClosed(main));
    PressAlt(Qt::Key_M, &main);
    EXPECT_EQ(fire::ReinforcementType(), 0);
    EXPECT_TRUE(MenusClosed(main));
    const struct {
        Qt::Key key;
        int pageShown;
        int nextsBack; // Next presses from that page to the results again
    } ways[] = {{Qt::Key_1, 1, 3}, {Qt::Key_2, 2, 2}, {Qt::Key_B, 3, 1}};
    for (const auto &way : ways) {
        SCOPED_TRACE(AltName(way.key));
        PressAlt(way.key, &main);
        EXPECT_TRUE(MenusClosed(main));
        EXPECT_EQ(main.findChild<frmFDWizard4 *>(), nullptr);
        const bool shown = way.pageShown == 1   ? main.findChild<frmFDWizard1 *>() != nullptr
                           : way.pageShown == 2 ? main.findChild<frmFDWizard2 *>() != nullptr
                                                : main.findChild<frmFDWizard3 *>() != nullptr;
        EXPECT_TRUE(shown);
        for (int n = 0; n < way.nextsBack; ++n)
            PressAlt(Qt::Key_N, &main);
        ASSERT_NE(PageShown<frmFDWizard4>(main), nullptr);
    }
    PressAlt(Qt::Key_F, &main);
    EXPECT_EQ(designWindows(), 0) << "Alt+F pressed Finish";
    EXPECT_TRUE(MenusClosed(main));

    // "&Cancel" closes a page.
    main.mnuDesign()(1)->trigger();
    ASSERT_NE(PageShown<frmFDWizard1>(main), nullptr);
    PressAlt(Qt::Key_C, &main);
    Settle();
    EXPECT_EQ(designWindows(), 0) << "Alt+C pressed Cancel";
    EXPECT_TRUE(MenusClosed(main));
    EXPECT_TRUE(messages.messages().empty());
}
