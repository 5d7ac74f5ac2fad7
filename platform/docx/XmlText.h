#pragma once
// Text that goes into an XML document. XML 1.0 cannot hold most control characters, the
// non-characters U+FFFE and U+FFFF or byte sequences that are not UTF-8; one such character
// in a value would make the whole document unreadable, so they are dropped.

#include <string>
#include <string_view>

namespace vx::docx {

// The text with every character that XML 1.0 cannot hold removed (tab, line feed and
// carriage return stay). Malformed UTF-8 sequences are removed byte by byte.
std::string XmlSafeText(std::string_view text);

} // namespace vx::docx
