// The wizard's loading page in the whole program: reached from the general input, its plan
// preview, its keys, Zero Loads, the uniform loads' typed total, Back and Next, as a user
// works through them.
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "enginedata/EngineData.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"
#include "tests/app/KeyPresses.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;

namespace {

template <class Form> Form *Shown(mdiMain &main) {
    for (QMdiSubWindow *frame : main.mdiArea()->subWindowList())
        if (auto *form = qobject_cast<Form *>(frame->widget()); form && frame->isVisible())
            return form;
    return nullptr;
}

} // namespace

TEST_F(MainWindowApp, WizardLoadingPageZeroesLoadsTakesATypedTotalAndMovesBackAndOn) {
    shell::MainWindowServices services;
    services.wizard = &wizard::CreateWizard;
    mdiMain &main = open(std::move(services));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // A slab whose general input passes.
    vxtest::PutWizardSampleDesign();

    main.mnuDesign()(1)->trigger();
    Settle();
    auto *first = Shown<frmFDWizard1>(main);
    ASSERT_NE(first, nullptr);
    first->cmdNext->click();
    Settle();
    auto *loading = Shown<frmFDWizard2>(main);
    ASSERT_NE(loading, nullptr) << (messages.messages().empty() ? std::string()
                                                                : messages.last().prompt);
    // The first activation opened the plan preview beside the page, which kept the focus.
    EXPECT_NE(Shown<frmPaLdPrev>(main), nullptr);
    EXPECT_EQ(loading->chkPreviewAreas->Value(), QS2CheckBox::Checked);

    // Alt+2 from the construction load goes to load 2's type.
    QLineEdit *construction = loading->txtConstructionLoad_kNm2->txtSingleLine();
    construction->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(construction, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(FocusIn(loading->cboArea[1]));

    // A load typed into column 1, then cleared by Zero Loads answered Yes.
    QLineEdit *x = loading->txtXStart_m[0]->txtSingleLine();
    QTest::mouseClick(x, Qt::LeftButton);
    x->selectAll();
    QTest::keyClicks(x, "2");
    messages.answer(vx::ui::vbYes);
    QTest::mouseClick(loading->cmdZeroLoads, Qt::LeftButton);
    Settle();
    EXPECT_EQ(messages.last().title, "Clear Current Window Input");
    EXPECT_EQ(loading->txtXStart_m[0]->Text(), "0.000");

    // A typed dead total becomes the finishes, shown on leaving it.
    QLineEdit *dead = loading->txtUDLDead_UDL_kNm2->txtSingleLine();
    QTest::mouseClick(dead, Qt::LeftButton);
    dead->selectAll();
    QTest::keyClicks(dead, "2.5");
    QTest::mouseClick(construction, Qt::LeftButton);
    EXPECT_EQ(loading->txtUDLDead_Finishes_kNm2->Text(), "2.500");
    EXPECT_TRUE(main.SaveFile().Dirty());

    // Back stores the page and shows the general input again; its Next a fresh loading page.
    loading->cmdBack->click();
    Settle();
    EXPECT_EQ(loads::DeadLoad(), 2.5f);
    EXPECT_EQ(UDL::Finishes(), 2.5f);
    EXPECT_EQ(PaIn::NumLoads(), 0);
    EXPECT_EQ(Shown<frmPaLdPrev>(main), nullptr);
    first = Shown<frmFDWizard1>(main);
    ASSERT_NE(first, nullptr);
    first->cmdNext->click();
    Settle();
    loading = Shown<frmFDWizard2>(main);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->txtUDLDead_UDL_kNm2->Text(), "2.500");

    // Cancel closes the page and its preview, and no wizard page is left.
    loading->cmdCancel->click();
    Settle();
    EXPECT_EQ(designWindows(), 0);
    EXPECT_TRUE(g_objMain->MdiParentMenus());
}

