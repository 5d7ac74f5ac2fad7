#pragma once
// The design's span arrangement, profile, slab, concrete, end anchors, limits and switches.
// One instance per process; every field is read and written through its accessor pair. The
// data model stores any value unchanged; the entry forms check ranges.

#include <cstdint>
#include <string>
#include <string_view>

class ProfileCollection;

namespace deck {

// The deepest slab (mm) the program designs: the entry forms take no slab depth or maximum slab
// depth beyond it, so a fire table's row past it is read by no design.
inline constexpr int16_t kDeepestSlab_mm = 400;

std::string qs_profile(); // 9 characters
void qs_profile(const std::string &name);
// Whether a profile name is a VX146 deck's: the name begins "VX14". The deep deck has its own
// construction stage, fire tables, bars and mesh rules, so every such question asks here.
bool IsVX146(std::string_view profile);
// Whether the design's profile is a VX146 deck.
bool IsVX146();
std::string Gauge(); // 4 characters, "0.00" as the forms write it
void Gauge(const std::string &text);
std::string ProfileType(); // 1 character: "T" trapezoidal, "R" re-entrant
void ProfileType(const std::string &code);
float qs_inp_span(); // m
void qs_inp_span(float m);
int16_t NumberOfSpans();
void NumberOfSpans(int16_t n);
std::string UnequalSpans(); // "Y"/"N"
void UnequalSpans(const std::string &yn);
int16_t NumberOfProps();
void NumberOfProps(int16_t n);
float SupportWidth(); // mm
void SupportWidth(float mm);
float SlabWidth(); // m
void SlabWidth(float m);
int16_t SlabDepth(); // mm
void SlabDepth(int16_t mm);
int16_t MaxSlabDepth(); // mm
void MaxSlabDepth(int16_t mm);
float ScreedDepth(); // mm
void ScreedDepth(float mm);
float qs_fire_rate(); // hours
void qs_fire_rate(float hours);
std::string AnalysisAndDesign(); // "Y"/"N"
void AnalysisAndDesign(const std::string &yn);
std::string CompositeDesign(); // "Y"/"N"
void CompositeDesign(const std::string &yn);
int16_t ConcreteType(); // 0 normal weight, 1 lightweight
void ConcreteType(int16_t type);
int16_t ConcreteGradeIndex();
void ConcreteGradeIndex(int16_t index);
float ConcreteGrade(); // N/mm2
void ConcreteGrade(float n_mm2);
float qs_wc_dry(); // kg/m3
void qs_wc_dry(float kg_m3);
float qs_wc_wet(); // kg/m3
void qs_wc_wet(float kg_m3);
float ModularRatio(); // 0 means calculate it
void ModularRatio(float ratio);
float EndAnchorsPerMetre();
void EndAnchorsPerMetre(float per_m);
float EndAnchorStrength(); // kN
void EndAnchorStrength(float kN);
float EndAnchorHeight(); // mm
void EndAnchorHeight(float mm);
float ConstructionStageSpanOver();
void ConstructionStageSpanOver(float n);
float ConstructionStageMaxDeflection(); // mm
void ConstructionStageMaxDeflection(float mm);
float SuperLoadSpanOver();
void SuperLoadSpanOver(float n);
float SuperLoadMaxDeflection(); // mm
void SuperLoadMaxDeflection(float mm);
float TotalLoadSpanOver();
void TotalLoadSpanOver(float n);
float StrovaneReductionFactor();
void StrovaneReductionFactor(float factor);
int16_t ModifyDesignDefaults(); // True (-1) / False (0)
void ModifyDesignDefaults(int16_t flag);

// New-design defaults; profile and gauge from the fourth item of the collection. Fewer than
// four items raise the invalid-argument error after the fields before the profile are set.
void Reset(const ProfileCollection &profiles);

} // namespace deck
