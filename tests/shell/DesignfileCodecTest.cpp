// The design file's byte layout, the checks that refuse unusable files and the text form of
// the make-up loads.

#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "shell/designfile/DesignFileCodec.h"

using namespace designfile;

namespace {

// A record the checks accept, with a value in every field that is easy to find in the bytes.
DesignFileRecord SampleRecord() {
    DesignFileRecord r;
    r.FireRating = 1.5f;
    r.Profile = "VX60";
    r.Gauge = "0.90";
    r.NumberOfSpans = 2;
    r.NumLoads = 2;
    r.Finishes = MakeUpText(0.5f);
    r.Services = MakeUpText(0);
    r.Ceilings = MakeUpText(0);
    r.Orientations[1].LineLoadTransverse = -1;
    r.StrovaneReductionFactor = 0.75f;
    return r;
}

float SingleAt(const std::array<std::uint8_t, kFileSize> &b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | b[at + static_cast<std::size_t>(i)];
    return std::bit_cast<float>(u);
}

std::int16_t Int16At(const std::array<std::uint8_t, kFileSize> &b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

std::string TextAt(const std::array<std::uint8_t, kFileSize> &b, std::size_t at, std::size_t n) {
    return std::string(reinterpret_cast<const char *>(b.data()) + at, n);
}

} // namespace

TEST(DesignFileLayout, FieldsSitAtTheirOffsetsAndFillExactly352Bytes) {
    // The layout's total: every field once, no gaps.
    std::size_t total = 0;
    const DesignFileRecord r = SampleRecord();
    DescribeDesignFile(r, [&total](const char *, int, const auto &field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T>)
            total += sizeof(T);
        else
            total += T::size();
    });
    EXPECT_EQ(total, 352u);

    DesignFileRecord s = SampleRecord();
    s.Loads[2].DimAcrossSpan = 2.25f; // load 3 at 121 + 58 = 179, DimAcrossSpan at +24
    s.Loads[4].Concentrated = "Y";    // load 5 at 237, Concentrated at +28
    s.Mesh = "A142";
    s.BarYield = 500;
    s.Ceilings = MakeUpText(0.25f);
    s.FireInputComplete = "Y";
    s.SupportWidth = 150;
    s.Orientations[4].LoadType = 1;
    s.ModifyDesignDefaults = 1;
    s.ReinforcementType = 1;
    s.FibreDosage = 35;
    const auto b = Encode(s);
    EXPECT_FLOAT_EQ(SingleAt(b, 0), 1.5f);
    EXPECT_EQ(TextAt(b, 21, 9), "VX60     ");
    EXPECT_EQ(TextAt(b, 30, 4), "0.90");
    EXPECT_EQ(Int16At(b, 34), 2);
    EXPECT_FLOAT_EQ(SingleAt(b, 179 + 24), 2.25f);
    EXPECT_EQ(TextAt(b, 237 + 28, 1), "Y");
    EXPECT_EQ(TextAt(b, 267, 4), "A142");
    EXPECT_EQ(Int16At(b, 278), 500);
    EXPECT_EQ(TextAt(b, 280, 6), "0.5   ");
    EXPECT_EQ(TextAt(b, 292, 6), "0.25  ");
    EXPECT_EQ(TextAt(b, 311, 1), "Y");
    EXPECT_EQ(Int16At(b, 313), 2);
    EXPECT_FLOAT_EQ(SingleAt(b, 316), 150.0f);
    EXPECT_EQ(Int16At(b, 326), -1); // LineLoadTransverse of load 2
    EXPECT_EQ(Int16At(b, 336), 1);  // LoadType of load 5
    EXPECT_EQ(Int16At(b, 340), 1);
    EXPECT_EQ(b[342], 1);
    EXPECT_EQ(Int16At(b, 346), 35);
    EXPECT_FLOAT_EQ(SingleAt(b, 348), 0.75f);
}

TEST(DesignFileDecode, ReadsBackWhatWasWrittenAndIgnoresATail) {
    const auto bytes = Encode(SampleRecord());
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    longer.push_back(0xFF); // 353 bytes: the tail is never read
    const DecodeResult read = Decode(longer);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(Encode(*read.record), bytes);
}

