/*
 * Decodes and encodes the fixed-size records of the two binary reference files, deck profile
 * records and minimum-depth records. Small helpers read and write singles, 16-bit integers and
 * fixed-width text at given byte offsets, the same way on any host byte order. Decode reads from a
 * caller's buffer, which must hold the whole record. Encode fills a zero-initialised byte array. A
 * profile record's 26 singles are reached through one pointer list, so decoding and encoding share
 * a single file order.
 */
#include <bit>
#include <cstdint>
#include <cstring>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/MinDepthRecord.h"

namespace {

// The files are little-endian whatever the host; assemble bytes explicitly.
float GetSingle(const unsigned char *p) {
    // Byte 0 is the lowest. For example, bytes 00 00 80 3F give the bits 0x3F800000, which
    // bit_cast reads as 1.0f.
    const uint32_t bits =
        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

void PutSingle(unsigned char *p, float value) {
    // Writing the low byte first mirrors GetSingle, so a decode then encode gives back the exact
    // bits.
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int16_t GetInteger(const unsigned char *p) {
    // The value is built unsigned before the cast, so bytes FF FF read as -1, not 65535.
    return static_cast<int16_t>(uint16_t(p[0]) | uint16_t(p[1]) << 8);
}

void PutInteger(unsigned char *p, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    p[0] = static_cast<unsigned char>(bits);
    p[1] = static_cast<unsigned char>(bits >> 8);
}

// Text fields are single-byte (Windows-1252) in the files.
template <std::size_t N> FixedString<N> GetText(const unsigned char *p) {
    FixedString<N> text;
    // Exactly N bytes are taken, with no search for a terminator, so blanks stay part of the
    // field.
    text.assignBytes(std::string_view(reinterpret_cast<const char *>(p), N));
    return text;
}

template <std::size_t N> void PutText(unsigned char *p, const FixedString<N> &text) {
    std::memcpy(p, text.bytes().data(), N);
}

// The singles of a profile record in file order.
template <typename Record> auto SinglesOf(Record &r) {
    // This list is the on-disk order, and both Decode and Encode walk it. Moving an entry shifts
    // every field after it. Through Encode's const record it yields pointers to const.
    return std::array{&r.Gauge,
                      &r.NominalDepth,
                      &r.OverallDepth,
                      &r.TotalTroughWidTopPerM,
                      &r.TotalTroughWidBotPerM,
                      &r.MinTroughWidthTroughTop,
                      &r.MinTroughWidthTroughBot,
                      &r.TroughsPerMetre,
                      &r.HogMomentShare,
                      &r.EmpiricalParameterKr,
                      &r.EmpiricalParameterMr,
                      &r.VolOfConcInTroughs,
                      &r.YieldStrength,
                      &r.GalvThickness,
                      &r.FireRatingLimit,
                      &r.Weight,
                      &r.NeutralAxisHt,
                      &r.InertiaSag,
                      &r.Area,
                      &r.FireArea,
                      &r.MomentCapSag,
                      &r.MomentCapHog,
                      &r.Reserved22,
                      &r.Reserved23,
                      &r.SupportResistance,
                      &r.Reserved25};
}

} // namespace

DeckProfileRecord DeckProfileRecord::Decode(const unsigned char *bytes) {
    DeckProfileRecord r;
    // The two text fields fill offsets 0 to 12, and the singles start at offset 13.
    r.ProfileName = GetText<9>(bytes);
    r.GaugeText = GetText<4>(bytes + 9);
    const auto singles = SinglesOf(r);
    // 13 + 26 × 4 = 117. A field added to the list without resizing the record stops the build
    // here.
    static_assert(13 + singles.size() * 4 == kRecordSize);
    for (std::size_t i = 0; i < singles.size(); ++i)
        *singles[i] = GetSingle(bytes + 13 + 4 * i);
    return r;
}

DeckProfileRecord::Bytes DeckProfileRecord::Encode() const {
    // Zero-initialised, so any byte not written below stays 0.
    Bytes out{};
    PutText(out.data(), ProfileName);
    PutText(out.data() + 9, GaugeText);
    const auto singles = SinglesOf(*this);
    for (std::size_t i = 0; i < singles.size(); ++i)
        PutSingle(out.data() + 13 + 4 * i, *singles[i]);
    return out;
}

MinDepthRecord MinDepthRecord::Decode(const unsigned char *bytes) {
    MinDepthRecord r;
    r.ProfileType = GetText<1>(bytes);
    r.ConcreteCode = GetText<2>(bytes + 1);
    r.FireRating = GetSingle(bytes + 3);
    r.MinimumDepth = GetSingle(bytes + 7);
    // The temperatures numbered 1 to 10 sit at offsets 11 to 29. For i = 10 the offset is 11 + 2 ×
    // 9 = 29.
    for (int i = 1; i <= 10; ++i)
        r.Temperatures(i) = GetInteger(bytes + 11 + 2 * (i - 1));
    return r;
}

MinDepthRecord::Bytes MinDepthRecord::Encode() const {
    Bytes out{};
    PutText(out.data(), ProfileType);
    PutText(out.data() + 1, ConcreteCode);
    PutSingle(out.data() + 3, FireRating);
    PutSingle(out.data() + 7, MinimumDepth);
    for (int i = 1; i <= 10; ++i)
        PutInteger(out.data() + 11 + 2 * (i - 1), Temperatures(i));
    return out;
}
