#include "forms/wizard/WizardPages.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "platform/ui/WindowBorder.h"
#include "shell/MainWindowServices.h"

namespace wizard {

namespace {

QWidget *NewPage(int number, forms::DesignFormHost &host) {
    switch (number) {
    case 1:
        return new frmFDWizard1(host);
    case 2:
        return new frmFDWizard2(host);
    case 3:
        return new frmFDWizard3(host);
    case 4:
        // The results page shows the run the design document keeps; there is none to show
        // before a run.
        if (const results::DesignResults *last = host.LastResults())
            return new frmFDWizard4(host, *last);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

QWidget *CreatePage(int number, forms::DesignFormHost &host) {
    QWidget *page = NewPage(number, host);
    if (page)
        page->setProperty(shell::kWizardPageProperty, true);
    return page;
}

QWidget *ShowPageInPlaceOf(QWidget *current, int number, forms::DesignFormHost &host) {
    auto *frame = current ? qobject_cast<QMdiSubWindow *>(current->parentWidget()) : nullptr;
    QMdiArea *area = frame ? frame->mdiArea() : nullptr;
    if (!area)
        return nullptr;
    QWidget *page = CreatePage(number, host);
    if (!page)
        return nullptr;
    page->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *next = vx::ui::AddChildWindow(area, page);
    // The page left behind closes first, so that its unloading does not undo what the new
    // page's activation sets up.
    frame->close();
    next->show();
    area->setActiveSubWindow(next);
    return page;
}

} // namespace wizard
