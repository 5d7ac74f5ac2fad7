#pragma once
// Fixed-length text: assigning pads with blanks on the right or cuts to N bytes; reading gives
// all N bytes, trailing blanks included. Comparisons are exact, case and blanks included.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N> class FixedString {
public:
    FixedString() { chars_.fill(' '); }
    FixedString(std::string_view text) { Assign(text); }
    FixedString(const char *text) { Assign(text ? std::string_view(text) : std::string_view()); }
    FixedString(const std::string &text) { Assign(text); }

    FixedString &operator=(std::string_view text) { return Assign(text); }
    FixedString &operator=(const char *text) {
        return Assign(text ? std::string_view(text) : std::string_view());
    }
    FixedString &operator=(const std::string &text) { return Assign(text); }

    static constexpr std::size_t size() { return N; }
    std::string str() const { return std::string(chars_.data(), N); }
    std::string_view view() const { return std::string_view(chars_.data(), N); }
    operator std::string() const { return str(); }
    const char *data() const { return chars_.data(); }
    char operator[](std::size_t i) const { return chars_[i]; }

    friend bool operator==(const FixedString &a, const FixedString &b) = default;
    friend bool operator==(const FixedString &a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const FixedString &a, const char *b) {
        return a.view() == std::string_view(b ? b : "");
    }
    friend bool operator==(const FixedString &a, const std::string &b) { return a.view() == b; }
    friend std::string operator+(const std::string &a, const FixedString &b) { return a + b.str(); }
    friend std::string operator+(const FixedString &a, const std::string &b) { return a.str() + b; }
    friend std::string operator+(const char *a, const FixedString &b) { return a + b.str(); }
    friend std::string operator+(const FixedString &a, const char *b) { return a.str() + b; }

private:
    FixedString &Assign(std::string_view text) {
        chars_.fill(' ');
        text.copy(chars_.data(), N);
        return *this;
    }
    std::array<char, N> chars_{};
};
