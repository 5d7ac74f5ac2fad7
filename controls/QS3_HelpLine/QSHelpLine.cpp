#include "controls/QS3_HelpLine/QSHelpLine.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <qdrawutil.h>

#include "controls/support/HostForm.h"
#include "controls/support/PropertyValues.h"
#include "controls/support/SizeGrip.h"
#include "platform/ui/VbColor.h"

using controls::PropertyBag;
using controls::toColour;

namespace {

// The sunken edge takes two pixels on every side; the band fills what is inside.
constexpr int kEdgePixels = 2;
// Room for the edge and band above and below one line of text.
constexpr int kExtraHeightPixels = 6;

} // namespace

QSHelpLine::QSHelpLine(QWidget *parent) : QWidget(parent) {
    grip_ = new controls::SizeGrip(this);
    grip_->setObjectName(QStringLiteral("grip"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fitHeight();
    watchHostWindow();
}

QSHelpLine::~QSHelpLine() {
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

// --- Persistence ----------------------------------------------------------------------------

void QSHelpLine::InitProperties() {
    BackColor(DefaultBackColor);
    ForeColor(DefaultForeColor);
    DefaultText(objectName());
    Text(objectName());
}

void QSHelpLine::ReadProperties(const PropertyBag &bag) {
    BackColor(toColour(bag.ReadProperty("BackColor", DefaultBackColor)));
    ForeColor(toColour(bag.ReadProperty("ForeColor", DefaultForeColor)));
    DefaultText(bag.ReadProperty("DefaultText", QString()).toString());
    Text(bag.ReadProperty("Text", QString()).toString());
}

void QSHelpLine::WriteProperties(PropertyBag &bag) const {
    bag.WriteProperty("BackColor", backColor_, DefaultBackColor);
    bag.WriteProperty("ForeColor", foreColor_, DefaultForeColor);
    bag.WriteProperty("DefaultText", defaultText_, QString());
    bag.WriteProperty("Text", text_, QString());
}

// --- Properties -----------------------------------------------------------------------------

void QSHelpLine::BackColor(uint32_t value) {
    backColor_ = value;
    notify("BackColor");
    update();
}

void QSHelpLine::ForeColor(uint32_t value) {
    foreColor_ = value;
    notify("ForeColor");
    update();
}

void QSHelpLine::DefaultText(const QString &value) {
    defaultText_ = value;
    notify("DefaultText");
    update();
}

void QSHelpLine::Text(const QString &value) {
    text_ = value;
    notify("Text");
    // Shown before the caller goes on, as a status line must be during long work.
    repaint();
}

void QSHelpLine::notify(const char *name) {
    emit PropertyChanged(QString::fromLatin1(name));
}

// --- Size and grip --------------------------------------------------------------------------

int QSHelpLine::lineHeight() const {
    return fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Wg")).height() +
           kExtraHeightPixels;
}

QSize QSHelpLine::sizeHint() const {
    return {QWidget::sizeHint().width(), lineHeight()};
}

QSize QSHelpLine::minimumSizeHint() const {
    return {controls::SizeGrip::kCellPixels, lineHeight()};
}

void QSHelpLine::fitHeight() {
    // However long the text, the line stays one line high.
    if (minimumHeight() != lineHeight() || maximumHeight() != lineHeight())
        setFixedHeight(lineHeight());
}

void QSHelpLine::placeGrip() {
    QWidget *host = controls::formWindow(controls::hostFormOf(this));
    const bool maximised = host && controls::formWindowState(host) == 2;
    grip_->placeInCorner(width(), height(), maximised);
}

void QSHelpLine::watchHostWindow() {
    QWidget *host = controls::formWindow(controls::hostFormOf(this));
    if (host == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = host;
    if (host) {
        host->installEventFilter(this);
        // Our filter goes when the host goes.
        connect(host, &QObject::destroyed, this, [this, host] {
            if (watchedWindow_ == host)
                watchedWindow_ = nullptr;
        });
    }
}

bool QSHelpLine::eventFilter(QObject *watched, QEvent *event) {
    if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange)
        placeGrip();
    return QWidget::eventFilter(watched, event);
}

void QSHelpLine::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        fitHeight();
    else if (event->type() == QEvent::ParentChange)
        watchHostWindow();
    QWidget::changeEvent(event);
}

void QSHelpLine::resizeEvent(QResizeEvent *) {
    placeGrip();
    update();
}

// --- Painting -------------------------------------------------------------------------------

void QSHelpLine::paintEvent(QPaintEvent *) {
    fitHeight();
    QPainter painter(this);
    const QRect whole = rect();
    qDrawWinPanel(&painter, whole, palette(), /*sunken=*/true);

    const QRect band = whole.adjusted(kEdgePixels, kEdgePixels, -kEdgePixels, -kEdgePixels);
    painter.fillRect(band, vx::ui::ColorFromVb(backColor_));
    painter.setPen(vx::ui::ColorFromVb(foreColor_));
    painter.setFont(font());
    // Wrapped like a status text, and clipped to the band: only the first line shows whole.
    // Help texts are written as captions are, so "&&" stands for one ampersand.
    painter.setClipRect(band);
    painter.drawText(
        band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text_);
    painter.end();

    placeGrip();
}
