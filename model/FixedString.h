#pragma once
// Fixed-length text as the engine and the data files hold it: the platform's blank-padded
// single-byte text, with the comparisons and joins the engine writes ("Y" == flag, name +
// gauge). Comparisons are exact, case and blanks included.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/BinaryRecord.h"

template <std::size_t N> class FixedString : public vx::FixedString<N> {
    using Base = vx::FixedString<N>;

public:
    FixedString() = default;
    FixedString(const Base &other) : Base(other) {}
    FixedString(std::string_view text) : Base(text) {}
    FixedString(const char *text) : Base(std::string_view(text ? text : "")) {}
    FixedString(const std::string &text) : Base(std::string_view(text)) {}

    FixedString &operator=(std::string_view text) {
        Base::assign(text);
        return *this;
    }
    FixedString &operator=(const char *text) { return *this = std::string_view(text ? text : ""); }
    FixedString &operator=(const std::string &text) { return *this = std::string_view(text); }

    // The stored single-byte characters, all N of them.
    std::string_view view() const { return this->bytes(); }

    friend bool operator==(const FixedString &a, const FixedString &b) {
        return a.bytes() == b.bytes();
    }
    friend bool operator==(const FixedString &a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const FixedString &a, const char *b) {
        return a.str() == std::string_view(b ? b : "");
    }
    friend bool operator==(const FixedString &a, const std::string &b) { return a.str() == b; }
    friend std::string operator+(const std::string &a, const FixedString &b) { return a + b.str(); }
    friend std::string operator+(const FixedString &a, const std::string &b) { return a.str() + b; }
    friend std::string operator+(const char *a, const FixedString &b) { return a + b.str(); }
    friend std::string operator+(const FixedString &a, const char *b) { return a.str() + b; }
};
