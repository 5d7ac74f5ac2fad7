#include "model/ReferenceDataChecks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <tuple>

#include "model/Deck.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

namespace refdata {

namespace {

// A text field of the binary files: single-byte characters, no control characters, not blank.
template <std::size_t N> bool Printable(const FixedString<N> &text) {
    bool blank = true;
    for (const char c : text.bytes()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        blank = blank && byte == ' ';
    }
    return !blank;
}

// A number of the record within the range a sound file can hold; NaN and infinities never are.
bool Within(float value, float lowest, float highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

bool Positive(float value, float highest) {
    return Within(value, 0.0f, highest) && value > 0.0f;
}

// What a message of a damaged reference file tells the user to do.
constexpr const char *kReinstall = ".\r\rPlease reinstall the program to restore its data files.";

std::string RatingText(float hours) {
    return vx::CStr(hours) + (hours == 1.0f ? " hour" : " hours");
}

} // namespace

std::string DamagedFileMessage(const std::string &fileName, const std::string &fault) {
    return "The program's data file " + fileName + " is damaged or incomplete: " + fault +
           kReinstall;
}

std::string DisagreeingFilesMessage(const std::string &fileName, const std::string &otherFileName,
                                    const std::string &fault) {
    return "The program's data files " + fileName + " and " + otherFileName +
           " do not agree, so one of them is damaged or incomplete: " + fault + kReinstall;
}

std::string RecordFault(const DeckProfileRecord &r) {
    if (!Printable(r.ProfileName))
        return "the profile name is not readable text";
    if (!Printable(r.GaugeText))
        return "the gauge text of " + vx::Trim(r.ProfileName.str()) + " is not readable text";
    // Generous physical bounds: a sheet thinner than 10 mm, a deck shallower than a metre, no
    // property of a metre width beyond a million of its unit. Every dimension and section
    // property of a real deck is above zero, and the checks divide by them or carry loads on
    // them: a zero inertia, area or moment capacity would step a design to a heavier gauge or
    // fail it outright, a zero weight, concrete volume or neutral axis would pass it on a slab
    // lighter or deeper than it is. Only the test factors (hogging share, shear-bond
    // parameters), the zinc, the fire rating limit and the support resistance, which profiles
    // other than the deep deck leave out, may be zero.
    constexpr float kLarge = 1.0e6f;
    struct Field {
        float value;
        bool positive;
        float highest;
        const char *name;
    };
    const Field fields[] = {
        {r.Gauge, true, 10.0f, "gauge"},
        {r.NominalDepth, true, 1000.0f, "nominal depth"},
        {r.OverallDepth, true, 1000.0f, "overall depth"},
        {r.TotalTroughWidTopPerM, true, 1000.0f, "trough top width per metre"},
        {r.TotalTroughWidBotPerM, true, 1000.0f, "trough bottom width per metre"},
        {r.MinTroughWidthTroughTop, true, 1000.0f, "trough top width"},
        {r.MinTroughWidthTroughBot, true, 1000.0f, "trough bottom width"},
        {r.TroughsPerMetre, true, 1000.0f, "troughs per metre"},
        {r.HogMomentShare, false, kLarge, "hogging moment share"},
        {r.EmpiricalParameterKr, false, kLarge, "shear-bond parameter kr"},
        {r.EmpiricalParameterMr, false, kLarge, "shear-bond parameter mr"},
        {r.VolOfConcInTroughs, true, kLarge, "concrete volume in the troughs"},
        {r.YieldStrength, true, kLarge, "design strength"},
        {r.GalvThickness, false, 10.0f, "galvanising thickness"},
        {r.FireRatingLimit, false, 100.0f, "fire rating limit"},
        {r.Weight, true, kLarge, "self weight"},
        {r.NeutralAxisHt, true, 1000.0f, "neutral axis height"},
        {r.InertiaSag, true, kLarge, "inertia"},
        {r.Area, true, kLarge, "steel area"},
        {r.FireArea, true, kLarge, "fire area"},
        {r.MomentCapSag, true, kLarge, "sagging moment capacity"},
        {r.MomentCapHog, true, kLarge, "hogging moment capacity"},
        {r.SupportResistance, false, kLarge, "support resistance"},
    };
    for (const Field &f : fields) {
        const bool sound =
            f.positive ? Positive(f.value, f.highest) : Within(f.value, 0.0f, f.highest);
        if (!sound)
            return "the " + std::string(f.name) + " of " + vx::Trim(r.ProfileName.str()) + " " +
                   vx::Trim(r.GaugeText.str()) + " is not a " +
                   (f.positive ? "positive number" : "number in range");
    }
    return {};
}

std::string RecordFault(const MinDepthRecord &r) {
    const std::string shape = r.ProfileType.str();
    const std::string concrete = r.ConcreteCode.str();
    if (shape != "T" && shape != "R")
        return "a profile shape is neither T nor R";
    if (concrete != "NW" && concrete != "LW")
        return "a concrete code is neither NW nor LW";
    if (!Positive(r.FireRating, 100.0f))
        return "a fire rating of " + shape + " " + concrete + " is not a positive number";
    if (!Positive(r.MinimumDepth, 1000.0f))
        return "the minimum depth of " + shape + " " + concrete + " at " +
               RatingText(r.FireRating) + " is not a positive number";
    for (int i = 1; i <= 10; ++i)
        if (r.Temperatures(i) < 0 || r.Temperatures(i) > 1500)
            return "a temperature of " + shape + " " + concrete + " at " +
                   RatingText(r.FireRating) + " is not a fire temperature";
    return {};
}

double FieldNumber(std::string_view field, bool &plain) {
    std::size_t first = 0, last = field.size();
    while (first < last && field[first] == ' ')
        ++first;
    while (last > first && field[last - 1] == ' ')
        --last;
    // The digits read as one whole number, and how many of them stand after the point.
    uint64_t mantissa = 0;
    int significant = 0, decimals = 0;
    std::size_t i = first;
    auto digits = [&](bool afterPoint) {
        const std::size_t from = i;
        for (; i < last && field[i] >= '0' && field[i] <= '9'; ++i) {
            decimals += afterPoint ? 1 : 0;
            if (mantissa == 0 && field[i] == '0')
                continue; // a leading zero adds nothing
            if (++significant <= 15)
                mantissa = mantissa * 10 + static_cast<uint64_t>(field[i] - '0');
        }
        return i > from;
    };
    plain = digits(false);
    if (plain && i < last && field[i] == '.') {
        ++i;
        plain = digits(true);
    }
    plain = plain && i == last;
    // What Val cannot hold is damage of the file, never an error of its reader.
    auto val = [field, &plain]() {
        try {
            return vx::Val(field);
        } catch (const vx::VbError &) {
            plain = false;
            return 0.0;
        }
    };
    if (!plain)
        return val();
    // With at most 15 digits and 22 decimals the digits and the power of ten are exact doubles,
    // so one division gives the correctly rounded value: the one Val's conversion gives.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (significant <= 15 && decimals <= 22)
        return static_cast<double>(mantissa) / kPowersOfTen[decimals];
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(field.data() + first, field.data() + last, value, std::chars_format::fixed);
    return ec == std::errc() ? value : val();
}

float FieldSingle(std::string_view field, bool &plain) {
    const double value = FieldNumber(field, plain);
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        plain = false;
        return 0.0f;
    }
    return static_cast<float>(value);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark))
        text.remove_prefix(kMark.size());
    return text;
}

