#pragma once
// Fixed-length text as the engine and the data files hold it: the platform's blank-padded
// single-byte text, with the comparisons and joins the engine writes ("Y" == flag, name +
// gauge). Comparisons are exact, case and blanks included.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/BinaryRecord.h"

// True when text is plain ASCII, which reads the same as single-byte text and as UTF-8: such
// text is stored and compared byte for byte, with no conversion and nothing allocated. The
// engine's flags and codes are all of this kind.
inline bool IsAsciiText(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

template <std::size_t N> class FixedString : public vx::FixedString<N> {
    using Base = vx::FixedString<N>;

    // Equal to the UTF-8 text b as str() == b. A stored byte above 0x7F turns into UTF-8
    // bytes above 0x7F, which ASCII text never holds, so for ASCII text the bytes decide.
    bool Equals(std::string_view b) const {
        return IsAsciiText(b) ? this->bytes() == b : this->str() == b;
    }
    void Assign(std::string_view text) {
        if (IsAsciiText(text))
            Base::assignBytes(text);
        else
            Base::assign(text);
    }

public:
    FixedString() = default;
    FixedString(const Base &other) : Base(other) {}
    FixedString(std::string_view text) { Assign(text); }
    FixedString(const char *text) { Assign(std::string_view(text ? text : "")); }
    FixedString(const std::string &text) { Assign(text); }

    FixedString &operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    FixedString &operator=(const char *text) { return *this = std::string_view(text ? text : ""); }
    FixedString &operator=(const std::string &text) { return *this = std::string_view(text); }

    // The stored single-byte characters, all N of them.
    std::string_view view() const { return this->bytes(); }

    friend bool operator==(const FixedString &a, const FixedString &b) {
        return a.bytes() == b.bytes();
    }
    friend bool operator==(const FixedString &a, std::string_view b) { return a.Equals(b); }
    friend bool operator==(const FixedString &a, const char *b) {
        return a.Equals(std::string_view(b ? b : ""));
    }
    friend bool operator==(const FixedString &a, const std::string &b) { return a.Equals(b); }
    friend std::string operator+(const std::string &a, const FixedString &b) { return a + b.str(); }
    friend std::string operator+(const FixedString &a, const std::string &b) { return a.str() + b; }
    friend std::string operator+(const char *a, const FixedString &b) { return a + b.str(); }
    friend std::string operator+(const FixedString &a, const char *b) { return a.str() + b; }
};
