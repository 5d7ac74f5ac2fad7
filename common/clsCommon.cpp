/*
 * Implements clsCommon's value conversions, version-string parsing, path and wildcard helpers,
 * delimited-argument access, letter sequences, angle and interpolation arithmetic, and folder
 * listing. Every member shown is const, and ListFolder builds a temporary instance only for
 * EndWithSlash. Conversions use the common_rules helpers shared with the controls' copies.
 * AngleToIndex goes through AngleToPositive, which goes through FractionalMod. The two Argument
 * overloads find fields through fintTally and NthDelimiter, which count in 1-based positions.
 * Failures are raised as VbError codes.
 */
#include "common/clsCommon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/ConversionRules.h"
#include "platform/Drives.h"
#include "platform/Folders.h"
#include "platform/VbText.h"

namespace fs = std::filesystem;
using vx::Variant;
using vx::VbError;
using vx::VbErrorCode;
using K = vx::Variant::Kind;

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::size_t LastSeparator(const std::string &s) {
    return s.find_last_of("/\\");
}

// The value must fit the 16-bit Integer range; anything outside raises Overflow rather than
// wrapping.
int16_t ToInt16Checked(long long v) {
    if (v < -32768 || v > 32767)
        throw VbError(VbErrorCode::Overflow);
    return static_cast<int16_t>(v);
}

// FractionalMod gives an integer remainder only when both operands are of one of these kinds.
bool IntegralKind(const Variant &v) {
    return v.kind() == K::Empty || v.kind() == K::Boolean || v.kind() == K::Integer ||
           v.kind() == K::Long;
}

// 1-based position of the first occurrence of `what` at or after 1-based `start`, 0 if none.
std::size_t InStr(std::size_t start, const std::string &text, const std::string &what) {
    if (start == 0 || start > text.size() + 1)
        return 0;
    const auto p = text.find(what, start - 1);
    return p == std::string::npos ? 0 : p + 1;
}

// 1-based position of the n-th occurrence of the delimiter (occurrences may overlap), 0 if none.
std::size_t NthDelimiter(const std::string &text, const std::string &delim, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        // Each search starts one character after the previous hit, so occurrences may overlap:
        // "aaa" with "aa" has hits at 1 and 2.
        pos = InStr(pos + 1, text, delim);
        if (pos == 0)
            return 0;
    }
    return pos;
}

std::string ReplaceNoCase(const std::string &text, const std::string &what, const std::string &by) {
    // Matching runs on upper-cased copies, but the text between hits is copied from the original,
    // so it keeps its case.
    const std::string upperText = vx::UCase(text);
    const std::string upperWhat = vx::UCase(what);
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const auto hit = upperText.find(upperWhat, pos);
        if (hit == std::string::npos)
            break;
        out += text.substr(pos, hit - pos);
        out += by;
        pos = hit + what.size();
    }
    out += text.substr(pos);
    return out;
}

std::vector<std::string> ListFolder(const std::string &path, const std::string &pattern,
                                    bool folders) {
    // The prefix on the returned names keeps the caller's separators, while the file system is
    // searched through the slash-converted path.
    const std::string folder = clsCommon().EndWithSlash(path);
    const fs::path fsFolder = common_rules::ToFileSystemPath(folder);
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that does not exist gives an empty listing instead of an error.
    if (fs::is_directory(fsFolder, ec)) {
        fs::directory_iterator it(fsFolder, ec);
        if (ec)
            throw VbError(VbErrorCode::PathFileAccess);
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec)
                throw VbError(VbErrorCode::PathFileAccess);
            const std::string name = it->path().filename().string();
            if (name.empty() || name[0] == '.')
                continue;
            std::error_code sec;
            const auto st = it->status(sec);
            // Folder mode ignores the pattern; file mode needs a regular file whose name matches
            // the pattern.
            const bool match =
                folders ? fs::is_directory(st)
                        : fs::is_regular_file(st) && common_rules::FileNameMatches(name, pattern);
            if (!sec && match)
                names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> result;
    for (const auto &n : names)
        result.push_back(folder + n);
    // An empty listing comes back as a single empty string, so the vector is never empty.
    if (result.empty())
        result.emplace_back();
    return result;
}

} // namespace

