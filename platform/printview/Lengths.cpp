/*
 * Turns the length texts of report code into twips. ParseLength trims the text and reads a leading
 * number with TakeNumber. After the number it accepts nothing (the number is twips) or the unit cm
 * in any letter case. Length holds either twips or a text and parses the text only when Twips or
 * PictureTwips is called, so an unreadable text raises PrintViewError at that call, not at
 * construction. PictureTwips first looks for a trailing percent sign and otherwise falls back to
 * Twips.
 */
#include "platform/printview/Lengths.h"

#include "platform/printview/PrintViewError.h"

#include <cctype>
#include <charconv>

namespace vx::printview {
namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// The leading number of s (sign, digits, one "."; ".3" is allowed), consumed from s.
bool TakeNumber(std::string_view &s, double &value) {
    const char *begin = s.data();
    const char *end = s.data() + s.size();
    std::string buffer;
    const char *p = begin;
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    bool digits = false;
    while (p != end && std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
        digits = true;
    }
    if (p != end && *p == '.') {
        ++p;
        while (p != end && std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
            digits = true;
        }
    }
    if (!digits)
        return false;
    // from_chars takes neither a "+" nor a bare ".3"; give it a spelled-out copy.
    buffer.assign(begin, p);
    if (buffer.front() == '+')
        buffer.erase(0, 1);
    const std::size_t dot = buffer.find('.');
    // A dot with no digit before it gets a 0: ".3" becomes "0.3", "-.3" becomes "-0.3", and "+.5",
    // already stripped of its sign, becomes "0.5".
    if (dot != std::string::npos &&
        (dot == 0 || !std::isdigit(static_cast<unsigned char>(buffer[dot - 1]))))
        buffer.insert(dot, "0");
    const auto [last, ec] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc() || last != buffer.data() + buffer.size())
        return false;
    // The number is consumed only on success; on any failure s is left as it was.
    s.remove_prefix(static_cast<std::size_t>(p - begin));
    return true;
}

[[noreturn]] void Unreadable(std::string_view text) {
    throw PrintViewError("Unreadable length \"" + std::string(text) + "\"");
}

// b must be given in lower case, since only the characters of a are folded.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

} // namespace

double ParseLength(std::string_view text) {
    std::string_view rest = Trimmed(text);
    double value = 0.0;
    if (!TakeNumber(rest, value))
        Unreadable(text);
    rest = Trimmed(rest);
    if (rest.empty())
        return value;
    if (EqualsNoCase(rest, "cm"))
        return value * kTwipsPerCm;
    Unreadable(text);
}

double Length::Twips() const {
    if (const double *twips = std::get_if<double>(&value_))
        return *twips;
    return ParseLength(std::get<std::string>(value_));
}

double Length::PictureTwips(double naturalTwips) const {
    if (const std::string *text = std::get_if<std::string>(&value_)) {
        std::string_view rest = Trimmed(*text);
        // "20 %" of a 1000-twip picture gives 200; blanks between the number and the sign are
        // allowed.
        if (!rest.empty() && rest.back() == '%') {
            rest.remove_suffix(1);
            rest = Trimmed(rest);
            double percent = 0.0;
            if (!TakeNumber(rest, percent) || !Trimmed(rest).empty())
                Unreadable(*text);
            return naturalTwips * percent / 100.0;
        }
    }
    return Twips();
}

} // namespace vx::printview
