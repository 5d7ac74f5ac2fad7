#pragma once
// Packed little-endian records as the reference data and design files hold them: IEEE 754
// singles, 16- and 32-bit integers and fixed-length single-byte text padded with blanks,
// one field after another with no alignment gaps. Text inside the program is UTF-8; the
// fixed text fields are Windows-1252 and are converted on the way in and out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Windows-1252 <-> UTF-8. Characters with no single-byte form become "?"; bytes without a
// character (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control code of the same value.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

// The character of the UTF-8 text that starts at byte `at` (< text size): its length in bytes,
// with the code point in `cp`; 0 where no character starts (a stray or missing continuation
// byte, an overlong form, a surrogate, a code point past Unicode).
std::size_t DecodeUtf8(std::string_view utf8, std::size_t at, char32_t &cp);
// Appends the code point (< 0x110000) as UTF-8.
void AppendUtf8(std::string &out, char32_t cp);
// True when the whole text is UTF-8 by that rule.
bool IsValidUtf8(std::string_view text);

// A fixed-length text of N single-byte characters: a shorter text is padded with blanks, a
// longer one cut to its first N characters; reading gives all N, trailing blanks included.
template <std::size_t N> class FixedString {
public:
    FixedString() { bytes_.fill(' '); }
    FixedString(std::string_view utf8) { assign(utf8); }
    FixedString &operator=(std::string_view utf8) {
        assign(utf8);
        return *this;
    }
    void assign(std::string_view utf8) { assignBytes(Utf8ToCp1252(utf8)); }
    // Stores single-byte text as it is, padded or cut.
    void assignBytes(std::string_view bytes) {
        bytes_.fill(' ');
        for (std::size_t i = 0; i < N && i < bytes.size(); ++i)
            bytes_[i] = bytes[i];
    }
    // All N characters, as UTF-8.
    std::string str() const { return Cp1252ToUtf8(bytes()); }
    operator std::string() const { return str(); }
    std::string_view bytes() const { return std::string_view(bytes_.data(), N); }
    static constexpr std::size_t size() { return N; }
    bool operator==(const FixedString &) const = default;

private:
    std::array<char, N> bytes_{};
};

// Reads fields one after another from a byte buffer. Reading past the end gives zeros or
// blanks and clears ok(), so a short record is noticed once, at the end.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    explicit RecordReader(std::string_view bytes)
        : bytes_(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()) {}

    float ReadSingle();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    // n single-byte characters converted to UTF-8, trailing blanks kept.
    std::string ReadText(std::size_t n);
    template <std::size_t N> FixedString<N> ReadFixed() {
        FixedString<N> s;
        s.assignBytes(take(N, ' '));
        return s;
    }
    void Skip(std::size_t n) { take(n, '\0'); }

    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    // n bytes; those past the end are `pad` and clear ok().
    std::string take(std::size_t n, char pad);
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Appends fields to a byte buffer.
class RecordWriter {
public:
    void WriteSingle(float v);
    void WriteInt16(std::int16_t v);
    void WriteInt32(std::int32_t v);
    // UTF-8 text converted to single bytes, padded with blanks or cut to n characters.
    void WriteText(std::string_view utf8, std::size_t n);
    template <std::size_t N> void WriteFixed(const FixedString<N> &s) {
        const auto b = s.bytes();
        bytes_.insert(bytes_.end(), b.begin(), b.end());
    }

    const std::vector<std::uint8_t> &bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace vx
