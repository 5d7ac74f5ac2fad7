#pragma once
// The program's own icon (resources/icon, drawn by draw_icon.py): the main window, every window
// in its document area and every dialog over it show it in their title bars.

#include <QIcon>

QIcon ProgramIcon();
