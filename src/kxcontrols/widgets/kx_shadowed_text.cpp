/*
 * Draws a text with a shadow by drawing it twice, the moved shadow first so that the text lies on
 * top, and widens the caller's rectangle to cover both.
 */
#include "kxcontrols/widgets/kx_shadowed_text.h"

#include <algorithm>

int PaintShadowedText(TCanvas& canvas, const std::string& text, TRect& rect, unsigned format,
                      int shadowSize, TColor shadowColor, TShadowPosition shadowPos)
{
    TRect textRect = rect;
    TRect shadowRect = rect;
    const TPoint offset = ShadowOffset(shadowPos, shadowSize);
    shadowRect = Rect(shadowRect.Left + offset.X, shadowRect.Top + offset.Y,
                      shadowRect.Right + offset.X, shadowRect.Bottom + offset.Y);
    const TColor textColor = canvas.Font.Color;
    canvas.Font.Color = shadowColor;
    int height = canvas.DrawText(text, shadowRect, format);
    // A height of 0 is passed on unchanged; otherwise 16 with a shadow of 2 gives 18.
    if (height > 0)
        height += shadowSize;
    canvas.Font.Color = textColor;
    canvas.DrawText(text, textRect, format);
    rect = Rect(std::min(textRect.Left, shadowRect.Left), std::min(textRect.Top, shadowRect.Top),
                std::max(textRect.Right, shadowRect.Right),
                std::max(textRect.Bottom, shadowRect.Bottom));
    return height;
}
