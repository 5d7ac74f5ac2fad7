#pragma once
// Measures what a window draws in its controls' own fonts and style. Offenders are:
// - a caption (a label's text, a button's, an option's and a check box's, the text a combo box
//   shows) that is wider than the room its control gives it, that wraps into more lines than
//   its height holds, that runs past the edge of a window part holding it, or that runs under
//   an input box or button beside it;
// - a label's caption that comes closer to an input box or button than a small gap;
// - an option's circle or a check box's square that is not whole inside its control and every
//   window part holding it;
// - two visible controls whose drawn texts overlap;
// - a frame's line that crosses a caption or runs into it (a frame's title keeps a gap of its
//   own background between its text and the line);
// - a one-line box without the focus whose text is longer than the box and does not show its
//   beginning.

#include <QString>
#include <vector>

class QWidget;

namespace captionfit {

struct Offender {
    QString window;
    QString control; // the control's names from the window down, and its class
    QString caption;
    QString fault; // what does not fit
    int needed_px;
    int available_px;
};

// The pixels a label's caption keeps clear of the box or button beside it, and a frame's line
// of any caption.
inline constexpr int kCaptionGap_px = 2;

// The offenders among the visible controls of window (itself included).
std::vector<Offender> Measure(const QString &windowName, QWidget &window);

// One line per offender, for a failure message.
QString Describe(const std::vector<Offender> &offenders);

} // namespace captionfit