namespace {

// Where a widget lies in the main window's document area.
QRect InArea(mdiMain &main, const QWidget *widget) {
    return QRect(widget->mapTo(main.mdiArea()->viewport(), QPoint(0, 0)), widget->size());
}

// Whether the whole plan of the preview shows: inside the document area, its corners and centre
// not under another window.
bool PlanInView(mdiMain &main, const frmPaLdPrev &preview) {
    QWidget *area = main.mdiArea()->viewport();
    const QRect plan = InArea(main, preview.picPictureBox);
    if (!area->rect().contains(plan))
        return false;
    for (const QPoint &p :
         {plan.topLeft(), plan.topRight(), plan.bottomLeft(), plan.bottomRight(), plan.center()})
        if (area->childAt(p) != preview.picPictureBox)
            return false;
    return true;
}

// The loading page reached from the general input of the wizard's sample design, and the plan
// preview its first activation opened.
struct LoadingWithPreview {
    frmFDWizard2 *page = nullptr;
    frmPaLdPrev *preview = nullptr;
};

LoadingWithPreview OpenLoadingPage(mdiMain &main) {
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    vxtest::PutWizardSampleDesign();
    main.mnuDesign()(1)->trigger();
    Settle();
    if (auto *first = Shown<frmFDWizard1>(main))
        first->cmdNext->click();
    Settle();
    return {Shown<frmFDWizard2>(main), Shown<frmPaLdPrev>(main)};
}

class PlanPreviewPlace : public MainWindowApp {
protected:
    // The program as it starts with these window positions saved ("" none, as on a first start:
    // the main window maximised, the wizard pages centred in it).
    LoadingWithPreview open(const std::string &windowPositions) {
        if (!windowPositions.empty()) {
            std::ofstream(path("WindowPositions.INI"), std::ios::binary) << windowPositions;
        }
        shell::MainWindowServices services;
        services.wizard = &wizard::CreateWizard;
        mdiMain &main = MainWindowApp::open(std::move(services));
        const LoadingWithPreview opened = OpenLoadingPage(main);
        EXPECT_NE(opened.page, nullptr);
        EXPECT_NE(opened.preview, nullptr);
        return opened;
    }
    QRect frame(const QWidget *form) { return InArea(*window, form->parentWidget()); }
};

} // namespace

// At the first start's size the main window has no room for the page and the preview side by
// side: the page, which keeps the focus, leaves the preview in front of it.
TEST_F(PlanPreviewPlace, AtTheFirstStartTheLoadingPageLeavesThePlanInView) {
    const LoadingWithPreview opened = open("");
    ASSERT_TRUE(opened.page && opened.preview);
    mdiMain &main = *window;
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), opened.page->parentWidget());
    EXPECT_TRUE(frame(opened.preview).intersects(frame(opened.page)));
    EXPECT_TRUE(PlanInView(main, *opened.preview));
    // Working in the page, and coming back to it from the preview, leave it so.
    QTest::mouseClick(opened.page->txtConstructionLoad_kNm2->txtSingleLine(), Qt::LeftButton);
    basPALoads::FocusOnForm(opened.preview, opened.preview->txtText[0]);
    basPALoads::FocusOnForm(opened.page, opened.page->cboArea[0]);
    Settle();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), opened.page->parentWidget());
    EXPECT_TRUE(PlanInView(main, *opened.preview));
}

// A page the user keeps at the top left: the preview opens where the page leaves it whole.
TEST_F(PlanPreviewPlace, APageKeptAtTheTopLeftLeavesThePreviewACornerOfItsOwn) {
    const LoadingWithPreview opened =
        open("[VelantrixDesignWizard]\r\nWindowState=0\r\nLastTop=0\r\nLastLeft=0\r\n");
    ASSERT_TRUE(opened.page && opened.preview);
    EXPECT_EQ(frame(opened.page).topLeft(), QPoint(0, 0));
    EXPECT_FALSE(InArea(*window, opened.preview->picPictureBox).intersects(frame(opened.page)));
    EXPECT_FALSE(frame(opened.preview).intersects(frame(opened.page)));
    EXPECT_TRUE(PlanInView(*window, *opened.preview));
}

