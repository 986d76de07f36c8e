#pragma once
// Bilinear resampling of 24-bit pixels in 15-bit fixed point, the texture
// panel's smooth zoom and stretch.

#include "imaging/dib/texture_image.h"

// Fills dst from src. The last source column and row are each other's
// neighbour only inside the source: a one-pixel-wide or one-row source
// repeats its only column or row. An empty source or target does nothing.
void SmoothResize(const TTextureView& src, const TTextureView& dst);
