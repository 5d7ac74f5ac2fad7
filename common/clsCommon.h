#pragma once
// Value conversions, texts, paths and files, forms and maths shared by every part of the
// program. Members are listed in the library's fixed member order.
//
// Members marked [ui] need windows, the screen or the desktop and are defined in common/ui
// (target vx_common_ui); everything else is defined in common/ (vx_common) and needs no Qt.
//
// Paths: the program runs on Linux. Every member that takes a path apart accepts both "/" and
// "\" as separators (so paths written in the older backslash form still split correctly) and
// every member that builds a path appends "/". A drive part such as "C:" has no meaning here:
// CreateFolderFromFullPath drops a leading one, the other members treat it as ordinary text.
//
// Errors: members that touch files catch their errors where noted; pure conversions and
// computations raise vx::VbError to the caller.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Handles.h"
#include "platform/Variant.h"
#include "platform/VbDate.h"

class clsCommon {
public:
    // 1 [ui] True while the key with this virtual-key code is down.
    bool IsKeyDown(int32_t vKey) const;

    // 2 The numeric text of Value with non-numeric characters stripped from its ends (only
    // when Value is not numeric already), trimmed, as a text; else ValueIfNotValid unchanged.
    // "12.5 kN" -> "12.5", "mm-5" -> "-5", "1a2" -> fallback; Null, "", Empty, the number 0
    // -> fallback.
    vx::Variant MakeNumeric(vx::Variant Value, const vx::Variant &ValueIfNotValid) const;
    // 3 The Boolean rule of the whole program: Booleans as they are; numbers rounding to 0 are
    // False, to 1 or -1 True; texts (trimmed, any case) TRUE YES Y 1 -1 / FALSE NO N 0;
    // anything else gives CBool(ValueIfNotValid), which is converted first and may raise.
    bool MakeBoolean(vx::Variant Value, vx::Variant ValueIfNotValid) const;
    // 4 CStr(Value), or CStr(ValueIfNotValid) when Value is Null.
    std::string MakeString(vx::Variant Value, vx::Variant ValueIfNotValid) const;
    // 5 Value as a date when it reads as one, else CDate(ValueIfNotValid) (converted first).
    vx::Date MakeDate(vx::Variant Value, vx::Variant ValueIfNotValid) const;

    // 6 "v" major "." minor "." revision of the running program.
    std::string AppVersion() const;
    // 7-9 The parts of a "v1.2.3" version text; VbError when a part is missing.
    int16_t MajorVersion(const std::string &FullVersion) const;
    int16_t MinorVersion(const std::string &FullVersion) const;
    int16_t RevisionVersion(const std::string &FullVersion) const;

    // 10 [ui] Whether a form of this name (any case) is loaded.
    bool FormLoaded(const std::string &FormName) const;
    // 11 [ui] Whether the first loaded form of this name is visible.
    bool FormVisible(const std::string &FormName) const;

    // 12 Whether a plain, not hidden file matches FileSpec; its last part may hold * and ?, and
    // is matched without regard to case. Never raises. Dot files count as hidden.
    bool FileExists(const std::string &FileSpec) const;
    // 13 The library's simple wildcard test ("*" does not backtrack: "*.DAT" does not match
    // "A.B.DAT"; "?" matches any one character).
    bool WildCardMatch(const std::string &StringToCheck, const std::string &WildCard) const;
    // 14 The file name without its last dot and extension.
    std::string ExtractFileNameWithoutExtension(const std::string &FileName) const;
    // 15 What follows the last dot of the whole text ("" when there is no dot).
    std::string ExtractFileExtension(const std::string &Path) const;
    // 16 What follows the last separator.
    std::string ExtractFileName(const std::string &FullPath) const;
    // 17 Up to and including the last separator; the whole text when there is none.
    std::string ExtractPathName(const std::string &FullPath) const;

    // 18 Value_1 when it is greater than Value_2, else Value_2 (so ties and Null give Value_2).
    vx::Variant Max(vx::Variant Value_1, vx::Variant Value_2) const;
    // 19 Value_1 when it is less than Value_2, else Value_2.
    vx::Variant Min(vx::Variant Value_1, vx::Variant Value_2) const;
    // 20 Value formatted with Format, right-aligned in a field as wide as Format; a longer
    // text is kept whole (TrimOverflow 0), cut to its last (1) or first (2) characters.
    std::string FormatAlignRight(vx::Variant Value, const std::string &Format,
                                 int32_t TrimOverflow) const;

    // 21 [ui] The program that opens files of this extension, or "".
    std::string GetAssociatedExecutable(const std::string &FileExtension) const;
    // 22 Replaces CDDrives with the mount points of mounted optical discs (each ending in
    // "/") and answers their number; with none, CDDrives holds one empty text.
    int32_t GetCDDrives(std::vector<std::string> &CDDrives) const;
    // 23 The path with "/" appended unless it already ends in "/" or "\"; "" gives "/".
    std::string EndWithSlash(const std::string &Path) const;
    // 24 The current folder with a trailing "/".
    std::string CurDirWithSlash() const;
    // 25 The program folder with a trailing "/".
    std::string AppPathWithSlash() const;

