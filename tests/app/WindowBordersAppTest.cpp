// The frames of the windows in the main window's document area as a user meets them: the design
// forms, their results and the load guides in a fixed frame without minimise and maximise
// buttons (a double click on the title bar maximises none of them), the plan preview in a frame
// the user may resize, and the program's own icon in every title bar.
#include <QMdiSubWindow>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "forms/expert/ExpertFormsApp.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/partialloads/frmPaLoads.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"
#include "tests/app/KeyPresses.h"

using namespace apptest;

namespace {

void ExpectFrame(const mdiMain &main, QWidget *form, bool resizable) {
    ASSERT_NE(form, nullptr);
    SCOPED_TRACE(form->objectName().toStdString());
    auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frame->minimumSize() != frame->maximumSize(), resizable);
    EXPECT_EQ(frame->windowIcon().cacheKey(), main.windowIcon().cacheKey());
    QTest::mouseDClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(frame->width() / 2, 6));
    Settle();
    EXPECT_FALSE(frame->isMaximized());
}

} // namespace

TEST_F(MainWindowApp, EveryWindowHasItsFrameAndTheProgramsIcon) {
    shell::MainWindowServices services;
    services.expertForm = &forms::CreateExpertForm;
    forms::InstallPartialLoadForms(services);
    services.wizard = &wizard::CreateWizard;
    mdiMain &main = open(std::move(services));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The program's own picture in the sizes title bars and the desktop ask for.
    const QList<QSize> sizes = main.windowIcon().availableSizes();
    for (const int side : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;

    // A wizard page.
    main.mnuDesign()(1)->trigger();
    Settle();
    auto *page = main.findChild<frmFDWizard1 *>();
    ExpectFrame(main, page, false);
    QTest::mouseClick(page->cmdCancel, Qt::LeftButton);
    Settle();
    ASSERT_EQ(designWindows(), 0);

    main.mnuDesign()(0)->trigger();
    Settle();
    auto *expert = main.findChild<frmDeckMain *>();
    ExpectFrame(main, expert, false);

    // The partial-load form, its plan preview and a guide.
    Type(expert->txtSpan, "6");
    Type(expert->txtSlabWidth, "3");
    QTest::mouseClick(expert->cmdPartialAreaLoads, Qt::LeftButton);
    Settle();
    auto *entry = main.findChild<frmPaLoads *>();
    ExpectFrame(main, entry, false);
    entry->PreviewAreasBox()->Value(QS2CheckBox::Checked);
    Settle();
    ExpectFrame(main, main.findChild<frmPaLdPrev *>(), true);
    QTest::mouseClick(entry->LoadRowControls(1).GuideButton, Qt::LeftButton);
    Settle();
    auto *guide = main.findChild<basPALoads::LoadGuideForm *>();
    ExpectFrame(main, guide, false);
    QTest::mouseClick(guide->CancelButton(), Qt::LeftButton);
    Settle();
    QTest::mouseClick(entry->ConfirmButton(), Qt::LeftButton);
    Settle();

    // The results of a Select.
    EnterOfficeSlab(*expert);
    QTest::mouseClick(expert->cmdSelectZeduzovez, Qt::LeftButton);
    Settle();
    ExpectFrame(main, main.findChild<frmDeckRes *>(), false);
    EXPECT_TRUE(messages.messages().empty());
}
