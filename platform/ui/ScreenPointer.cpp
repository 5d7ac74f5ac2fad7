/*
 * Keeps one application-wide pointer code and mirrors it onto Qt's override cursor stack, holding
 * at most one override entry of its own: a non-default code pushes or replaces that entry, and the
 * default code pops it.
 */
#include "platform/ui/ScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vx::ui {

namespace {

struct State {
    int16_t code = vbDefault;
    bool overridden = false; // one override cursor of ours is on Qt's stack
};

State &Current() {
    static State state;
    return state;
}

} // namespace

QCursor CursorForPointer(int16_t code) {
    // vbArrow, vbIconPointer, vbCustom and unknown codes show the arrow; vbSizePointer and
    // vbSizeAll share one shape.
    switch (code) {
    case vbCrosshair:
        return QCursor(Qt::CrossCursor);
    case vbIbeam:
        return QCursor(Qt::IBeamCursor);
    case vbSizePointer:
    case vbSizeAll:
        return QCursor(Qt::SizeAllCursor);
    case vbSizeNESW:
        return QCursor(Qt::SizeBDiagCursor);
    case vbSizeNS:
        return QCursor(Qt::SizeVerCursor);
    case vbSizeNWSE:
        return QCursor(Qt::SizeFDiagCursor);
    case vbSizeWE:
        return QCursor(Qt::SizeHorCursor);
    case vbUpArrow:
        return QCursor(Qt::UpArrowCursor);
    case vbHourglass:
        return QCursor(Qt::WaitCursor);
    case vbNoDrop:
        return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass:
        return QCursor(Qt::BusyCursor);
    case vbArrowQuestion:
        return QCursor(Qt::WhatsThisCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

int16_t ScreenPointer() {
    return Current().code;
}

void SetScreenPointer(int16_t code) {
    State &state = Current();
    // The code is stored before the application check, so ScreenPointer() reports it even when no
    // GUI application exists yet.
    state.code = code;
    if (!qGuiApp)
        return;
    if (code == vbDefault) {
        if (state.overridden) {
            QGuiApplication::restoreOverrideCursor();
            state.overridden = false;
        }
        return;
    }
    // Replacing rather than pushing keeps a single entry, so one restore at vbDefault brings back
    // the widgets' own cursors.
    if (state.overridden) {
        QGuiApplication::changeOverrideCursor(CursorForPointer(code));
    } else {
        QGuiApplication::setOverrideCursor(CursorForPointer(code));
        state.overridden = true;
    }
}

} // namespace vx::ui
