/*
 * Small pure functions on pixel values turn a mouse press into an accepted zoom band.
 */
#include "controls/xy_zoom_pan.h"

#include <cstdlib>
#include <utility>

bool XYDragStarted(TXYPixel start, TXYPixel now)
{
    return std::abs(now.x - start.x) > 3 || std::abs(now.y - start.y) > 3;
}

TXYPixelRect NormalizeXYRect(TXYPixelRect rect)
{
    // Dragging from 50 back to 20 gives 21 to 51, so the width stays 30.
    if (rect.right < rect.left) {
        const int oldLeft = rect.left;
        rect.left = rect.right + 1;
        rect.right = oldLeft + 1;
    }
    if (rect.bottom < rect.top) {
        const int oldTop = rect.top;
        rect.top = rect.bottom + 1;
        rect.bottom = oldTop + 1;
    }
    return rect;
}

bool XYZoomAccepted(const TXYPixelRect& rect, Tsp_zpDirections direction)
{
    return direction != zpdNone && rect.right - rect.left > 2 && rect.bottom - rect.top > 2;
}
