#pragma once
// The fields of the design's five input modules, each module's as one record. Every module keeps
// one such record behind its accessor pairs; a design tried on changed inputs copies the records
// whole and puts them back (DesignDataSnapshot). Fixed-length texts hold their full length.

#include <cstdint>
#include <string>

#include "enginedata/FixedText.h"
#include "enginedata/VbArray.h"

namespace deck {
struct Fields {
    std::string qs_profile = FitText("", 9);
    std::string Gauge = FitText("", 4);
    std::string ProfileType = FitText("", 1);
    float qs_inp_span = 0;
    int16_t NumberOfSpans = 0;
    std::string UnequalSpans = FitText("", 1);
    int16_t NumberOfProps = 0;
    float SupportWidth = 0;
    float SlabWidth = 0;
    int16_t SlabDepth = 0;
    int16_t MaxSlabDepth = 0;
    float ScreedDepth = 0;
    float qs_fire_rate = 0;
    std::string AnalysisAndDesign = FitText("", 1);
    std::string CompositeDesign = FitText("", 1);
    int16_t ConcreteType = 0;
    int16_t ConcreteGradeIndex = 0;
    float ConcreteGrade = 0;
    float qs_wc_dry = 0;
    float qs_wc_wet = 0;
    float ModularRatio = 0;
    float EndAnchorsPerMetre = 0;
    float EndAnchorStrength = 0;
    float EndAnchorHeight = 0;
    float ConstructionStageSpanOver = 0;
    float ConstructionStageMaxDeflection = 0;
    float SuperLoadSpanOver = 0;
    float SuperLoadMaxDeflection = 0;
    float TotalLoadSpanOver = 0;
    float StrovaneReductionFactor = 0;
    int16_t ModifyDesignDefaults = 0;
};
} // namespace deck

namespace loads {
struct Fields {
    float DeadLoad = 0, SuperLoad = 0, ConstructionLoad = 0;
    float DeadLoadFactor = 0, SuperLoadFactor = 0, ConstructionLoadFactor = 0;
    float FireLoadFactor = 0;
};
} // namespace loads

namespace UDL {
struct Fields {
    float Finishes = 0, Services = 0, Ceilings = 0, Permanent = 0, Temporary = 0, Partitions = 0;
};
} // namespace UDL

namespace fire {
struct Fields {
    int32_t ReinforcementType = 0;
    int16_t FibreDosage = 0;
    std::string SpanLocation = FitText("", 1);
    std::string Mesh = FitText("", 4);
    std::string BarsPerTrough = FitText("", 1);
    int16_t BarCentres = 0, BarHeight = 0, BarDiameter = 0, BarYield = 0;
};
} // namespace fire

namespace PaIn {
// One partial load's slot.
struct Slot {
    int16_t LoadType = 0;
    double DeadLoad = 0, SuperLoadPerm = 0, SuperLoadTemp = 0;
    float XStart = 0, YStart = 0, DimAlongSpan = 0, DimAcrossSpan = 0;
    std::string Concentrated = FitText("", 1);
    int16_t LineLoadTransverse = 0;
};
struct Fields {
    int16_t num_loads = 0;
    VbArray<Slot, 1, 5> loadSlots; // "slots" is a word Qt reserves
};
} // namespace PaIn
