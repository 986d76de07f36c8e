#pragma once
// The disabled look of the Kx glyphs: a shape drawn in a shadow colour with
// a highlight one pixel down and right.

#include <memory>

#include "platform/colors.h"

class TBitmap;
class TCanvas;
class TImageList;

// A new bitmap of the source's size, filled with backColor, where the
// source's pixels of outlineColor are the shape: highlightColor at
// (x + 1, y + 1) when drawHighlight, then shadowColor at (x, y).
std::unique_ptr<TBitmap> MakeEmbossedBitmapEx(const TBitmap& source, TColor outlineColor,
                                              TColor backColor, TColor highlightColor,
                                              TColor shadowColor, bool drawHighlight);
// The same on the button face with the button's highlight and shadow.
std::unique_ptr<TBitmap> MakeEmbossedBitmap(const TBitmap& source, TColor outlineColor);

// Draws the opaque pixels of image index of the list as that shape at
// (x, y): highlight at (x + 1, y + 1) when drawHighlight, then shadow.
void DrawDisabledImage(const TImageList& images, TCanvas& canvas, int x, int y, int index,
                       TColor highlightColor, TColor shadowColor, bool drawHighlight);
