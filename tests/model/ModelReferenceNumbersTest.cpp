// The numbers of the text tables are read without the general number reader, and must read to
// the same bits as it: the fire tables' spans and loads feed the design results.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "model/ReferenceDataChecks.h"
#include "platform/VbText.h"

namespace {

void ExpectSameAsVal(const std::string &text, bool expectPlain) {
    bool plain = !expectPlain;
    const double read = refdata::FieldNumber(text, plain);
    EXPECT_EQ(plain, expectPlain) << "[" << text << "]";
    EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(vx::Val(text)))
        << "[" << text << "]";
}

TEST(ReferenceNumbers, EveryTableNumberReadsToTheBitsOfVal) {
    char buf[64];
    // Ratings and depths as written in their fields, loads and spans with one to three decimals,
    // blank-padded as the fixed-width records pad them.
    for (int n = 0; n <= 99999; ++n) {
        std::snprintf(buf, sizeof buf, "%3d", n % 1000);
        ExpectSameAsVal(buf, true);
        std::snprintf(buf, sizeof buf, "%4.1f", n / 10.0);
        ExpectSameAsVal(buf, true);
        std::snprintf(buf, sizeof buf, "%5.2f", n / 100.0);
        ExpectSameAsVal(buf, true);
        std::snprintf(buf, sizeof buf, "%.3f", n / 1000.0);
        ExpectSameAsVal(buf, true);
    }
    // Long digit runs leave the exact quick path.
    for (const char *text : {"0.1234567890123456789", "1234567890123456789",
                             "0.000000000000000000000001", "0005.50", "3.14159265358979"})
        ExpectSameAsVal(text, true);
}

TEST(ReferenceNumbers, AnythingElseIsNotPlainAndReadsAsValReadsIt) {
    for (const char *text :
         {"", "   ", "1.", ".5", "1 2", "12a", "1e3", "-1", "+2", "1.2.3", "\t7"})
        ExpectSameAsVal(text, false);
}

// A number the field's type cannot hold makes the field unreadable, which its table's reader
// reports as damage of the file; the reading itself never fails.
TEST(ReferenceNumbers, ANumberTooLargeForItsTypeIsNotPlainAndNeverRaises) {
    const std::string beyondDouble = "1" + std::string(400, '0');
    const std::string beyondSingle = "1" + std::string(50, '0');
    for (const std::string &text :
         {std::string("9E999"), std::string(" 9E999 "), beyondDouble, std::string("-1D400")}) {
        bool plain = true;
        double read = -1;
        ASSERT_NO_THROW(read = refdata::FieldNumber(text, plain)) << text;
        EXPECT_FALSE(plain) << text;
        EXPECT_EQ(read, 0.0) << text;
    }
    for (const std::string &text : {std::string("9E99"), beyondSingle, std::string("9E999")}) {
        bool plain = true;
        EXPECT_EQ(refdata::FieldSingle(text, plain), 0.0f) << text;
        EXPECT_FALSE(plain) << text;
    }
    bool plain = false;
    EXPECT_EQ(refdata::FieldSingle(" 3.5", plain), 3.5f);
    EXPECT_TRUE(plain);
    // The largest Single a plain field can hold still reads.
    EXPECT_EQ(refdata::FieldSingle("340282346638528859811704183484516925440", plain),
              std::numeric_limits<float>::max());
    EXPECT_TRUE(plain);
}

} // namespace
