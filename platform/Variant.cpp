#include "platform/Variant.h"

#include <cfloat>
#include <cmath>
#include <ostream>

#include "platform/VbText.h"

namespace vx {

namespace {

// Codes this switch does not list get the generic "Run-time error".
const char *DefaultMessage(VbErrorCode code) {
    switch (code) {
    case VbErrorCode::InvalidProcedureCall:
        return "Invalid procedure call or argument";
    case VbErrorCode::Overflow:
        return "Overflow";
    case VbErrorCode::SubscriptOutOfRange:
        return "Subscript out of range";
    case VbErrorCode::DivisionByZero:
        return "Division by zero";
    case VbErrorCode::TypeMismatch:
        return "Type mismatch";
    case VbErrorCode::BadFileName:
        return "Bad file name or number";
    case VbErrorCode::FileNotFound:
        return "File not found";
    case VbErrorCode::BadRecordNumber:
        return "Bad record number";
    case VbErrorCode::PathFileAccess:
        return "Path/File access error";
    case VbErrorCode::ObjectNotSet:
        return "Object variable not set";
    case VbErrorCode::InvalidUseOfNull:
        return "Invalid use of Null";
    }
    return "Run-time error";
}

using K = Variant::Kind;

// Numeric value of the kinds that compare and convert as numbers.
bool NumericValue(const Variant &v, double &out) {
    // True counts as -1 and False as 0; String, Empty, Null and the other kinds answer false, so
    // each caller applies its own rule to them.
    switch (v.kind()) {
    case K::Boolean:
        out = v.asBool() ? -1.0 : 0.0;
        return true;
    case K::Integer:
        out = v.asInteger();
        return true;
    case K::Long:
        out = v.asLong();
        return true;
    case K::Single:
        out = v.asSingle();
        return true;
    case K::Double:
        out = v.asDouble();
        return true;
    case K::Currency:
        out = v.asCurrency().toDouble();
        return true;
    case K::Date:
        out = v.asDate().serial;
        return true;
    default:
        return false;
    }
}

} // namespace

VbError::VbError(VbErrorCode code) : std::runtime_error(DefaultMessage(code)), code_(code) {}

Currency Currency::fromDouble(double v) {
    // Scales to ten-thousandths and rounds with nearbyint, so 1.23456 gives 12345.6 and is stored
    // as 12346.
    const double scaled = std::nearbyint(v * 10000.0);
    // The negated test also sends NaN to Overflow, and the bound sits just under the int64
    // maximum, so the cast is always in range.
    if (!(std::fabs(scaled) < 9.2e18))
        throw VbError(VbErrorCode::Overflow);
    return Currency{static_cast<int64_t>(scaled)};
}

bool Variant::isNumber() const {
    // Boolean, Date and Empty are not numbers here, unlike IsNumeric, which counts Empty and
    // Boolean.
    switch (kind()) {
    case K::Integer:
    case K::Long:
    case K::Single:
    case K::Double:
    case K::Currency:
        return true;
    default:
        return false;
    }
}

bool Variant::operator==(const Variant &other) const {
    // Kinds must match first, so an Integer 1 never equals a Long 1.
    if (kind() != other.kind())
        return false;
    if (kind() == K::Array) {
        const auto &a = asArray();
        const auto &b = other.asArray();
        return a.lowerBound == b.lowerBound && a.items == b.items;
    }
    return v_ == other.v_;
}

double ToDouble(const Variant &v) {
    double d = 0.0;
    switch (v.kind()) {
    case K::Empty:
        return 0.0;
    case K::Null:
        throw VbError(VbErrorCode::InvalidUseOfNull);
    case K::String:
        // Text must pass IsNumeric: "1.5" gives 1.5 and "abc" raises TypeMismatch.
        if (IsNumeric(v.asString()))
            return ParseNumeric(v.asString());
        throw VbError(VbErrorCode::TypeMismatch);
    default:
        if (NumericValue(v, d))
            return d;
        throw VbError(VbErrorCode::TypeMismatch);
    }
}

float ToSingle(const Variant &v) {
    const double d = ToDouble(v);
    // A double beyond the float range raises Overflow rather than turning into infinity.
    if (std::fabs(d) > FLT_MAX)
        throw VbError(VbErrorCode::Overflow);
    return static_cast<float>(d);
}

int16_t ToInteger(const Variant &v) {
    return CIntHalfEven(ToDouble(v));
}
int32_t ToLong(const Variant &v) {
    return CLngHalfEven(ToDouble(v));
}

bool ToBoolean(const Variant &v) {
    double d = 0.0;
    switch (v.kind()) {
    case K::Empty:
        return false;
    case K::Null:
        throw VbError(VbErrorCode::InvalidUseOfNull);
    case K::Boolean:
        return v.asBool();
    case K::String: {
        // "True" and "False" are matched after Trim and UCase; other text must be numeric, so "0"
        // gives false and "2" gives true.
        const std::string u = UCase(Trim(v.asString()));
        if (u == "TRUE")
            return true;
        if (u == "FALSE")
            return false;
        if (IsNumeric(v.asString()))
            return ParseNumeric(v.asString()) != 0.0;
        throw VbError(VbErrorCode::TypeMismatch);
    }
    default:
        if (NumericValue(v, d))
            return d != 0.0;
        throw VbError(VbErrorCode::TypeMismatch);
    }
}

std::string ToString(const Variant &v) {
    switch (v.kind()) {
    case K::Empty:
        return "";
    case K::Null:
        throw VbError(VbErrorCode::InvalidUseOfNull);
    case K::Boolean:
        return v.asBool() ? "True" : "False";
    case K::Integer:
        return std::to_string(v.asInteger());
    case K::Long:
        return std::to_string(v.asLong());
    case K::Single:
        return CStr(v.asSingle());
    case K::Double:
        return CStr(v.asDouble());
    case K::Currency:
        // Currency goes through its double value and CStr, like Single and Double.
        return CStr(v.asCurrency().toDouble());
    case K::Date:
        return GeneralDate(v.asDate());
    case K::String:
        return v.asString();
    case K::Error:
        return "Error " + std::to_string(v.asError().number);
    default:
        throw VbError(VbErrorCode::TypeMismatch);
    }
}

Date ToDate(const Variant &v) {
    double d = 0.0;
    switch (v.kind()) {
    case K::Empty:
        // Empty is date serial 0.
        return Date{0.0};
    case K::Null:
        throw VbError(VbErrorCode::InvalidUseOfNull);
    case K::Date:
        return v.asDate();
    case K::String:
        if (auto parsed = ParseDate(v.asString()))
            return *parsed;
        throw VbError(VbErrorCode::TypeMismatch);
    default:
        if (NumericValue(v, d)) {
            // Numbers must be in the date range or raise Overflow, and Boolean True becomes serial
            // -1.
            if (!IsDateSerialInRange(d))
                throw VbError(VbErrorCode::Overflow);
            return Date{d};
        }
        throw VbError(VbErrorCode::TypeMismatch);
    }
}

bool IsNumeric(const Variant &v) {
    switch (v.kind()) {
    case K::Empty:
    case K::Boolean:
    case K::Integer:
    case K::Long:
    case K::Single:
    case K::Double:
    case K::Currency:
        return true;
    case K::String:
        // Text is judged by the string_view overload.
        return IsNumeric(std::string_view(v.asString()));
    default:
        return false;
    }
}

bool IsDate(const Variant &v) {
    // A number is never a date here, even when its serial would be in range.
    if (v.kind() == K::Date)
        return true;
    if (v.kind() == K::String)
        return ParseDate(v.asString()).has_value();
    return false;
}

std::optional<int> Compare(const Variant &a, const Variant &b) {
    // A Null on either side makes the result unknown rather than an error.
    if (a.isNull() || b.isNull())
        return std::nullopt;
    auto bad = [](const Variant &v) {
        return v.kind() == K::Object || v.kind() == K::Array || v.kind() == K::Error;
    };
    if (bad(a) || bad(b))
        throw VbError(VbErrorCode::TypeMismatch);
    // Text compares byte by byte, so case counts.
    auto cmpText = [](const std::string &x, const std::string &y) {
        const int c = x.compare(y);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    auto cmpNum = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    const bool aText = a.isString(), bText = b.isString();
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (aText && bText)
        return cmpText(a.asString(), b.asString());
    // Empty reads as "" against text and as 0 against a number, so Empty against "a" gives -1 and
    // Empty against -2 gives 1.
    if (a.isEmpty())
        return bText ? cmpText("", b.asString()) : cmpNum(0.0, ToDouble(b));
    if (b.isEmpty())
        return aText ? cmpText(a.asString(), "") : cmpNum(ToDouble(a), 0.0);
    // A number is less than any text.
    if (aText)
        return 1;
    if (bText)
        return -1;
    // Dates and Booleans compare by their numbers, so True (-1) is less than 0.
    return cmpNum(ToDouble(a), ToDouble(b));
}

std::string Describe(const Variant &v) {
    // Indexed by the kind's number, so the names must stay in the Kind enum's order.
    static const char *const kNames[] = {"Empty",  "Null",   "Boolean",  "Integer", "Long",
                                         "Single", "Double", "Currency", "Date",    "String",
                                         "Object", "Error",  "Array"};
    std::string out = kNames[static_cast<int>(v.kind())];
    switch (v.kind()) {
    case K::Empty:
    case K::Null:
    case K::Object:
        return out;
    case K::Array:
        // Gives, for example, "Array(0 to 2)"; a string comes out as String "ab" with its quotes.
        return out + "(" + std::to_string(v.asArray().lowerBound) + " to " +
               std::to_string(v.asArray().upperBound()) + ")";
    case K::String:
        return out + " \"" + v.asString() + "\"";
    default:
        return out + " " + ToString(v);
    }
}

// Matches the PrintTo(const T &, std::ostream *) form that GoogleTest finds by argument-dependent
// lookup.
void PrintTo(const Variant &v, std::ostream *os) {
    *os << Describe(v);
}

} // namespace vx