    // 26-28
    double PI() const;
    double DegreesToRadians(double Angle_Deg) const;
    double RadiansToDegrees(double Angle_Rad) const;

    // 29 [ui] The average character width of a device's current font: TextWidth measures a
    // text in the device's scale units.
    double AverageFontWidth(const std::function<double(const std::string &)> &TextWidth) const;
    // 30-31 [ui]
    bool HasVerticalScrollBar(WindowHandle Window) const;
    bool HasHorizontalScrollBar(WindowHandle Window) const;
    // 32-33 [ui] In twips.
    int32_t HorizontalScrollBarHeight() const;
    int32_t VerticalScrollBarWidth() const;

    // 34 The intArgNo-th (from 1) argument of a delimited list; the list is first padded
    // with delimiters up to that many (the caller's text changes).
    std::string Argument(std::string &strArgList, int16_t intArgNo,
                         const std::string &strArgDelim) const;
    // 35 Replaces the intArgNo-th argument of the list.
    void Argument(std::string &strArgList, int16_t intArgNo, const std::string &strArgDelim,
                  const std::string &strArgument) const;
    // 36 Occurrences of strTallyStr in strText, overlapping ones included.
    int16_t fintTally(const std::string &strText, const std::string &strTallyStr) const;
    // 37 The next label of A..Z, AA..ZZ, AAA..ZZZ (then A again).
    std::string NextLetters(const std::string &strCurrentLetters) const;

    // 38 [ui] The program's message box; gives the focus back to the control that had it.
    // Answers the button pressed, 0 when the box cannot be shown.
    int32_t MsgBox(const std::string &Prompt, int32_t Buttons = 0, const std::string &Title = "",
                   const std::string &HelpFile = "", int32_t Context = 0) const;

    // 39 Value - (Value \ Bottom) * Bottom, with both rounded to whole numbers for the
    // division: 370.5, 360 -> 10.5.
    vx::Variant FractionalMod(vx::Variant Value, vx::Variant Bottom) const;
    // 40 Whether the value is an array with at least one element.
    bool IsBounded(vx::Variant ArrayToCheck) const;
    // 41 0 - Value.
    vx::Variant ReverseSign(vx::Variant Value) const;
    // 42 Value ^ (1/3); a negative value raises InvalidProcedureCall.
    vx::Variant CubeRoot(vx::Variant Value) const;
    // 43 Straight-line interpolation (or extrapolation) at TargetSetting.
    float ValueForIntermediateSetting(float SettingLowerThanTargetSetting,
                                      float SettingHigherThanTargetSetting,
                                      float ValueLowerThanTargetSetting,
                                      float ValueHigherThanTargetSetting,
                                      float TargetSetting) const;
    // 44 The same for angles in degrees that wrap at 360.
    float ValueForIntermediateAngle(float AngleLowerThanTarget, float AngleHigherThanTarget,
                                    float ValueLowerThanTarget, float ValueHigherThanTarget,
                                    float TargetAngle) const;
    // 45 The 30-degree sector (0-11) of an angle, sector 0 centred on 0.
    int16_t AngleToIndex(float Angle) const;
    // 46 Index * 30 reduced by 360 (sign of the index).
    float IndexToAngle(int16_t Index) const;
    // 47 FractionalMod(Angle + 360, 360).
    float AngleToPositive(float Angle) const;
    // 48 Compares two values at a fixed number of decimals (each times 10^n rounded half to
    // even to a 32-bit integer): CheckType 0 =, 1 >, 2 <, 3 >=, 4 <=, other False.
    bool CheckFixedDecimalPlace(int16_t DecimalPlaceToCheck, int32_t CheckType,
                                vx::Variant FirstValue, vx::Variant SecondValue) const;
    // 49 Creates every folder of the path in turn, ignoring errors of creation. A relative
    // path is taken from the current folder; a leading drive part ("C:") is dropped.
    void CreateFolderFromFullPath(const std::string &FullPath) const;

    // 50 [ui] The active child of the main window, else the active window, else MDIForm.
    WindowHandle MDIActiveForm(WindowHandle MDIForm) const;

    // 51 Rounds half up (towards plus infinity) at n decimals: -2.5 at 0 gives -2.
    double RoundArithmetically(double Value, int16_t DecimalPlaceToCheck) const;

    // 52 [ui] Asks the user for a folder; "" when cancelled.
    std::string GetFolderName(WindowHandle HandleWindow, const std::string &Prompt) const;

    // 53 The upper bound when IsBounded, else 0.
    int32_t SafeUBound(vx::Variant ArrayToCheck) const;
    // 54 Written-out comparisons ("GreaterThanOrEqualTo", "Less Than", ...) to their signs.
    std::string ReplaceXMLTokens(vx::Variant XMLString) const;

    // 55 Full paths of the plain, not hidden files of the folder matching searchPattern
    // (wildcards, any case), sorted by name. Element 0 stands for the classic index 1: with no
    // match the result holds one empty text. VbError when the folder cannot be read.
    std::vector<std::string> GetFiles(const std::string &path,
                                      const std::string &searchPattern) const;
    // 56 Full paths of the not hidden sub-folders, the same way.
    std::vector<std::string> GetDirectories(const std::string &path) const;
};
