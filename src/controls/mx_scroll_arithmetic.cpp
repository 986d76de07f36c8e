/*
 * Clamps a scroll bar's values and turns them into rectangles, and a dragged y back into a
 * position. VertBarParts puts the arrows at the bar's ends, asks ThumbTop for the thumb and gives
 * the page areas what is left between.
 */
#include "controls/mx_scroll_arithmetic.h"

#include "controls/rounding.h"

int ClampScrollMax(int value)
{
    return value < 0 ? 0 : value;
}

int ClampPageSize(int value)
{
    return value <= 0 ? 1 : value;
}

int ClampScrollPosition(int value, int min, int max)
{
    if (value > max)
        value = max;
    if (value < min)
        value = min;
    return value < 0 ? 0 : value;
}

int TrackLength(const TRect& bar, int button)
{
    return bar.Height() - 2 * button;
}

int ThumbTop(int button, int track, int pageSize, int position, int max)
{
    return button + 2 +
           RoundHalfEven(static_cast<double>(position) * (track - pageSize) /
                         static_cast<double>(max));
}

TMxVertBarParts VertBarParts(const TRect& bar, int button, int pageSize, int position, int max)
{
    TMxVertBarParts parts;
    parts.up = Rect(bar.Left, bar.Top, bar.Right, bar.Top + button);
    parts.down = Rect(bar.Left, bar.Bottom - button, bar.Right, bar.Bottom);
    // Returning here also keeps a max of 0 away from the division in ThumbTop.
    if (max < 1)
        return parts;
    parts.hasThumb = true;
    const int top = ThumbTop(button, TrackLength(bar, button), pageSize, position, max);
    parts.thumb = Rect(bar.Left, top, bar.Right, top + pageSize);
    parts.pageUp = Rect(bar.Left, parts.up.Bottom, bar.Right, parts.thumb.Top);
    parts.pageDown = Rect(bar.Left, parts.thumb.Bottom, bar.Right, parts.down.Top);
    return parts;
}

int DragPosition(int y, int button, int track, int max)
{
    // The range can shrink to nothing while the thumb is held.
    if (max < 1 || track <= 0)
        return 0;
    // The cast keeps the pixels per step fractional: track 100 over max 200 is 0.5, not 0.
    return RoundHalfEven((y - (button + 2)) / (static_cast<double>(track) / max));
}

int ListThumbLength(int track, int visible, int count)
{
    // The count must be above 0; 5 visible of 20 on a track of 100 gives 25.
    const double share = static_cast<double>(visible) / count;
    return RoundHalfEven(track * (share * 100) / 100);
}
