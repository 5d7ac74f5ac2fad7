#pragma once
// Fixed-length text fields of the data model: a stored text is padded with blanks on the right
// or cut to its first n characters. Text is UTF-8 inside the program, so characters are
// counted as code points and a multi-byte character is never split.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/VbText.h"

inline std::string FitText(std::string_view text, std::size_t n) {
    std::string out = vx::Utf8Left(text, n);
    out.append(n - vx::Utf8Length(out), ' ');
    return out;
}
