#pragma once
// The pixels of a 24-bit framework bitmap as a view for the texture
// arithmetic, which works on scan lines in place.

#include "imaging/dib/texture_image.h"
#include "platform/bitmap.h"

// The bitmap must be 24 bits per pixel (raises std::invalid_argument
// otherwise); an empty bitmap gives an empty view.
TTextureView TextureViewOf(TBitmap& bitmap);
