/*
 * Checks the conversions between form-style units and Qt: twips to pixels and back, colour numbers
 * to QColor, Qt keys to key codes and KeyAscii values, the held-key watch and the screen pointer
 * override. Most tests are table driven, each row pairing a Qt input with the number expected for
 * it and streaming the input into any failure message. The key-state and pointer tests act on
 * application-wide state. The watch is installed before any key is sent, and the pointer test
 * starts from the default with no override cursor and ends there again.
 */
#include "platform/ui/ScreenPointer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace vx::ui;

// At 15 twips a pixel, 22.5 twips is 1.5 pixels and goes to 2, 37.5 is 2.5 and also goes to 2, and
// 52.5 is 3.5 and goes to 4; 7.5 is 0.5 and goes to its even neighbour 0.
TEST(Twips, FifteenTwipsPerPixelHalvesToEven) {
    EXPECT_EQ(PixelsToTwips(3), 45);
    EXPECT_DOUBLE_EQ(PixelsToTwips(2.5), 37.5);
    struct Case {
        double twips;
        int pixels;
    };
    // twips / 15, halves to the even neighbour.
    const Case cases[] = {{0, 0},    {15, 1},    {7.4, 0},    {7.5, 0},    {22.5, 2}, {37.5, 2},
                          {52.5, 4}, {1440, 96}, {-22.5, -2}, {-37.5, -2}, {22.6, 2}, {30, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    // Lengths read from a settings file can be anything: past the range of int they stop at
    // its ends rather than convert undefined.
    EXPECT_EQ(TwipsToPixels(3000000000.0), 200000000);
    // 12345678901234567890 / 15 is about 8.2e17, past int's largest value, so it stops at that
    // end.
    EXPECT_EQ(TwipsToPixels(12345678901234567890.0), std::numeric_limits<int>::max());
    EXPECT_EQ(TwipsToPixels(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(TwipsToPixels(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::max());
    // -1e300 and infinity stop at the ends of int, while NaN has no side to stop at and gives 0.
    EXPECT_EQ(TwipsToPixels(std::numeric_limits<double>::quiet_NaN()), 0);
    // A 600-dpi printer: 1440 / 600 twips per dot.
    EXPECT_DOUBLE_EQ(DeviceUnitsToTwips(600, 600), 1440.0);
}

// Red is in the low byte, green in the next and blue in the third, so 0xFF is pure red and
// VbRgb(1, 2, 3) packs to 0x030201.
TEST(VbColor, FixedColoursAreBlueGreenRed) {
    EXPECT_EQ(ColorFromVb(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromVb(0xFF00), QColor(0, 255, 0));
    EXPECT_EQ(ColorFromVb(0xFF0000), QColor(0, 0, 255));
    // The light yellow of focused fields: &H80FFFF = red FF, green FF, blue 80.
    EXPECT_EQ(ColorFromVb(0x80FFFF), QColor(255, 255, 128));
    EXPECT_EQ(VbFromColor(QColor(255, 255, 128)), 0x80FFFFu);
    EXPECT_EQ(VbRgb(1, 2, 3), 0x030201u);
}

// Numbers carrying 0x80000000 are looked up in the palette passed in, or in the application
// palette when none is given; a number the table does not list falls back to the Window colour, as
// the 0x800000FE row shows.
TEST(VbColor, SystemColoursFollowThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(40, 50, 60));
    palette.setColor(QPalette::Active, QPalette::Window, QColor(70, 80, 90));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 1, 1));
    EXPECT_EQ(ColorFromVb(0x8000000F, palette), QColor(10, 20, 30)); // button face
    EXPECT_EQ(ColorFromVb(0x80000005, palette), QColor(40, 50, 60)); // window background
    EXPECT_EQ(ColorFromVb(0x80000008, palette), QColor(1, 1, 1));    // window text
    EXPECT_EQ(ColorFromVb(0x800000FE, palette), QColor(70, 80, 90)); // unknown number
    EXPECT_TRUE(IsSystemColor(0x8000000F));
    EXPECT_FALSE(IsSystemColor(0x0000000F));
    // SystemColorPaletteEntry returns a pointer to a table entry, whose role is the palette role
    // consulted for that number.
    EXPECT_EQ(SystemColorPaletteEntry(0x8000000F)->role, QPalette::Button);
    EXPECT_EQ(ColorFromVb(0x8000000F), QGuiApplication::palette().color(QPalette::Button));
}

// Keypad keys get codes of their own: the keypad period and minus give 110 and 109, against 190
// and 189 on the main keyboard. Shifted punctuation maps back to its digit key, so ! gives 49 and
// ) gives 48. Backtab reports as Tab, Enter and Return both give 13, and an unknown key gives 0.
TEST(VbKeys, QtKeysMapToKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},           {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},           {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Minus, Qt::NoModifier, 189},      {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Return, Qt::NoModifier, 13},      {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},      {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},   {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Left, Qt::NoModifier, 37},        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},   {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},    {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VbKeyCode(c.qtKey, c.mods), c.code) << c.qtKey;
    // Shift-state bits combine by OR, so Shift with Alt gives both masks.
    EXPECT_EQ(VbShiftState(Qt::ShiftModifier | Qt::AltModifier), vbShiftMask | vbAltMask);
    EXPECT_EQ(VbShiftState(Qt::ControlModifier), vbCtrlMask);
}

TEST(VbKeys, KeyAsciiOfTypedCharacters) {
    // Builds a key press carrying the given text and reads its KeyAscii. Printable text gives its
    // character, Backspace and Return give 8 and 13, and Ctrl+C gives 3 with no text. A key with
    // no character gives 0, and a character outside ASCII gives '?'.
    auto ascii = [](int key, Qt::KeyboardModifiers mods, const QString &text) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        return VbKeyAscii(e);
    };
    EXPECT_EQ(ascii(Qt::Key_5, Qt::NoModifier, "5"), '5');
    EXPECT_EQ(ascii(Qt::Key_Backspace, Qt::NoModifier, ""), 8);
    EXPECT_EQ(ascii(Qt::Key_Return, Qt::NoModifier, "\r"), 13);
    EXPECT_EQ(ascii(Qt::Key_C, Qt::ControlModifier, ""), 3);
    EXPECT_EQ(ascii(Qt::Key_Left, Qt::NoModifier, ""), 0);
    EXPECT_EQ(ascii(Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC))), '?');
}

TEST(VbKeys, KeyIsDownBetweenPressAndRelease) {
    // The watch is installed before any key event because IsVbKeyDown answers from the presses and
    // releases the watch has seen; vbKeyF1 + 4 is the code for F5.
    InstallKeyStateWatch();
    QLineEdit edit;
    edit.show();
    QTest::keyPress(&edit, Qt::Key_F5);
    EXPECT_TRUE(IsVbKeyDown(vbKeyF1 + 4));
    EXPECT_FALSE(IsVbKeyDown(vbKeyA));
    QTest::keyRelease(&edit, Qt::Key_F5);
    EXPECT_FALSE(IsVbKeyDown(vbKeyF1 + 4));
}

TEST(ScreenPointer, HourglassAndBackToDefault) {
    ASSERT_EQ(ScreenPointer(), vbDefault);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // After hourglass and then I-beam, a single return to the default leaves no override cursor,
    // so the I-beam call changes the shape rather than adding a second override that would need
    // undoing.
    SetScreenPointer(vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenPointer(vbIbeam);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    SetScreenPointer(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ScreenPointer(), vbDefault);
}
