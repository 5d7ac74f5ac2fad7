#include "platform/VbText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace vx {

namespace {

bool IsBlank(char c) {
    return c == ' ';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a clean number text ("-0.0012e-3") stands for a value below 1 in magnitude: where its
// first significant digit stands, with the exponent added. Tells a number too small for a
// Double from one too large, whichever way the digits and the exponent share the order.
bool DecimalOrderIsNegative(const std::string &s) {
    long order = 0;
    bool significant = false;
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        if (significant)
            order = std::min(order + 1, 100000L);
        else
            significant = s[i] != '0';
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            if (!significant) {
                order = std::max(order - 1, -100000L);
                significant = s[i] != '0';
            }
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        long exponent = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
        order += negative ? -exponent : exponent;
    }
    return order < 0;
}

// Parses a clean ASCII number text ("-12.5e3") without the C locale's decimal separator.
double ParseClean(const std::string &s) {
    double v = 0.0;
    const char *first = s.data();
    const char *last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error as it would be on assignment.
        if (DecimalOrderIsNegative(s))
            return 0.0;
        throw VbError(VbErrorCode::Overflow);
    }
    if (ec != std::errc())
        return 0.0;
    return v;
}

// The value's decimal digits: |value| = 0.d1d2...dS x 10^(exponent + 1), i.e. d1 is the digit
// of 10^exponent. Exactly `significant` digits.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool zero = true;
};

DecimalDigits ToDecimal(double magnitude, int significant) {
    DecimalDigits d;
    if (magnitude == 0.0 || !std::isfinite(magnitude)) {
        d.digits = std::string(static_cast<std::size_t>(significant), '0');
        return d;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                             significant - 1);
    std::string s(buf, res.ptr);
    const auto epos = s.find('e');
    std::string mant = s.substr(0, epos);
    d.exponent = std::stoi(s.substr(epos + 1));
    for (char c : mant)
        if (IsDigit(c))
            d.digits += c;
    d.zero = false;
    return d;
}

