#pragma once
// The loosely typed value that the common library's conversions accept: the kinds a text field,
// an INI value or a number can arrive as, with the conversion and comparison rules that
// the rest of the program was written against (True is -1, Empty reads as 0 or "", Null
// poisons arithmetic and fails conversions).

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/VbDate.h"

namespace vx {

// Run-time error numbers raised by conversions and arithmetic, kept with their classic
// numbers so callers can tell them apart and log them.
enum class VbErrorCode : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    BadFileName = 52,
    FileNotFound = 53,
    BadRecordNumber = 63,
    PathFileAccess = 75,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
};

class VbError : public std::runtime_error {
public:
    VbError(VbErrorCode code, const std::string &what) : std::runtime_error(what), code_(code) {}
    explicit VbError(VbErrorCode code);
    VbErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }

private:
    VbErrorCode code_;
};

class Variant;

// An array value with its lower bound; an array with no elements has upper bound lower - 1.
struct VariantArray {
    int32_t lowerBound = 0;
    std::vector<Variant> items;
    // Defined below Variant: a vector's size() needs its element type complete.
    int32_t upperBound() const;
};

struct EmptyValue {
    bool operator==(const EmptyValue &) const = default;
};
struct NullValue {
    bool operator==(const NullValue &) const = default;
};
struct ErrorValue {
    int32_t number = 0;
    bool operator==(const ErrorValue &) const = default;
};
// Money values with four fixed decimals, kept as a scaled integer like the original type.
struct Currency {
    int64_t scaled = 0; // value * 10000
    double toDouble() const { return static_cast<double>(scaled) / 10000.0; }
    static Currency fromDouble(double v);
    bool operator==(const Currency &) const = default;
};
// Opaque object reference; only its presence matters to the conversions.
struct ObjectRef {
    std::shared_ptr<void> ptr;
    bool operator==(const ObjectRef &o) const { return ptr == o.ptr; }
};

class Variant {
public:
    enum class Kind {
        Empty,
        Null,
        Boolean,
        Integer, // 16-bit
        Long,    // 32-bit
        Single,
        Double,
        Currency,
        Date,
        String,
        Object,
        Error,
        Array,
    };

    Variant() = default;
    Variant(EmptyValue) {}
    Variant(NullValue v) : v_(v) {}
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t l) : v_(l) {}
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(Date d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char *s) : v_(std::string(s)) {}
    Variant(ObjectRef o) : v_(std::move(o)) {}
    Variant(ErrorValue e) : v_(e) {}
    Variant(VariantArray a) : v_(std::make_shared<VariantArray>(std::move(a))) {}

    static Variant Null() { return Variant(NullValue{}); }
    static Variant Empty() { return Variant(); }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isString() const { return kind() == Kind::String; }
    // Integer, Long, Single, Double or Currency (not Boolean, not Date).
    bool isNumber() const;

    bool asBool() const { return std::get<bool>(v_); }
    int16_t asInteger() const { return std::get<int16_t>(v_); }
    int32_t asLong() const { return std::get<int32_t>(v_); }
    float asSingle() const { return std::get<float>(v_); }
    double asDouble() const { return std::get<double>(v_); }
    Currency asCurrency() const { return std::get<Currency>(v_); }
    Date asDate() const { return std::get<Date>(v_); }
    const std::string &asString() const { return std::get<std::string>(v_); }
    const ErrorValue &asError() const { return std::get<ErrorValue>(v_); }
    const VariantArray &asArray() const { return *std::get<std::shared_ptr<VariantArray>>(v_); }

    // Same kind and same value (texts by bytes); for tests and simple checks, not the
    // classic comparison rules (see Compare).
    bool operator==(const Variant &other) const;

private:
    std::variant<EmptyValue, NullValue, bool, int16_t, int32_t, float, double, Currency, Date,
                 std::string, ObjectRef, ErrorValue, std::shared_ptr<VariantArray>>
        v_;
};

inline int32_t VariantArray::upperBound() const {
    return lowerBound + static_cast<int32_t>(items.size()) - 1;
}

// Conversions with the classic rules; each raises VbError (type mismatch, overflow, invalid
// use of Null) where the conversion is not possible. Numeric texts are read locale-free.
double ToDouble(const Variant &v);      // CDbl
float ToSingle(const Variant &v);       // CSng
int16_t ToInteger(const Variant &v);    // CInt, halves to even
int32_t ToLong(const Variant &v);       // CLng, halves to even
bool ToBoolean(const Variant &v);       // CBool
std::string ToString(const Variant &v); // CStr
Date ToDate(const Variant &v);          // CDate

// IsNumeric for a value: Empty and numbers pass, Null, dates, errors, objects and arrays
// fail, texts by the text rule in VbText.h.
bool IsNumeric(const Variant &v);
// IsDate: a date value, or a text in one of the accepted date or time forms.
bool IsDate(const Variant &v);

// Classic comparison: numbers by value, texts by character code, a number below any text,
// Empty as 0 or "" depending on the other side. Returns std::nullopt when either is Null.
std::optional<int> Compare(const Variant &a, const Variant &b);

// Kind and value, for test failure messages and logs.
std::string Describe(const Variant &v);
void PrintTo(const Variant &v, std::ostream *os);

} // namespace vx
