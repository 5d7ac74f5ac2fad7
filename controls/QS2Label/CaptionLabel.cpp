#include "controls/QS2Label/CaptionLabel.h"

#include <QEvent>

namespace {

constexpr int16_t BorderFixedSingle = 1;
constexpr int16_t Appearance3D = 1;
constexpr int16_t AlignRightJustify = 1;
constexpr int16_t AlignCenter = 2;
// A sunken 3-D border is two pixels wide, a flat one one pixel.
constexpr int SunkenBorderWidth = 2;

} // namespace

QString captionWithMnemonicsShown(const QString &caption) {
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'&') {
            if (i + 1 >= caption.size())
                break; // a trailing "&" marks nothing and shows nothing
            const QChar next = caption.at(++i);
            if (next == u'&')
                html += QStringLiteral("&amp;");
            else
                html +=
                    QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
        } else if (c == u'\n') {
            html += QStringLiteral("<br>");
        } else if (c != u'\r') {
            html += QString(c).toHtmlEscaped();
        }
    }
    // Blanks count as they do in a plain caption.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html +
           QStringLiteral("</span>");
}

CaptionLabel::CaptionLabel(Mnemonics mnemonics, QWidget *parent)
    : QLabel(parent), mnemonics_(mnemonics) {
    setAutoFillBackground(false); // transparent: the control's surface shows through
    setAlignmentValue(0);
    applyFrame();
}

bool CaptionLabel::setCaption(const QString &caption) {
    if (caption == caption_)
        return false;
    caption_ = caption;
    showCaption();
    fitToCaption();
    return true;
}

void CaptionLabel::showCaption() {
    if (mnemonics_ == Mnemonics::AlwaysShown) {
        setTextFormat(Qt::RichText);
        setText(captionWithMnemonicsShown(caption_));
    } else {
        setTextFormat(Qt::PlainText);
        setText(caption_);
    }
}

void CaptionLabel::setUseMnemonic(bool on) {
    if (mnemonics_ != Mnemonics::AsSet)
        return;
    useMnemonic_ = on;
    // A label marks its access key only with a buddy; the buddy here is the control, which
    // takes the shortcut from this label and moves the focus on itself.
    setBuddy(on ? parentWidget() : nullptr);
    showCaption();
}

void CaptionLabel::setAutoSize(bool on) {
    autoSize_ = on;
    fitToCaption();
}

void CaptionLabel::setCaptionWordWrap(bool on) {
    // Qt lays the caption out afresh on every call; the etched copies are given the setting at
    // every layout of a disabled label.
    if (on != wordWrap())
        setWordWrap(on);
    fitToCaption();
}

void CaptionLabel::setBorderStyle(int16_t value) {
    borderStyle_ = value;
    applyFrame();
}

void CaptionLabel::setAppearance(int16_t value) {
    appearance_ = value;
    applyFrame();
}

void CaptionLabel::applyFrame() {
    if (borderStyle_ != BorderFixedSingle) {
        setFrameStyle(QFrame::NoFrame);
    } else if (appearance_ == Appearance3D) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(SunkenBorderWidth);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    fitToCaption();
}

void CaptionLabel::setAlignmentValue(int16_t value) {
    alignment_ = value;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (value == AlignRightJustify)
        horizontal = Qt::AlignRight;
    else if (value == AlignCenter)
        horizontal = Qt::AlignHCenter;
    setAlignment(horizontal | Qt::AlignTop);
}

void CaptionLabel::setTextColour(const QColor &colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour); // every colour group
    setPalette(p);
}

void CaptionLabel::fitToCaption() {
    if (!autoSize_)
        return;
    if (wordWrap()) {
        const int h = heightForWidth(width());
        resize(width(), h > 0 ? h : sizeHint().height());
    } else {
        resize(sizeHint());
    }
}

void CaptionLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}
