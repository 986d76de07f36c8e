#pragma once
// Windows bitmap files: decoding every common variant (1, 4, 8, 16, 24 and
// 32 bits, run-length 4 and 8, bit fields, bottom-up and top-down) into
// 32-bit pixels, and writing an image as a 24- or 32-bit bitmap.

#include <cstdint>
#include <string>

class TAbstractSuperDIB;

// The whole bitmap file for the image: 24 bits (the alpha bytes dropped) or
// 32 bits (B,G,R,A as they lie). Rows bottom-up, each padded to 4 bytes.
std::string EncodeBitmapFile(const TAbstractSuperDIB& dib, int bitsPerPixel);
