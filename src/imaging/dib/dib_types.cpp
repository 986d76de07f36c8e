/*
 * Converts colours between control order and pixel order and holds two replaceable hooks, one for
 * system colours and one for exceptions. Both hooks have a built-in fallback, so the functions
 * work before anything is installed.
 */
#include "imaging/dib/dib_types.h"

#include <array>
#include <cstdio>
#include <exception>

namespace {

// The classic window colour scheme, as 0x00BBGGRR per system colour index.
constexpr std::array<TDIBColor, 31> kClassicSysColors = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF9933, 0xC8D0D4};

// A function-local static is built on first use, so it does not depend on initialization order
// across source files.
TDIBSysColorResolver& Resolver()
{
    static TDIBSysColorResolver resolver;
    return resolver;
}

TDIBExceptionHandler& ExceptionHandler()
{
    static TDIBExceptionHandler handler;
    return handler;
}

} // namespace

void SetDIBSysColorResolver(TDIBSysColorResolver resolver)
{
    Resolver() = std::move(resolver);
}

TDIBColor DIBColorToRGB(TDIBColor color)
{
    // Only the top bit marks a system colour, so clDIBNone and clDIBDefault come back unchanged.
    // 0x80000005 gives index 5, which is 0xFFFFFF in the classic scheme.
    if ((color & 0x80000000u) == 0)
        return color;
    int index = static_cast<int>(color & 0xFF);
    if (Resolver())
        return Resolver()(index) & 0xFFFFFF;
    return index < static_cast<int>(kClassicSysColors.size()) ? kClassicSysColors[index] : 0;
}

// Swaps the outer bytes: 0x00112233 becomes 0x00332211.
uint32_t ColorToPixel(TDIBColor color)
{
    uint32_t rgb = DIBColorToRGB(color);
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

TDIBColor PixelToColor(uint32_t pixel)
{
    uint32_t b = pixel & 0xFF;
    uint32_t g = (pixel >> 8) & 0xFF;
    uint32_t r = (pixel >> 16) & 0xFF;
    return r + g * 256 + b * 65536;
}

void SetDIBExceptionHandler(TDIBExceptionHandler handler)
{
    ExceptionHandler() = std::move(handler);
}

void DIBHandleException(const std::exception& error)
{
    if (ExceptionHandler())
        ExceptionHandler()(error);
    else
        std::fprintf(stderr, "%s\n", error.what());
}