std::vector<float> OfferedFireRatings(const std::string &profileName) {
    std::vector<float> ratings{0.5f, 1.0f, 1.5f, 2.0f};
    if (!deck::IsVX146(profileName)) {
        ratings.push_back(3.0f);
        ratings.push_back(4.0f);
    }
    return ratings;
}

std::string MissingMinimumDepth(const ProfileDataFile &profiles, const MinDepthFile &depths) {
    std::set<std::tuple<std::string, std::string, float>> listed;
    for (int n = 1; n <= depths.RecordCount(); ++n) {
        const MinDepthRecord &r = depths.Record(n);
        listed.emplace(r.ProfileType.str(), r.ConcreteCode.str(), r.FireRating);
    }
    for (int n = 1; n <= profiles.RecordCount(); ++n) {
        const DeckProfileRecord &p = profiles.Record(n);
        const std::string shape = p.ShapeCode();
        for (const char *concrete : {"NW", "LW"})
            for (const float rating : OfferedFireRatings(p.ProfileName.str()))
                if (!listed.contains({shape, concrete, rating}))
                    return "it has no minimum depth for " + vx::Trim(p.ProfileName.str()) +
                           " (shape " + shape + ") in " + concrete + " concrete at " +
                           RatingText(rating);
    }
    return {};
}

} // namespace refdata
