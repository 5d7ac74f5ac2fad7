#pragma once
// What the main window hands the application object for the windows it shows: the owner of
// its dialogs, the help line every focused field writes into, and the Help menu's contents
// command (F1 in every dialog).

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

namespace controls {
class HelpLineTarget;
}

namespace shell {

struct ShellWindowLinks {
    QPointer<QWidget> owner;
    controls::HelpLineTarget *helpLine = nullptr;
    std::function<void()> showHelpContents;
    // F1 in a window: the help page of the window of that name.
    std::function<void(const std::string &window)> showWindowHelp;
};

} // namespace shell