// Rounds the decimal digits half away from zero to `decimals` places after the point and
// answers the integer digits (no leading zeros, "" for zero) and exactly `decimals` fraction
// digits.
void RoundDigits(const DecimalDigits &d, int decimals, std::string &intPart,
                 std::string &fracPart) {
    intPart.clear();
    fracPart.clear();
    if (d.zero) {
        fracPart.assign(static_cast<std::size_t>(decimals), '0');
        return;
    }
    // All digits with the point after position `pointPos` (may be <= 0 or beyond the end).
    std::string all = d.digits;
    int pointPos = d.exponent + 1;
    if (pointPos <= 0) {
        all.insert(0, static_cast<std::size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    const int needed = pointPos + decimals + 1; // one digit beyond the kept ones
    if (static_cast<int>(all.size()) < needed)
        all.append(static_cast<std::size_t>(needed - static_cast<int>(all.size())), '0');
    const int keep = pointPos + decimals;
    const bool roundUp = all[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = all.substr(0, static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++pointPos;
        }
    }
    intPart = kept.substr(0, static_cast<std::size_t>(pointPos));
    fracPart = kept.substr(static_cast<std::size_t>(pointPos));
    const auto nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

enum class TokenKind { Digit0, DigitHash, Point, Literal };
struct Token {
    TokenKind kind;
    std::string text; // for literals
};

struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    bool percent = false;
    bool hasPlaceholder = false;
};

std::vector<std::string> SplitSections(std::string_view pattern) {
    std::vector<std::string> sections(1);
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '\\' && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
            continue;
        } else if (!quoted && c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

Section ParseSection(const std::string &p) {
    Section s;
    bool seenPoint = false;
    auto addLiteral = [&](std::string text) {
        if (!s.tokens.empty() && s.tokens.back().kind == TokenKind::Literal)
            s.tokens.back().text += text;
        else
            s.tokens.push_back({TokenKind::Literal, std::move(text)});
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '0' || c == '#') {
            s.tokens.push_back({c == '0' ? TokenKind::Digit0 : TokenKind::DigitHash, {}});
            s.hasPlaceholder = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            s.tokens.push_back({TokenKind::Point, {}});
        } else if (c == ',' && !seenPoint) {
            // Grouping when digit placeholders stand on both sides of it.
            const bool before = s.hasPlaceholder;
            bool after = false;
            for (std::size_t j = i + 1; j < p.size() && p[j] != '.'; ++j)
                if (p[j] == '0' || p[j] == '#') {
                    after = true;
                    break;
                }
            if (before && after)
                s.grouping = true;
            else
                addLiteral(",");
        } else if (c == '%') {
            s.percent = true;
            addLiteral("%");
        } else if (c == '\\' && i + 1 < p.size()) {
            addLiteral(std::string(1, p[++i]));
        } else if (c == '"') {
            const auto end = p.find('"', i + 1);
            const auto stop = end == std::string::npos ? p.size() : end;
            addLiteral(p.substr(i + 1, stop - i - 1));
            i = stop;
        } else {
            addLiteral(std::string(1, c));
        }
    }
    return s;
}

std::string Group(const std::string &digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return out;
}

std::string FormatSection(const Section &s, double magnitude, int significant, bool negative) {
    if (s.percent)
        magnitude *= 100.0;
    int nInt = 0, nFrac = 0, firstZero = -1;
    bool afterPoint = false;
    for (const auto &t : s.tokens) {
        if (t.kind == TokenKind::Point) {
            afterPoint = true;
        } else if (t.kind == TokenKind::Digit0 || t.kind == TokenKind::DigitHash) {
            if (afterPoint) {
                ++nFrac;
            } else {
                if (t.kind == TokenKind::Digit0 && firstZero < 0)
                    firstZero = nInt;
                ++nInt;
            }
        }
    }
    std::string intDigits, fracDigits;
    RoundDigits(ToDecimal(magnitude, significant), nFrac, intDigits, fracDigits);
    const bool allZero =
        intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;

    const int minInt = firstZero < 0 ? 0 : nInt - firstZero;
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt - static_cast<int>(intDigits.size())),
                         '0');
    const std::string intText = s.grouping ? Group(intDigits) : intDigits;

    // Trailing "#" fraction places drop their zeros.
    {
        int place = nFrac - 1;
        std::vector<TokenKind> fracKinds;
        afterPoint = false;
        for (const auto &t : s.tokens) {
            if (t.kind == TokenKind::Point)
                afterPoint = true;
            else if (afterPoint && t.kind != TokenKind::Literal)
                fracKinds.push_back(t.kind);
        }
        while (place >= 0 && fracKinds[static_cast<std::size_t>(place)] == TokenKind::DigitHash &&
               fracDigits[static_cast<std::size_t>(place)] == '0') {
            fracDigits.erase(static_cast<std::size_t>(place));
            --place;
        }
    }

    std::string out;
    int intSeen = 0, fracSeen = 0;
    afterPoint = false;
    bool intEmitted = false;
    auto emitIntAll = [&]() {
        if (!intEmitted) {
            out += intText;
            intEmitted = true;
        }
    };
    for (const auto &t : s.tokens) {
        switch (t.kind) {
        case TokenKind::Literal:
            out += t.text;
            break;
        case TokenKind::Point:
            if (nInt == 0)
                emitIntAll();
            afterPoint = true;
            out += '.';
            break;
        case TokenKind::Digit0:
        case TokenKind::DigitHash:
            if (afterPoint) {
                if (fracSeen < static_cast<int>(fracDigits.size()))
                    out += fracDigits[static_cast<std::size_t>(fracSeen)];
                ++fracSeen;
            } else if (s.grouping) {
                if (intSeen == 0)
                    emitIntAll();
                ++intSeen;
            } else {
                // Digits are right-aligned on the placeholders; the first one takes any excess.
                const int len = static_cast<int>(intText.size());
                const int idx = len - nInt + intSeen;
                if (intSeen == 0 && idx > 0)
                    out += intText.substr(0, static_cast<std::size_t>(idx));
                if (idx >= 0)
                    out += intText[static_cast<std::size_t>(idx)];
                ++intSeen;
            }
            break;
        }
    }
    if (nInt == 0 && !afterPoint && s.hasPlaceholder)
        out.insert(0, intText);
    if (negative && !allZero)
        out.insert(0, "-");
    return out;
}

