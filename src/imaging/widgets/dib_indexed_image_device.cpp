/*
 * Receives 8-bit rows with their palette and stores them in an indexed image, clipped to its
 * edges.
 */
#include "imaging/widgets/dib_indexed_image_device.h"

#include <algorithm>
#include <cstring>

// A size below 1 becomes 1, so the image is not a null one.
TDIBIndexedImageDevice::TDIBIndexedImageDevice(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_Indexed8)
{
    image_.fill(0);
}

void TDIBIndexedImageDevice::SetDIBitsToDevice(int x, int y, int width, int height,
                                               const uint8_t* bits, int stride,
                                               const TDIBPaletteEntries& colours)
{
    QList<QRgb> table;
    for (const TDIBPaletteEntry& entry : colours)
        table.push_back(qRgb(entry.Red, entry.Green, entry.Blue));
    image_.setColorTable(table);
    // Rows come bottom-up; only what lies on the image is copied.
    const int left = std::max(x, 0), right = std::min(x + width, image_.width());
    for (int row = 0; row < height && right > left; ++row) {
        const int target = y + row;
        if (target < 0 || target >= image_.height())
            continue;
        // With height 3, target row 0 takes source row 2, which starts at 2 * stride.
        const uint8_t* source = bits + static_cast<size_t>(height - 1 - row) * stride;
        // With x = -3, width 10 and an image 5 wide, left is 0 and right is 5: the first 3 source
        // bytes are skipped and 5 are copied.
        std::memcpy(image_.scanLine(target) + left, source + (left - x),
                    static_cast<size_t>(right - left));
    }
}
