/*
 * Converts between rows and pixels for a scrolled list and places its pop-up. The row functions
 * share one layout, in which the row numbered position is drawn first, directly below the frame,
 * and each row takes itemHeight pixels.
 */
#include "controls/mx_list_geometry.h"

#include <algorithm>

int VisibleCount(int clientHeight, int itemHeight)
{
    return (clientHeight - 2 * kMxFrame) / std::max(1, itemHeight);
}

TSize PopupListSize(int itemCount, int dropDownCount, int itemHeight, int listWidth, int comboWidth)
{
    const int width = std::max(listWidth > 0 ? listWidth : comboWidth, comboWidth);
    const int rows = std::min(itemCount, dropDownCount);
    return TSize{width, rows * itemHeight + 2 * kMxFrame};
}

int RowAt(int y, int itemHeight, int position)
{
    // The result is not checked against the item count.
    return (y - kMxFrame) / std::max(1, itemHeight) + position;
}

TRect ItemRect(int index, int position, int itemHeight, int contentWidth)
{
    const int top = (index - position) * itemHeight + kMxFrame;
    return Rect(kMxFrame, top, contentWidth + kMxFrame, top + itemHeight);
}

int ScrollToShow(int index, int visible, int position)
{
    // With 5 visible rows from position 3, index 9 gives 9 - 7 = 2 and index 1 gives -2.
    if (index >= visible + position)
        return index - (visible + position - 1);
    if (position > index)
        return index - position;
    return 0;
}

TPoint PlacePopup(TPoint at, TSize fitSize, TSize popupSize, const TRect& workArea)
{
    const TRect fit = Bounds(at.X, at.Y, fitSize.cx, fitSize.cy);
    TPoint p = at;
    if (workArea.Left > fit.Left)
        p.X = workArea.Left;
    // Tested after the left edge, so the right edge wins when both are crossed.
    if (workArea.Right < fit.Right)
        p.X = workArea.Right - popupSize.cx;
    if (workArea.Top > fit.Top)
        p.Y = workArea.Top;
    if (workArea.Bottom < fit.Bottom)
        p.Y = workArea.Bottom - popupSize.cy;
    return p;
}
