#pragma once
// Where a container's background picture goes: one centred copy, or tiles
// from the top-left corner, rows outer and columns inner, keeping only the
// tiles that touch the rectangle being repainted.

#include <vector>

#include "imaging/dib/dib_types.h"

enum class TTileMethod { tmCenter, tmTile };

// Top-left corner of a picture centred on an area (halves rounded down).
TDIBPoint CenteredOrigin(int imageWidth, int imageHeight, int width, int height);

// Tile origins over width x height that intersect dirty; none for an empty
// picture.
std::vector<TDIBPoint> TileOrigins(int imageWidth, int imageHeight, int width, int height,
                                   const TDIBRect& dirty);
