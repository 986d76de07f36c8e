#pragma once
// Colour keying of a control's opaque face: the colour of the face's
// bottom-left pixel is taken as its background, and every pixel of exactly
// that colour becomes fully transparent, so whatever lies beneath shows
// through there and only the glyph, frame and text remain.

#include <cstdint>
#include <span>

// Pixels are 0xAARRGGBB, row by row, width * height of them. The key
// compares colour only (alpha is ignored). No pixels: key 0.
uint32_t KeyColorOf(std::span<const uint32_t> pixels, int width, int height);

// Turns every key-coloured pixel into 0 (transparent black, which is the
// same premultiplied or not) and leaves all others as they are.
void ClearKeyColor(std::span<uint32_t> pixels, int width, int height);
