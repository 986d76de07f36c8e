#pragma once
// Where a dx container puts its glyph and caption.

#include "controls/dx_types.h"
#include "platform/graphics_types.h"

// Top of the glyph in the rectangle left inside the lines and border. A
// centred glyph is centred on the rectangle's height measured from 0.
int ContainerGlyphTop(TdxGlyphLayout layout, const TRect& rect, int glyphHeight);

// A centred or right-aligned caption wider than its room starts at the left.
TdxAlignment CaptionAlignment(TdxAlignment wanted, int textWidth, int roomWidth);

// How far the caption's rectangle moves down so the measured text (whose
// bottom is measuredBottom) sits at the layout's place.
int CaptionDrop(TdxTextLayout layout, int bottom, int measuredBottom);
