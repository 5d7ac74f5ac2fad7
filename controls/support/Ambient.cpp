/*
 * Reads the ambient back colour, fore colour and font from a control's parent widget, falling back
 * to the system colour values, or to the control's own font, when there is no parent.
 */
#include "controls/support/Ambient.h"

#include <QWidget>

#include "platform/ui/VbColor.h"

namespace controls {

namespace {
constexpr uint32_t SystemButtonFace = 0x8000000Fu;
constexpr uint32_t SystemWindowText = 0x80000008u;
} // namespace

uint32_t ambientBackColor(const QWidget *control) {
    const QWidget *form = control ? control->parentWidget() : nullptr;
    return form ? vx::ui::VbFromColor(form->palette().color(QPalette::Window)) : SystemButtonFace;
}

uint32_t ambientForeColor(const QWidget *control) {
    const QWidget *form = control ? control->parentWidget() : nullptr;
    return form ? vx::ui::VbFromColor(form->palette().color(QPalette::WindowText))
                : SystemWindowText;
}

// Without a parent the control's own font is used; with a null control, a default QFont.
QFont ambientFont(const QWidget *control) {
    const QWidget *form = control ? control->parentWidget() : nullptr;
    return form ? form->font() : (control ? control->font() : QFont());
}

} // namespace controls