TEST(DesignFileDecode, AShortFileIsRefused) {
    const auto bytes = Encode(SampleRecord());
    const DecodeResult read = Decode(std::span(bytes).first(351));
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("351"), std::string::npos) << read.error;
    EXPECT_FALSE(Decode({}));
}

TEST(DesignFileDecode, FieldsOutsideWhatTheDesignCanHoldAreRefusedByName) {
    struct Case {
        const char *what;
        void (*spoil)(DesignFileRecord &);
        const char *field; // expected in the error; nullptr: accepted
    };
    const Case cases[] = {
        {"NaN span", [](DesignFileRecord &r) { r.Span = std::numeric_limits<float>::quiet_NaN(); },
         "Span"},
        {"infinite load 4 dead load",
         [](DesignFileRecord &r) { r.Loads[3].DeadLoad = std::numeric_limits<float>::infinity(); },
         "DeadLoad of partial load 4"},
        {"make-up text beyond a Single", [](DesignFileRecord &r) { r.Services = "1E+99"; },
         "Services"},
        {"make-up text beyond a Double", [](DesignFileRecord &r) { r.Ceilings = "1E705"; },
         "Ceilings"},
        {"NumLoads 9", [](DesignFileRecord &r) { r.NumLoads = 9; }, "NumLoads"},
        {"NumLoads -1", [](DesignFileRecord &r) { r.NumLoads = -1; }, "NumLoads"},
        {"NumLoads 5", [](DesignFileRecord &r) { r.NumLoads = 5; }, nullptr},
        {"NumberOfSpans 0", [](DesignFileRecord &r) { r.NumberOfSpans = 0; }, "NumberOfSpans"},
        {"NumberOfSpans 3", [](DesignFileRecord &r) { r.NumberOfSpans = 3; }, "NumberOfSpans"},
        {"NumberOfSpans 1", [](DesignFileRecord &r) { r.NumberOfSpans = 1; }, nullptr},
        {"NumberOfProps 3", [](DesignFileRecord &r) { r.NumberOfProps = 3; }, "NumberOfProps"},
        {"ConcreteType 2", [](DesignFileRecord &r) { r.ConcreteType = 2; }, "ConcreteType"},
        {"ReinforcementType 2", [](DesignFileRecord &r) { r.ReinforcementType = 2; },
         "ReinforcementType"},
        {"LoadType 3 of load 2 in use", [](DesignFileRecord &r) { r.Orientations[1].LoadType = 3; },
         "LoadType of partial load 2"},
        {"LoadType 3 of load 3 the count leaves out",
         [](DesignFileRecord &r) { r.Orientations[2].LoadType = 3; }, "LoadType of partial load 3"},
        {"LoadType -1 of load 5", [](DesignFileRecord &r) { r.Orientations[4].LoadType = -1; },
         "LoadType of partial load 5"},
        {"LoadType 2 of load 5", [](DesignFileRecord &r) { r.Orientations[4].LoadType = 2; },
         nullptr},
        {"any grade index", [](DesignFileRecord &r) { r.ConcreteGradeIndex = -7; }, nullptr},
        // No form writes a size or load below 0 (the boxes refuse the minus key): a slot of such
        // values and none above 0 is neither a load nor nothing, named by its first in the file.
        {"load 3 of -0.8 by -0.6 m and -2 kN/m² dead",
         [](DesignFileRecord &r) {
             r.Loads[2].DimAlongSpan = -0.8f;
             r.Loads[2].DimAcrossSpan = -0.6f;
             r.Loads[2].DeadLoad = -2.0f;
         },
         "DeadLoad of partial load 3 holds -2 "},
        {"load 4 of -0.8 m along the span alone",
         [](DesignFileRecord &r) { r.Loads[3].DimAlongSpan = -0.8f; },
         "DimAlongSpan of partial load 4 holds -0.8 "},
        {"load 5 of a temporary load just below 0",
         [](DesignFileRecord &r) { r.Loads[4].SuperLoadTemp = -1e-45f; },
         "SuperLoadTemp of partial load 5"},
        {"load 1 of -0 throughout",
         [](DesignFileRecord &r) {
             r.Loads[0] = {-0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f, vx::FixedString<1>()};
         },
         nullptr},
        {"load 2 of a size below 0 beside a load",
         [](DesignFileRecord &r) {
             r.Loads[1].DimAlongSpan = -0.8f;
             r.Loads[1].DeadLoad = 2.0f;
         },
         nullptr},
    };
    for (const Case &c : cases) {
        DesignFileRecord r = SampleRecord();
        c.spoil(r);
        const DecodeResult read = Decode(Encode(r));
        if (!c.field) {
            EXPECT_TRUE(read) << c.what << ": " << read.error;
            continue;
        }
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(read.error.rfind(c.field, 0), 0u) << c.what << ": " << read.error;
    }
}

