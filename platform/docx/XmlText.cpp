/*
 * Filters text to XML 1.0 characters by decoding UTF-8 one character at a time and copying the
 * original bytes of each allowed character unchanged.
 */
#include "platform/docx/XmlText.h"

#include <cstdint>

namespace vx::docx {

namespace {

// XML 1.0's Char range: tab, line feed, carriage return, then U+0020 upward, without surrogates
// and the two non-characters.
bool Allowed(char32_t c) {
    if (c == 0x9 || c == 0xA || c == 0xD)
        return true;
    if (c < 0x20)
        return false;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    return c <= 0x10FFFF;
}

// Decodes one UTF-8 character at text[i]; its length in `length`, or 0 when malformed
// (overlong forms and surrogates count as malformed).
char32_t Decode(std::string_view text, std::size_t i, std::size_t &length) {
    // Example: C3 A9 takes 0x03 from the lead byte, then (0x03 << 6) | 0x29 = 0xE9, with length 2.
    const auto b0 = static_cast<uint8_t>(text[i]);
    length = 0;
    std::size_t n = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        c = b0 & 0x07;
    } else {
        // A stray continuation byte (80 to BF) or a lead byte of F8 or above.
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // The smallest value each length may encode: C0 80 decodes to 0, which is below 0x80, and is
    // refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    length = n;
    return c;
}

} // namespace

std::string XmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = Decode(text, i, length);
        // A malformed byte is dropped alone and decoding resumes at the next byte, so C3 41 keeps
        // the A.
        if (length == 0) {
            ++i;
            continue;
        }
        // A character that decodes but is not allowed, such as U+0001, is dropped whole, all its
        // bytes skipped.
        if (Allowed(c))
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace vx::docx
