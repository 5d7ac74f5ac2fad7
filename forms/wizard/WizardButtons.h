#pragma once
// What the wizard pages' plain command buttons share: their help text on the main window's
// help line while they have the focus, and Cancel, which closes the page once the events
// already waiting have run.

#include <QString>

class QPushButton;
class QWidget;

namespace forms {
class DesignFormHost;
}

namespace wizard {

// Shows `help` on the host's help line while the button has the focus and the line's default
// text once it loses it.
void ShowHelpWhileFocused(QPushButton *button, const QString &help, forms::DesignFormHost &host);

// Closes the page (with its frame in the document area) after the events already waiting
// have run. The close is queued behind them instead of running them inside the button's
// handler, so a waiting event that closes the page (Escape, New) can never destroy it under
// that handler; a page already gone by then is left alone, and further presses meanwhile are
// the same request.
void CancelPage(QWidget *page);

// Closes the page now, with its frame in the document area (Finish).
void ClosePage(QWidget *page);

} // namespace wizard
