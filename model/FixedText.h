#pragma once
// Fixed-length text fields of the data model: a stored text is padded with blanks on the right
// or cut to its first n characters. Text is UTF-8 inside the program, so characters are
// counted as code points and a multi-byte character is never split.

#include <cstddef>
#include <string>
#include <string_view>

inline std::string FitText(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < text.size() && chars < n) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        if (i + len > text.size())
            len = text.size() - i;
        out.append(text.substr(i, len));
        i += len;
        ++chars;
    }
    out.append(n - chars, ' ');
    return out;
}
