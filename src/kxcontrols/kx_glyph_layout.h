#pragma once
// The speed button's face geometry, free of any drawing: how many images a
// glyph strip holds, the grey of the inactive look, and where glyph, caption
// and drop-down mark go inside the face for each of the four layouts.

#include <cstdint>

#include "controls/dx_types.h"
#include "platform/graphics_types.h"

// The four layouts are the dx push buttons' own (blGlyphLeft, blGlyphRight,
// blGlyphTop, blGlyphBottom), so both kinds of button take the same values.
using TButtonLayout = TdxLayout;

// Room the drop-down mark takes beside the caption, and beside a glyph.
inline constexpr int kMarkBesideText = 9;
inline constexpr int kMarkBesideGlyph = 6;
// The mark's width.
inline constexpr int kMarkWidth = 7;

// The image count a newly assigned strip implies: width div height when the
// width is a multiple of the height (1 when that is above 5); otherwise, and
// for an empty strip, the current count stays.
int GlyphCountFor(int width, int height, int currentCount);

// The grey level of an 0x00BBGGRR colour, as an 0x00BBGGRR grey.
uint32_t GreyOfRgb(uint32_t rgb);

struct TGlyphLayoutRequest {
    TRect client;
    TSize glyph; // one image; (0, 0) without a glyph
    TButtonLayout layout = blGlyphTop;
    int margin = -1; // -1: centred
    int spacing = 1; // -1: spread evenly
    bool drawMark = false;
};

struct TGlyphPlacement {
    TPoint glyphPos;
    TRect textBounds; // the caption's rectangle; of no size for an empty caption
    bool operator==(const TGlyphPlacement&) const = default;
};

// The width and height the caption may take (never negative).
TSize CaptionSpace(const TGlyphLayoutRequest& request);

// Places glyph and caption; measured is the caption's measured size (0, 0
// for an empty caption) and is cut to CaptionSpace first.
TGlyphPlacement PlaceGlyphAndText(const TGlyphLayoutRequest& request, TSize measured);

// The top-left point of the drop-down mark. drawnGlyph is the glyph size as
// drawn ((0, 0) when none was drawn).
TPoint DropMarkPosition(const TGlyphLayoutRequest& request, const TGlyphPlacement& placement,
                        TSize drawnGlyph, bool captionEmpty);
