#pragma once
// The grey level of a texture pixel: its low byte.

#include <cstdint>

#include "imaging/dib/texture_image.h"

inline uint8_t Grey(const TTextureImage& image, int x, int y)
{
    return static_cast<uint8_t>(image.Pixel(x, y) & 0xFF);
}