Variant clsCommon::MakeNumeric(Variant Value, const Variant &ValueIfNotValid) const {
    // Unlike the controls' copy, values that are already numeric are not stripped: the number 5
    // gives "5" directly, while the text "5kg" is stripped to "5".
    if (!Value.isNull() && !vx::IsNumeric(Value))
        Value = common_rules::StripNonNumericEnds(Value);
    // The number 0 and Empty count as empty and give the fallback.
    if (vx::IsNumeric(Value) && !common_rules::EqualsEmpty(Value))
        return Variant(vx::Trim(vx::ToString(Value)));
    return ValueIfNotValid;
}

bool clsCommon::MakeBoolean(Variant Value, Variant ValueIfNotValid) const {
    const bool fallback = vx::ToBoolean(ValueIfNotValid);
    // yesNo is true here, so "Y" and "YES" give true, and "N" and "NO" give false.
    return common_rules::RecognisedBoolean(Value, true).value_or(fallback);
}

std::string clsCommon::MakeString(Variant Value, Variant ValueIfNotValid) const {
    // Only Null is replaced by the fallback; every other value is converted to text.
    return vx::ToString(Value.isNull() ? ValueIfNotValid : Value);
}

vx::Date clsCommon::MakeDate(Variant Value, Variant ValueIfNotValid) const {
    // The fallback is converted on every call, even when Value is used.
    const vx::Date fallback = vx::ToDate(ValueIfNotValid);
    if (!Value.isNull() && vx::IsDate(Value))
        return vx::ToDate(Value.isString() ? Variant(vx::Trim(Value.asString())) : Value);
    return fallback;
}

std::string clsCommon::AppVersion() const {
    const auto v = vx::ApplicationVersion();
    // The result takes the form "v1.2.3", the shape the three parsers below expect.
    return "v" + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.revision);
}

int16_t clsCommon::MajorVersion(const std::string &FullVersion) const {
    const auto dot = FullVersion.find('.');
    // The major part starts at index 1 to skip the leading "v": "v1.2.3" gives "1".
    if (dot == std::string::npos || dot < 1)
        throw VbError(VbErrorCode::InvalidProcedureCall);
    return vx::ToInteger(Variant(FullVersion.substr(1, dot - 1)));
}

int16_t clsCommon::MinorVersion(const std::string &FullVersion) const {
    const auto dot1 = FullVersion.find('.');
    const auto dot2 = dot1 == std::string::npos ? dot1 : FullVersion.find('.', dot1 + 1);
    if (dot2 == std::string::npos)
        throw VbError(VbErrorCode::InvalidProcedureCall);
    // The text between the first and second dots: "v1.2.3" gives "2".
    return vx::ToInteger(Variant(FullVersion.substr(dot1 + 1, dot2 - dot1 - 1)));
}

int16_t clsCommon::RevisionVersion(const std::string &FullVersion) const {
    const auto dot1 = FullVersion.find('.');
    const auto dot2 = dot1 == std::string::npos ? dot1 : FullVersion.find('.', dot1 + 1);
    // Fewer than two dots raise TypeMismatch here, not InvalidProcedureCall as in MinorVersion.
    if (dot2 == std::string::npos)
        throw VbError(VbErrorCode::TypeMismatch);
    // Everything after the second dot: "v1.2.3" gives "3".
    return vx::ToInteger(Variant(FullVersion.substr(dot2 + 1)));
}

bool clsCommon::FileExists(const std::string &FileSpec) const {
    std::string found;
    try {
        // Search errors are not raised, and any exception still answers False.
        found = common_rules::FindFirstFile(FileSpec, false);
    } catch (...) {
        return false;
    }
    // A spec with no name part (a folder followed by a separator) names no file.
    const std::string name = vx::UCase(vx::Trim(ExtractFileName(FileSpec)));
    if (name.empty())
        return false;
    // Both sides are upper-cased, so the comparison ignores case.
    return WildCardMatch(vx::UCase(vx::Trim(found)), name);
}

