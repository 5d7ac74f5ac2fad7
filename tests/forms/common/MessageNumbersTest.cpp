// The numbers in the design forms' check messages.
#include <gtest/gtest.h>

#include "forms/common/MessageNumbers.h"

namespace {

using namespace forms;

TEST(MessageNumbers, FollowTheirForms) {
    EXPECT_EQ(TwoDigits(110.0f), "110");
    EXPECT_EQ(TwoDigits(5.0f), "05");
    EXPECT_EQ(Plain(0.0f), "0");
    EXPECT_EQ(Plain(1.5f), "1.5");
    EXPECT_EQ(Plain(8.0f / 3.0f), "2.666667");
    EXPECT_EQ(BlankLed(60.0f), " 60");
    EXPECT_EQ(BlankLed(-1.5f), "-1.5");
}

} // namespace
