#include "forms/partialloads/PartialLoadFormPieces.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

#include "common/ui/Forms.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/WindowBorder.h"

namespace basPALoads {

namespace {

QMdiSubWindow *FrameOf(const QWidget *form) {
    return form ? qobject_cast<QMdiSubWindow *>(form->parentWidget()) : nullptr;
}

PreviewFactory &Factory() {
    static PreviewFactory factory;
    return factory;
}

QWidget *LoadedPreview() {
    for (QWidget *form : common_ui::LoadedForms())
        if (form->objectName().compare(QStringLiteral("frmPaLdPrev"), Qt::CaseInsensitive) == 0)
            return form;
    return nullptr;
}

} // namespace

void GuideArrowButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    // The arrowhead of the symbol font's "4": a solid triangle pointing right.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QPoint c = rect().center();
    const int h = std::max(2, std::min(width(), height()) / 4);
    painter.drawPolygon(
        QPolygon({QPoint(c.x() - h / 2, c.y() - h), QPoint(c.x() - h / 2, c.y() + h),
                  QPoint(c.x() + h / 2 + 1, c.y())}));
}

ColourSwatch::ColourSwatch(uint32_t vbColour, QWidget *parent)
    : QWidget(parent), colour_(vbColour) {}

void ColourSwatch::FillColor(uint32_t vbColour) {
    colour_ = vbColour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), vx::ui::ColorFromVb(colour_));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowForm(QWidget *form, bool shown) {
    if (!form)
        return;
    QWidget *window = FrameOf(form) ? static_cast<QWidget *>(FrameOf(form)) : form;
    // A hidden form keeps no focus, and the focus it had moves to none of its other controls:
    // their focus handlers (remembering a row's type) must not run for a form going away.
    if (!shown)
        if (QWidget *focused = QApplication::focusWidget();
            focused && window->isAncestorOf(focused))
            focused->clearFocus();
    window->setVisible(shown);
    if (shown && FrameOf(form))
        if (QMdiArea *area = FrameOf(form)->mdiArea())
            area->setActiveSubWindow(FrameOf(form));
}

void CloseForm(QWidget *form) {
    if (!form)
        return;
    QWidget *window = FrameOf(form) ? static_cast<QWidget *>(FrameOf(form)) : form;
    window->close();
}

bool FormShown(const QWidget *form) {
    return form && form->isVisible();
}

void OpenBeside(QWidget *form, QWidget *beside) {
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *besideFrame = FrameOf(beside);
    QMdiArea *area = besideFrame ? besideFrame->mdiArea() : nullptr;
    if (!area) {
        form->setParent(beside ? beside->window() : nullptr, Qt::Window);
        form->show();
        form->activateWindow();
        return;
    }
    QMdiSubWindow *frame = vx::ui::AddChildWindow(area, form);
    frame->show();
    area->setActiveSubWindow(frame);
}

void FocusOnForm(QWidget *form, QWidget *widget) {
    if (QMdiSubWindow *frame = FrameOf(form))
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

void SetPreviewFactory(PreviewFactory factory) {
    Factory() = std::move(factory);
}

void OpenPreview(QWidget *beside) {
    if (LoadedPreview() || !Factory())
        return;
    if (QWidget *preview = Factory()())
        OpenBeside(preview, beside);
}

void ClosePreview() {
    // The preview's closing unticks the host's box, whose handler asks to close it again.
    QWidget *form = LoadedPreview();
    if (auto *preview = dynamic_cast<PartialLoadPreview *>(form); preview && preview->Closing())
        return;
    CloseForm(form);
}

} // namespace basPALoads
