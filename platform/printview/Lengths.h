#pragma once
#include <string>
#include <string_view>
#include <variant>

// Lengths on the printed page are twips (1/1440 inch). Report code passes them either as a
// number of twips or as a text with a unit ("1.5cm", "1.5 cm", ".3cm").
namespace vx::printview {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerCm = 567.0;
inline constexpr double kTwipsPerPoint = 20.0;

// Twips of a length text: a number, optionally followed by blanks and the unit "cm"; a bare
// number is twips. Anything else raises PrintViewError naming the text.
double ParseLength(std::string_view text);

// A length as the callers hand it over: twips or a text with a unit.
class Length {
public:
    Length(double twips) : value_(twips) {}
    Length(int twips) : value_(static_cast<double>(twips)) {}
    Length(const char *text) : value_(std::string(text)) {}
    Length(std::string text) : value_(std::move(text)) {}
    Length(std::string_view text) : value_(std::string(text)) {}

    double Twips() const;

    // A picture extent may also be a percentage of the picture's natural size ("20%").
    double PictureTwips(double naturalTwips) const;

private:
    std::variant<double, std::string> value_;
};

} // namespace vx::printview
