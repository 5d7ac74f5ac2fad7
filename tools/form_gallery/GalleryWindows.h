#pragma once
// Every window of the program opened on sample designs that show its fullest state, one after
// another, for whoever wants to look at them: the form gallery writes a picture of each, the
// caption-fit test measures each one's captions. Both see the same windows.

#include <QStringList>
#include <functional>

class QString;
class QWidget;

namespace gallery {

// Called once for each window while it is shown; name is the picture's name. Answers false when
// the window could not be dealt with.
using WindowVisitor = std::function<bool(const QString &name, QWidget &window)>;

// The names of the windows ShowEveryWindow shows, in its order.
QStringList WindowNames();

// Starts the program's objects over the reference data beside the executable (the per-user
// folder is the caller's: point XDG_CONFIG_HOME at a throwaway one), opens every window in
// turn and hands it to visit. Needs a QApplication with the program font in use. Answers true
// when every window was shown and visited; a window that could not be opened is named on
// standard error.
bool ShowEveryWindow(const WindowVisitor &visit);

} // namespace gallery
