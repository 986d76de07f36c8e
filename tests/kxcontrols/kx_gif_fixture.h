/*
 * Assembles a GIF in memory as one growing byte vector. The GifBuilder constructor writes the
 * header, screen descriptor and global table; each chained call then appends one block, so the
 * order of the calls is the order in the file and a Control must precede the Image it governs.
 * Image passes its indices, reordered first when interlaced, to LiteralLZW and appends the
 * finished raster. Done adds the trailer. Arguments go in unchecked, so a descriptor may disagree
 * with its pixels.
 */
#pragma once
// Small GIF files for the Kx GIF tests, built byte by byte. The raster is
// coded with literal codes only (a clear code before the table would widen
// the code size), an encoder independent of the one under test.

#include <cstdint>
#include <string>
#include <vector>

namespace kxtest {

// Returns the code-size byte, the length-prefixed sub-blocks and the closing 0. Codes are packed
// from the low bit up: pixel {0} at size 2 gives codes 4, 0, 5 in 3 bits each, 0x144 together,
// hence the bytes 02 02 44 01 00. Pixels must be below 1 << minCodeSize, or they would read as
// control codes.
inline std::vector<uint8_t> LiteralLZW(const std::vector<uint8_t>& pixels, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int width = minCodeSize + 1;
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= uint32_t(code) << count;
        count += width;
        while (count >= 8) {
            bytes.push_back(uint8_t(bits));
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = 0;
    put(clear);
    for (uint8_t p : pixels) {
        // A decoder adds a table entry for each literal after the first and widens its codes once
        // the table is full. At size 2, two literals leave the next free code at 7; a third would
        // make it 8 and call for 4-bit codes, so the table is cleared here.
        if (sinceClear == clear - 2) {
            put(clear);
            sinceClear = 0;
        }
        put(p);
        ++sinceClear;
    }
    put(clear + 1);
    if (count > 0)
        bytes.push_back(uint8_t(bits));
    std::vector<uint8_t> out{uint8_t(minCodeSize)};
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const size_t n = std::min<size_t>(255, bytes.size() - at);
        out.push_back(uint8_t(n));
        out.insert(out.end(), bytes.begin() + long(at), bytes.begin() + long(at + n));
    }
    out.push_back(0);
    return out;
}

// Rows of an image in the order an interlaced raster stores them.
inline std::vector<uint8_t> InterlaceRows(const std::vector<uint8_t>& pixels, int width, int height)
{
    // For 10 rows the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    std::vector<uint8_t> out;
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            out.insert(out.end(), pixels.begin() + y * width, pixels.begin() + (y + 1) * width);
    return out;
}

class GifBuilder {
public:
    // colors: 0xRRGGBB values; their count must be a power of 2 (or 0).
    GifBuilder(int width, int height, std::vector<uint32_t> colors, const char* version = "89a",
               int background = 0)
    {
        Add("GIF");
        Add(version);
        Word(width);
        Word(height);
        const int bits = Bits(colors.size());
        // Both size fields hold the bit count less one: four colours need 2 bits, which gives
        // 0x91.
        bytes.push_back(colors.empty() ? 0 : uint8_t(0x80 | (bits - 1) << 4 | (bits - 1)));
        bytes.push_back(uint8_t(background));
        bytes.push_back(0);
        Table(colors);
    }
    GifBuilder& Loop(const char* id, int count)
    {
        bytes.insert(bytes.end(), {0x21, 0xFF, 0x0B});
        Add(id);
        bytes.insert(bytes.end(), {0x03, 0x01});
        Word(count);
        bytes.push_back(0);
        return *this;
    }
    GifBuilder& Control(int delayHundredths, int disposal, int transparentIndex = -1)
    {
        bytes.insert(bytes.end(), {0x21, 0xF9, 0x04});
        bytes.push_back(uint8_t(disposal << 2 | (transparentIndex >= 0 ? 1 : 0)));
        Word(delayHundredths);
        bytes.push_back(uint8_t(transparentIndex >= 0 ? transparentIndex : 0));
        bytes.push_back(0);
        return *this;
    }
    GifBuilder& Comment(const std::vector<std::string>& lines)
    {
        bytes.insert(bytes.end(), {0x21, 0xFE});
        for (const std::string& line : lines) {
            // One sub-block per line, so a line may have at most 255 characters, and an empty one
            // would end the block early.
            bytes.push_back(uint8_t(line.size()));
            Add(line.c_str());
        }
        bytes.push_back(0);
        return *this;
    }
    GifBuilder& Image(int left, int top, int width, int height, const std::vector<uint8_t>& pixels,
                      int minCodeSize = 2, bool interlaced = false,
                      const std::vector<uint32_t>& local = {})
    {
        bytes.push_back(0x2C);
        Word(left);
        Word(top);
        Word(width);
        Word(height);
        uint8_t packed = interlaced ? 0x40 : 0;
        if (!local.empty())
            packed |= uint8_t(0x80 | (Bits(local.size()) - 1));
        bytes.push_back(packed);
        Table(local);
        const auto raster = LiteralLZW(
            interlaced ? InterlaceRows(pixels, width ? width : 1, height) : pixels, minCodeSize);
        bytes.insert(bytes.end(), raster.begin(), raster.end());
        return *this;
    }
    GifBuilder& Raw(std::initializer_list<uint8_t> raw)
    {
        bytes.insert(bytes.end(), raw);
        return *this;
    }
    std::vector<uint8_t> Done()
    {
        // The trailer goes into the builder's own bytes, so a second call would append another.
        bytes.push_back(0x3B);
        return bytes;
    }
    // With the form data's signed 32-bit size first.
    static std::vector<uint8_t> Sized(const std::vector<uint8_t>& gif)
    {
        std::vector<uint8_t> out{uint8_t(gif.size()), uint8_t(gif.size() >> 8),
                                 uint8_t(gif.size() >> 16), uint8_t(gif.size() >> 24)};
        out.insert(out.end(), gif.begin(), gif.end());
        return out;
    }

    // Public so that tests can take a file without its trailer or continue from bytes of their
    // own.
    std::vector<uint8_t> bytes;

private:
    static int Bits(size_t count)
    {
        int bits = 1;
        while ((size_t(1) << bits) < count)
            ++bits;
        return bits;
    }
    void Add(const char* text)
    {
        while (*text)
            bytes.push_back(uint8_t(*text++));
    }
    void Word(int value)
    {
        bytes.push_back(uint8_t(value));
        bytes.push_back(uint8_t(value >> 8));
    }
    void Table(const std::vector<uint32_t>& colors)
    {
        for (uint32_t c : colors)
            bytes.insert(bytes.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
};

} // namespace kxtest
