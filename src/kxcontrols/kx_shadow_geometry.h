#pragma once
// Where a shadow label's shadow copy goes and how a disabled label shadows.

#include "platform/graphics_types.h"

enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

struct TShadowLook {
    int size = 1;
    TShadowPosition position = spLeftTop;
    bool operator==(const TShadowLook&) const = default;
};

// The shadow copy's offset from the text: size pixels on each axis.
TPoint ShadowOffset(TShadowPosition position, int size);

// A disabled label keeps its shadow, except that a label without one gets a
// one-pixel shadow to the right and below where controls have the raised
// (new-style) look, so its grey text still reads as engraved.
TShadowLook DisabledShadow(TShadowLook look, bool newStyleControls);
