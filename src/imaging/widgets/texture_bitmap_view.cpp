/*
 * Lends out a bitmap's own pixel memory, so writes through the view change the bitmap.
 */
#include "imaging/widgets/texture_bitmap_view.h"

#include <stdexcept>

TTextureView TextureViewOf(TBitmap& bitmap)
{
    if (bitmap.PixelFormat() != pf24bit)
        throw std::invalid_argument("Texture pixels must be 24 bits per pixel");
    if (bitmap.Empty())
        return {};
    // Measured between two rows, so it is negative if rows are stored bottom-up; a single row has
    // no neighbour to measure.
    const ptrdiff_t stride =
        bitmap.Height() > 1 ? bitmap.ScanLine(1) - bitmap.ScanLine(0) : bitmap.BytesPerScanLine();
    return {bitmap.ScanLine(0), stride, bitmap.Width(), bitmap.Height()};
}
