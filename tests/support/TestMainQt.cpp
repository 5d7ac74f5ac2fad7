/*
 * Runs every test under a QApplication, offscreen unless QT_QPA_PLATFORM is already set, after
 * isolating the per-user folder.
 */
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "tests/support/TestEnv.h"

int main(int argc, char **argv) {
    vxtest::IsolatePerUserFolder();
    // Widget tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
