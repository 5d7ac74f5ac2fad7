/*
 * Tests for the fixed-width record helpers. Fixed text fields pad with blanks and cut to their
 * size, and count one byte per Windows-1252 character. UTF-8 converts to and from that code page,
 * and a character it lacks or a malformed sequence becomes "?". The writer packs fields
 * little-endian with no gaps, and the reader gets them back in the same order. A record that runs
 * short is flagged through ok() and reads as zeros or blanks instead of failing.
 */
#include <gtest/gtest.h>

#include "platform/BinaryRecord.h"

TEST(FixedString, PadsCutsAndKeepsTrailingBlanks) {
    vx::FixedString<9> profile("VX50");
    EXPECT_EQ(profile.str(), "VX50     ");
    profile = "ABCDEFGHIJK";
    EXPECT_EQ(profile.str(), "ABCDEFGHI");
    vx::FixedString<1> flag("");
    EXPECT_EQ(flag.str(), " ");
    EXPECT_EQ(vx::FixedString<4>().str(), "    ");
    // One character, one byte: "²" takes one place of the field.
    vx::FixedString<3> unit("m²x");
    // bytes() holds the code-page bytes that go into the record, while str() turns them back into
    // UTF-8.
    EXPECT_EQ(unit.bytes(), std::string("m\xB2x"));
    EXPECT_EQ(unit.str(), "m²x");
}

TEST(Cp1252, RoundTripsItsCharactersAndReplacesOthers) {
    EXPECT_EQ(vx::Utf8ToCp1252("€ £ é"), std::string("\x80 \xA3 \xE9"));
    EXPECT_EQ(vx::Cp1252ToUtf8("\x80 \xA3 \xE9"), "€ £ é");
    EXPECT_EQ(vx::Utf8ToCp1252("中"), "?");
    // Forms that are no character come out as "?", never as the character they disguise: an
    // overlong line feed or slash, a surrogate, a code point past Unicode.
    EXPECT_EQ(vx::Utf8ToCp1252("A\xC0\x8A"
                               "B"),
              "A??B");
    // Each byte of a rejected sequence becomes its own "?", so a three-byte form gives three.
    EXPECT_EQ(vx::Utf8ToCp1252("\xE0\x80\x8D"), "???");
    EXPECT_EQ(vx::Utf8ToCp1252("\xC0\xAF"), "??");
    EXPECT_EQ(vx::Utf8ToCp1252("\xED\xA0\x80"), "???");
    EXPECT_EQ(vx::Utf8ToCp1252("\xF4\x90\x80\x80"), "????");
}

TEST(RecordWriter, WritesPackedLittleEndianFields) {
    vx::RecordWriter w;
    w.WriteSingle(1.0f); // IEEE 754: 0x3F800000
    w.WriteInt16(-2);    // 0xFFFE
    w.WriteInt32(0x01020304);
    w.WriteText("AB", 4);
    // Fields follow one another with no gaps. The Int32 comes low byte first, and "AB" is padded
    // with two blanks to width 4.
    const std::vector<std::uint8_t> expected = {0x00, 0x00, 0x80, 0x3F, 0xFE, 0xFF, 0x04,
                                                0x03, 0x02, 0x01, 'A',  'B',  ' ',  ' '};
    EXPECT_EQ(w.bytes(), expected);
}

TEST(RecordReader, ReadsBackWhatWasWritten) {
    vx::RecordWriter w;
    w.WriteSingle(-0.9f);
    w.WriteInt16(32767);
    w.WriteInt32(-100000);
    w.WriteFixed(vx::FixedString<5>("A98"));
    w.WriteText("0.90", 4);
    vx::RecordReader r(w.bytes());
    EXPECT_EQ(r.ReadSingle(), -0.9f);
    EXPECT_EQ(r.ReadInt16(), 32767);
    EXPECT_EQ(r.ReadInt32(), -100000);
    EXPECT_EQ(r.ReadFixed<5>().str(), "A98  ");
    EXPECT_EQ(r.ReadText(4), "0.90");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(RecordReader, ShortRecordIsNoticedAndReadsAsZeros) {
    const std::string bytes("\x01\x00\x00", 3);
    vx::RecordReader r(bytes);
    EXPECT_EQ(r.ReadInt16(), 1);
    EXPECT_TRUE(r.ok());
    // Only one of the three bytes is left after the Int16, so the Int32 cannot be filled. It reads
    // as 0 and ok() turns false. Later reads still run and yield blanks.
    EXPECT_EQ(r.ReadInt32(), 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.ReadText(2), "  ");
}

TEST(RecordReader, ZeroBytesInsideATextFieldAreKept) {
    const std::string bytes("A\0B", 3);
    vx::RecordReader r(bytes);
    // The zero byte stays in the text, and the missing fourth byte becomes a blank. The short read
    // also clears ok().
    EXPECT_EQ(r.ReadText(4), std::string("A\0B ", 4));
    EXPECT_FALSE(r.ok());
}
