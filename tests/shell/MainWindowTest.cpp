/*
 * Shows the main window, checks that it carries the program's title and that close() is accepted.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "MainWindow.h"

TEST(MainWindow, ShowsProgramTitleAndClosesCleanly) {
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    EXPECT_EQ(window->windowTitle(), QString("Velantrix Design Software"));
    EXPECT_TRUE(window->close());
    QApplication::processEvents();
}
