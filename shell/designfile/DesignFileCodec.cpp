#include "shell/designfile/DesignFileCodec.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/PaIn.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

namespace designfile {

namespace {

template <class T> struct IsFixedString : std::false_type {};
template <std::size_t N> struct IsFixedString<vx::FixedString<N>> : std::true_type {};

std::string FieldName(const char *name, int load) {
    std::string text = name;
    if (load > 0)
        text += " of partial load " + std::to_string(load);
    return text;
}

std::string OutOfRange(const char *name, int value, int low, int high) {
    return std::string(name) + " holds " + std::to_string(value) + "; it must be " +
           std::to_string(low) + " to " + std::to_string(high) + ".";
}

// Plain decimal digits of the value, at most seven significant, no exponent.
std::string PlainDecimal(float value) {
    std::string text = vx::CStr(value);
    const auto e = text.find('E');
    if (e == std::string::npos)
        return text;
    // CStr switches to the exponent form below 1E-04 and from 1E+07: spell the digits out.
    const bool negative = text.front() == '-';
    std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        digits.resize(std::max(digits.size(), static_cast<std::size_t>(exponent) + 1), '0');
        out += digits;
    }
    return out;
}

// The exponent form of the value that fits six characters with the most digits it can keep:
// "1.2E+6", "-1E+10", "1E-05", "1.5E-5". Exponents are written with two digits where that fits,
// as the shortest decimal text writes them ("1E-05").
std::string ShortExponent(float value) {
    const bool negative = value < 0;
    if (!std::isfinite(value)) // an overflowed value stays one, and the checks refuse it
        return negative ? "-1E+99" : "1E+99";
    const double magnitude = std::fabs(static_cast<double>(value));
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    for (int decimals = 4; decimals >= 0; --decimals) {
        const double scale = std::pow(10.0, exponent);
        double mantissa =
            std::round(magnitude / scale * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
        int e = exponent;
        if (mantissa >= 10.0) {
            mantissa /= 10.0;
            ++e;
        }
        std::string m = vx::Format(mantissa, decimals > 0 ? "0." + std::string(decimals, '0')
                                                          : std::string("0"));
        while (m.find('.') != std::string::npos && (m.back() == '0' || m.back() == '.'))
            m.pop_back();
        const std::string lead = (negative ? "-" : "") + m;
        const int digits = std::abs(e);
        if (e < 0) {
            const std::string padded =
                lead + "E-" + (digits < 10 ? "0" : "") + std::to_string(digits);
            if (padded.size() <= 6)
                return padded;
        }
        std::string text = lead + (e < 0 ? "E-" : "E+") + std::to_string(digits);
        if (text.size() <= 6)
            return text;
    }
    return negative ? "-1E+38" : "1E+38"; // not reached for a finite Single
}

} // namespace

std::array<std::uint8_t, kFileSize> Encode(const DesignFileRecord &record) {
    vx::RecordWriter out;
    DescribeDesignFile(record, [&out](const char *, int, const auto &field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, float>)
            out.WriteSingle(field);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            out.WriteInt16(field);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            out.WriteInt32(field);
        else
            out.WriteFixed(field);
    });
    std::array<std::uint8_t, kFileSize> bytes{};
    const auto &written = out.bytes();
    for (std::size_t i = 0; i < kFileSize && i < written.size(); ++i)
        bytes[i] = written[i];
    return bytes;
}

DecodeResult Decode(std::span<const std::uint8_t> bytes) {
    DecodeResult result;
    if (bytes.size() < kFileSize) {
        result.error = "The file holds " + std::to_string(bytes.size()) +
                       " bytes; a design file holds " + std::to_string(kFileSize) + ".";
        return result;
    }
    vx::RecordReader in(bytes.first(kFileSize));
    DesignFileRecord record;
    DescribeDesignFile(record, [&in](const char *, int, auto &field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, float>)
            field = in.ReadSingle();
        else if constexpr (std::is_same_v<T, std::int16_t>)
            field = in.ReadInt16();
        else if constexpr (std::is_same_v<T, std::int32_t>)
            field = in.ReadInt32();
        else
            field = in.template ReadFixed<T::size()>();
    });
    result.error = Check(record);
    if (result.error.empty())
        result.record = record;
    return result;
}