// A broken result must never pass for a number: NaN and the infinities are shown by name
// whatever the pattern, never as the zero their missing digits would give.
const char *NonFiniteText(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0.0 ? "-Infinity" : "Infinity";
}

std::string FormatNumber(double value, std::string_view pattern, int significant) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (pattern.empty())
        return significant == 7 ? CStr(static_cast<float>(value)) : CStr(value);
    const auto sections = SplitSections(pattern);
    const bool negative = value < 0.0;
    const double magnitude = std::fabs(value);
    std::string chosen = sections[0];
    bool addSign = negative;
    if (value == 0.0 && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        addSign = false;
    }
    const Section s = ParseSection(chosen);
    return FormatSection(s, magnitude, significant, addSign);
}

std::string GeneralText(double value, int significant) {
    if (value == 0.0)
        return "0";
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const DecimalDigits d = ToDecimal(std::fabs(value), significant);
    std::string digits = d.digits;
    const auto last = digits.find_last_not_of('0');
    digits = digits.substr(0, last + 1);
    std::string out = value < 0 ? "-" : "";
    const int e = d.exponent;
    if (e >= -5 + 1 && e < significant) {
        if (e >= 0) {
            if (static_cast<int>(digits.size()) <= e + 1) {
                out += digits + std::string(static_cast<std::size_t>(e + 1) - digits.size(), '0');
            } else {
                out += digits.substr(0, static_cast<std::size_t>(e + 1)) + "." +
                       digits.substr(static_cast<std::size_t>(e + 1));
            }
        } else {
            out += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += e < 0 ? "E-" : "E+";
        const int ae = std::abs(e);
        if (ae < 10)
            out += '0';
        out += std::to_string(ae);
    }
    return out;
}

// CStr writes the largest double, 1.7976931348623157E+308, as 1.79769313486232E+308: its 15
// digits rounded up past the range. Such a text is that largest value, not an overflow, so
// that every number CStr writes reads back.
double ParseAtRangeEdge(const std::string &clean) {
    try {
        return ParseClean(clean);
    } catch (const VbError &e) {
        if (e.code() != VbErrorCode::Overflow)
            throw;
        long double wide = 0.0L;
        const char *first = clean.data() + (clean[0] == '-' || clean[0] == '+' ? 1 : 0);
        const auto [ptr, ec] = std::from_chars(first, clean.data() + clean.size(), wide);
        constexpr long double kLargestAsWritten = 1.79769313486232E+308L;
        if (ec != std::errc() || wide > kLargestAsWritten)
            throw;
        const double largest = std::numeric_limits<double>::max();
        return clean[0] == '-' ? -largest : largest;
    }
}

} // namespace

