#pragma once
// A bitmap as a BMP file of 1, 4, 8 or 24 bits, true-colour pixels reduced
// to 256 colours by one of the colour mapping methods.

#include <cstdint>
#include <vector>

#include "kxcontrols/kx_color_reduction.h"
#include "platform/bitmap.h"

// Raises EInvalidGraphic "Bitmap image is not valid" for an empty bitmap.
// A format other than 1, 4, 8 or 24 bits tells the user it is not
// implemented and ends the operation silently (kxgif::EAbort).
std::vector<uint8_t> BitmapToBMPStream(const TBitmap& bitmap, TPixelFormat format,
                                       kxgif::TColorMappingMethod method);
// 1 bit for up to 2 colours, 4 for 16, 8 for 256, 24 above, by the
// default mapping method.
std::vector<uint8_t> BitmapToBMPStreamForColors(const TBitmap& bitmap, int colors);
