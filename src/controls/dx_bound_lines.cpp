/*
 * Computes edge lines, frame outlines, the remaining client area and a disabled grey without
 * drawing anything. Right and Bottom are exclusive: the last column is Right - 1, the last row
 * Bottom - 1.
 */
#include "controls/dx_bound_lines.h"

#include <algorithm>

std::vector<TdxLine> BoundLineSegments(TdxBoundLines lines, const TRect& r)
{
    std::vector<TdxLine> segments;
    if (lines & blLeft)
        segments.push_back({{r.Left, r.Top}, {r.Left, r.Bottom - 1}});
    if (lines & blTop)
        segments.push_back({{r.Left, r.Top}, {r.Right, r.Top}});
    if (lines & blRight)
        segments.push_back({{r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}});
    if (lines & blBottom)
        segments.push_back({{r.Left, r.Bottom - 1}, {r.Right, r.Bottom - 1}});
    return segments;
}

void AdjustBoundRect(uint8_t borderWidth, bool showLines, TdxBoundLines lines, TRect& rect)
{
    // The minus promotes borderWidth to int, so 2 gives -2 instead of wrapping to 254.
    InflateRect(rect, -borderWidth, -borderWidth);
    if (!showLines)
        return;
    if (lines & blLeft)
        ++rect.Left;
    if (lines & blTop)
        ++rect.Top;
    if (lines & blRight)
        --rect.Right;
    if (lines & blBottom)
        --rect.Bottom;
}

TdxFramePolylines Frame3DPolylines(const TRect& r)
{
    return {{{{r.Left, r.Bottom - 1}, {r.Left, r.Top}, {r.Right - 1, r.Top}}},
            {{{r.Right - 1, r.Top + 1}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}}}};
}

uint32_t GrayColor(uint32_t color)
{
    const uint32_t sum = (color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF);
    // Averages the channels and lightens by 100, capped at 255: 0x0000FF gives 255 / 3 + 100 = 185
    // in each channel.
    const uint32_t v = std::min<uint32_t>(255, sum / 3 + 100);
    return v | (v << 8) | (v << 16);
}
