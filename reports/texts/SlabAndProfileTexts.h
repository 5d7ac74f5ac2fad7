#pragma once
// The slab, profile, concrete and construction-stage texts that the summary pages of both design
// variants show alike, worked out once for every report that shows them: each text is what its
// cell shows, with its number pattern.

#include <string>

#include "engine/DesignResults.h"

namespace reports {

struct SlabAndProfileTexts {
    // Slab.
    std::string analysis;     // "Analysis & Design" or "Analysis Only"
    std::string span_m;       // "#0.000"
    std::string spanType;     // "Single Span - 1 Prop"
    std::string slabWidth_m;  // "#0.000"
    std::string spanEquality; // "EQUAL SPANS", "UNEQUAL SPANS" or empty
    std::string slabDepth_mm; // the input (minimum) depth, "##0"
    std::string supportWidth_mm;
    // Profile.
    std::string profile;           // trimmed
    std::string inputMinimumGauge; // as stored
    std::string selectedGauge_mm;  // "##0.00"
    std::string yield_N_mm2;
    std::string profileType;
    std::string weight_kN_m2;
    std::string nominalDepth_mm;
    std::string galvThickness_mm;
    std::string overallDepth_mm;
    std::string area_mm2_m;
    std::string troughTopPerM_mm;
    std::string inertiaSag_cm4_m;
    std::string troughBotPerM_mm;
    std::string neutralAxis_mm;
    std::string minTroughTop_mm;
    std::string momentCapSag_kNm_m;
    std::string minTroughBot_mm;
    std::string momentCapHog_kNm_m;
    std::string volumeOfConcrete_m3_m2;
    std::string modulus_kN_mm2; // "210.000"
    // Concrete, construction-stage limits, factor and self weight.
    std::string concreteType;
    std::string wetDensity_kg_m3;
    std::string limitSpanOver;         // "##0"
    std::string limitMaxDeflection_mm; // "##0"
    std::string constructionLoadFactor;
    std::string selfWeight_kN_m2;
};

SlabAndProfileTexts CurrentSlabAndProfileTexts(const results::DesignResults &results);

} // namespace reports
