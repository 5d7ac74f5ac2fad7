#pragma once
// Measures every caption of a window in its control's own font: a label's text, a button's,
// an option's and a check box's, and the text a combo box shows. A caption that is wider than
// the room its control gives it, that wraps into more lines than its height holds, that runs
// past the edge of a window part holding it, or that runs under an input box or button beside
// it is an offender.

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

// The offenders among the visible controls of window (itself included).
std::vector<Offender> Measure(const QString &windowName, QWidget &window);

// One line per offender, for a failure message.
QString Describe(const std::vector<Offender> &offenders);

} // namespace captionfit
