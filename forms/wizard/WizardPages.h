#pragma once
// The wizard's pages and the move from one to the next: each page is a window of its own in the
// main window's document area, and moving on closes the page left behind, so a page shown again
// loads afresh from the design data.

class QWidget;

namespace forms {
class DesignFormHost;
}

namespace wizard {

// Creates page `number` (1 to 4) over the host and runs its load; nullptr for a page this
// program does not have.
QWidget *CreatePage(int number, forms::DesignFormHost &host);

// Shows page `number` in the document area of `current`'s window and closes `current`; the page
// shown. Nothing, with `current` left as it is, when there is no such page.
QWidget *ShowPageInPlaceOf(QWidget *current, int number, forms::DesignFormHost &host);

} // namespace wizard
