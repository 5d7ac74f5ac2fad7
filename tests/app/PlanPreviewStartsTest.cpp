// The wizard's loading page and its plan preview over two starts of the program with the same
// per-user folder, where the window positions of the first start are kept for the second.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <string>
#include <vector>

#include "forms/expert/ExpertFormsApp.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "tests/app/KeyPresses.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace apptest {
namespace {

template <class Form> Form *ShownIn(mdiMain &main) {
    for (QMdiSubWindow *frame : main.mdiArea()->subWindowList())
        if (auto *form = qobject_cast<Form *>(frame->widget()); form && frame->isVisible())
            return form;
    return nullptr;
}

QRect InArea(mdiMain &main, const QWidget *widget) {
    return QRect(widget->mapTo(main.mdiArea()->viewport(), QPoint(0, 0)), widget->size());
}

bool TakesFocus(const QWidget *w) {
    return w->focusPolicy() != Qt::NoFocus;
}

// What a user clicks or types into on a page: its controls, not their parts.
std::vector<QWidget *> ControlsOf(QWidget *page) {
    std::vector<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!TakesFocus(w) || !w->isVisible())
            continue;
        bool part = false;
        for (const QWidget *up = w->parentWidget(); up && up != page; up = up->parentWidget())
            part = part || TakesFocus(up);
        if (!part)
            controls.push_back(w);
    }
    return controls;
}

// The names of the page's controls the preview's frame lies over.
std::vector<std::string> Covered(mdiMain &main, QWidget *page, const QWidget *preview) {
    const QRect over = InArea(main, preview->parentWidget());
    std::vector<std::string> covered;
    for (QWidget *control : ControlsOf(page))
        if (over.intersects(InArea(main, control)))
            covered.push_back(control->objectName().toStdString());
    return covered;
}

// The names of the page's controls another window shows over.
std::vector<std::string> Hidden(mdiMain &main, QWidget *page) {
    QWidget *area = main.mdiArea()->viewport();
    std::vector<std::string> hidden;
    for (QWidget *control : ControlsOf(page)) {
        QWidget *top = area->childAt(InArea(main, control).center());
        if (top != page && !page->isAncestorOf(top))
            hidden.push_back(control->objectName().toStdString());
    }
    return hidden;
}

class PlanPreviewStarts : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        services.window.expertForm = &forms::CreateExpertForm;
        forms::InstallPartialLoadForms(services.window);
        services.window.wizard = &wizard::CreateWizard;
        writeUserFile("Client.DAT", std::string(8, '\n'));
        writeUserFile("VXDesign.INI", "[Velantrix Design Software]\r\nDefaultToWizard=True\r\n");
    }

    // Starts the program, sizes its main window (when a size is given) and goes on from the
    // first wizard page to the loading page with a slab whose general input passes.
    frmFDWizard2 *startAndGoToLoading(QSize mainSize = {}) {
        EXPECT_EQ(start(), basMain::Outcome::Running);
        mdiMain &main = *MainWindow();
        if (mainSize.isValid()) {
            main.showNormal();
            main.resize(mainSize);
        }
        Settle();
        if (auto *first = ShownIn<frmFDWizard1>(main))
            first->cmdCancel->click();
        Settle();
        vxtest::PutWizardSampleDesign();
        main.mnuDesign()(1)->trigger();
        Settle();
        auto *first = ShownIn<frmFDWizard1>(main);
        if (!first)
            return nullptr;
        first->cmdNext->click();
        Settle();
        return ShownIn<frmFDWizard2>(main);
    }
};

} // namespace

// The preview keeps the place it had on the first start only where that leaves the page's
// controls clear; else it takes the clear place beside the page, and clicking the page shows
// all of them.
TEST_F(PlanPreviewStarts, APlaceKeptOverThePageIsGivenUpForAClearOne) {
    const struct {
        QSize second; // the main window on the second start
        const char *where;
    } cases[] = {{{}, "below the page"}, {{1600, 1000}, "top right"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        std::filesystem::remove(userFile("WindowPositions.INI"));

        // The first start: the page dragged to the top left, Cancel, quit.
        frmFDWizard2 *page = startAndGoToLoading();
        ASSERT_NE(page, nullptr);
        mdiMain *main = MainWindow();
        ASSERT_NE(ShownIn<frmPaLdPrev>(*main), nullptr);
        page->parentWidget()->move(0, 0);
        Settle();
        page->cmdCancel->click();
        Settle();
        messages.answer(vx::ui::vbYes); // leave without saving
        main->close();
        Settle();
        basMain::ReleaseStartupObjects();

        // The second start.
        page = startAndGoToLoading(c.second);
        ASSERT_NE(page, nullptr);
        main = MainWindow();
        const frmPaLdPrev *preview = ShownIn<frmPaLdPrev>(*main);
        ASSERT_NE(preview, nullptr);
        const QRect pageFrame = InArea(*main, page->parentWidget());
        const QRect previewFrame = InArea(*main, preview->parentWidget());
        ASSERT_EQ(pageFrame.topLeft(), QPoint(0, 0));
        EXPECT_EQ(Covered(*main, page, preview), std::vector<std::string>{});
        if (!c.second.isValid()) {
            EXPECT_GE(previewFrame.top(), pageFrame.bottom());
            EXPECT_EQ(previewFrame.left(), 0);
        } else {
            EXPECT_EQ(previewFrame.top(), 0);
            EXPECT_EQ(previewFrame.right(), main->mdiArea()->viewport()->width() - 1);
        }
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, 4));
        Settle();
        EXPECT_EQ(Hidden(*main, page), std::vector<std::string>{});
        basMain::ReleaseStartupObjects();
    }
}

} // namespace apptest
