#pragma once
// The design trace as every engine step writes it: plain lines of labels and values, and
// blocks of "    label = [value]" lines between the two "Log(s) Added" markers. A step asks
// whether the trace is on before every line or block, so nothing is built while it is off.
//
// Values are written as the run time writes a number in its general format: a float with up
// to 7 significant digits, a double with up to 15, integers plainly, texts and flags as they
// are (fixed-length texts with their trailing blanks).

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "enginedata/FixedString.h"
#include "model/DesignTraceSwitch.h"

namespace design_trace {

std::string ValueText(float value);
std::string ValueText(double value);
std::string ValueText(long long value);

inline void Append(std::string &line, std::string_view text) {
    line += text;
}
inline void Append(std::string &line, const char *text) {
    line += text;
}
inline void Append(std::string &line, const std::string &text) {
    line += text;
}
template <std::size_t N> void Append(std::string &line, const FixedString<N> &text) {
    line += text.str();
}
inline void Append(std::string &line, float value) {
    line += ValueText(value);
}
inline void Append(std::string &line, double value) {
    line += ValueText(value);
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) void Append(std::string &line, T value) {
    line += ValueText(static_cast<long long>(value));
}

// One trace line made of its parts (labels and values) when the trace is on.
template <typename... Parts> void Line(const Parts &...parts) {
    if (!Diagnostics())
        return;
    std::string line;
    (Append(line, parts), ...);
    TraceLine(line);
}

// The empty line that goes before a banner or a group.
inline void EmptyLine() {
    Line();
}

// One "    label = [value]" line of a block. The item only refers to its value, which is
// turned into text when the block is written, so a block costs nothing while the trace is off.
template <typename T> struct BlockItem {
    std::string_view label;
    const T &value;
};

template <typename T> BlockItem<T> Item(std::string_view label, const T &value) {
    return BlockItem<T>{label, value};
}

inline constexpr std::string_view kBlockOpen = "Log(s) Added [2003-07-18] {";
inline constexpr std::string_view kBlockClose = "Log(s) Added [2003-07-18] }";

void BlockLine(std::string_view label, const std::string &value);

// A whole block: the opening marker, one line per item, the closing marker.
template <typename... T> void Block(const BlockItem<T> &...items) {
    if (!Diagnostics())
        return;
    TraceLine(std::string(kBlockOpen));
    const auto line = [](const auto &item) {
        std::string text;
        Append(text, item.value);
        BlockLine(item.label, text);
    };
    (line(items), ...);
    TraceLine(std::string(kBlockClose));
}

} // namespace design_trace
