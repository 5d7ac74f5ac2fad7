#include "platform/ui/WindowBorder.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

namespace vx::ui {

namespace {
constexpr const char *kBorderProperty = "vxBorderStyle";
} // namespace

void SetBorderStyle(QWidget *form, BorderStyle style) {
    form->setProperty(kBorderProperty, static_cast<int>(style));
}

BorderStyle BorderStyleOf(const QWidget *form) {
    const QVariant value = form->property(kBorderProperty);
    return value.isValid() ? static_cast<BorderStyle>(value.toInt()) : BorderStyle::Sizable;
}

QMdiSubWindow *AddChildWindow(QMdiArea *area, QWidget *form) {
    const BorderStyle style = BorderStyleOf(form);
    Qt::WindowFlags flags; // the area's own frame for a sizable window
    if (style != BorderStyle::Sizable)
        flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow *frame = area->addSubWindow(form, flags);
    // A fixed frame keeps the form's size: its edges cannot be dragged and nothing can stretch
    // it into an empty area beside the form.
    if ((style == BorderStyle::FixedSingle || style == BorderStyle::FixedDialog) && frame->layout())
        frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return frame;
}

} // namespace vx::ui
