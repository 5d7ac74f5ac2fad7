#pragma once
// Turning a design file's bytes into a checked DesignFileRecord and back. Nothing here touches
// the data model or the disk, so a refused file can never have changed anything.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shell/designfile/DesignFileRecord.h"

namespace designfile {

// The 352 bytes of the record.
std::array<std::uint8_t, kFileSize> Encode(const DesignFileRecord &record);

// A record read and checked, or the reason it was refused.
struct DecodeResult {
    std::optional<DesignFileRecord> record;
    std::string error; // names the offending field; empty when the record was accepted

    explicit operator bool() const { return record.has_value(); }
};

// Reads the first 352 bytes (a longer file keeps a tail nobody reads) and checks them.
DecodeResult Decode(std::span<const std::uint8_t> bytes);

// What makes a record unusable, or "" when it is fine: a Single that is not a finite number,
// a make-up text that reads as one, NumLoads outside 0 to 5, NumberOfSpans outside 1 to 2,
// NumberOfProps outside 0 to 2, ConcreteType or ReinforcementType outside 0 to 1, and in any of
// the five slots a LoadType outside 0 to 2 or sizes and loads none above 0 and one below
// (PaIn::SlotContent::Damaged). The grade index is left alone: the forms cope with any value.
std::string Check(const DesignFileRecord &record);

// The six-character text of a make-up load: plain decimals of at most seven significant
// digits, cut to six characters. A cut never falls inside an exponent (1.234567E-05 would read
// back as 1.2345). A value whose whole part needs more than six characters, or a value so small
// that its six plain characters would read back as 0 (0.00001 as "0.0000"), is written in an
// exponent form that fits whole ("1.2E+6", "1E-05"), so it keeps its size.
vx::FixedString<6> MakeUpText(float kN_m2);
// The number at the start of a make-up text (the Val rule; no number reads 0, a number beyond
// any Double reads as infinite).
double MakeUpValue(const vx::FixedString<6> &text);

// A Single as the shortest decimal text of at most seven significant digits read back as a
// Double: a stored 1.1 gives the double 1.1, not 1.10000002384.
double ShortestDecimal(float value);

} // namespace designfile
