#pragma once
// BMP files in memory, as the Kx colour reduction and GIF coding pass
// bitmaps between them: a 14-byte file header, a 40-byte info header, the
// palette (B, G, R, 0 per entry) and the rows, bottom row first, each
// padded to four bytes.

#include <cstdint>
#include <vector>

namespace kxgif {

struct TBMPQuad {
    uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
    bool operator==(const TBMPQuad&) const = default;
};

struct TBMPImage {
    int Width = 0;
    int Height = 0; // rows, always positive here
    int BitCount = 8;
    uint32_t ClrImportant = 0;
    std::vector<TBMPQuad> Palette;
    // Rows bottom row first, each BMPRowSize bytes.
    std::vector<uint8_t> Rows;
};

int BMPRowSize(int width, int bitCount);
std::vector<uint8_t> WriteBMPFile(const TBMPImage& image);
// Raises EInvalidGraphicOperation (EncodingError) for data that is not a
// readable uncompressed BMP; a top-down file comes back bottom-up.
TBMPImage ReadBMPFile(const std::vector<uint8_t>& file);
// Colour indices of a 1-, 4- or 8-bit image, top row first.
std::vector<uint8_t> IndexRowsTopFirst(const TBMPImage& image);

} // namespace kxgif
