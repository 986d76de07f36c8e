/*
 * Reads a background colour from one corner pixel and erases its matches in place; both functions
 * first check that the span covers the whole size.
 */
#include "controls/key_color.h"

namespace {

constexpr uint32_t kColorBits = 0x00FFFFFF;

} // namespace

uint32_t KeyColorOf(std::span<const uint32_t> pixels, int width, int height)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return 0;
    return pixels[static_cast<size_t>(height - 1) * static_cast<size_t>(width)] & kColorBits;
}

void ClearKeyColor(std::span<uint32_t> pixels, int width, int height)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    // Read before the loop, which also zeroes the bottom-left pixel this key comes from.
    const uint32_t key = KeyColorOf(pixels, width, height);
    for (uint32_t& pixel : pixels.first(static_cast<size_t>(width) * static_cast<size_t>(height)))
        if ((pixel & kColorBits) == key)
            pixel = 0;
}
