#pragma once
// The design gate on the wizard's pages: before a page runs a design, the stored design is judged
// by every input rule (forms/common/DesignGate.h). A refusal shows the field's own message and
// takes the designer to the page that holds the field, with the focus in its box (the design
// defaults page ticks its "Modify Design Defaults" box first, as its own checks do).

class QWidget;

namespace forms {
class DesignFormHost;
}

namespace wizard {

// True when the stored design may run. Otherwise the refusal is shown and the page that holds
// the field replaces `current` (page `currentPage`), or `current` keeps the focus when it holds
// the field itself.
bool PassesDesignGate(QWidget *current, int currentPage, forms::DesignFormHost &host);

} // namespace wizard
