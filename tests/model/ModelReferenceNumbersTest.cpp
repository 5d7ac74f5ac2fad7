// The numbers of the text tables are read without the general number reader, and must read to
// the same bits as it: the fire tables' spans and loads feed the design results.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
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

} // namespace
