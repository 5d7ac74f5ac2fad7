#pragma once
// Pieces the wizard pages share beyond the design forms' own: captions of a fixed size, the
// fibre brand's word mark, option buttons whose caption is a label beside them, the grey group
// frames whose top edge breaks where the group's heading sits, and the page's background with
// the firm's logo.

#include <QString>
#include <cstdint>
#include <initializer_list>

class QFrame;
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
// An option button of the circle alone on a white square; the label beside it is its caption.
QS2OptionButton *CaptionlessOption(QWidget *parent, const char *name, int left, int top);
// Grows an option button or check box whose caption is a label of its own (at least) to the
// size of the circle or square the style draws, so that the mark shows whole.
void FitMark(QWidget *choice);

// A group frame of grey lines from (left, top) to (right, bottom), twips, behind the page's
// controls. Each of the headings (the group's heading, or a check box and its caption) sits on
// the top line, which stops a few pixels short of it on either side.
QFrame *AddGroupFrame(QWidget *page, const char *name, int left, int top, int right, int bottom,
                      std::initializer_list<QWidget *> headings);

// The background every wizard page shares: white, with a thin blue rule under the page's
// heading and another above the buttons, and the firm's logo in the top right corner above
// the first rule. UseWizardBackground makes the page white and puts the logo on it once;
// PaintWizardRules draws the rules from the page's paint event, under everything else.
void UseWizardBackground(QWidget *page);
void PaintWizardRules(QWidget *page);
// Where the rule above the buttons lies, twips from the page's top: nothing of a page's content
// reaches it.
inline constexpr int kBottomRule_tw = 6000;

} // namespace wizard
