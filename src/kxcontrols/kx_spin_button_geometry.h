#pragma once
// The spin button's two halves, split by the diagonal from its bottom-left
// to its top-right corner, and where their arrows go.

#include "platform/graphics_types.h"

enum TSpinButtonDownPart { dpNone, dpTop, dpBottom };

// The part under a point of a width x height button: below the diagonal
// is the bottom part, everything else the top part.
TSpinButtonDownPart SpinPartAt(int x, int y, int width, int height);

// The top arrow's corner, one pixel further in while the top is pressed.
TPoint SpinUpGlyphOrigin(int width, int height, TSize glyph, bool topPressed);
TPoint SpinDownGlyphOrigin(int width, int height, TSize glyph);
