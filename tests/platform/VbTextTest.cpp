#include <gtest/gtest.h>

#include "platform/VbText.h"

TEST(VbText, FormatFixedDecimals) {
    EXPECT_EQ(vx::Format(1.2, "##0.000"), "1.200");
}
