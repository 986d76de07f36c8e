#pragma once
// LZW coding of a frame's raster, with the Kx GIF image's own rules: the
// decoder masks every pixel to the frame's depth and can go on past damaged
// data; the encoder uses a string table of 4096 entries found through a
// hash of 17777 slots and starts over before the 12-bit codes run out.

#include <cstdint>
#include <functional>
#include <vector>

namespace kxgif {

struct TKxDecodedRaster {
    // Width x Height colour indices, top row first.
    std::vector<uint8_t> Pixels;
    // Tolerated damage: a code size out of range, a bad code, data that
    // ended early. Missing pixels stay 0.
    bool Corrupted = false;
};

// The most pixels this library decodes or composes in one picture.
inline constexpr int64_t MaxKxPixels = int64_t(1) << 26;

// True when width x height pixels could come out of that many coded bytes
// (a code of at least 3 bits stands for at most 4096 pixels) and stay
// within MaxKxPixels; checked before any raster is allocated.
bool KxRasterFits(int width, int height, size_t encodedBytes);

// Decodes EncodedData (minimum code size byte, sub-blocks, terminator).
// Raises EInvalidGraphicOperation for damage unless tolerate is set, and
// for a size the data cannot fill (KxRasterFits) in either case.
TKxDecodedRaster KxDecodeLZW(const std::vector<uint8_t>& encoded, int width, int height,
                             int bitsPerPixel, bool interlaced, bool tolerate);

// Encodes width x height indices (top row first) of bitCount bits (1, 4
// or 8) into the EncodedData form. rowDone is told the number of rows
// coded so far after every row; it may raise EAbort to cancel.
std::vector<uint8_t> KxEncodeLZW(const uint8_t* pixels, int width, int height, int bitCount,
                                 const std::function<void(int rowsDone)>& rowDone = {});

} // namespace kxgif
