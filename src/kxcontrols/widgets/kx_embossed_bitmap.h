#pragma once
// The engraved look of a disabled glyph: the source's pixels of one colour
// (its outline) drawn in a shadow colour over a highlight copy one pixel
// right and down, on a plain background; every other pixel is background.

#include <memory>

#include "platform/bitmap.h"

std::unique_ptr<TBitmap> MakeEmbossedBitmapEx(const TBitmap& source, TColor outlineColor,
                                              TColor backColor, TColor highlightColor,
                                              TColor shadowColor, bool drawHighlight);
// On the button face, in the face's highlight and shadow colours.
std::unique_ptr<TBitmap> MakeEmbossedBitmap(const TBitmap& source, TColor outlineColor);
