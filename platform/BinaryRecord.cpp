/*
 * Converts between UTF-8 text and single-byte Windows-1252, and reads and writes fixed-layout
 * binary records. RecordReader takes little-endian floats, integers and fixed-width text fields
 * from a byte buffer. Anything that runs past the end is padded and clears its ok flag.
 * RecordWriter appends the same encodings to its byte vector. Text is stored as Windows-1252 and
 * read back as UTF-8, so apart from the blank padding a field round-trips through WriteText and
 * ReadText whenever every character has a Windows-1252 byte.
 */
#include "platform/BinaryRecord.h"

#include <bit>
#include <cstring>

namespace vx {

namespace {

// Characters of 0x80-0x9F in Windows-1252; 0 where the byte has no character.
const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code points below 0x80 and from 0xA0 to 0xFF equal their bytes and pass straight across. For the
// rest, the table is searched, and an entry of 0 stands for the C1 code point 0x80+i itself, the
// value Cp1252ToUtf8 produces for that byte. So U+20AC gives 0x80, U+0081 gives 0x81, and anything
// else gives '?'.
char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        const char32_t mapped = kHigh[i] != 0 ? kHigh[i] : static_cast<char32_t>(0x80 + i);
        if (mapped == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

// The number of bytes follows the code point's range: U+00E9 gives C3 A9, and U+20AC gives E2 82
// AC.
void AppendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Returns the sequence length, or 0 for a bad lead byte, a sequence cut off by the end, a
// continuation byte without the 10 prefix, or a forbidden value. The caller must keep at below
// utf8.size(); E2 82 AC decodes to 0x20AC with length 3.
std::size_t DecodeUtf8(std::string_view utf8, std::size_t at, char32_t &cp) {
    const unsigned char c = static_cast<unsigned char>(utf8[at]);
    std::size_t len = 0;
    if (c < 0x80) {
        len = 1;
        cp = c;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (utf8.size() - at < len)
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(utf8[at + k]);
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // An overlong form ("\xC0\x8A" for a line feed), a surrogate or a code point past
    // Unicode is no character: it must not come out as the one it disguises.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool IsValidUtf8(std::string_view text) {
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        // An undecodable byte becomes a single '?' and decoding restarts at the very next byte, so
        // one stray byte costs one character, not the rest of the text.
        if (len == 0) {
            out += '?';
            ++i;
            continue;
        }
        out += ToCp1252(cp);
        i += len;
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Bytes 0x80-0x9F that have no character come out as their C1 code point, so ToCp1252 maps
        // them back to the same byte.
        if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0)
            AppendUtf8(out, kHigh[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

// Copies up to n bytes from the current position and fills the rest with pad. A short read
// advances only by the bytes that were available and clears ok_, which nothing here sets again.
std::string RecordReader::take(std::size_t n, char pad) {
    std::string out(n, pad);
    const std::size_t avail = remaining();
    const std::size_t k = n < avail ? n : avail;
    if (k > 0)
        std::memcpy(out.data(), bytes_.data() + pos_, k);
    pos_ += k;
    if (k < n)
        ok_ = false;
    return out;
}

// The bytes are little-endian and are assembled from the highest one down, so 00 00 80 3F gives
// 0x3F800000, which bit_cast turns into 1.0f.
float RecordReader::ReadSingle() {
    const std::string b = take(4, '\0');
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
    return std::bit_cast<float>(u);
}

// The two bytes are combined little-endian and then read as signed, so FF FF gives -1.
std::int16_t RecordReader::ReadInt16() {
    const std::string b = take(2, '\0');
    const uint16_t u = static_cast<uint16_t>(static_cast<unsigned char>(b[0]) |
                                             (static_cast<unsigned char>(b[1]) << 8));
    return static_cast<std::int16_t>(u);
}

std::int32_t RecordReader::ReadInt32() {
    const std::string b = take(4, '\0');
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(u);
}

std::string RecordReader::ReadText(std::size_t n) {
    // Bytes past the end read as blanks, like an unfilled fixed-length field.
    return Cp1252ToUtf8(take(n, ' '));
}

// Writes the float's bit pattern lowest byte first, the reverse of ReadSingle.
void RecordWriter::WriteSingle(float v) {
    uint32_t u = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i, u >>= 8)
        bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
}

void RecordWriter::WriteInt16(std::int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
}

void RecordWriter::WriteInt32(std::int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i, u >>= 8)
        bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
}

// The field is always exactly n bytes: shorter text is padded with blanks and longer text is cut.
// Each Windows-1252 character is one byte, so the cut never splits a character.
void RecordWriter::WriteText(std::string_view utf8, std::size_t n) {
    const std::string b = Utf8ToCp1252(utf8);
    for (std::size_t i = 0; i < n; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(i < b.size() ? b[i] : ' '));
}

} // namespace vx
