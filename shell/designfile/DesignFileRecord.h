#pragma once
// A design file as stored: 352 bytes of packed little-endian fields with no header, magic
// number or version. DesignFileRecord holds every field exactly as the file does (text as
// single-byte Windows-1252 characters); DescribeDesignFile is the one description of the
// layout, field by field in file order, that the reader, the writer and the checks all follow.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/BinaryRecord.h"

namespace designfile {

inline constexpr std::size_t kFileSize = 352;
inline constexpr int kPartialLoads = 5;

struct PartialLoadRecord {
    float DeadLoad = 0;      // kN/m2
    float SuperLoadPerm = 0; // kN/m2
    float SuperLoadTemp = 0; // kN/m2
    float XStart = 0;        // m
    float YStart = 0;        // m
    float DimAlongSpan = 0;  // m
    float DimAcrossSpan = 0; // m
    vx::FixedString<1> Concentrated;
};

struct LoadOrientationRecord {
    std::int16_t LoadType = 0;           // 0 area, 1 line, 2 point
    std::int16_t LineLoadTransverse = 0; // -1 transverse, 0 longitudinal
};

struct DesignFileRecord {
    // Main record, bytes 0 to 92.
    float FireRating = 0; // hours
    std::int16_t SlabDepth = 0;
    std::int16_t MaxSlabDepth = 0;
    float ScreedDepth = 0;
    float Span = 0;
    float SlabWidth = 0;
    vx::FixedString<1> UnequalSpans;
    vx::FixedString<9> Profile;
    vx::FixedString<4> Gauge;
    std::int16_t NumberOfSpans = 0;
    std::int16_t NumberOfProps = 0;
    float EndAnchorsPerMetre = 0;
    vx::FixedString<1> AnalysisAndDesign;
    vx::FixedString<1> CompositeDesign;
    float ConstructionStageSpanOver = 0;
    float SuperLoadSpanOver = 0;
    float TotalLoadSpanOver = 0;
    std::int16_t ConcreteGradeIndex = 0;
    float ConcreteGrade = 0;
    float DryDensity = 0;
    float WetDensity = 0;
    std::int16_t ConcreteType = 0;
    float EndAnchorStrength = 0;
    float EndAnchorHeight = 0;
    float ConstructionStageMaxDeflection = 0;
    float SuperLoadMaxDeflection = 0;
    float ModularRatio = 0;
    vx::FixedString<1> ProfileType;
    // Uniform loads and factors, bytes 93 to 120.
    float DeadLoad = 0;
    float SuperLoad = 0;
    float ConstructionLoad = 0;
    float DeadLoadFactor = 0;
    float SuperLoadFactor = 0;
    float ConstructionLoadFactor = 0;
    float FireLoadFactor = 0;
    // Partial loads, bytes 121 to 265.
    std::array<PartialLoadRecord, kPartialLoads> Loads{};
    // Fire inputs, bytes 266 to 279.
    vx::FixedString<1> SpanLocation;
    vx::FixedString<4> Mesh;
    vx::FixedString<1> BarsPerTrough;
    std::int16_t BarCentres = 0;
    std::int16_t BarHeight = 0;
    std::int16_t BarDiameter = 0;
    std::int16_t BarYield = 0;
    // Load make-up, bytes 280 to 309: the dead-load parts as decimal text.
    vx::FixedString<6> Finishes;
    vx::FixedString<6> Services;
    vx::FixedString<6> Ceilings;
    float Permanent = 0;
    float Temporary = 0;
    float Partitions = 0;
    // Tail, bytes 310 to 351.
    vx::FixedString<1> Spare1;
    vx::FixedString<1> FireInputComplete;
    vx::FixedString<1> Spare2;
    std::int16_t NumLoads = 0;
    vx::FixedString<1> Spare3;
    float SupportWidth = 0;
    std::array<LoadOrientationRecord, kPartialLoads> Orientations{};
    std::int16_t ModifyDesignDefaults = 0; // 1 True, anything else False
    std::int32_t ReinforcementType = 0;    // 0 mesh and bars, 1 steel fibres
    std::int16_t FibreDosage = 0;
    float StrovaneReductionFactor = 0;
};

// Calls visit(name, load, field) for every field in file order. `load` is the partial load
// (1 to 5) the field belongs to, 0 for the others. Record is DesignFileRecord, const or not.
template <class Record, class Visitor> void DescribeDesignFile(Record &r, Visitor &&visit) {
    visit("FireRating", 0, r.FireRating);
    visit("SlabDepth", 0, r.SlabDepth);
    visit("MaxSlabDepth", 0, r.MaxSlabDepth);
    visit("ScreedDepth", 0, r.ScreedDepth);
    visit("Span", 0, r.Span);
    visit("SlabWidth", 0, r.SlabWidth);
    visit("UnequalSpans", 0, r.UnequalSpans);
    visit("Profile", 0, r.Profile);
    visit("Gauge", 0, r.Gauge);
    visit("NumberOfSpans", 0, r.NumberOfSpans);
    visit("NumberOfProps", 0, r.NumberOfProps);
    visit("EndAnchorsPerMetre", 0, r.EndAnchorsPerMetre);
    visit("AnalysisAndDesign", 0, r.AnalysisAndDesign);
    visit("CompositeDesign", 0, r.CompositeDesign);
    visit("ConstructionStageSpanOver", 0, r.ConstructionStageSpanOver);
    visit("SuperLoadSpanOver", 0, r.SuperLoadSpanOver);
    visit("TotalLoadSpanOver", 0, r.TotalLoadSpanOver);
    visit("ConcreteGradeIndex", 0, r.ConcreteGradeIndex);
    visit("ConcreteGrade", 0, r.ConcreteGrade);
    visit("DryDensity", 0, r.DryDensity);
    visit("WetDensity", 0, r.WetDensity);
    visit("ConcreteType", 0, r.ConcreteType);
    visit("EndAnchorStrength", 0, r.EndAnchorStrength);
    visit("EndAnchorHeight", 0, r.EndAnchorHeight);
    visit("ConstructionStageMaxDeflection", 0, r.ConstructionStageMaxDeflection);
    visit("SuperLoadMaxDeflection", 0, r.SuperLoadMaxDeflection);
    visit("ModularRatio", 0, r.ModularRatio);
    visit("ProfileType", 0, r.ProfileType);
    visit("DeadLoad", 0, r.DeadLoad);
    visit("SuperLoad", 0, r.SuperLoad);
    visit("ConstructionLoad", 0, r.ConstructionLoad);
    visit("DeadLoadFactor", 0, r.DeadLoadFactor);
    visit("SuperLoadFactor", 0, r.SuperLoadFactor);
    visit("ConstructionLoadFactor", 0, r.ConstructionLoadFactor);
    visit("FireLoadFactor", 0, r.FireLoadFactor);
    for (int n = 1; n <= kPartialLoads; ++n) {
        auto &load = r.Loads[static_cast<std::size_t>(n - 1)];
        visit("DeadLoad", n, load.DeadLoad);
        visit("SuperLoadPerm", n, load.SuperLoadPerm);
        visit("SuperLoadTemp", n, load.SuperLoadTemp);
        visit("XStart", n, load.XStart);
        visit("YStart", n, load.YStart);
        visit("DimAlongSpan", n, load.DimAlongSpan);
        visit("DimAcrossSpan", n, load.DimAcrossSpan);
        visit("Concentrated", n, load.Concentrated);
    }
    visit("SpanLocation", 0, r.SpanLocation);
    visit("Mesh", 0, r.Mesh);
    visit("BarsPerTrough", 0, r.BarsPerTrough);
    visit("BarCentres", 0, r.BarCentres);
    visit("BarHeight", 0, r.BarHeight);
    visit("BarDiameter", 0, r.BarDiameter);
    visit("BarYield", 0, r.BarYield);
    visit("Finishes", 0, r.Finishes);
    visit("Services", 0, r.Services);
    visit("Ceilings", 0, r.Ceilings);
    visit("Permanent", 0, r.Permanent);
    visit("Temporary", 0, r.Temporary);
    visit("Partitions", 0, r.Partitions);
    visit("Spare", 0, r.Spare1);
    visit("FireInputComplete", 0, r.FireInputComplete);
    visit("Spare", 0, r.Spare2);
    visit("NumLoads", 0, r.NumLoads);
    visit("Spare", 0, r.Spare3);
    visit("SupportWidth", 0, r.SupportWidth);
    for (int n = 1; n <= kPartialLoads; ++n) {
        auto &o = r.Orientations[static_cast<std::size_t>(n - 1)];
        visit("LoadType", n, o.LoadType);
        visit("LineLoadTransverse", n, o.LineLoadTransverse);
    }
    visit("ModifyDesignDefaults", 0, r.ModifyDesignDefaults);
    visit("ReinforcementType", 0, r.ReinforcementType);
    visit("FibreDosage", 0, r.FibreDosage);
    visit("StrovaneReductionFactor", 0, r.StrovaneReductionFactor);
}

} // namespace designfile
