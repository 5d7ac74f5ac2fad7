/*
 * Converts the program's 32-bit color values to QColor and back. A value whose top byte equals
 * kSystemColorFlag names a system color by its low byte, resolved through a palette group and
 * role; any other value holds red, green and blue in its three low bytes.
 */
#include "platform/ui/VbColor.h"

#include <QGuiApplication>

namespace vx::ui {

namespace {

// The highest valid system-color index; IsSystemColor rejects low bytes above it.
constexpr uint8_t kLastSystemColor = static_cast<uint8_t>(SystemColor::InfoBackground);

// Windows draws its frames, menus and captions itself; Qt's palette has no roles for them, so
// they take the nearest role that a Qt style paints with the same meaning.
std::optional<PaletteEntry> EntryFor(SystemColor c) {
    using P = QPalette;
    // A value not named by any case falls through to nullopt.
    switch (c) {
    case SystemColor::ScrollBars:
        return PaletteEntry{P::Active, P::Button};
    case SystemColor::Desktop:
        return PaletteEntry{P::Active, P::Dark};
    case SystemColor::ActiveTitleBar:
        return PaletteEntry{P::Active, P::Highlight};
    case SystemColor::InactiveTitleBar:
        return PaletteEntry{P::Inactive, P::Mid};
    case SystemColor::MenuBar:
        return PaletteEntry{P::Active, P::Window};
    case SystemColor::WindowBackground:
        return PaletteEntry{P::Active, P::Base};
    case SystemColor::WindowFrame:
        return PaletteEntry{P::Active, P::Shadow};
    case SystemColor::MenuText:
        return PaletteEntry{P::Active, P::WindowText};
    case SystemColor::WindowText:
        return PaletteEntry{P::Active, P::Text};
    case SystemColor::TitleBarText:
        return PaletteEntry{P::Active, P::HighlightedText};
    case SystemColor::ActiveBorder:
        return PaletteEntry{P::Active, P::Button};
    case SystemColor::InactiveBorder:
        return PaletteEntry{P::Inactive, P::Button};
    case SystemColor::ApplicationWorkspace:
        return PaletteEntry{P::Active, P::Mid};
    case SystemColor::Highlight:
        return PaletteEntry{P::Active, P::Highlight};
    case SystemColor::HighlightText:
        return PaletteEntry{P::Active, P::HighlightedText};
    case SystemColor::ButtonFace:
        return PaletteEntry{P::Active, P::Button};
    case SystemColor::ButtonShadow:
        return PaletteEntry{P::Active, P::Dark};
    case SystemColor::GrayText:
        return PaletteEntry{P::Disabled, P::Text};
    case SystemColor::ButtonText:
        return PaletteEntry{P::Active, P::ButtonText};
    case SystemColor::InactiveCaptionText:
        return PaletteEntry{P::Inactive, P::WindowText};
    case SystemColor::ButtonHighlight:
        return PaletteEntry{P::Active, P::Light};
    case SystemColor::DarkShadow3D:
        return PaletteEntry{P::Active, P::Shadow};
    case SystemColor::Light3D:
        return PaletteEntry{P::Active, P::Midlight};
    case SystemColor::InfoText:
        return PaletteEntry{P::Active, P::ToolTipText};
    case SystemColor::InfoBackground:
        return PaletteEntry{P::Active, P::ToolTipBase};
    }
    return std::nullopt;
}

} // namespace

bool IsSystemColor(uint32_t vbColor) {
    // The upper three bytes must equal the flag exactly and the low byte must not exceed the last
    // index, so a flagged value with a larger low byte is not a system color.
    return (vbColor & 0xFFFFFF00u) == kSystemColorFlag && (vbColor & 0xFFu) <= kLastSystemColor;
}

std::optional<PaletteEntry> SystemColorPaletteEntry(uint32_t vbColor) {
    if (!IsSystemColor(vbColor))
        return std::nullopt;
    return EntryFor(static_cast<SystemColor>(vbColor & 0xFFu));
}

QColor ColorFromVb(uint32_t vbColor) {
    return ColorFromVb(vbColor, QGuiApplication::palette());
}

QColor ColorFromVb(uint32_t vbColor, const QPalette &palette) {
    // Only the top byte is tested here, so a flagged value with an unknown index still counts as a
    // system color and falls back to the active Window color instead of being read as RGB.
    if ((vbColor & 0xFF000000u) == kSystemColorFlag) {
        if (const auto entry = SystemColorPaletteEntry(vbColor))
            return palette.color(entry->group, entry->role);
        return palette.color(QPalette::Active, QPalette::Window);
    }
    // Red is the low byte and blue the third: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(vbColor & 0xFFu), static_cast<int>((vbColor >> 8) & 0xFFu),
                  static_cast<int>((vbColor >> 16) & 0xFFu));
}

uint32_t VbFromColor(const QColor &color) {
    // toRgb converts HSV, CMYK or HSL colors so that red, green and blue are meaningful; alpha is
    // not carried over.
    const QColor rgb = color.toRgb();
    return VbRgb(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace vx::ui
