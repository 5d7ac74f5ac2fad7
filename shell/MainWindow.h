#pragma once
#include <QMainWindow>

// The program's main window. For now it only carries the program title; menus, toolbar,
// the MDI area and the help line arrive with the application shell.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

// The title shown on the main window, in message boxes and as the settings section name.
inline constexpr const char *kProgramTitle = "Velantrix Design Software";
