#pragma once
// BMP files: uncompressed 1, 4, 8, 24 and 32 bits per pixel, rows bottom-up
// or top-down, with the three header forms in use (core, info and the
// longer info headers). Reading checks every size against the data and
// raises EInvalidGraphic for anything damaged or not read.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/colors.h"

// Bytes of one row: the bits rounded up to whole 32-bit words.
int DibStride(int width, int bitsPerPixel);

// Pixels as a DIB holds them, but rows from the top.
struct TDibPixels {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 32;
    std::vector<TColor> Palette;
    std::vector<uint8_t> Rows;
};

TDibPixels ReadBmpFile(const std::string& bytes);
std::string WriteBmpFile(const TDibPixels& dib);
