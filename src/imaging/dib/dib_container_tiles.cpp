/*
 * Computes where a background picture is placed, centred or tiled.
 */
#include "imaging/dib/dib_container_tiles.h"

TDIBPoint CenteredOrigin(int imageWidth, int imageHeight, int width, int height)
{
    // Each half is rounded by itself: a picture 5 wide in an area of 10 starts at 5 - 2 = 3.
    return {width / 2 - imageWidth / 2, height / 2 - imageHeight / 2};
}

std::vector<TDIBPoint> TileOrigins(int imageWidth, int imageHeight, int width, int height,
                                   const TDIBRect& dirty)
{
    std::vector<TDIBPoint> origins;
    // A step of zero would keep the loops below from ending.
    if (imageWidth <= 0 || imageHeight <= 0)
        return origins;
    for (int y = 0; y < height; y += imageHeight) {
        // Right and Bottom are exclusive: a tile that only touches the border of dirty is left
        // out.
        if (y >= dirty.Bottom || y + imageHeight <= dirty.Top)
            continue;
        for (int x = 0; x < width; x += imageWidth)
            if (x < dirty.Right && x + imageWidth > dirty.Left)
                origins.push_back({x, y});
    }
    return origins;
}
