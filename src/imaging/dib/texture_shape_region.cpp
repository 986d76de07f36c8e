/*
 * Scans a shape bitmap and collects the pixels that match its top-left one as one-row rectangles.
 */
#include "imaging/dib/texture_shape_region.h"

std::vector<TDIBRect> ShapeKeyRuns(const TTextureView& shape)
{
    std::vector<TDIBRect> runs;
    if (shape.Empty())
        return runs;
    const uint32_t key = shape.Pixel(0, 0);
    for (int row = 0; row < shape.Height; ++row) {
        int col = 0;
        while (col < shape.Width) {
            if (shape.Pixel(col, row) != key) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < shape.Width && shape.Pixel(col, row) == key)
                ++col;
            // The right edge is exclusive: key pixels in columns 0, 1 and 3 of a row give the
            // column ranges 0 to 2 and 3 to 4.
            runs.push_back({start, row, col, row + 1});
        }
    }
    return runs;
}
