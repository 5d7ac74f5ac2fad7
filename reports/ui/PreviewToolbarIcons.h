#pragma once
// The pictures of the preview's toolbar buttons, drawn here as simple 16 x 16 pictograms.

#include <QIcon>

namespace reports_ui {

// The picture of toolbar button n (1 to 18); a null icon for the buttons without a command.
QIcon PreviewToolbarIcon(int button);

} // namespace reports_ui
