/*
 * Converts between TBMPImage and the bytes of an uncompressed BMP file, and unpacks palette images
 * into one index per byte. BMPRowSize gives the padded row length that both the reader and the
 * unpacking rely on. Rows stay bottom first in TBMPImage whichever way the file stores them; only
 * IndexRowsTopFirst turns them over.
 */
#include "kxcontrols/kx_bmp_file.h"

#include <cstdlib>

#include "kxcontrols/kx_gif_format.h"
#include "kxcontrols/kx_gif_lzw.h"

namespace kxgif {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Needs four bytes from the given position on; callers check the size beforehand.
uint32_t Get32(const std::vector<uint8_t>& in, size_t at)
{
    return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 |
           uint32_t(in[at + 3]) << 24;
}

[[noreturn]] void NotReadable()
{
    throw EInvalidGraphicOperation(msg::EncodingError);
}

} // namespace

int BMPRowSize(int width, int bitCount)
{
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which take
    // 4 words or 16 bytes. The 64-bit product keeps a large width from overflowing.
    return int((int64_t(width) * bitCount + 31) / 32 * 4);
}

std::vector<uint8_t> WriteBMPFile(const TBMPImage& image)
{
    const uint32_t paletteBytes = uint32_t(image.Palette.size()) * 4;
    // With 256 palette entries the rows start at 54 + 1024 = 1078.
    const uint32_t offset = 14 + 40 + paletteBytes;
    std::vector<uint8_t> out;
    out.reserve(offset + image.Rows.size());
    Put16(out, 19778); // "BM"
    Put32(out, offset + uint32_t(image.Rows.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, uint32_t(image.Width));
    // A positive height marks the rows as bottom first, which is how Rows holds them.
    Put32(out, uint32_t(image.Height));
    Put16(out, 1);
    Put16(out, uint32_t(image.BitCount));
    Put32(out, 0);
    Put32(out, uint32_t(image.Rows.size()));
    Put32(out, 0);
    Put32(out, 0);
    // A colour count of 0 stands for the full palette, 16 entries at 4 bits; ReadBMPFile takes it
    // the same way.
    Put32(out, 0);
    Put32(out, image.ClrImportant);
    for (const TBMPQuad& q : image.Palette) {
        out.push_back(q.Blue);
        out.push_back(q.Green);
        out.push_back(q.Red);
        out.push_back(q.Reserved);
    }
    out.insert(out.end(), image.Rows.begin(), image.Rows.end());
    return out;
}

TBMPImage ReadBMPFile(const std::vector<uint8_t>& file)
{
    // 54 bytes cover both headers, so the fixed reads below, the last at bytes 50 to 53, stay
    // inside the file.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        NotReadable();
    const uint32_t offset = Get32(file, 10);
    const uint32_t infoSize = Get32(file, 14);
    TBMPImage image;
    image.Width = int32_t(Get32(file, 18));
    const int32_t height = int32_t(Get32(file, 22));
    image.BitCount = file[28] | file[29] << 8;
    const uint32_t compression = Get32(file, 30);
    uint32_t used = Get32(file, 46);
    image.ClrImportant = Get32(file, 50);
    // INT32_MIN has no positive counterpart, so it is refused before std::abs is reached.
    if (image.Width < 0 || height == 0 || height == INT32_MIN || compression != 0 ||
        infoSize < 40 || !KxRasterFits(image.Width, std::abs(height), file.size()))
        NotReadable();
    image.Height = std::abs(height);
    if (image.BitCount <= 8) {
        const uint32_t full = 1u << image.BitCount;
        // A count above what the bit depth can address is cut: 300 at 8 bits becomes 256.
        used = used == 0 || used > full ? full : used;
        // The palette follows the info header at its stated size, so a longer header moves it: 124
        // bytes put it at 138.
        const size_t at = 14 + size_t(infoSize);
        if (at + size_t(used) * 4 > file.size())
            NotReadable();
        for (uint32_t i = 0; i < used; ++i)
            image.Palette.push_back({file[at + i * 4], file[at + i * 4 + 1], file[at + i * 4 + 2],
                                     file[at + i * 4 + 3]});
    }
    const size_t rowSize = size_t(BMPRowSize(image.Width, image.BitCount));
    // The first test keeps the subtraction from wrapping below zero. Dividing the remaining bytes
    // avoids a product of row size and height that could overflow.
    if (offset > file.size() || (file.size() - offset) / rowSize < size_t(image.Height))
        NotReadable();
    image.Rows.resize(rowSize * size_t(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        // A negative height means top row first. With three such rows, output row 0 takes file row
        // 2.
        const int source = height > 0 ? y : image.Height - 1 - y;
        std::copy_n(file.begin() + long(offset + size_t(source) * rowSize), rowSize,
                    image.Rows.begin() + long(size_t(y) * rowSize));
    }
    return image;
}

std::vector<uint8_t> IndexRowsTopFirst(const TBMPImage& image)
{
    std::vector<uint8_t> pixels(size_t(image.Width) * size_t(image.Height));
    const size_t rowSize = size_t(BMPRowSize(image.Width, image.BitCount));
    const int bits = image.BitCount;
    const int perByte = 8 / bits;
    for (int y = 0; y < image.Height; ++y) {
        const uint8_t* row = &image.Rows[size_t(image.Height - 1 - y) * rowSize];
        for (int x = 0; x < image.Width; ++x) {
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit, x = 0 shifts by 7.
            const int shift = 8 - bits * (x % perByte + 1);
            pixels[size_t(y) * size_t(image.Width) + size_t(x)] =
                uint8_t((row[x / perByte] >> shift) & ((1 << bits) - 1));
        }
    }
    return pixels;
}

} // namespace kxgif
