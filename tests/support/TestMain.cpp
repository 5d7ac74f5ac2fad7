/*
 * Runs every test with the per-user settings folder isolated first.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEnv.h"

int main(int argc, char **argv) {
    vxtest::IsolatePerUserFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
