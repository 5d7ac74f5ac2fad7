#pragma once
// One record of the profile data file: a deck profile at one gauge. 117 bytes on disk, no
// gaps: 9 + 4 bytes of text then 26 little-endian IEEE singles.

#include <array>
#include <cstddef>
#include <string>

#include "enginedata/FixedString.h"

struct DeckProfileRecord {
    static constexpr std::size_t kRecordSize = 117;

    FixedString<9> ProfileName;
    FixedString<4> GaugeText;          // "0.00" form
    float Gauge = 0;                   // mm
    float NominalDepth = 0;            // mm
    float OverallDepth = 0;            // mm
    float TotalTroughWidTopPerM = 0;   // mm per m
    float TotalTroughWidBotPerM = 0;   // mm per m
    float MinTroughWidthTroughTop = 0; // mm
    float MinTroughWidthTroughBot = 0; // mm
    float TroughsPerMetre = 0;         // per m
    float HogMomentShare = 0;          // factor
    float EmpiricalParameterKr = 0;
    float EmpiricalParameterMr = 0;
    float VolOfConcInTroughs = 0; // m3 per m2
    float YieldStrength = 0;      // N/mm2
    float GalvThickness = 0;      // mm
    float FireRatingLimit = 0;    // hours
    float Weight = 0;             // kN/m2
    float NeutralAxisHt = 0;      // mm
    float InertiaSag = 0;         // cm4 per m in the file
    float Area = 0;               // mm2 per m
    float FireArea = 0;           // mm2 per m
    float MomentCapSag = 0;       // kNm per m
    float MomentCapHog = 0;       // kNm per m
    float Reserved22 = 0;
    float Reserved23 = 0;
    float SupportResistance = 0; // kN per m
    float Reserved25 = 0;

    // "T" (trapezoidal) when the troughs are wider at the top than at the bottom, else "R".
    std::string ShapeCode() const {
        return TotalTroughWidTopPerM > TotalTroughWidBotPerM ? "T" : "R";
    }

    // The 13-character index key: profile name then gauge text, blanks included.
    std::string Key() const { return ProfileName.str() + GaugeText.str(); }

    using Bytes = std::array<unsigned char, kRecordSize>;
    static DeckProfileRecord Decode(const unsigned char *bytes);
    Bytes Encode() const;

    friend bool operator==(const DeckProfileRecord &, const DeckProfileRecord &) = default;
};