std::string Check(const DesignFileRecord &r) {
    std::string error;
    DescribeDesignFile(r, [&error](const char *name, int load, const auto &field) {
        using T = std::decay_t<decltype(field)>;
        if (!error.empty())
            return;
        if constexpr (std::is_same_v<T, float>) {
            if (!std::isfinite(field))
                error = FieldName(name, load) + " is not a number.";
        } else if constexpr (std::is_same_v<T, vx::FixedString<6>>) {
            if (!std::isfinite(static_cast<float>(MakeUpValue(field))))
                error = FieldName(name, load) + " holds \"" + field.str() +
                        "\", which is not a usable number.";
        }
    });
    if (!error.empty())
        return error;
    if (r.NumLoads < 0 || r.NumLoads > kPartialLoads)
        return OutOfRange("NumLoads", r.NumLoads, 0, kPartialLoads);
    if (r.NumberOfSpans < 1 || r.NumberOfSpans > 2)
        return OutOfRange("NumberOfSpans", r.NumberOfSpans, 1, 2);
    if (r.NumberOfProps < 0 || r.NumberOfProps > 2)
        return OutOfRange("NumberOfProps", r.NumberOfProps, 0, 2);
    if (r.ConcreteType < 0 || r.ConcreteType > 1)
        return OutOfRange("ConcreteType", r.ConcreteType, 0, 1);
    if (r.ReinforcementType < 0 || r.ReinforcementType > 1)
        return OutOfRange("ReinforcementType", r.ReinforcementType, 0, 1);
    // Every slot, as the count is taken from the slots on opening: a type no form offers would
    // reach the load checks and the design with no limit and no unit.
    for (int n = 1; n <= kPartialLoads; ++n) {
        const int type = r.Orientations[static_cast<std::size_t>(n - 1)].LoadType;
        if (type < 0 || type > 2)
            return OutOfRange(FieldName("LoadType", n).c_str(), type, 0, 2);
    }
    // A slot whose sizes and loads are none above 0 and one below was damaged or edited by hand.
    // Dropped, what it holds would be lost without a word; taken as a load, the checks would ask
    // for a size it seems to give. Refused, the user is told which value it is.
    for (int n = 1; n <= kPartialLoads; ++n) {
        const PartialLoadRecord &load = r.Loads[static_cast<std::size_t>(n - 1)];
        if (PaIn::ContentOf(load.DimAlongSpan, load.DimAcrossSpan, load.DeadLoad,
                            load.SuperLoadPerm, load.SuperLoadTemp) != PaIn::SlotContent::Damaged)
            continue;
        const std::pair<const char *, float> values[] = {{"DeadLoad", load.DeadLoad},
                                                         {"SuperLoadPerm", load.SuperLoadPerm},
                                                         {"SuperLoadTemp", load.SuperLoadTemp},
                                                         {"DimAlongSpan", load.DimAlongSpan},
                                                         {"DimAcrossSpan", load.DimAcrossSpan}};
        for (const auto &[name, value] : values)
            if (value < 0.0f)
                return FieldName(name, n) + " holds " + vx::CStr(value) +
                       " while none of its sizes and loads is above 0: it is neither a load nor "
                       "an empty slot.";
    }
    return {};
}

vx::FixedString<6> MakeUpText(float kN_m2) {
    std::string text = PlainDecimal(kN_m2);
    const auto point = text.find('.');
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    vx::FixedString<6> field;
    field.assignBytes(text);
    // Too large for six characters of plain digits, or so small that the six characters would
    // read back as 0: the exponent form, written whole, keeps the load.
    if (whole > 6 || (kN_m2 != 0.0f && MakeUpValue(field) == 0.0))
        field.assignBytes(ShortExponent(kN_m2));
    return field;
}

double MakeUpValue(const vx::FixedString<6> &text) {
    try {
        return vx::Val(text.bytes());
    } catch (const vx::VbError &) {
        // A number beyond any Double ("1E705"): as unusable as an infinite one.
        return std::numeric_limits<double>::infinity();
    }
}

double ShortestDecimal(float value) {
    return vx::Val(vx::CStr(value));
}

} // namespace designfile
