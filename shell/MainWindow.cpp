/*
 * Gives the main window the program title and a starting size of 1024 by 768.
 */
#include "MainWindow.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    resize(1024, 768);
}
