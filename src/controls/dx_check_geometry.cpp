#include "controls/dx_check_geometry.h"

TdxCheckGeometry CheckGeometry(int left, int clientHeight, int checkSize, int spacing)
{
    const int s = checkSize;
    const int y0 = (clientHeight - s) / 2;
    TdxCheckGeometry g;
    g.box = Bounds(left + 2, y0, s, s);
    g.face = Bounds(left + 3, y0 + 1, s - 2, s - 2);
    g.restingHot = Bounds(left + 4, y0 + 2, s - 4, s - 4);
    // The mark's column is measured from the control's edge, not the
    // rectangle's; the check box's rectangle always starts at 0.
    g.mark = {s / 2 - 1, y0 + 3};
    g.captionLeft = left + s + 4 + spacing;
    return g;
}
