/*
 * Picks shadow and highlight colours for both bevels, starting from the face colour, which marks a
 * side as plain. A raised outer cut without an inner one gets highlight top left, shadow bottom
 * right, and only DrawOuter.
 */
#include "imaging/widgets/texture_bevels.h"

TBevelColors ChooseBevelColors(TBevelCut outer, TBevelCut inner, TColor face)
{
    const TColor s = clBtnShadow;
    const TColor h = clBtnHighlight;
    TBevelColors colors{face, face, face, face};
    if (outer == bvLowered || (outer == bvNone && inner == bvLowered)) {
        colors.OuterTopLeft = s;
        colors.OuterBottomRight = h;
    } else if (outer != bvNone || inner != bvNone) {
        colors.OuterTopLeft = h;
        colors.OuterBottomRight = s;
    }
    if (outer != bvNone && inner == bvLowered) {
        colors.InnerTopLeft = s;
        colors.InnerBottomRight = h;
    } else if (outer != bvNone && inner != bvNone) {
        colors.InnerTopLeft = h;
        colors.InnerBottomRight = s;
    }
    // Both flags compare colours, not cuts, and their conditions exclude each other, so at most
    // one frame is drawn.
    colors.DrawOuter =
        outer != bvNone && colors.InnerTopLeft == face && colors.InnerBottomRight == face;
    colors.DrawInner = colors.InnerTopLeft != face && colors.InnerBottomRight != face;
    return colors;
}
