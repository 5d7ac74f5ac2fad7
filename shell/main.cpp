#include <QApplication>

#include "MainWindow.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VXDesign");
    MainWindow window;
    window.show();
    return QApplication::exec();
}
