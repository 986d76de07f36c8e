/*
 * Places an item in a rectangle by working out X and Y separately, each from its own alignment;
 * nothing is clamped, so an oversized item can start outside the rectangle.
 */
#include "controls/mx_align_point.h"

TPoint TCalcProvider::AlignPoint(int width, int height, int margin, const TRect& rect,
                                 TAlignment horizontal, TVerticalAlignment vertical)
{
    TPoint p;
    switch (horizontal) {
    case taLeftJustify:
        p.X = rect.Left + margin;
        break;
    case taRightJustify:
        p.X = rect.Right - (margin + width);
        break;
    case taCenter:
        // Margin plays no part here; edges 0 and 101 with width 21 give 50 - 10 = 40.
        p.X = (rect.Left + rect.Right) / 2 - width / 2;
        break;
    }
    switch (vertical) {
    case taAlignTop:
        p.Y = rect.Top + margin;
        break;
    case taAlignBottom:
        p.Y = rect.Bottom - (margin + height);
        break;
    case taVerticalCenter:
        p.Y = (rect.Top + rect.Bottom) / 2 - height / 2;
        break;
    }
    return p;
}
