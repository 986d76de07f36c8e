#pragma once
// Turns a picture written as rows of letters into a bitmap, for the
// library's default images.

#include <memory>

#include "kxcontrols/kx_default_images.h"
#include "platform/bitmap.h"

// "." becomes the background colour; "W" white, "S" silver, "G" grey,
// "K" and "X" black. The bitmap's format is the one given.
void PatternToBitmap(const TKxPixelPattern& pattern, TColor background, TPixelFormat format,
                     TBitmap& bitmap);
