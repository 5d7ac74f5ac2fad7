/*
 * Provides the visual pieces the wizard pages share: fixed wrapping labels, bold brand labels,
 * small captionless option buttons, grey group frames, a white background with a logo, and two
 * blue horizontal rules. Positions are given in twips and converted through shell::PlaceTwips or
 * vx::ui::TwipsToPixels. PaintWizardRules draws with a QPainter on the page itself, so it must be
 * called from the page's paint event.
 */
#include "forms/wizard/WizardPagePieces.h"

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <algorithm>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/common/FormPieces.h"
#include "pictures/ProgramPictures.h"
#include "platform/ui/Twips.h"
#include "shell/ShellDialog.h"
#include "shell/ShellLog.h"

namespace wizard {

namespace {
constexpr QRgb kFrameGrey = qRgb(0x80, 0x80, 0x80);
} // namespace

QS2Label *FixedLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height) {
    QS2Label *label = forms::AddLabel(parent, name, caption, left, top);
    // Auto-size is switched off before placing, so the given width and height hold and the caption
    // wraps inside them.
    label->AutoSize(false);
    label->WordWrap(true);
    shell::PlaceTwips(label, left, top, width, height);
    return label;
}

QS2Label *BrandLabel(QWidget *parent, const char *name, const QString &caption, double points,
                     int left, int top) {
    QS2Label *label = forms::AddLabel(parent, name, caption, left, top);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->Font(font);
    label->ForeColor(kBrandBlue);
    return label;
}

QS2OptionButton *CaptionlessOption(QWidget *parent, const char *name, int left, int top) {
    // The white square hides the button's own caption.
    QS2OptionButton *option = forms::AddOption(parent, name, QString(), left, top, 195);
    // Sets a square of 195 by 195 twips; FitMark below may still enlarge it to the style's
    // indicator size.
    shell::PlaceTwips(option, left, top, 195, 195);
    option->BackColor(0xFFFFFFu);
    FitMark(option);
    return option;
}

// Uses the round-indicator metrics for option buttons and the square-indicator metrics for any
// other control. It only grows a control, so a 13 by 13 pixel box with a 16 pixel indicator
// becomes 16 by 16, while a larger box is left as it is.
void FitMark(QWidget *choice) {
    const bool circle = qobject_cast<QS2OptionButton *>(choice) != nullptr;
    QStyle *style = choice->style();
    const int width = style->pixelMetric(
        circle ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, choice);
    const int height = style->pixelMetric(
        circle ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, choice);
    choice->resize(std::max(choice->width(), width), std::max(choice->height(), height));
}

QFrame *AddGroupFrame(QWidget *page, const char *name, int left, int top, int right, int bottom,
                      std::initializer_list<QWidget *> headings) {
    auto *frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette grey = frame->palette();
    grey.setColor(QPalette::WindowText, QColor(kFrameGrey));
    frame->setPalette(grey);
    auto px = [](int twips) { return vx::ui::TwipsToPixels(twips); };
    // QRect built from two corner points includes both corners, so the frame is one pixel wider
    // and taller than px(right) - px(left).
    frame->setGeometry(QRect(QPoint(px(left), px(top)), QPoint(px(right), px(bottom))));
    // The frame ignores the mouse and sits below its siblings, so controls inside it stay
    // clickable and are drawn over its lines.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->lower();
    for (QWidget *heading : headings)
        forms::KeepFrameLineClear(heading);
    return frame;
}

namespace {
constexpr QRgb kRuleBlue = qRgb(0x00, 0x33, 0x99);
// Under the page heading, twips.
constexpr int kTopRule_tw = 660;
// The logo's height and its distance from the page's top and right edges, pixels.
constexpr int kLogoHeight_px = 36;
constexpr int kLogoMargin_px = 4;
} // namespace

void UseWizardBackground(QWidget *page) {
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    // The firm's logo, as its printed reports carry it; a page without it still works.
    const QImage &logo = pictures::BasicLogo();
    // A logo that cannot be read is logged and the page stays white without it.
    if (logo.isNull()) {
        shell::LogFailure("Wizard page logo not shown: the logo BasicLogo cannot be read");
        return;
    }
    auto *picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(
        QPixmap::fromImage(logo.scaledToHeight(kLogoHeight_px, Qt::SmoothTransformation)));
    picture->adjustSize();
    // Placed from the page's width at this moment, so the page needs its final width before this
    // call or the logo will not sit at the right edge.
    picture->move(page->width() - picture->width() - kLogoMargin_px, kLogoMargin_px);
}

void PaintWizardRules(QWidget *page) {
    QPainter painter(page);
    painter.setPen(QPen(QColor(kRuleBlue), 1));
    const int top = vx::ui::TwipsToPixels(kTopRule_tw);
    const int bottom = vx::ui::TwipsToPixels(kBottomRule_tw);
    // Both rules run the full width of the page, at the twip heights converted to pixels just
    // above.
    painter.drawLine(0, top, page->width(), top);
    painter.drawLine(0, bottom, page->width(), bottom);
}

} // namespace wizard
