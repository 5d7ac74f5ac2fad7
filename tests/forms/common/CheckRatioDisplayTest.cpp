// The check-ratio display on any label with a caption and a colour, as the results window and
// the wizard's results page show each check's ratio.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "forms/common/CheckRatioDisplay.h"

namespace {

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00C000, kBlue = 0xFF0000;

// A label of any kind: a text caption and a colour.
struct PlainLabel {
    std::string caption;
    uint32_t colour = 0;
    std::string Caption() const { return caption; }
    void Caption(const std::string &text) { caption = text; }
    uint32_t ForeColor() const { return colour; }
    void ForeColor(uint32_t value) { colour = value; }
};

struct RatioCase {
    int16_t governing, check;
    float ratio;
    const char *caption;
    uint32_t colour;
};

TEST(CheckRatioDisplay, ColoursAndMarksEachRow) {
    const RatioCase cases[] = {
        {3, 3, 1.001f, "1.001*", kGreen}, // the threshold itself passes
        {3, 2, 1.001f, "1.001", kBlue},
        {3, 3, 1.002f, "1.002*", kRed}, // a failing governing check stays red
        {0, 2, 0.5f, "0.500", kBlue},   // no governing check: no star
        {0, 0, 1234.5f, "1234.500*", kRed},
        {1, 2, 999.999f, "999.999", kRed},
    };
    for (const RatioCase &c : cases) {
        PlainLabel ratio, value, capacity;
        value.colour = capacity.colour = 7;
        basMain::ShowCheckRatio(c.governing, c.check, c.ratio, ratio, value, capacity);
        EXPECT_EQ(ratio.caption, c.caption);
        EXPECT_EQ(ratio.colour, c.colour) << c.caption;
        EXPECT_EQ(value.colour, c.colour) << c.caption;
        EXPECT_EQ(capacity.colour, c.colour) << c.caption;
    }
}

} // namespace
