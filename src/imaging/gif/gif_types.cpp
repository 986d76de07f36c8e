/*
 * Holds stateless helpers for the codec: resolving colours, wording warnings, handling rectangles
 * and palettes, and scaling integers. The warning functions only build text and leave the
 * reporting to the caller.
 */
#include "imaging/gif/gif_types.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vxgif {

TColor ColorToRGB(TColor color)
{
    // Only a high byte of exactly 0x80 selects the table: clWindow, 0x80000005, gives 0xFFFFFF,
    // while clDefault, 0x20000000, just loses its high byte and gives 0.
    if ((color & 0xFF000000u) == 0x80000000u) {
        // The classic system colours the library can meet.
        switch (color & 0xFF) {
        case 5:  // window
        case 14: // highlight text
            return 0xFFFFFF;
        case 15: // button face
            return 0xC0C0C0;
        case 16: // button shadow
            return 0x808080;
        default:
            return 0x000000;
        }
    }
    return color & 0x00FFFFFF;
}

std::string UnknownBlockWarning(uint8_t value, int64_t offset)
{
    char where[48];
    std::snprintf(where, sizeof where, ": byte 0x%02X at offset %lld", value,
                  static_cast<long long>(offset));
    return gifmsg::UnknownBlockType + std::string(where);
}

std::string ZeroBytesWarning(int64_t count, int64_t offset)
{
    if (count == 1)
        return UnknownBlockWarning(0, offset) + ", skipped";
    return std::string(gifmsg::UnknownBlockType) + ": " + std::to_string(count) +
           " bytes 0x00 at offset " + std::to_string(offset) + ", skipped";
}

bool IntersectRect(TRect& result, const TRect& a, const TRect& b)
{
    result.Left = std::max(a.Left, b.Left);
    result.Top = std::max(a.Top, b.Top);
    result.Right = std::min(a.Right, b.Right);
    result.Bottom = std::min(a.Bottom, b.Bottom);
    // Touching edges count as no overlap: right 10 against left 10 gives false, and result is
    // zeroed, not left half computed.
    if (result.Left >= result.Right || result.Top >= result.Bottom) {
        result = TRect{};
        return false;
    }
    return true;
}

HPALETTE MakePalette(TPaletteData entries)
{
    return std::make_shared<const TPaletteData>(std::move(entries));
}

void RaiseGIFError(const std::string& text)
{
    throw GIFException(text);
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long magnitude = std::llabs(product);
    long long divisor = std::llabs(static_cast<long long>(denominator));
    // Rounds the magnitudes and restores the sign afterwards, so 5 * 1 / 2 gives (5 + 1) / 2 = 3
    // and -5 * 1 / 2 gives -3.
    long long quotient = (magnitude + divisor / 2) / divisor;
    bool negative = (product < 0) != (denominator < 0);
    long long result = negative ? -quotient : quotient;
    // -1 is also a proper result, as for -1 * 1 / 1, so it alone does not prove an overflow.
    if (result > INT32_MAX || result < INT32_MIN)
        return -1;
    return static_cast<int>(result);
}

} // namespace vxgif