bool clsCommon::WildCardMatch(const std::string &StringToCheck, const std::string &WildCard) const {
    // An exact match succeeds before any wildcard handling.
    if (WildCard == StringToCheck)
        return true;
    const std::string &s = StringToCheck;
    const std::string &w = WildCard;
    std::size_t t = 1; // 1-based position in s; beyond the end reads as empty
    // Positions past either end read as -1, which never equals a character.
    auto charAt = [&](std::size_t pos) -> int {
        return pos >= 1 && pos <= s.size() ? static_cast<unsigned char>(s[pos - 1]) : -1;
    };
    for (std::size_t p = 1; p <= w.size(); ++p) {
        const char c = w[p - 1];
        // Literal equality is tested first, so a '*' or '?' in the checked string can match the
        // same character in the pattern.
        if (charAt(t) == static_cast<unsigned char>(c)) {
            ++t;
        } else if (c == '*') {
            std::size_t q = p + 1;
            // Further stars and question marks after a star are skipped without consuming
            // characters.
            while (q <= w.size() && (w[q - 1] == '*' || w[q - 1] == '?'))
                ++q;
            // A pattern that ends in stars matches any remainder.
            if (q > w.size())
                return true;
            const char d = w[q - 1];
            // Only the first occurrence of the next literal is tried; there is no backtracking.
            const auto hit = s.find(d, t - 1);
            if (hit == std::string::npos)
                return false;
            t = hit + 1;
            // t moves to the last character of a run of d. Example: "AAB" against "*AB" stops t on
            // the second A, and the pattern's "AB" then matches "AB".
            while (charAt(t + 1) == static_cast<unsigned char>(d))
                ++t;
        } else if (c == '?') {
            // Any one character.
            if (t > s.size())
                return false;
            ++t;
        } else {
            return false;
        }
    }
    // Matching succeeds only if the whole checked string was consumed.
    return t - 1 >= s.size();
}

std::string clsCommon::ExtractFileNameWithoutExtension(const std::string &FileName) const {
    const std::string name = ExtractFileName(FileName);
    // A name without a dot is returned whole.
    if (name.find('.') == std::string::npos)
        return name;
    const std::string ext = ExtractFileExtension(name);
    // Only the text after the last dot is removed: "a.tar.gz" gives "a.tar".
    return name.substr(0, name.size() - ext.size() - 1);
}

std::string clsCommon::ExtractFileExtension(const std::string &Path) const {
    const auto dot = Path.find_last_of('.');
    return dot == std::string::npos ? std::string() : Path.substr(dot + 1);
}

std::string clsCommon::ExtractFileName(const std::string &FullPath) const {
    const auto sep = LastSeparator(FullPath);
    // Either separator counts; a path without one is returned whole as the name.
    return sep == std::string::npos ? FullPath : FullPath.substr(sep + 1);
}

std::string clsCommon::ExtractPathName(const std::string &FullPath) const {
    const auto sep = LastSeparator(FullPath);
    // The returned folder keeps its trailing separator; a path without a separator is returned
    // whole.
    return sep == std::string::npos ? FullPath : FullPath.substr(0, sep + 1);
}

Variant clsCommon::Max(Variant Value_1, Variant Value_2) const {
    const auto c = vx::Compare(Value_1, Value_2);
    // A tie, or a pair that Compare cannot order, answers Value_2.
    return c && *c > 0 ? Value_1 : Value_2;
}

Variant clsCommon::Min(Variant Value_1, Variant Value_2) const {
    const auto c = vx::Compare(Value_1, Value_2);
    // As in Max, a tie or an unordered pair answers Value_2.
    return c && *c < 0 ? Value_1 : Value_2;
}

std::string clsCommon::FormatAlignRight(Variant Value, const std::string &Format,
                                        int32_t TrimOverflow) const {
    std::string text = vx::Format(Value, Format);
    // The width is Format's length in code points. Example: Format "#,##0" has width 5, so 12 is
    // padded to "   12". TrimOverflow 1 keeps the rightmost 5 and 2 keeps the leftmost 5; any
    // other value leaves longer text uncut.
    const std::size_t n = vx::Utf8Length(Format);
    const std::size_t len = vx::Utf8Length(text);
    if (len < n)
        text.insert(0, n - len, ' ');
    if (TrimOverflow == 1)
        return vx::Utf8Right(text, n);
    if (TrimOverflow == 2)
        return vx::Utf8Left(text, n);
    return text;
}

