#pragma once
// Pieces the wizard pages share beyond the design forms' own: captions of a fixed size, the
// fibre brand's word mark, option buttons whose caption is a label beside them, and the grey
// group frames whose top edge breaks where the group's heading sits.

#include <QString>
#include <cstdint>
#include <span>

class QPainter;
class QS2Label;
class QS2OptionButton;
class QWidget;

namespace wizard {

// The fibre brand's blue (&HBBGGRR), on its captions and its word mark.
inline constexpr uint32_t kBrandBlue = 0xEF8C00u;

// A word-wrapping caption of the given size, twips.
QS2Label *FixedLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height);
// A bold Arial caption of the given size in the fibre brand's blue (&HEF8C00).
QS2Label *BrandLabel(QWidget *parent, const char *name, const QString &caption, double points,
                     int left, int top);
// An option button of the box alone on a white square; the label beside it is its caption.
QS2OptionButton *CaptionlessOption(QWidget *parent, const char *name, int left, int top);

// A group frame, twips, and the heading whose place its top edge leaves open; without a
// heading, the stretch from gapLeft to gapRight (twips) is left open when it is not empty.
struct GroupFrame {
    int left, top, right, bottom;
    const QWidget *heading = nullptr;
    int gapLeft = 0, gapRight = 0;
};
// Draws the frames in the frames' grey on the page.
void PaintGroupFrames(QWidget *page, std::span<const GroupFrame> frames);

// The background every wizard page shares: white, with a thin blue rule under the page's
// heading and another above the buttons. UseWizardBackground makes the page white once;
// PaintWizardRules draws the rules from the page's paint event, under everything else.
void UseWizardBackground(QWidget *page);
void PaintWizardRules(QWidget *page);

} // namespace wizard
