/*
 * Works out a button's ring, face sizes, caption and glyph places from plain numbers. The order
 * matters: CaptionRoomForGlyph reserves room before the text is measured, CentreCaption moves the
 * measured rectangle, and ButtonGlyphOrigin places the glyph against that moved caption.
 */
#include "controls/dx_button_geometry.h"

bool ShowsRing(TdxDrawState state, bool ignoreDefault, bool isDefault, bool canFocus,
               bool activeIsDxControl)
{
    const bool ring = (state & dsPressed) ? !(state & dsHot) : (state & (dsHot | dsFocused)) != 0;
    if (ring || ignoreDefault)
        return ring;
    return isDefault && canFocus && !activeIsDxControl;
}

TSize NormalFaceSize(int width, int height, bool ringed)
{
    const int inset = ringed ? 4 : 0;
    return {width - 2 - inset, height - 2 - inset};
}

TSize RingFaceSize(int width, int height)
{
    return {width - 2, height - 2};
}

TRect CaptionRoomForGlyph(const TRect& client, TSize glyph, int spacing, TdxLayout layout)
{
    TRect r = client;
    if (glyph.cx <= 0 || glyph.cy <= 0)
        return r;
    switch (layout) {
    case blGlyphLeft:
        r.Left += glyph.cx + spacing;
        break;
    case blGlyphRight:
        // Left moves out so that CentreCaption lands the text left of the middle; Right loses the
        // amount twice, for that shift and for the glyph. With 16 + 4, a client of 0 to 100
        // becomes -20 to 60.
        r.Left -= glyph.cx + spacing;
        r.Right -= 2 * (glyph.cx + spacing);
        break;
    case blGlyphTop:
        r.Top += glyph.cy + spacing;
        break;
    case blGlyphBottom:
        r.Top -= glyph.cy + spacing;
        break;
    }
    return r;
}

TRect CentreCaption(const TRect& measured, int width, int height, bool pressedOn)
{
    // Glyph 16, spacing 4 and text 40 wide on the right of it measure as 20 to 60; in a width of
    // 100, dx is 20, so the caption spans 40 to 80 and the glyph starts at 20.
    const int dx = (width - measured.Right) / 2 + (pressedOn ? 1 : 0);
    const int dy = (height - measured.Bottom) / 2 + (pressedOn ? 1 : 0);
    return {measured.Left + dx, measured.Top + dy, measured.Right + dx, measured.Bottom + dy};
}

TPoint ButtonGlyphOrigin(const TRect& caption, int width, int height, TSize glyph, int spacing,
                         TdxLayout layout, bool pressedOn)
{
    // The caption already carries the pressed shift, so p is added only on the axis not taken from
    // it.
    const int p = pressedOn ? 1 : 0;
    switch (layout) {
    case blGlyphLeft:
        return {caption.Left - glyph.cx - spacing, (height - glyph.cy) / 2 + p};
    case blGlyphRight:
        return {caption.Right + spacing, (height - glyph.cy) / 2 + p};
    case blGlyphTop:
        return {(width - glyph.cx) / 2 + p, caption.Top - glyph.cy - spacing};
    case blGlyphBottom:
        return {(width - glyph.cx) / 2 + p, caption.Bottom + spacing};
    }
    return {};
}