namespace {

// The Val rule's scan: the number's characters without blanks, ready for the locale-free
// reader, and where the number ends in the text (just after its last digit, point or exponent
// digit; 0 when the text holds no digit before anything else).
struct LeadingNumber {
    std::string clean;
    std::size_t end = 0;
};

LeadingNumber ScanLeadingNumber(std::string_view text) {
    LeadingNumber number;
    std::string &clean = number.clean;
    std::size_t i = 0;
    auto skip = [&]() {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
            ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        clean += text[i++];
    }
    bool digits = false, point = false;
    std::size_t end = 0;
    for (;;) {
        skip();
        if (i >= text.size())
            break;
        const char c = text[i];
        if (IsDigit(c)) {
            clean += c;
            digits = true;
            end = ++i;
        } else if (c == '.' && !point) {
            clean += c;
            point = true;
            end = ++i;
        } else {
            break;
        }
    }
    if (!digits) {
        clean.clear();
        return number;
    }
    skip();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n'))
            ++j;
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            exp += text[j++];
        bool expDigits = false;
        std::size_t expEnd = 0;
        for (; j < text.size(); ++j) {
            const char c = text[j];
            if (c == ' ' || c == '\t' || c == '\n')
                continue;
            if (!IsDigit(c))
                break;
            exp += c;
            expDigits = true;
            expEnd = j + 1;
        }
        if (expDigits) {
            clean += exp;
            end = expEnd;
        }
    }
    if (clean[0] == '.' ||
        ((clean[0] == '-' || clean[0] == '+') && clean.size() > 1 && clean[1] == '.'))
        clean.insert(clean[0] == '.' ? 0 : 1, "0");
    if (clean.back() == '.')
        clean.pop_back();
    number.end = end;
    return number;
}

} // namespace

double Val(std::string_view text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    if (number.clean.empty())
        return 0.0;
    return ParseAtRangeEdge(number.clean);
}

std::size_t ValLength(std::string_view text) {
    return ScanLeadingNumber(text).end;
}

double EnteredNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    const std::size_t first =
        static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), blank) - text.begin());
    if (first == text.size())
        return 0.0;
    const LeadingNumber number = ScanLeadingNumber(text);
    // A unit stands apart from its number; anything run on to it ("0x10", "12abc") makes the
    // whole text something other than a number.
    if (number.clean.empty() || (number.end < text.size() && !blank(text[number.end])))
        return std::numeric_limits<double>::quiet_NaN();
    try {
        return ParseAtRangeEdge(number.clean);
    } catch (const VbError &e) {
        if (e.code() != VbErrorCode::Overflow)
            throw;
        constexpr double infinity = std::numeric_limits<double>::infinity();
        return text[first] == '-' ? -infinity : infinity;
    }
}

namespace {

// A text that passed IsNumeric without blanks, thousands separators or a "+", with "e" for the
// exponent and a zero before a leading point: the form the locale-free reader takes.
std::string CleanNumber(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c == ' ' || c == ',')
            continue;
        clean += (c == 'd' || c == 'D' || c == 'E') ? 'e' : c;
    }
    if (!clean.empty() && clean.back() == '.')
        clean.pop_back();
    std::size_t signLen = (!clean.empty() && (clean[0] == '-' || clean[0] == '+')) ? 1 : 0;
    if (clean.size() > signLen && clean[signLen] == '.')
        clean.insert(signLen, "0");
    return clean;
}

// Whether a number text whose first significant digit stands for 10^308 reads as a Double, by
// the same rule as Val: CStr's own text of the largest Double reads back as that value.
bool FitsDoubleAtTopDecade(std::string_view text) {
    try {
        // A value of 1E+308 or more that reads as 0 was taken for one too small to hold.
        return ParseAtRangeEdge(CleanNumber(text)) != 0.0;
    } catch (const VbError &) {
        return false;
    }
}

// Orders of magnitude are counted only this far: every number beyond it is out of range of a
// Double either way, and a long run of digits cannot overflow the count.
constexpr long MagnitudeLimit = 100000;

long Saturated(long value) {
    return std::clamp(value, -MagnitudeLimit, MagnitudeLimit);
}

} // namespace

