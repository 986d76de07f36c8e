#pragma once
// Rectangle measures of the Kx controls. Unlike TRect::Contains, a point on
// the right or bottom edge counts as inside: the controls hit-test their
// glyph and thumb boxes with both edges included.

#include "platform/graphics_types.h"

constexpr int RectWidth(const TRect& r)
{
    return r.Right - r.Left;
}

constexpr int RectHeight(const TRect& r)
{
    return r.Bottom - r.Top;
}

constexpr bool PointInRect(const TPoint& p, const TRect& r)
{
    return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}
