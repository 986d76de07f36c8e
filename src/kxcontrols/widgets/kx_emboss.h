#pragma once
// The disabled look of the Kx glyphs: a shape drawn in a shadow colour with
// a highlight one pixel down and right.

#include <memory>

#include "platform/colors.h"

class TBitmap;
class TCanvas;
class TImageList;

// Draws the opaque pixels of image index of the list as that shape at
// (x, y): highlight at (x + 1, y + 1) when drawHighlight, then shadow.
void DrawDisabledImage(const TImageList& images, TCanvas& canvas, int x, int y, int index,
                       TColor highlightColor, TColor shadowColor, bool drawHighlight);
