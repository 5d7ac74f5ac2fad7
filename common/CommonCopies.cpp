/*
 * Supplies the controls' variants of several clsCommon conversions and calculations, each
 * differing from the program's member in one rule. Numeric and Boolean coercion go through the
 * same common_rules helpers that clsCommon uses, called with different options or in a different
 * order. Formatting and the file test delegate to a clsCommon instance passed in by the caller.
 * The functions hold no state, so they can be called in any order.
 */
#include "common/CommonCopies.h"

#include <cmath>

#include "common/ConversionRules.h"
#include "common/clsCommon.h"
#include "platform/VbText.h"

using vx::Variant;

namespace common_copies {

Variant MakeNumericControls(Variant Value, const Variant &ValueIfNotValid) {
    // Null skips stripping because StripNonNumericEnds raises InvalidUseOfNull on it; every other
    // value is stripped, numbers included.
    if (!Value.isNull())
        Value = common_rules::StripNonNumericEnds(Value);
    // EqualsEmpty sends the number 0 and Empty to the fallback, but the text "0" is a non-empty
    // string and passes.
    if (vx::IsNumeric(Value) && !common_rules::EqualsEmpty(Value))
        return Variant(vx::Trim(vx::ToString(Value)));
    return ValueIfNotValid;
}

Variant MakeNumericChoiceControls(Variant Value, const Variant &ValueIfNotValid) {
    // No Null guard here, so a Null Value raises InvalidUseOfNull from the strip.
    Value = common_rules::StripNonNumericEnds(Value);
    // Without the EqualsEmpty test that MakeNumericControls applies, the number 0 comes back as
    // "0".
    if (vx::IsNumeric(Value))
        return Variant(vx::Trim(vx::ToString(Value)));
    return ValueIfNotValid;
}

bool MakeBooleanControls(Variant Value, Variant ValueIfNotValid) {
    // The fallback is converted on every call, before Value is examined.
    const bool fallback = vx::ToBoolean(ValueIfNotValid);
    // yesNo is false, so "Y", "YES", "N" and "NO" fall through to the fallback.
    return common_rules::RecognisedBoolean(Value, false).value_or(fallback);
}

Variant MakeBooleanChoiceControls(Variant Value, Variant ValueIfNotValid) {
    // A recognised value comes back as a Boolean variant; anything else returns ValueIfNotValid
    // exactly as passed.
    if (const auto b = common_rules::RecognisedBoolean(Value, false))
        return Variant(*b);
    return ValueIfNotValid;
}

std::string FormatAlignRightLabels(const clsCommon &common, Variant Value,
                                   const std::string &Format) {
    // TrimOverflow 0 matches neither cutting branch of FormatAlignRight, so the padded text is
    // returned whole.
    return common.FormatAlignRight(std::move(Value), Format, 0);
}

int16_t AngleToIndexControls(float Angle) {
    // Example: 350 gives floor(365 / 30) = 12, and 12 % 12 = 0; 44 gives floor(59 / 30) = 1; -20
    // gives floor(-5 / 30) = -1, which stays -1 after % 12.
    const float sector = std::floor((Angle + 15.0f) / 30.0f);
    return static_cast<int16_t>(vx::CLngHalfEven(sector) % 12);
}

float ValueForIntermediateAngleLabel(float AngleLowerThanTarget, float AngleHigherThanTarget,
                                     float ValueLowerThanTarget, float ValueHigherThanTarget,
                                     float TargetAngle) {
    // Equal angles raise DivisionByZero instead of answering one of the values.
    if (AngleLowerThanTarget == AngleHigherThanTarget)
        throw vx::VbError(vx::VbErrorCode::DivisionByZero);
    // Example: angles 0 and 90 with values 10 and 40, target 30: 10 + (-30) / (-90) * 30 = 20.
    return ValueLowerThanTarget + (ValueLowerThanTarget - ValueHigherThanTarget) /
                                      (AngleLowerThanTarget - AngleHigherThanTarget) *
                                      (TargetAngle - AngleLowerThanTarget);
}

bool FileExistsWordOutput(const clsCommon &common, const std::string &FileSpec) {
    // raiseErrors is true and nothing is caught, so PathFileAccess from an unreadable folder
    // reaches the caller.
    const std::string found = common_rules::FindFirstFile(FileSpec, true);
    const std::string name = vx::UCase(vx::Trim(common.ExtractFileName(FileSpec)));
    if (name.empty())
        return false;
    // The found name is matched again, in upper case, against the spec's own name part.
    return common.WildCardMatch(vx::UCase(vx::Trim(found)), name);
}

} // namespace common_copies
