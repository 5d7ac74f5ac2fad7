/*
 * Shows up to five disclaimer paragraphs in bold, word-wrapped labels above a centred OK button.
 * The constructor only creates the widgets. Each time the window is shown, Load puts texts_ into
 * the labels, measures each label's wrapped height at the fixed label width, and stacks the labels
 * with LayOut. Load then moves OK under the last text and fixes the window height to fit. Texts
 * set through the DisclaimerText accessors therefore take effect on the next show.
 */
#include "shell/frmDisclaimer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/VbText.h"
#include "platform/ui/Twips.h"
#include "shell/clsTovrin.h"

namespace {
constexpr int kWidth_tw = 7410;
constexpr int kLabelLeft_tw = 60;
constexpr int kLabelWidth_tw = 7380;
constexpr int kFirstTop_tw = 90;
constexpr int kLabelGap_tw = 120;
constexpr int kButtonGap_tw = 150;
constexpr int kButtonWidth_tw = 1215;
constexpr int kButtonHeight_tw = 375;
constexpr int kBottomMargin_tw = 210;
} // namespace

frmDisclaimer::frmDisclaimer(const clsTovrin &tovrin, const shell::ShellWindowLinks &links)
    : ShellDialog(links, "frmDisclaimer",
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      tovrin_(tovrin), cmdOK_(new QPushButton(QStringLiteral("&OK"), this)) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblArray%1").arg(i));
        label->setFont(font);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setWordWrap(true);
        lblArray_[i] = label;
    }
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    // OK is centred across the window: (7410 - 1215) / 2 = 3097 twips from the left. Its top of 0
    // is replaced by Load.
    shell::PlaceTwips(cmdOK_, (kWidth_tw - kButtonWidth_tw) / 2, 0, kButtonWidth_tw,
                      kButtonHeight_tw);
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        QApplication::processEvents();
        accept();
    });
}

// Example: hasText {T, F, T, F, F} with heights {300, 0, 200, 0, 0} gives tops 90, 510, 510, 830
// and 830. The button top is 710 + 150 = 860, and the window height is 860 + 375 + 210 = 1445.
// With no text at all, the button top is 150.
frmDisclaimer::Layout frmDisclaimer::LayOut(const std::array<bool, 5> &hasText,
                                            const std::array<int, 5> &labelHeights) {
    Layout layout;
    int lastBottom = 0;
    for (int i = 0; i < 5; ++i) {
        layout.labelTops[i] = i == 0 ? kFirstTop_tw : lastBottom + kLabelGap_tw;
        if (hasText[i])
            lastBottom = layout.labelTops[i] + labelHeights[i];
    }
    layout.buttonTop = lastBottom + kButtonGap_tw;
    layout.windowHeight = layout.buttonTop + kButtonHeight_tw + kBottomMargin_tw;
    return layout;
}

void frmDisclaimer::Load() {
    setWindowTitle(QString());
    std::array<bool, 5> hasText{};
    std::array<int, 5> heights{};
    const int labelWidth_px = vx::ui::TwipsToPixels(kLabelWidth_tw);
    for (int i = 0; i < 5; ++i) {
        QLabel *label = lblArray_[i];
        label->setText(QString::fromStdString(texts_[i]));
        // A paragraph counts as text only when it is not blank after trimming, but a paragraph of
        // spaces still gets a measured height below.
        hasText[i] = !vx::Trim(texts_[i]).empty();
        // heightForWidth can return -1 when the label gives no height for a width; the max with 0
        // clamps that to 0.
        const int height_px = texts_[i].empty() ? 0 : label->heightForWidth(labelWidth_px);
        heights[i] = vx::ui::PixelsToTwips(std::max(height_px, 0));
    }
    const Layout layout = LayOut(hasText, heights);
    for (int i = 0; i < 5; ++i)
        shell::PlaceTwips(lblArray_[i], kLabelLeft_tw, layout.labelTops[i], kLabelWidth_tw,
                          heights[i]);
    // Keeps OK's horizontal position and moves only its top.
    shell::MoveTwips(cmdOK_, vx::ui::PixelsToTwips(cmdOK_->x()), layout.buttonTop);
    setFixedSize(vx::ui::TwipsToPixels(kWidth_tw), vx::ui::TwipsToPixels(layout.windowHeight));

    // The computed height is passed as the window's design height, and saving window positions is
    // turned off for this window.
    setUpPersistence(layout.windowHeight, kWidth_tw, links().helpLine,
                     tovrin_.PathToWindowPositionsINI(), false);
}

void frmDisclaimer::showEvent(QShowEvent *event) {
    // Laying out on every show means the window always reflects the current texts.
    Load();
    ShellDialog::showEvent(event);
}
