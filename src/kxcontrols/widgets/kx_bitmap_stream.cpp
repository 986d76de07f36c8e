/*
 * Turns a bitmap into the bytes of a BMP file of a requested depth. A bitmap already in that depth
 * is mostly saved as it stands, and 1 and 4 bits are left to the platform's own conversion. For 8
 * and 24 bits the pixels pass through a 24-bit copy, which the kxgif functions reduce or write.
 */
#include "kxcontrols/widgets/kx_bitmap_stream.h"

#include <algorithm>

#include "kxcontrols/widgets/kx_utils.h"
#include "kxcontrols/kx_gif_format.h"
#include "platform/graphics_errors.h"
#include "platform/services.h"

namespace {

std::vector<uint8_t> OwnStream(const TBitmap& bitmap)
{
    const std::string bytes = bitmap.SaveToBytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The pixels as a 24-bit BMP image, bottom row first.
kxgif::TBMPImage As24Bit(const TBitmap& bitmap)
{
    TBitmap copy;
    copy.Assign(bitmap);
    copy.SetPixelFormat(pf24bit);
    kxgif::TBMPImage image;
    image.Width = copy.Width();
    image.Height = copy.Height();
    image.BitCount = 24;
    const size_t rowSize = size_t(kxgif::BMPRowSize(image.Width, 24));
    // BMP rows are padded to a multiple of four bytes: 3 pixels fill 9 bytes of 12, and the zeros
    // define the rest.
    image.Rows.assign(rowSize * size_t(image.Height), 0);
    for (int y = 0; y < image.Height; ++y)
        std::copy_n(copy.ScanLine(y), size_t(image.Width) * 3,
                    image.Rows.begin() + long(size_t(image.Height - 1 - y) * rowSize));
    return image;
}

} // namespace

std::vector<uint8_t> BitmapToBMPStream(const TBitmap& bitmap, TPixelFormat format,
                                       kxgif::TColorMappingMethod method)
{
    if (bitmap.Empty())
        throw EInvalidGraphic("Bitmap image is not valid");
    // Grey scale can't take this shortcut, since a bitmap of the right depth may still hold
    // colours.
    if (bitmap.PixelFormat() == format && method != kxgif::cmGrayScale)
        return OwnStream(bitmap);
    if (format == pf1bit || format == pf4bit) {
        TBitmap copy;
        copy.Assign(bitmap);
        copy.SetPixelFormat(format);
        return OwnStream(copy);
    }
    if (format == pf24bit)
        return kxgif::WriteBMPFile(As24Bit(bitmap));
    if (format == pf8bit)
        return kxgif::WriteBMPFile(kxgif::Reduce24To8(As24Bit(bitmap), method));
    NotImplementedNotice();
}

std::vector<uint8_t> BitmapToBMPStreamForColors(const TBitmap& bitmap, int colors)
{
    // Counts between the steps round up: 17 colours take 8 bits, 257 take 24.
    const TPixelFormat format = colors <= 2     ? pf1bit
                                : colors <= 16  ? pf4bit
                                : colors <= 256 ? pf8bit
                                                : pf24bit;
    return BitmapToBMPStream(bitmap, format, kxgif::DefaultMappingMethod);
}
