#include "forms/wizard/WizardButtons.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QVariant>

#include "common/ui/HostedControlFocus.h"
#include "controls/support/HelpLineTarget.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/DesignFormHost.h"

namespace wizard {

void ShowHelpWhileFocused(QPushButton *button, const QString &help, forms::DesignFormHost &host) {
    forms::DesignFormHost *h = &host;
    common_ui::WatchHostedFocus(
        button,
        [h, help] {
            if (controls::HelpLineTarget *line = h->HelpLine())
                line->Text(help);
        },
        [h] {
            if (controls::HelpLineTarget *line = h->HelpLine())
                line->Text(line->DefaultText());
        });
}

void CancelPage(QWidget *page) {
    // A second press while the first waits is the same request.
    static constexpr const char *kCancelQueued = "vxCancelQueued";
    if (!page || page->property(kCancelQueued).toBool())
        return;
    page->setProperty(kCancelQueued, true);
    // Queued with the page as its context: a page destroyed meanwhile drops the call.
    QMetaObject::invokeMethod(
        page,
        [page] { forms::DesignFormConventions::Guarded("Cancel", [page] { ClosePage(page); }); },
        Qt::QueuedConnection);
}

void ClosePage(QWidget *page) {
    if (auto *frame = qobject_cast<QMdiSubWindow *>(page->parentWidget()))
        frame->close();
    else
        page->close();
}

} // namespace wizard
