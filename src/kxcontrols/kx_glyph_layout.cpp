/*
 * Works out button face geometry by pure arithmetic, keeping no state between calls. CaptionSpace
 * limits the caption, PlaceGlyphAndText cuts the measured text to that limit and shares out the
 * remaining room, and DropMarkPosition then works from the finished placement. Positions are
 * relative to the face until its Left and Top are added at the end.
 */
#include "kxcontrols/kx_glyph_layout.h"

#include <algorithm>

namespace {

constexpr int kMaxGlyphs = 5;

bool IsVertical(TButtonLayout layout)
{
    return layout == blGlyphTop || layout == blGlyphBottom;
}

// Extent along the layout axis.
int AlongAxis(TSize size, bool vertical)
{
    return vertical ? size.cy : size.cx;
}

} // namespace

int GlyphCountFor(int width, int height, int currentCount)
{
    // A 64 x 16 strip gives 4, a 96 x 16 strip gives 6 and so 1, and 40 x 16 keeps the current
    // count.
    if (height <= 0 || width <= 0 || width % height != 0)
        return currentCount;
    const int quotient = width / height;
    return quotient > kMaxGlyphs ? 1 : quotient;
}

uint32_t GreyOfRgb(uint32_t rgb)
{
    const uint32_t r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    // The weights add up to 256, so the shift by 8 maps white to exactly 255.
    const uint32_t level = (r * 77 + g * 150 + b * 29) >> 8;
    return level | (level << 8) | (level << 16);
}

TSize CaptionSpace(const TGlyphLayoutRequest& request)
{
    const TSize client{request.client.Width(), request.client.Height()};
    // The automatic value -1 counts as 0 here; it is resolved only once the text size is known.
    const int margin = request.margin != -1 ? request.margin : 0;
    const int spacing = request.spacing != -1 ? request.spacing : 0;
    TSize space;
    if (IsVertical(request.layout)) {
        space.cx = client.cx;
        space.cy = client.cy - request.glyph.cy - margin - spacing;
    } else {
        space.cx = client.cx - request.glyph.cx - margin - spacing -
                   (request.drawMark ? kMarkBesideText : 0);
        space.cy = client.cy;
    }
    // Besides being sensible sizes, non-negative results are required by std::clamp in
    // PlaceGlyphAndText, whose upper bound must not lie below 0.
    return TSize{std::max(space.cx, 0), std::max(space.cy, 0)};
}

TGlyphPlacement PlaceGlyphAndText(const TGlyphLayoutRequest& request, TSize measured)
{
    const bool vertical = IsVertical(request.layout);
    const TSize client{request.client.Width(), request.client.Height()};
    const TSize space = CaptionSpace(request);
    const TSize bounds{std::clamp(measured.cx, 0, space.cx), std::clamp(measured.cy, 0, space.cy)};

    TSize glyph = request.glyph;
    TSize text = bounds;
    // The mark's room is added to whichever part it stands beside, so the pair is positioned as a
    // group. bounds stays unwidened for the returned caption rectangle.
    if (request.drawMark) {
        if (glyph.cx == 0 || glyph.cy == 0 || request.layout == blGlyphLeft)
            text.cx += kMarkBesideText;
        else
            glyph.cx += kMarkBesideGlyph;
    }

    TPoint glyphPos, textPos;
    if (vertical) {
        glyphPos.X = client.cx / 2 - glyph.cx / 2;
        textPos.X = client.cx / 2 - text.cx / 2;
    } else {
        glyphPos.Y = client.cy / 2 - glyph.cy / 2;
        textPos.Y = client.cy / 2 - text.cy / 2;
    }

    int margin = request.margin;
    int spacing = request.spacing;
    // With one part absent there is no gap to share. This also turns a spacing of -1 into 0, so an
    // automatic margin then centres the remaining part.
    if (text.cx == 0 || glyph.cx == 0)
        spacing = 0;
    const int extent = AlongAxis(client, vertical);
    const int glyphExtent = AlongAxis(glyph, vertical);
    const int textExtent = AlongAxis(text, vertical);
    // Equal thirds before, between and after: extent 100, glyph 16 and text 24 leave 60, so margin
    // and spacing are 20 each.
    if (margin == -1 && spacing == -1) {
        margin = (extent - (glyphExtent + textExtent)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        const int total = glyphExtent + spacing + textExtent;
        // Centres the group: the same sizes with spacing 4 total 44, giving a margin of 50 - 22 =
        // 28.
        margin = extent / 2 - total / 2;
    } else if (spacing == -1) {
        // Centres the text in the room past the glyph: with margin 10, 74 / 2 - 12 = 25.
        spacing = (extent - margin - glyphExtent) / 2 - textExtent / 2;
    }

    switch (request.layout) {
    case blGlyphLeft:
        glyphPos.X = margin;
        textPos.X = margin + glyph.cx + spacing;
        break;
    case blGlyphRight:
        // Measured from the far edge, so a glyph widened for the mark keeps that room on its
        // right.
        glyphPos.X = client.cx - margin - glyph.cx;
        textPos.X = glyphPos.X - spacing - text.cx;
        break;
    case blGlyphTop:
        glyphPos.Y = margin;
        textPos.Y = margin + glyph.cy + spacing;
        break;
    case blGlyphBottom:
        glyphPos.Y = client.cy - margin - glyph.cy;
        textPos.Y = glyphPos.Y - spacing - text.cy;
        break;
    }

    const int left = request.client.Left, top = request.client.Top;
    TGlyphPlacement placement;
    placement.glyphPos = Point(glyphPos.X + left, glyphPos.Y + top);
    placement.textBounds = Bounds(textPos.X + left, textPos.Y + top, bounds.cx, bounds.cy);
    return placement;
}

TPoint DropMarkPosition(const TGlyphLayoutRequest& request, const TGlyphPlacement& placement,
                        TSize drawnGlyph, bool captionEmpty)
{
    const bool hasGlyph = drawnGlyph.cx > 0 && drawnGlyph.cy > 0;
    if (request.layout != blGlyphLeft && hasGlyph)
        return Point(placement.glyphPos.X + drawnGlyph.cx + 1,
                     placement.glyphPos.Y + drawnGlyph.cy / 2);
    const TRect& text = placement.textBounds;
    // Without a caption the mark is centred across the face: edges 0 and 100 give (100 - 7) / 2 =
    // 46.
    const int x = captionEmpty ? (request.client.Left + request.client.Right - kMarkWidth) / 2
                               : text.Right + 3;
    return Point(x, text.Top + text.Height() / 2);
}