int32_t clsCommon::GetCDDrives(std::vector<std::string> &CDDrives) const {
    // The caller's vector is replaced. With no drives it holds one empty string, yet the return
    // value is 0.
    CDDrives = vx::CdRomMountPoints();
    const auto n = static_cast<int32_t>(CDDrives.size());
    if (n == 0)
        CDDrives.assign(1, std::string());
    return n;
}

std::string clsCommon::EndWithSlash(const std::string &Path) const {
    // Either separator at the end is accepted; an empty path gives "/".
    if (!Path.empty() && IsSeparator(Path.back()))
        return Path;
    return Path + "/";
}

std::string clsCommon::CurDirWithSlash() const {
    std::error_code ec;
    const fs::path cur = fs::current_path(ec);
    // If the current folder cannot be read, the answer is "/".
    return EndWithSlash(ec ? std::string() : cur.string());
}

std::string clsCommon::AppPathWithSlash() const {
    return EndWithSlash(vx::ProgramFolder().string());
}

double clsCommon::PI() const {
    // atan(1) is a quarter of pi.
    return 4.0 * std::atan(1.0);
}
double clsCommon::DegreesToRadians(double Angle_Deg) const {
    return PI() / 180.0 * Angle_Deg;
}
double clsCommon::RadiansToDegrees(double Angle_Rad) const {
    return 180.0 / PI() * Angle_Rad;
}

std::string clsCommon::Argument(std::string &strArgList, int16_t intArgNo,
                                const std::string &strArgDelim) const {
    if (strArgDelim.empty() || intArgNo < 1)
        throw VbError(VbErrorCode::InvalidProcedureCall);
    const int have = fintTally(strArgList, strArgDelim);
    // The caller's list is padded with the delimiter's first character until it has at least
    // intArgNo delimiters. Example: "a,b" for field 4 becomes "a,b,,,".
    if (have < intArgNo)
        strArgList.append(static_cast<std::size_t>(intArgNo - have), strArgDelim[0]);
    const std::size_t s =
        intArgNo == 1 ? 1
                      : NthDelimiter(strArgList, strArgDelim, intArgNo - 1) + strArgDelim.size();
    std::size_t e = NthDelimiter(strArgList, strArgDelim, intArgNo);
    if (e == 0)
        e = strArgList.size();
    return e > s ? strArgList.substr(s - 1, e - s) : std::string();
}

void clsCommon::Argument(std::string &strArgList, int16_t intArgNo, const std::string &strArgDelim,
                         const std::string &strArgument) const {
    if (strArgDelim.empty() || intArgNo < 1)
        throw VbError(VbErrorCode::InvalidProcedureCall);
    const int have = fintTally(strArgList, strArgDelim);
    if (have < intArgNo)
        strArgList.append(static_cast<std::size_t>(intArgNo - have), strArgDelim[0]);
    const std::size_t s =
        intArgNo == 1 ? 1
                      : NthDelimiter(strArgList, strArgDelim, intArgNo - 1) + strArgDelim.size();
    std::size_t e = NthDelimiter(strArgList, strArgDelim, intArgNo);
    if (e == 0) {
        // If no closing delimiter exists, one is appended so the replacement below has an end.
        strArgList += strArgDelim;
        e = strArgList.size();
    }
    // The text from s up to the n-th delimiter is replaced, and the delimiter is kept. Example:
    // setting field 2 of "a,b," to "X" gives "a,X,".
    strArgList = strArgList.substr(0, s - 1) + strArgument + strArgList.substr(e - 1);
}

