#pragma once
// The controls carry their own copies of a few common-library members, and those copies behave
// slightly differently from the program's. Each difference is kept here under its own name so
// that a control calls exactly the behaviour it has always had:
//
//   MakeNumericControls          text box, combo box, resize and label controls
//   MakeNumericChoiceControls    check box and option button controls
//   MakeBooleanControls          text box, combo box, resize and label controls
//   MakeBooleanChoiceControls    check box and option button controls
//   FormatAlignRightLabels       label, check box and option button controls
//   AngleToIndexControls         text box, combo box, resize and label controls
//   ValueForIntermediateAngleLabel  label control
//   FileExistsWordOutput         word output library
//
// (The copies' "Pi" is the program's PI under another name and needs no copy.)

#include <cstdint>
#include <string>

#include "platform/Variant.h"

class clsCommon;

namespace common_copies {

// As clsCommon::MakeNumeric, but the ends are stripped for every value that is not Null,
// numeric text included.
vx::Variant MakeNumericControls(vx::Variant Value, const vx::Variant &ValueIfNotValid);
// The ends are stripped for every value (Null raises InvalidUseOfNull); whenever what remains
// reads as a number the answer is its trimmed text, so "" gives "" and the number 0 gives "0".
vx::Variant MakeNumericChoiceControls(vx::Variant Value, const vx::Variant &ValueIfNotValid);

// As clsCommon::MakeBoolean, but "YES", "Y", "NO" and "N" are not recognised.
bool MakeBooleanControls(vx::Variant Value, vx::Variant ValueIfNotValid);
// As MakeBooleanControls, answering a variant: a Boolean Value unchanged, a recognised number or
// text as a Boolean, otherwise ValueIfNotValid unchanged (not converted).
vx::Variant MakeBooleanChoiceControls(vx::Variant Value, vx::Variant ValueIfNotValid);

// FormatAlignRight with only Value and Format: the padded text is never cut.
std::string FormatAlignRightLabels(const clsCommon &common, vx::Variant Value,
                                   const std::string &Format);

// The angle is not made positive first: the whole part of (angle + 15) / 30, remainder after
// division by 12 with the sign of the dividend (negative angles give -11 to 0).
int16_t AngleToIndexControls(float Angle);

// Plain linear interpolation between the two points, no wrapping at 360.
float ValueForIntermediateAngleLabel(float AngleLowerThanTarget, float AngleHigherThanTarget,
                                     float ValueLowerThanTarget, float ValueHigherThanTarget,
                                     float TargetAngle);

// FileExists whose search errors reach the caller: a folder that exists but cannot be read
// raises VbError (PathFileAccess) instead of answering False.
bool FileExistsWordOutput(const clsCommon &common, const std::string &FileSpec);

} // namespace common_copies
