/*
 * Gathers the forms by walking every widget of the application: a document-area frame counts
 * through the form it holds, and any other top-level window counts itself unless it is a popup,
 * tooltip or desktop.
 */
#include "common/ui/Forms.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace common_ui {

std::vector<QWidget *> LoadedForms() {
    std::vector<QWidget *> forms;
    // Without an application object there are no widgets to walk, so the list stays empty.
    if (!qApp)
        return forms;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w)) {
            if (frame->widget())
                forms.push_back(frame->widget());
            // The frame itself is never listed, and a frame holding no form adds nothing.
            continue;
        }
        if (!w->isWindow())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop)
            forms.push_back(w);
    }
    return forms;
}

} // namespace common_ui
