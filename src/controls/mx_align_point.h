#pragma once
// TCalcProvider: where a W x H item sits inside a rectangle for a
// horizontal and a vertical alignment, margin pixels from the aligned edge.

#include "platform/alignment.h"
#include "platform/graphics_types.h"

enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

class TCalcProvider {
public:
    // Centred items sit at the centre less half their size (integer halves,
    // truncated toward zero).
    static TPoint AlignPoint(int width, int height, int margin, const TRect& rect,
                             TAlignment horizontal, TVerticalAlignment vertical);
};
