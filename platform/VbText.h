#pragma once
// The number and text rules the whole program shares. Locale-free on purpose: "." is always
// the decimal separator and "," the thousands separator, so what is shown is what is read back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class Variant;

// The Val rule: the leading number of a text. Blanks, tabs and line feeds anywhere are
// skipped, "." is the only decimal separator, an exponent E or D is accepted; reading stops
// at the first other character. An empty or non-numeric text gives 0.
double Val(std::string_view text);
// How far into the text the number Val reads runs: the index just after its last digit, point
// or exponent digit, 0 when Val reads no number. What follows it is what Val passes over.
std::size_t ValLength(std::string_view text);

// The number a user entered in a box, read as the forms read it: the number at the start of
// the text, so a unit after a blank is passed over ("150 mm" reads 150) and a blank text reads 0.
// A text that is no number (a drop from another program or an input method's text: "0x10",
// "NaN", Arabic digits, a number run on into other characters) reads as NaN, which every range
// check refuses, so it can never pass as 0; a number too large for a Double ("1e400") reads as
// an infinity of its sign, refused by its range in the same way rather than failing the command.
double EnteredNumber(std::string_view text);

// Whether a text reads as a number: optional blanks, an optional sign, digits with at most one
// ".", an optional exponent, optional blanks. Commas are accepted only as thousands
// separators between digits of the whole part. The empty text and "." fail, and so does a
// number too large for a Double ("1e400"): it cannot be read, so it is no number. One too
// small to hold ("1e-400") reads as zero.
bool IsNumeric(std::string_view text);
inline bool IsNumeric(const char *text) {
    return IsNumeric(std::string_view(text));
}
inline bool IsNumeric(const std::string &text) {
    return IsNumeric(std::string_view(text));
}
// The text of IsNumeric as a double; only valid when IsNumeric(text) is true.
double ParseNumeric(std::string_view text);

// Numeric format patterns: "0" digit always shown, "#" digit shown when significant,
// "." decimal point, "," thousands grouping, "%" percent, "\x" and "..." literals, any
// other character literal (" kN/m²"), up to three sections "positive;negative;zero".
// Halves round away from zero on the value's 15 (Double) or 7 (Single) significant digits.
// A "#" pattern on zero gives the empty text; an empty pattern gives CStr.
// A value that rounds to zero carries no minus sign.
std::string Format(double value, std::string_view pattern);
std::string Format(float value, std::string_view pattern);
inline std::string Format(int value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern);
}
// Numbers and numeric texts are formatted as numbers (Single kind with 7 digits), other
// texts come back unchanged, Empty formats as 0 with a numeric pattern ("" with none),
// Null gives "".
std::string Format(const Variant &value, std::string_view pattern);

// The general text of a number: up to 15 (Double) or 7 (Single) significant digits, no
// trailing zeros, a zero before the point ("0.5"), exponent form "1E+15" / "1E-05" outside
// the plain range.
std::string CStr(double value);
std::string CStr(float value);
inline std::string CStr(int value) {
    return std::to_string(value);
}

// The one rounding helper: value * 10^decimals to the nearest whole number, a value exactly
// halfway going to the even neighbour, then divided back.
double RoundHalfEven(double value, int decimals);

// Integer assignment: nearest whole number, halves to even; VbError Overflow out of range.
int16_t CIntHalfEven(double value);
int32_t CLngHalfEven(double value);

// Number of characters (code points) of a UTF-8 text, and its first/last n characters.
std::size_t Utf8Length(std::string_view text);
std::string Utf8Left(std::string_view text, std::size_t n);
std::string Utf8Right(std::string_view text, std::size_t n);

// Blanks (spaces only, as the classic Trim) removed at the ends.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// ASCII upper and lower case; other characters unchanged.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

} // namespace vx
