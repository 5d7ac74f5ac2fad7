#pragma once
// The records of the two reference files, built from the readable sources and checked against
// the rules the program relies on.

#include <cstdint>
#include <string>
#include <vector>

#include "data/generator/Csv.h"
#include "data/generator/SlabTemperatures.h"

namespace refdata {

// One record of DECKPROP.BIN (117 bytes), fields in file order.
struct DeckRecord {
    std::string profileName; // up to 9 characters, padded with blanks in the file
    std::string gaugeText;   // the gauge in the form 0.00
    float gauge = 0, nominalDepth = 0, overallDepth = 0;
    float troughTopPerM = 0, troughBottomPerM = 0, minTroughTop = 0, minTroughBottom = 0;
    float troughsPerMetre = 0, hogShare = 0, kr = 0, mr = 0, concreteInTroughs = 0;
    float strength = 0, zinc = 0, fireRatingLimit = 0, weight = 0, neutralAxis = 0;
    float inertiaSag_cm4 = 0, area = 0, fireArea = 0, momentSag = 0, momentHog = 0;
    float supportResistance = 0;
};

// One record of MINDEPTH.BIN (31 bytes).
struct MinDepthEntry {
    char shape = 'T';
    std::string concrete; // "NW" or "LW"
    float rating_h = 0;
    float minDepth_mm = 0;
    RecordTemperatures temperatures{};
};

inline constexpr std::size_t DeckRecordSize = 117;
inline constexpr std::size_t MinDepthRecordSize = 31;

// Throw std::runtime_error with the source file and line of the first fault.
std::vector<DeckRecord> BuildDeckRecords(const CsvTable &profiles, const CsvTable &gauges);
std::vector<MinDepthEntry> BuildMinDepthRecords(const CsvTable &minDepths);

std::vector<std::uint8_t> EncodeDeckRecords(const std::vector<DeckRecord> &records);
std::vector<std::uint8_t> EncodeMinDepthRecords(const std::vector<MinDepthEntry> &records);

// The gauge as the file's text: two decimals, "." whatever the locale.
std::string GaugeText(double gauge_mm);

} // namespace refdata
