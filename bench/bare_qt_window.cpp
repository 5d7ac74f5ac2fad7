// The yardstick of the start-up benchmark: the least a Qt desktop program does before its main
// window is on the screen. It reports its first paint as VXDesign does and ends.
#include <QApplication>
#include <QMainWindow>

#include "shell/StartupMilestoneWatch.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    shell::StartupMilestoneWatch milestones(false);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
