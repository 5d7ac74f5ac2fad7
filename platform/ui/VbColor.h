#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

// Colours arrive as the 32-bit values the form layouts use: &H00BBGGRR for a fixed colour and
// &H800000nn for the system colour number nn, which follows the user's desktop theme.
namespace vx::ui {

// The system colours a layout may name (the low byte of &H800000nn).
enum class SystemColor : uint8_t {
    ScrollBars = 0x00,
    Desktop = 0x01,
    ActiveTitleBar = 0x02,
    InactiveTitleBar = 0x03,
    MenuBar = 0x04,
    WindowBackground = 0x05,
    WindowFrame = 0x06,
    MenuText = 0x07,
    WindowText = 0x08,
    TitleBarText = 0x09,
    ActiveBorder = 0x0A,
    InactiveBorder = 0x0B,
    ApplicationWorkspace = 0x0C,
    Highlight = 0x0D,
    HighlightText = 0x0E,
    ButtonFace = 0x0F,
    ButtonShadow = 0x10,
    GrayText = 0x11,
    ButtonText = 0x12,
    InactiveCaptionText = 0x13,
    ButtonHighlight = 0x14,
    DarkShadow3D = 0x15,
    Light3D = 0x16,
    InfoText = 0x17,
    InfoBackground = 0x18,
};

inline constexpr uint32_t kSystemColorFlag = 0x80000000u;

// True for &H800000nn with a known nn.
bool IsSystemColor(uint32_t vbColor);

// Palette entry that stands for a system colour value; empty for a fixed colour or an unknown
// system colour number.
struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
std::optional<PaletteEntry> SystemColorPaletteEntry(uint32_t vbColor);

// &H00BBGGRR -> the colour; &H800000nn -> that colour of the given palette (the application's
// palette when none is given). An unknown system colour gives the palette's window colour,
// an unset value (any other high byte) uses only the low three bytes.
QColor ColorFromVb(uint32_t vbColor);
QColor ColorFromVb(uint32_t vbColor, const QPalette &palette);

// The fixed-colour value &H00BBGGRR of a colour (alpha is dropped).
uint32_t VbFromColor(const QColor &color);

// Composes &H00BBGGRR from its parts, as the layouts' RGB() does.
constexpr uint32_t VbRgb(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
           static_cast<uint32_t>(blue & 0xFF) << 16;
}

} // namespace vx::ui