TEST(DesignFileMakeUp, LoadsAreWrittenAsSixCharactersOfPlainDecimals) {
    struct Case {
        float value;
        const char *text;
        double readBack;
    };
    const Case cases[] = {
        {0.5f, "0.5   ", 0.5},
        {1.2345f, "1.2345", 1.2345},
        {12.3456f, "12.345", 12.345}, // cut, not rounded
        {0.0f, "0     ", 0.0},
        {-0.25f, "-0.25 ", -0.25},
        {150.0f, "150   ", 150.0},
        // Plain digits would read back 0 and a cut inside "1.234567E-05" 1.2345: an exponent
        // form written whole keeps the load.
        {1e-5f, "1E-05 ", 1e-5},
        {-1e-5f, "-1E-05", -1e-5},
        {1.234567e-5f, "1.2E-5", 1.2e-5},
        {9e-5f, "9E-05 ", 9e-5},
        {1e-40f, "1E-40 ", 1e-40},   // the smallest Singles too
        {0.0001f, "0.0001", 0.0001}, // still reads back as plain digits
        // Too long for plain digits: an exponent form written whole keeps the size.
        {1234567.0f, "1.2E+6", 1.2e6},
        {-123456.0f, "-1E+5 ", -1e5},
    };
    for (const Case &c : cases) {
        const vx::FixedString<6> text = MakeUpText(c.value);
        EXPECT_EQ(text.str(), c.text) << c.value;
        EXPECT_DOUBLE_EQ(MakeUpValue(text), c.readBack) << c.value;
    }
}

TEST(DesignFileMakeUp, EveryNonZeroLoadReadsBackNonZeroWithItsSign) {
    for (float value = 1e-44f; value < 1e6f; value *= 3.7f)
        for (const float v : {value, -value}) {
            const double back = MakeUpValue(MakeUpText(v));
            EXPECT_NE(back, 0.0) << v;
            EXPECT_EQ(back < 0, v < 0) << v;
            // Six characters keep at least one significant digit, rounded ("-2E-05" for
            // -1.5E-05): never more than a third off.
            EXPECT_NEAR(back / v, 1.0, 0.34) << v;
        }
}

TEST(DesignFileMakeUp, OlderFilesWithExponentsAndOddTextStillRead) {
    EXPECT_DOUBLE_EQ(MakeUpValue(vx::FixedString<6>(std::string_view("1E-05 "))), 1e-5);
    EXPECT_DOUBLE_EQ(MakeUpValue(vx::FixedString<6>(std::string_view("  2.5 "))), 2.5);
    EXPECT_DOUBLE_EQ(MakeUpValue(vx::FixedString<6>(std::string_view("abc   "))), 0.0);
    EXPECT_DOUBLE_EQ(MakeUpValue(vx::FixedString<6>(std::string_view("3kN   "))), 3.0);
}

TEST(DesignFileMakeUp, PartialLoadsComeBackAsTheDecimalTyped) {
    // 1.1 has no exact Single; its shortest text "1.1" reads back as the double 1.1.
    EXPECT_EQ(ShortestDecimal(1.1f), 1.1);
    EXPECT_EQ(ShortestDecimal(2.675f), 2.675);
    EXPECT_EQ(ShortestDecimal(0.0f), 0.0);
}
