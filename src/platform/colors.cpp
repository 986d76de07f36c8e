/*
 * Resolves a system colour to a fixed 0x00BBGGRR value by using its low byte as an index into a
 * table; other colours pass through unchanged.
 */
#include "platform/colors.h"

#include <array>

namespace {

// The classic look's colour scheme, by system colour index.
constexpr std::array<TColor, 31> kClassicScheme = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF9933, 0xC8D0D4};

} // namespace

TColor ColorToRGB(TColor color)
{
    if ((color & 0xFF000000u) != clSystemColor)
        return color;
    const TColor index = color & 0xFF;
    // The table ends at index 30, so 31 and above give black instead of reading past it.
    return index < kClassicScheme.size() ? kClassicScheme[index] : clBlack;
}
