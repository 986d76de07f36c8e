/*
 * Builds the classic look from one-pixel Frame3D, FrameRect and FillRect calls in system colours.
 * The edge functions shrink the rectangle they are given, so the button functions pass a copy and
 * then fill what remains with the face colour.
 */
#include "controls/widgets/mx_classic_draw.h"

#include <algorithm>

namespace {

void FillWith(TCanvas& canvas, const TRect& rect, TColor color)
{
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.FillRect(rect);
}

// A triangle of rows 1, 3, 5, ... pixels wide, pointing up or down, with
// its centre at (cx, cy).
void DrawTriangle(TCanvas& canvas, int cx, int cy, int rows, TMxArrow arrow, TColor color)
{
    const int top = cy - rows / 2;
    for (int i = 0; i < rows; ++i) {
        // Four rows pointing up have half widths 0, 1, 2, 3 and so are 1, 3, 5 and 7 pixels wide;
        // pointing down reverses the order.
        const int half = arrow == arUp ? i : rows - 1 - i;
        FillWith(canvas, Rect(cx - half, top + i, cx + half + 1, top + i + 1), color);
    }
}

} // namespace

void DrawRaisedEdge(TCanvas& canvas, TRect& rect)
{
    canvas.Frame3D(rect, cl3DLight, cl3DDkShadow, 1);
    canvas.Frame3D(rect, clBtnHighlight, clBtnShadow, 1);
}

void DrawSunkenEdge(TCanvas& canvas, TRect& rect)
{
    canvas.Frame3D(rect, clBtnShadow, clBtnHighlight, 1);
    canvas.Frame3D(rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawArrowButton(TCanvas& canvas, const TRect& rect, TMxArrow arrow, bool flat, bool inactive)
{
    TRect inside = rect;
    if (flat) {
        canvas.Brush.Color = clBtnShadow;
        canvas.FrameRect(inside);
        InflateRect(inside, -1, -1);
    } else
        DrawRaisedEdge(canvas, inside);
    FillWith(canvas, inside, clBtnFace);
    // A 17 by 17 button gets (17 - 4) / 3 = 4 rows, and a tiny one still gets 2.
    const int rows = std::max(2, (std::min(rect.Width(), rect.Height()) - 4) / 3);
    const int shift = flat ? 1 : 0;
    const int cx = (rect.Left + rect.Right - 1) / 2 + shift;
    const int cy = (rect.Top + rect.Bottom) / 2 + shift;
    if (inactive) {
        // The highlight copy goes first, so the shadow arrow covers all but its lower right rim.
        DrawTriangle(canvas, cx + 1, cy + 1, rows, arrow, clBtnHighlight);
        DrawTriangle(canvas, cx, cy, rows, arrow, clBtnShadow);
        return;
    }
    DrawTriangle(canvas, cx, cy, rows, arrow, clBtnText);
}

void DrawPushButtonFace(TCanvas& canvas, const TRect& rect)
{
    TRect inside = rect;
    DrawRaisedEdge(canvas, inside);
    FillWith(canvas, inside, clBtnFace);
}

void FillCheckered(TCanvas& canvas, const TRect& rect)
{
    FillWith(canvas, rect, clScrollBar);
    const TColor light = clBtnHighlight;
    // The lit pixels are those where x + y is even, whatever the rectangle's origin, so areas
    // filled separately join without a seam.
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left + ((rect.Left + y) & 1); x < rect.Right; x += 2)
            canvas.SetPixel(x, y, light);
}
