#include "forms/wizard/WizardPagePieces.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/expert/FormPieces.h"
#include "platform/ui/Twips.h"
#include "shell/ShellDialog.h"

namespace wizard {

namespace {
constexpr QRgb kFrameGrey = qRgb(0x80, 0x80, 0x80);
} // namespace

QS2Label *FixedLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height) {
    QS2Label *label = forms::AddLabel(parent, name, caption, left, top);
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
    shell::PlaceTwips(option, left, top, 195, 195);
    option->BackColor(0xFFFFFFu);
    return option;
}

void PaintGroupFrames(QWidget *page, std::span<const GroupFrame> frames) {
    QPainter painter(page);
    painter.setPen(QPen(QColor(kFrameGrey), 1));
    auto px = [](int twips) { return vx::ui::TwipsToPixels(twips); };
    for (const GroupFrame &f : frames) {
        const int left = px(f.left), top = px(f.top), right = px(f.right), bottom = px(f.bottom);
        int gapLeft = px(f.gapLeft), gapRight = px(f.gapRight);
        if (f.heading) {
            const QRect caption = f.heading->geometry();
            gapLeft = caption.left() - 2;
            gapRight = caption.right() + 2;
        }
        if (gapRight <= gapLeft) {
            painter.drawLine(left, top, right, top);
        } else {
            if (gapLeft > left)
                painter.drawLine(left, top, gapLeft, top);
            if (gapRight < right)
                painter.drawLine(gapRight, top, right, top);
        }
        painter.drawLine(left, top, left, bottom);
        painter.drawLine(right, top, right, bottom);
        painter.drawLine(left, bottom, right, bottom);
    }
}

namespace {
constexpr QRgb kRuleBlue = qRgb(0x00, 0x33, 0x99);
// Under the page heading and above the buttons, twips.
constexpr int kTopRule_tw = 660;
constexpr int kBottomRule_tw = 6000;
} // namespace

void UseWizardBackground(QWidget *page) {
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
}

void PaintWizardRules(QWidget *page) {
    QPainter painter(page);
    painter.setPen(QPen(QColor(kRuleBlue), 1));
    const int top = vx::ui::TwipsToPixels(kTopRule_tw);
    const int bottom = vx::ui::TwipsToPixels(kBottomRule_tw);
    painter.drawLine(0, top, page->width(), top);
    painter.drawLine(0, bottom, page->width(), bottom);
}

} // namespace wizard
