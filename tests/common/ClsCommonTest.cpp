/*
 * Checks FormatAlignRight pads zero to its pattern's seven-character width.
 */
#include <gtest/gtest.h>

#include "common/clsCommon.h"

TEST(clsCommon, FormatAlignRightPadsToPatternWidth) {
    EXPECT_EQ(clsCommon().FormatAlignRight(vx::Variant(0.0), "##0.000", 0), "  0.000");
}
