#include "model/Deck.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"
#include "model/DesignTraceSwitch.h"
#include "model/Profile.h"
#include "platform/VbText.h"

namespace deck {

namespace {

Fields f;

} // namespace

std::string qs_profile() {
    return f.qs_profile;
}
bool IsVX146(std::string_view profile) {
    return profile.substr(0, 4) == "VX14";
}
bool IsVX146() {
    return IsVX146(f.qs_profile);
}
void qs_profile(const std::string &name) {
    if (Diagnostics()) {
        TraceLine("");
        TraceLine("QS: Updated deck.qs_profile [" + name + "]");
    }
    f.qs_profile = FitText(name, 9);
}

VX_TEXT_FIELD(Gauge, 4)
VX_TEXT_FIELD(ProfileType, 1)
VX_VALUE_FIELD(float, qs_inp_span)
VX_VALUE_FIELD(int16_t, NumberOfSpans)
VX_TEXT_FIELD(UnequalSpans, 1)
VX_VALUE_FIELD(int16_t, NumberOfProps)
VX_VALUE_FIELD(float, SupportWidth)
VX_VALUE_FIELD(float, SlabWidth)
VX_VALUE_FIELD(int16_t, SlabDepth)
VX_VALUE_FIELD(int16_t, MaxSlabDepth)
VX_VALUE_FIELD(float, ScreedDepth)
VX_VALUE_FIELD(float, qs_fire_rate)
VX_TEXT_FIELD(AnalysisAndDesign, 1)
VX_TEXT_FIELD(CompositeDesign, 1)
VX_VALUE_FIELD(int16_t, ConcreteType)
VX_VALUE_FIELD(int16_t, ConcreteGradeIndex)
VX_VALUE_FIELD(float, ConcreteGrade)
VX_VALUE_FIELD(float, qs_wc_dry)
VX_VALUE_FIELD(float, qs_wc_wet)
VX_VALUE_FIELD(float, ModularRatio)
VX_VALUE_FIELD(float, EndAnchorsPerMetre)
VX_VALUE_FIELD(float, EndAnchorStrength)
VX_VALUE_FIELD(float, EndAnchorHeight)
VX_VALUE_FIELD(float, ConstructionStageSpanOver)
VX_VALUE_FIELD(float, ConstructionStageMaxDeflection)
VX_VALUE_FIELD(float, SuperLoadSpanOver)
VX_VALUE_FIELD(float, SuperLoadMaxDeflection)
VX_VALUE_FIELD(float, TotalLoadSpanOver)
VX_VALUE_FIELD(float, StrovaneReductionFactor)
VX_VALUE_FIELD(int16_t, ModifyDesignDefaults)

void Reset(const ProfileCollection &profiles) {
    // Assigned directly, not through the accessors, so a reset writes no trace. A new design
    // starts from the record's own defaults (0 and blank text); the values below differ. The
    // profile and gauge stay as they were until the profile data's fourth record is found.
    const Fields previous = f;
    f = Fields{};
    f.qs_profile = previous.qs_profile;
    f.Gauge = previous.Gauge;
    f.NumberOfSpans = 2;
    f.UnequalSpans = FitText("N", 1);
    f.SlabWidth = 1.0f;
    f.qs_fire_rate = 1.0f;
    f.AnalysisAndDesign = FitText("Y", 1);
    f.CompositeDesign = FitText("Y", 1);
    f.ConcreteGradeIndex = 1;
    f.ConcreteGrade = 30.0f;
    f.qs_wc_dry = 2350;
    f.qs_wc_wet = 2400;
    f.EndAnchorStrength = 100.0f;
    f.EndAnchorHeight = 95.0f;
    f.ConstructionStageSpanOver = 180.0f;
    f.ConstructionStageMaxDeflection = 20.0f;
    f.SuperLoadSpanOver = 350.0f;
    f.SuperLoadMaxDeflection = 20.0f;
    f.TotalLoadSpanOver = 250.0f;
    f.StrovaneReductionFactor = 1.0f;
    // Every new design starts on the fourth record of the profile data file.
    const Profile &fourth = profiles.Item(4);
    f.qs_profile = FitText(fourth.Profile, 9);
    f.Gauge = FitText(vx::CStr(fourth.Gauge), 4);
}

Fields SaveState() {
    return f;
}
void RestoreState(const Fields &state) {
    f = state;
}

} // namespace deck
