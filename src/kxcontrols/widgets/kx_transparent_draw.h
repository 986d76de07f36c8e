#pragma once
// Drawing a bitmap with one colour left out (the Kx glyphs' transparent
// colour), scaled or not, and drawing a bitmap under its canvas lock.

#include <vector>

#include "platform/colors.h"
#include "platform/graphics_types.h"

class TBitmap;
class TCanvas;

// ColorToRGB of the colour marked palette-relative (0x02000000 added).
TColor PaletteRelative(TColor color);

// Copies the source rectangle of the bitmap stretched into the destination
// rectangle, leaving out the pixels of transparentRGB. With a palette the
// colour left out is the palette's entry nearest to it, as a palette
// device matches colours. Scaling takes the nearest source pixel.
void MaskedStretchBlt(TCanvas& dest, int dstX, int dstY, int dstW, int dstH, const TBitmap& source,
                      int srcX, int srcY, int srcW, int srcH, const std::vector<TColor>& palette,
                      TColor transparentRGB);

// A destination width or height below 1 takes the bitmap's; a source width
// or height below 1 takes the whole bitmap. transparentColor: clNone draws
// every pixel, clDefault leaves out the bitmap's bottom-left pixel colour,
// a monochrome bitmap always leaves out white. The bitmap's canvas is
// locked and its change handler silenced while it is read.
void StretchDrawTransparent(TCanvas& canvas, TBitmap& bitmap, TColor transparentColor, int dstX,
                            int dstY, int dstW, int dstH, int srcX, int srcY, int srcW, int srcH);
void DrawRectTransparent(TCanvas& canvas, int dstX, int dstY, int dstW, int dstH,
                         const TRect& srcRect, TBitmap& bitmap, TColor transparentColor);
void DrawPartTransparent(TCanvas& canvas, int dstX, int dstY, const TRect& srcRect, TBitmap& bitmap,
                         TColor transparentColor);
void DrawTransparentAt(TCanvas& canvas, int dstX, int dstY, TBitmap& bitmap,
                       TColor transparentColor);

// Draws a non-empty bitmap while holding its canvas lock, so a timer's
// drawing and the user-interface thread's never meet on one bitmap.
void DrawBitmapLocked(TCanvas& canvas, int x, int y, TBitmap& bitmap);