bool IsNumeric(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    while (n > i && IsBlank(text[n - 1]))
        --n;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    // Where the first significant digit stands: the value's order of magnitude decides
    // whether the text can be read as a Double at all.
    bool significant = false;
    long magnitude = 0;
    while (i < n && (IsDigit(text[i]) || (text[i] == ',' && digits))) {
        if (IsDigit(text[i])) {
            digits = true;
            if (significant)
                magnitude = Saturated(magnitude + 1);
            else
                significant = text[i] != '0';
        }
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            digits = true;
            if (!significant) {
                magnitude = Saturated(magnitude - 1);
                significant = text[i] != '0';
            }
            ++i;
        }
    }
    if (!digits)
        return false;
    long exponent = 0;
    bool exponentNegative = false;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            exponentNegative = text[i++] == '-';
        bool expDigits = false;
        while (i < n && IsDigit(text[i])) {
            expDigits = true;
            exponent = Saturated(exponent * 10 + (text[i] - '0'));
            ++i;
        }
        if (!expDigits)
            return false;
    }
    if (i != n)
        return false;
    if (!significant)
        return true; // zero, whatever its exponent
    magnitude += exponentNegative ? -exponent : exponent;
    // A value too small to hold reads as zero; one too large cannot be read (a Double ends at
    // about 1.8E+308), so such a text is no number and formatting gives it back as it is.
    if (magnitude < std::numeric_limits<double>::max_exponent10)
        return true;
    if (magnitude > std::numeric_limits<double>::max_exponent10)
        return false;
    return FitsDoubleAtTopDecade(text);
}

double ParseNumeric(std::string_view text) {
    return ParseAtRangeEdge(CleanNumber(text));
}

std::string Format(double value, std::string_view pattern) {
    return FormatNumber(value, pattern, 15);
}

std::string Format(float value, std::string_view pattern) {
    return FormatNumber(static_cast<double>(value), pattern, 7);
}

std::string Format(const Variant &value, std::string_view pattern) {
    using K = Variant::Kind;
    switch (value.kind()) {
    case K::Null:
        return "";
    case K::Empty:
        return pattern.empty() ? std::string() : Format(0.0, pattern);
    case K::Boolean:
        return pattern.empty() ? ToString(value) : Format(value.asBool() ? -1.0 : 0.0, pattern);
    case K::Integer:
        return Format(static_cast<double>(value.asInteger()), pattern);
    case K::Long:
        return Format(static_cast<double>(value.asLong()), pattern);
    case K::Single:
        return Format(value.asSingle(), pattern);
    case K::Double:
        return Format(value.asDouble(), pattern);
    case K::Currency:
        return Format(value.asCurrency().toDouble(), pattern);
    case K::Date:
        return pattern.empty() ? GeneralDate(value.asDate())
                               : Format(value.asDate().serial, pattern);
    case K::String:
        if (IsNumeric(value.asString()))
            return Format(ParseNumeric(value.asString()), pattern);
        return value.asString();
    default:
        return ToString(value);
    }
}

std::string CStr(double value) {
    return GeneralText(value, 15);
}
std::string CStr(float value) {
    return GeneralText(static_cast<double>(value), 7);
}

double RoundHalfEven(double value, int decimals) {
    if (decimals >= 0) {
        const double p = std::pow(10.0, decimals);
        return std::nearbyint(value * p) / p;
    }
    const double p = std::pow(10.0, -decimals);
    return std::nearbyint(value / p) * p;
}

int16_t CIntHalfEven(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw VbError(VbErrorCode::Overflow);
    return static_cast<int16_t>(r);
}

int32_t CLngHalfEven(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw VbError(VbErrorCode::Overflow);
    return static_cast<int32_t>(r);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

namespace {
// Byte offset of the character with index `chars` (or the end).
std::size_t Utf8Offset(std::string_view text, std::size_t chars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == chars)
                return i;
            ++count;
        }
    }
    return text.size();
}
} // namespace

std::string Utf8Left(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, Utf8Offset(text, n)));
}

std::string Utf8Right(std::string_view text, std::size_t n) {
    const std::size_t len = Utf8Length(text);
    if (n >= len)
        return std::string(text);
    return std::string(text.substr(Utf8Offset(text, len - n)));
}

std::string Trim(std::string_view text) {
    return LTrim(RTrim(text));
}

std::string LTrim(std::string_view text) {
    const auto p = text.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(text.substr(p));
}

std::string RTrim(std::string_view text) {
    const auto p = text.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(text.substr(0, p + 1));
}

std::string UCase(std::string_view text) {
    std::string s(text);
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LCase(std::string_view text) {
    std::string s(text);
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace vx
