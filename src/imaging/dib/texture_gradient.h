#pragma once
// The texture panel's two-colour gradients: for each pixel a position t by
// the shape, in floating point; only the final mix truncates to whole
// channel values. The linear shapes run from the first colour (t = 0) to the
// second; the centred shapes have the second colour at the centre (t = 0)
// and the first where t reaches 1.

#include <cstdint>

#include "imaging/dib/texture_image.h"

enum TGradType { gtTopBottom, gtLeftRight, gtCircle, gtHorizontal, gtVertical, gtSquare };

struct TGradientSpec {
    TGradType Type = gtTopBottom;
    uint32_t Color1 = 0; // plain 0x00BBGGRR: top/left, or the outer colour
    uint32_t Color2 = 0; // the bottom/right, or the inner colour
    int X0 = 0;          // centre of the centred shapes
    int Y0 = 0;
};

// Each channel: Trunc(p * (1 - t) + t * q).
uint32_t MixColor(uint32_t p, uint32_t q, double t);

// The largest rounded distance from (x0, y0) to a corner of width x height.
int MaxCornerDistance(int width, int height, int x0, int y0);

// Position of (col, row) in the square gradient: 0 at the centre, growing to
// 1 at the edges, along the quarter (triangle towards an edge) it lies in.
double SquareGradientPos(int col, int row, int width, int height, int x0, int y0);

// The position t of a pixel for the spec's shape.
double GradientPos(const TGradientSpec& spec, int col, int row, int width, int height);

void PaintGradient(const TTextureView& face, const TGradientSpec& spec);
