#pragma once
// GIF files written byte by byte, for the tests of damaged and unusual data:
// LZW codes packed by hand into data sub-blocks behind a screen with a
// 4-colour table.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace giftest {

// Packs (code, width in bits) pairs LSB first.
inline std::vector<uint8_t> PackCodes(const std::vector<std::pair<int, int>>& codes)
{
    std::vector<uint8_t> bytes;
    uint32_t bucket = 0;
    int bits = 0;
    for (auto [code, width] : codes) {
        bucket |= uint32_t(code) << bits;
        bits += width;
        while (bits >= 8) {
            bytes.push_back(uint8_t(bucket));
            bucket >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        bytes.push_back(uint8_t(bucket));
    return bytes;
}

inline std::vector<uint8_t> SubBlocks(const std::vector<uint8_t>& data, bool terminator = true)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = std::min<size_t>(255, data.size() - i);
        out.push_back(uint8_t(n));
        out.insert(out.end(), data.begin() + long(i), data.begin() + long(i + n));
    }
    if (terminator)
        out.push_back(0);
    return out;
}

// Appends a 16-bit little-endian value.
inline void Put16(std::vector<uint8_t>& bytes, int value)
{
    bytes.push_back(uint8_t(value));
    bytes.push_back(uint8_t(value >> 8));
}

// The signature and a screen of the given size with a global table of four
// colours, index i being red 60 i, green 20 i, blue i.
inline std::vector<uint8_t> ScreenWithFourColours(int width, int height)
{
    std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(bytes, width);
    Put16(bytes, height);
    bytes.insert(bytes.end(), {0x81, 0, 0});
    for (int i = 0; i < 4; ++i)
        bytes.insert(bytes.end(), {uint8_t(i * 60), uint8_t(i * 20), uint8_t(i)});
    return bytes;
}

// An image descriptor without a local colour table.
inline std::vector<uint8_t> ImageDescriptor(int left, int top, int width, int height,
                                            bool interlaced = false)
{
    std::vector<uint8_t> bytes = {0x2C};
    for (int value : {left, top, width, height})
        Put16(bytes, value);
    bytes.push_back(uint8_t(interlaced ? 0x40 : 0));
    return bytes;
}

// A 4 x 1 picture cut inside its only sub-block: the block announces 10
// bytes and the file ends after the first, which holds the clear code,
// pixel 1 and two bits of the next code.
inline std::vector<uint8_t> GifCutInsideItsData()
{
    std::vector<uint8_t> bytes = ScreenWithFourColours(4, 1);
    const std::vector<uint8_t> frame = ImageDescriptor(0, 0, 4, 1);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    bytes.insert(bytes.end(), {2, 10, PackCodes({{4, 3}, {1, 3}, {2, 3}})[0]});
    return bytes;
}

} // namespace giftest
