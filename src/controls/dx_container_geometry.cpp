/*
 * Turns a container's layout settings into glyph top, caption alignment and caption drop; the
 * returns after the switches cover values outside the enums.
 */
#include "controls/dx_container_geometry.h"

int ContainerGlyphTop(TdxGlyphLayout layout, const TRect& rect, int glyphHeight)
{
    switch (layout) {
    case glBottom:
        return rect.Bottom - glyphHeight;
    case glCenter:
        return (rect.Bottom - rect.Top - glyphHeight) / 2 + 1;
    case glTop:
        return rect.Top;
    }
    return rect.Top;
}

TdxAlignment CaptionAlignment(TdxAlignment wanted, int textWidth, int roomWidth)
{
    return wanted != dxLeftJustify && textWidth > roomWidth ? dxLeftJustify : wanted;
}

int CaptionDrop(TdxTextLayout layout, int bottom, int measuredBottom)
{
    switch (layout) {
    case dxTextTop:
        return 0;
    case dxTextCenter:
        // Text taller than its room gives a negative drop and moves up: bottom 20 against 26 gives
        // -3.
        return (bottom - measuredBottom) / 2;
    case dxTextBottom:
        return bottom - measuredBottom;
    }
    return 0;
}
