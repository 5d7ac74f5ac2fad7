#pragma once
// One record of the minimum-depth file: 31 bytes, no gaps.

#include <array>
#include <cstddef>
#include <cstdint>

#include "enginedata/FixedString.h"
#include "enginedata/VbArray.h"

struct MinDepthRecord {
    static constexpr std::size_t kRecordSize = 31;

    FixedString<1> ProfileType;  // "T" or "R"
    FixedString<2> ConcreteCode; // "NW" or "LW"
    float FireRating = 0;        // hours
    float MinimumDepth = 0;      // mm
    // Temperatures(i), deg C, at i x 10 mm above the exposed soffit, i = 1 to 10.
    VbArray<int16_t, 1, 10> Temperatures;

    using Bytes = std::array<unsigned char, kRecordSize>;
    static MinDepthRecord Decode(const unsigned char *bytes);
    Bytes Encode() const;

    friend bool operator==(const MinDepthRecord &, const MinDepthRecord &) = default;
};
