#pragma once
// What the main window hands the application object for the windows it shows: the owner of
// its dialogs, the help line every focused field writes into, and the Help menu's contents
// command (F1 in every dialog).

#include <QPointer>
#include <QWidget>
#include <functional>

namespace controls {
class HelpLineTarget;
}

namespace shell {

struct ShellWindowLinks {
    QPointer<QWidget> owner;
    controls::HelpLineTarget *helpLine = nullptr;
    std::function<void()> showHelpContents;
};

} // namespace shell