int16_t clsCommon::fintTally(const std::string &strText, const std::string &strTallyStr) const {
    // An empty search string counts as zero occurrences instead of being searched for.
    if (strTallyStr.empty())
        return 0;
    long long count = 0;
    std::size_t pos = InStr(1, strText, strTallyStr);
    while (pos != 0) {
        ++count;
        // Occurrences may overlap: "aaa" counted for "aa" gives 2.
        pos = InStr(pos + 1, strText, strTallyStr);
    }
    // Counts above 32767 raise Overflow.
    return ToInt16Checked(count);
}

std::string clsCommon::NextLetters(const std::string &strCurrentLetters) const {
    long long v = 0;
    if (!vx::Trim(strCurrentLetters).empty()) {
        const std::size_t n = strCurrentLetters.size();
        for (std::size_t i = 0; i < n; ++i) {
            long long weight = 1;
            for (std::size_t k = i + 1; k < n; ++k) {
                weight *= 26;
                if (weight > 2147483647LL)
                    throw VbError(VbErrorCode::Overflow);
            }
            // Letters are read as a base-26 number with A = 1, so "AZ" is 1 * 26 + 26 = 52. Each
            // character's code minus 64 is used as its digit.
            v += (static_cast<unsigned char>(strCurrentLetters[i]) - 64LL) * weight;
            if (v > 2147483647LL || v < -2147483648LL)
                throw VbError(VbErrorCode::Overflow);
        }
    }
    // A character code outside 0 to 255 raises InvalidProcedureCall.
    auto chr = [](long long code) {
        if (code < 0 || code > 255)
            throw VbError(VbErrorCode::InvalidProcedureCall);
        return std::string(1, static_cast<char>(code));
    };
    std::string lead;
    const long long a = (v - 26) / 676; // integer division cuts towards zero
    // A two-letter lead is used when the value covers at least 676 + 26. Example: "ZZ" is 702, a =
    // 1, the lead is "AA", and the result is "AAA".
    if (a >= 1 && a <= 26) {
        lead =
            chr(a + 64) +
            chr(static_cast<long long>(std::floor(static_cast<double>(v - 676 * a) / 26.0)) + 64);
    } else {
        // A single-letter lead is used otherwise. Example: "AZ" is 52, b = 2, the lead is "B", and
        // the result is "BA". A blank input is 0 and gives "A".
        const long long b = static_cast<long long>(std::floor(static_cast<double>(v) / 26.0));
        if (b >= 1 && b <= 26)
            lead = chr(b + 64);
    }
    // The last letter follows the last input letter, wrapping Z back to A, which is why a lead
    // letter is needed.
    return lead + chr(v % 26 + 65);
}

Variant clsCommon::FractionalMod(Variant Value, Variant Bottom) const {
    // A Null on either side gives Null instead of raising.
    if (Value.isNull() || Bottom.isNull())
        return Variant::Null();
    const double v = vx::ToDouble(Value);
    const double b = vx::ToDouble(Bottom);
    const int32_t qv = vx::CLngHalfEven(v);
    const int32_t qb = vx::CLngHalfEven(b);
    if (qb == 0)
        throw VbError(VbErrorCode::DivisionByZero);
    // The quotient comes from both operands rounded half to even to 32 bits, with integer division
    // towards zero. The remainder then uses the unrounded values. Example: 7.5 and 2 round to 8
    // and 2, q = 4, and 7.5 - 8 = -0.5.
    const long long q = static_cast<long long>(qv) / qb;
    if (IntegralKind(Value) && IntegralKind(Bottom)) {
        const long long r = static_cast<long long>(v) - q * static_cast<long long>(b);
        // An integer result outside the 32-bit range falls through to the Double result.
        if (r >= -2147483648LL && r <= 2147483647LL)
            return Variant(static_cast<int32_t>(r));
    }
    return Variant(v - static_cast<double>(q) * b);
}

bool clsCommon::IsBounded(Variant ArrayToCheck) const {
    // An upper bound of -1 marks an array with no elements.
    return ArrayToCheck.kind() == K::Array && ArrayToCheck.asArray().upperBound() != -1;
}

