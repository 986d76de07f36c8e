#pragma once
// Where a dx check box puts its box, face, check mark and caption.

#include "platform/graphics_types.h"

struct TdxCheckGeometry {
    TRect box;        // the outlined square
    TRect face;       // the gradient inside it, one pixel smaller on each side
    TRect restingHot; // the resting face inside the 1-pixel hot ring
    TPoint mark;      // top-left of the 7 x 7 check mark
    int captionLeft;  // where the caption's rectangle starts
};

// left: the client rectangle's left edge; clientHeight; checkSize: the box
// side; spacing: extra room between box and caption.
TdxCheckGeometry CheckGeometry(int left, int clientHeight, int checkSize, int spacing);
