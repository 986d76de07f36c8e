#pragma once
// The outline a shape bitmap gives a texture panel's window: the bitmap's
// rectangle without the pixels of its key colour (the top-left pixel's).

#include <vector>

#include "imaging/dib/dib_types.h"
#include "imaging/dib/texture_image.h"

// The runs of key-coloured pixels, one rectangle (a, row, b, row + 1) per
// run, row by row from the top; a run that reaches a row's end reaches the
// shape's width. Nothing for an empty shape.
std::vector<TDIBRect> ShapeKeyRuns(const TTextureView& shape);