Variant clsCommon::ReverseSign(Variant Value) const {
    switch (Value.kind()) {
    case K::Null:
        return Value;
    case K::Empty:
        // Empty negates to Integer 0. A Boolean is treated as a number, so True, which is -1,
        // gives 1.
        return Variant(int16_t{0});
    case K::Boolean:
        return Variant(static_cast<int16_t>(Value.asBool() ? 1 : 0));
    case K::Integer:
        // -32768 has no 16-bit negation, so the result widens to Long; INT32_MIN likewise widens
        // to Double.
        if (Value.asInteger() == -32768)
            return Variant(int32_t{32768});
        return Variant(static_cast<int16_t>(-Value.asInteger()));
    case K::Long:
        if (Value.asLong() == INT32_MIN)
            return Variant(2147483648.0);
        return Variant(static_cast<int32_t>(-Value.asLong()));
    case K::Single:
        return Variant(0.0f - Value.asSingle());
    case K::Currency:
        // Currency is negated on its scaled integer, so no precision is lost.
        return Variant(vx::Currency{-Value.asCurrency().scaled});
    default:
        // Every other kind, Double and Date included, is negated as a Double.
        return Variant(0.0 - vx::ToDouble(Value));
    }
}

Variant clsCommon::CubeRoot(Variant Value) const {
    if (Value.isNull())
        return Value;
    const double v = vx::ToDouble(Value);
    // Negative values raise InvalidProcedureCall instead of giving a negative root.
    if (v < 0.0)
        throw VbError(VbErrorCode::InvalidProcedureCall);
    return Variant(std::pow(v, 1.0 / 3.0));
}

float clsCommon::ValueForIntermediateSetting(float SettingLowerThanTargetSetting,
                                             float SettingHigherThanTargetSetting,
                                             float ValueLowerThanTargetSetting,
                                             float ValueHigherThanTargetSetting,
                                             float TargetSetting) const {
    // Equal settings answer the lower value, where ValueForIntermediateAngle raises
    // DivisionByZero.
    if (SettingLowerThanTargetSetting == SettingHigherThanTargetSetting)
        return ValueLowerThanTargetSetting;
    return ValueLowerThanTargetSetting +
           (ValueLowerThanTargetSetting - ValueHigherThanTargetSetting) /
               (SettingLowerThanTargetSetting - SettingHigherThanTargetSetting) *
               (TargetSetting - SettingLowerThanTargetSetting);
}

float clsCommon::ValueForIntermediateAngle(float AngleLowerThanTarget, float AngleHigherThanTarget,
                                           float ValueLowerThanTarget, float ValueHigherThanTarget,
                                           float TargetAngle) const {
    float higher = AngleHigherThanTarget;
    float target = TargetAngle;
    if (higher < AngleLowerThanTarget)
        higher += 360.0f;
    if (target > higher)
        target -= 360.0f;
    if (target < AngleLowerThanTarget)
        target += 360.0f;
    // Equal angles, after wrapping, raise DivisionByZero.
    if (AngleLowerThanTarget == higher)
        throw VbError(VbErrorCode::DivisionByZero);
    return ValueLowerThanTarget + (ValueLowerThanTarget - ValueHigherThanTarget) /
                                      (AngleLowerThanTarget - higher) *
                                      (target - AngleLowerThanTarget);
}

int16_t clsCommon::AngleToIndex(float Angle) const {
    // The angle is made positive first, so -20 becomes 340, falls in sector floor(355 / 30) = 11,
    // and gives 11.
    const float sector = std::floor((AngleToPositive(Angle) + 15.0f) / 30.0f);
    return static_cast<int16_t>(vx::CLngHalfEven(sector) % 12);
}

float clsCommon::IndexToAngle(int16_t Index) const {
    // Index * 30 must fit 16 bits, so indexes above 1092 raise Overflow. Example: 13 gives 390 %
    // 360 = 30, while -1 gives -30.
    const int16_t degrees = ToInt16Checked(static_cast<long long>(Index) * 30);
    return static_cast<float>(degrees % 360);
}

float clsCommon::AngleToPositive(float Angle) const {
    // The 360 added first lifts negative angles before the remainder. Example: -20 gives 340 and
    // 350 gives 710, which leaves 350.
    return vx::ToSingle(FractionalMod(Variant(Angle + 360.0f), Variant(int16_t{360})));
}

