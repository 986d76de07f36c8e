#pragma once
// The drawing routines the dx controls share: gradient bitmaps, edge lines,
// two-colour frames, greyed and recoloured glyphs, and captions with an
// embossed look while disabled.

#include <string>

#include "controls/dx_glyph_patterns.h"
#include "controls/dx_types.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

class QWidget;
class TdxRandom;

// Fills the bitmap (24 bits per pixel) with count bands from start to end in
// the direction (0 left to right, 1 top to bottom, 2 right to left, 3 bottom
// to top); the dither draws from the given generator.
void CreateGradientBitmap(int width, int height, TColor start, TColor end, int count, int direction,
                          bool dither, TBitmap& bitmap, TdxRandom& random);

void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);
void DrawBoundLines(TCanvas& canvas, TdxBoundLines lines, TColor color, const TRect& rect);
// First colour on the left and top, second on the right and bottom;
// swapped for a sunken look.
void DrawFrame3D(TCanvas& canvas, const TRect& rect, TColor first, TColor second, bool swap);

void GrayBitmap(TBitmap& bitmap);
void RecolorBlack(TBitmap& bitmap, TColor color);

// A 24-bit glyph of the pattern, black on silver, transparent on silver.
void LoadGlyph(TBitmap& bitmap, const TdxGlyphPattern& pattern);

unsigned TextAlignFlags(TdxAlignment alignment, bool wordWrap);

// Draws the text into rect by the flags in the font, or with DT_CALCRECT
// measures it: rect then spans the text's lines, as wide as the widest.
// A disabled control's text is embossed (highlight under shadow).
void DrawControlText(const QWidget& control, TCanvas& canvas, const std::string& text,
                     const TFont& font, bool enabled, bool showAccelChar, TRect& rect,
                     unsigned flags);

// Measures the text, centres it vertically in rect and draws it.
void DrawTextInRect(const QWidget& control, TCanvas& canvas, const std::string& text,
                    const TFont& font, bool enabled, bool showAccelChar, TdxAlignment alignment,
                    bool wordWrap, TRect& rect);
