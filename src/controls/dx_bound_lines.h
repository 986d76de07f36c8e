#pragma once
// Edge lines and two-colour frames of the dx controls as point lists, and
// the client area those lines leave free. Lines run from their first point
// up to, not including, their last (the pen's rule).

#include <array>
#include <cstdint>
#include <vector>

#include "controls/dx_types.h"
#include "platform/graphics_types.h"

struct TdxLine {
    TPoint from;
    TPoint to;
};

// The lines of the chosen edges of rect, left, top, right, bottom in turn.
std::vector<TdxLine> BoundLineSegments(TdxBoundLines lines, const TRect& rect);

// Shrinks rect by the border on every side, then, when the lines show, by one
// pixel on each side that has a line.
void AdjustBoundRect(uint8_t borderWidth, bool showLines, TdxBoundLines lines, TRect& rect);

// The light polyline (left and top edges) and the dark one (right and
// bottom) of a frame around rect.
struct TdxFramePolylines {
    std::array<TPoint, 3> first;
    std::array<TPoint, 3> second;
};
TdxFramePolylines Frame3DPolylines(const TRect& rect);

// The grey a glyph pixel becomes on a disabled control (0x00BBGGRR).
uint32_t GrayColor(uint32_t color);