bool clsCommon::CheckFixedDecimalPlace(int16_t DecimalPlaceToCheck, int32_t CheckType,
                                       Variant FirstValue, Variant SecondValue) const {
    const double scale = std::pow(10.0, DecimalPlaceToCheck);
    const int32_t a = vx::CLngHalfEven(vx::ToDouble(FirstValue) * scale);
    // Both values are scaled and rounded half to even to 32 bits before comparing. Example: to 2
    // places, 1.234 and 1.23 both become 123 and are equal.
    const int32_t b = vx::CLngHalfEven(vx::ToDouble(SecondValue) * scale);
    switch (CheckType) {
    case 0:
        return a == b;
    case 1:
        return a > b;
    case 2:
        return a < b;
    case 3:
        return a >= b;
    case 4:
        return a <= b;
    // A CheckType outside 0 to 4 always answers False.
    default:
        return false;
    }
}

void clsCommon::CreateFolderFromFullPath(const std::string &FullPath) const {
    const std::string path = common_rules::ToFileSystemPath(FullPath);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto slash = path.find('/', start);
        // Each piece between slashes becomes a part; doubled or trailing slashes give empty parts,
        // which are skipped below.
        parts.push_back(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::size_t first = 0;
    bool absolute = !path.empty() && path[0] == '/';
    // A drive part has no meaning here; what follows it is taken from the root.
    if (parts[0].size() == 2 && parts[0][1] == ':' &&
        ((parts[0][0] >= 'A' && parts[0][0] <= 'Z') ||
         (parts[0][0] >= 'a' && parts[0][0] <= 'z'))) {
        first = 1;
        // A leading drive part is dropped and the rest is built from the root.
        absolute = true;
    }
    fs::path built;
    if (absolute) {
        built = "/";
    } else {
        std::error_code ec;
        built = fs::current_path(ec);
        // A relative path is built under the current folder; if that cannot be read, nothing is
        // created.
        if (ec)
            return;
    }
    for (std::size_t i = first; i < parts.size(); ++i) {
        if (vx::Trim(parts[i]).empty())
            continue;
        built /= parts[i];
        std::error_code ec;
        // Each level is created in turn. Errors, including levels that already exist, are ignored,
        // so the loop continues to the deeper parts.
        fs::create_directory(built, ec);
    }
}

double clsCommon::RoundArithmetically(double Value, int16_t DecimalPlaceToCheck) const {
    const double scale = std::pow(10.0, DecimalPlaceToCheck);
    // Halves round upward: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(Value * scale + 0.5) / scale;
}

int32_t clsCommon::SafeUBound(Variant ArrayToCheck) const {
    // A non-array or an empty array answers 0.
    return IsBounded(ArrayToCheck) ? ArrayToCheck.asArray().upperBound() : 0;
}

std::string clsCommon::ReplaceXMLTokens(Variant XMLString) const {
    // Longer phrases come before their prefixes, so "GreaterThanOrEqualTo" becomes ">=" before
    // "GreaterThan" can leave ">OrEqualTo". Matching ignores case.
    static const std::pair<const char *, const char *> kTokens[] = {
        {"GreaterThanOrEqualTo", ">="},
        {"Greater Than Or Equal To", ">="},
        {"GreaterThan", ">"},
        {"Greater Than", ">"},
        {"LessThanOrEqualTo", "<="},
        {"Less Than Or Equal To", "<="},
        {"LessThan", "<"},
        {"Less Than", "<"},
        {"NotEqualTo", "<>"},
        {"Not Equal To", "<>"},
    };
    std::string s = vx::ToString(XMLString);
    for (const auto &[word, sign] : kTokens)
        s = ReplaceNoCase(s, word, sign);
    return s;
}

std::vector<std::string> clsCommon::GetFiles(const std::string &path,
                                             const std::string &searchPattern) const {
    return ListFolder(path, searchPattern, false);
}

std::vector<std::string> clsCommon::GetDirectories(const std::string &path) const {
    // Subfolders are listed without any pattern, so every folder not starting with a dot is
    // returned.
    return ListFolder(path, std::string(), true);
}
