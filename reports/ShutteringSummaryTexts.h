#pragma once
// The values of the permanent shuttering summary, worked out once for the printed page and the
// word-processor page: each text is what its cell shows, with its number pattern and condition.

#include <string>

namespace reports {

struct ShutteringSummaryTexts {
    // Slab.
    std::string analysis;     // "Analysis & Design" or "Analysis Only"
    std::string span_m;       // "#0.000"
    std::string spanType;     // "Single Span - 1 Prop"
    std::string slabWidth_m;  // "#0.000"
    std::string spanEquality; // "EQUAL SPANS", "UNEQUAL SPANS" or empty
    std::string slabDepth_mm; // "##0"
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
    // Concrete, limits and loads.
    std::string concreteType;
    std::string wetDensity_kg_m3;
    std::string limitSpanOver;         // "##0"
    std::string limitMaxDeflection_mm; // "##0"
    std::string constructionLoadFactor;
    std::string selfWeight_kN_m2;
    std::string constructionLoad_kN_m2;
    // The design summary's one check: the construction stage, judged on span or deflection.
    std::string caption;       // "Construction Effective Span" or "Construction Effective Deflec"
    std::string unit;          // "(m)" or "(mm)"
    std::string criticalValue; // "#####0.000"
    std::string capacity;      // "###0.000"
    std::string ratio;         // value / capacity, "####0.000"; "n/a" with no capacity
    bool failed = false;       // the verdict's governing check is the construction stage
};

ShutteringSummaryTexts CurrentShutteringSummaryTexts();

} // namespace reports
