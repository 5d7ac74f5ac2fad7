#include "forms/partialloads/PartialLoadFormPieces.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>
#include <QTimer>
#include <optional>
#include <vector>

#include "common/ui/Forms.h"
#include "controls/QS3_Form/QSForm.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PreviewPlan.h"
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

AreaRect AreaRectOf(const QRect &r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Where a host's controls lie in its document area: what the user clicks or types into, taken
// whole (a box, not the line edit inside it).
std::vector<AreaRect> ControlsInArea(QWidget *host, QWidget *area) {
    const auto takesFocus = [](const QWidget *w) { return w->focusPolicy() != Qt::NoFocus; };
    std::vector<AreaRect> controls;
    for (QWidget *w : host->findChildren<QWidget *>()) {
        if (!takesFocus(w) || !w->isVisibleTo(host))
            continue;
        bool part = false;
        for (const QWidget *up = w->parentWidget(); up && up != host; up = up->parentWidget())
            part = part || takesFocus(up);
        if (!part)
            controls.push_back(AreaRectOf(QRect(w->mapTo(area, QPoint(0, 0)), w->size())));
    }
    return controls;
}

// The host takes the focus back once the preview is open, and with it the front of the document
// area: whatever of the preview lay under the host would be hidden. So the preview takes the
// place the user saved for it only where that leaves the host's controls clear, else the corner
// of the area that covers the least of them and of the host; where it still lies over the host
// but none of its controls, it is kept in front of the host. It is never held in front over the
// host's controls, whichever of the two windows the user moves there later.
//
// A host that opens the preview as it is first shown is put in its own place only after that,
// so the preview follows the host's moves until the opening is over (control back in the event
// loop), all before either is painted.
class PreviewPlacement : public QObject {
public:
    PreviewPlacement(QWidget *preview, QMdiSubWindow *frame, QMdiSubWindow *hostFrame)
        : QObject(frame), preview_(preview), frame_(frame), hostFrame_(hostFrame) {
        if (const auto *placement = preview->findChild<QSForm *>();
            placement && placement->PlacedAtLastPosition())
            kept_ = frame->pos();
        hostFrame->installEventFilter(this);
        frame->installEventFilter(this);
        place();
        QTimer::singleShot(0, this, [this] { opening_ = false; });
    }
    ~PreviewPlacement() override {
        if (hostFrame_)
            hostFrame_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
            return false;
        if (watched == hostFrame_ && opening_)
            place();
        else if (watched == hostFrame_ || watched == frame_)
            keepInFront();
        return false;
    }

private:
    void place() {
        if (!ready())
            return;
        const AreaRect host = AreaRectOf(hostFrame_->geometry());
        const std::vector<AreaRect> controls = hostControls();
        const bool keptClear =
            kept_ &&
            !CoversAny({kept_->x(), kept_->y(), frame_->width(), frame_->height()}, controls);
        if (keptClear) {
            frame_->move(*kept_);
        } else {
            const QSize area = frame_->mdiArea()->viewport()->size();
            const PreviewPlace corner = PlacePreviewBeside(
                area.width(), area.height(), host, frame_->width(), frame_->height(), controls);
            frame_->move(corner.Left, corner.Top);
        }
        keepInFront();
    }

    void keepInFront() {
        if (!ready() || updating_)
            return;
        updating_ = true;
        const bool inFront = KeepPreviewInFront(AreaRectOf(frame_->geometry()),
                                                AreaRectOf(hostFrame_->geometry()), hostControls());
        if (frame_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != inFront)
            frame_->setWindowFlags(frame_->windowFlags() ^ Qt::WindowStaysOnTopHint);
        // The host may have come to the front since: the area keeps a window in front only
        // from its next change of the front on.
        if (inFront)
            frame_->raise();
        updating_ = false;
    }

    bool ready() const { return preview_ && frame_ && hostFrame_ && frame_->mdiArea(); }
    std::vector<AreaRect> hostControls() const {
        return hostFrame_->widget()
                   ? ControlsInArea(hostFrame_->widget(), frame_->mdiArea()->viewport())
                   : std::vector<AreaRect>{};
    }

    QPointer<QWidget> preview_;
    QPointer<QMdiSubWindow> frame_;
    QPointer<QMdiSubWindow> hostFrame_;
    std::optional<QPoint> kept_;
    bool opening_ = true;
    bool updating_ = false;
};

void KeepPlanInView(QWidget *preview, QWidget *host) {
    QMdiSubWindow *frame = FrameOf(preview);
    QMdiSubWindow *hostFrame = FrameOf(host);
    if (frame && hostFrame && frame->mdiArea() && hostFrame->mdiArea() == frame->mdiArea())
        new PreviewPlacement(preview, frame, hostFrame);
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
    if (QWidget *preview = Factory()()) {
        OpenBeside(preview, beside);
        KeepPlanInView(preview, beside);
    }
}

void ClosePreview() {
    // The preview's closing unticks the host's box, whose handler asks to close it again.
    QWidget *form = LoadedPreview();
    if (auto *preview = dynamic_cast<PartialLoadPreview *>(form); preview && preview->Closing())
        return;
    CloseForm(form);
}

} // namespace basPALoads