// A place the user saved for the preview wins where it leaves the page's controls clear, and
// the page does not hide it there.
TEST_F(PlanPreviewPlace, APlaceSavedForThePreviewClearOfThePagesControlsWins) {
    // 4500 twips: 300 pixels; over the page's title and heading only.
    const LoadingWithPreview opened =
        open("[frmPaLdPrev]\r\nWindowState=0\r\nLastTop=0\r\nLastLeft=4500\r\n");
    ASSERT_TRUE(opened.page && opened.preview);
    EXPECT_EQ(frame(opened.preview).topLeft(), QPoint(300, 0));
    EXPECT_TRUE(frame(opened.preview).intersects(frame(opened.page)));
    EXPECT_TRUE(PlanInView(*window, *opened.preview));
}

// The preview moved over the page's controls is no longer held in front of the page: clicking
// the page shows them; moved off them again, it is.
TEST_F(PlanPreviewPlace, APreviewMovedOverThePagesControlsLetsThePageComeToTheFront) {
    const LoadingWithPreview opened = open("");
    ASSERT_TRUE(opened.page && opened.preview);
    mdiMain &main = *window;
    QWidget *previewFrame = opened.preview->parentWidget();
    const QPoint clear = previewFrame->pos();
    // The user takes the preview by its title and drops it over load 1's type box.
    basPALoads::FocusOnForm(opened.preview, opened.preview->txtText[0]);
    const QRect area = InArea(main, opened.page->cboArea[0]);
    previewFrame->move(area.topLeft() - QPoint(20, 20));
    Settle();
    QTest::mouseClick(opened.page->txtConstructionLoad_kNm2->txtSingleLine(), Qt::LeftButton);
    Settle();
    QWidget *shown = main.mdiArea()->viewport()->childAt(area.center());
    EXPECT_TRUE(shown && opened.page->isAncestorOf(shown));

    previewFrame->move(clear);
    Settle();
    basPALoads::FocusOnForm(opened.page, opened.page->cboArea[0]);
    Settle();
    EXPECT_TRUE(PlanInView(main, *opened.preview));
}

// Loads that end exactly at the span's end and at the slab's edge, on a 3.3 m span and a 3.3 m
// wide slab typed on the first page: in the decimals typed they fit, so the loading page's Next
// takes them and the design runs from the third page.
TEST_F(MainWindowApp, LoadsEndingAtTheSpansEndAndTheSlabsEdgeRunFromTheWizard) {
    shell::MainWindowServices services;
    services.wizard = &wizard::CreateWizard;
    forms::InstallPartialLoadForms(services);
    mdiMain &main = open(std::move(services));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    vxtest::PutWizardSampleDesignWithLoads();
    main.mnuDesign()(1)->trigger();
    Settle();
    auto *first = Shown<frmFDWizard1>(main);
    ASSERT_NE(first, nullptr);
    Type(first->txtSpan_m, "3.3");
    Type(first->txtSlabWidth_m, "3.3");
    first->cmdNext->click();
    Settle();
    auto *loading = Shown<frmFDWizard2>(main);
    ASSERT_NE(loading, nullptr) << (messages.messages().empty() ? std::string()
                                                                : messages.last().prompt);

    struct Load {
        const char *x, *along, *y, *across;
    };
    const Load loads[] = {{"2.2", "1.1", "0", "1"}, {"1.1", "2.2", "1.1", "2.2"}};
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        Type(loading->txtXStart_m[i], loads[i].x);
        Type(loading->txtDimAlong_m[i], loads[i].along);
        Type(loading->txtYStart_m[i], loads[i].y);
        Type(loading->txtDimAcross_m[i], loads[i].across);
        Type(loading->txtDeadLoad_kNm2[i], "4");
    }
    loading->cmdNext->click();
    Settle();
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    auto *defaults = Shown<frmFDWizard3>(main);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(PaIn::NumLoads(), 2);
    EXPECT_EQ(deck::qs_inp_span(), 3.3f);

    basVxDsn::design_done = "N";
    defaults->cmdNext->click();
    Settle();
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_NE(Shown<frmFDWizard4>(main), nullptr);
    EXPECT_EQ(basVxDsn::design_done, "Y");
}
