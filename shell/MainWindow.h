#pragma once
#include <QMainWindow>

#include "ProgramIdentity.h"

// The program's main window. For now it only carries the program title; menus, toolbar,
// the MDI area and the help line arrive with the application shell.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};
