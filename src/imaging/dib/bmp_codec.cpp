/*
 * Turns the bytes of a Windows bitmap file into a picture of 32-bit pixels and builds such a file
 * from an image. Decoding parses the header into one record, checks format and size against it,
 * allocates zeroed pixels, and then hands over to the uncompressed or the run-length decoder.
 * Every read from the file goes through one bounds-checked reader, and bad input ends in the same
 * exception. Memory rows run bottom-up in both directions, so only top-down files need their rows
 * reversed. Multi-byte values are copied in host order, which relies on a little-endian machine.
 */
#include "imaging/dib/bmp_codec.h"

#include <array>
#include <cstring>
#include <vector>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_picture.h"

namespace {

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

[[noreturn]] void Invalid()
{
    throw EDIBPictureError("Bitmap image is not valid");
}

// Keeps a bare pointer into the caller's string, so that string must outlive the reader and stay
// unchanged while it is used.
class ByteReader {
public:
    ByteReader(const std::string& bytes)
        : data_(reinterpret_cast<const uint8_t*>(bytes.data())), size_(bytes.size())
    {
    }
    size_t Size() const { return size_; }
    const uint8_t* At(size_t offset, size_t count) const
    {
        // Subtracting from the size, rather than adding offset and count, cannot wrap around. With
        // 100 bytes, offset 98 and count 4, 4 exceeds the 2 bytes left and the read is refused.
        if (offset > size_ || count > size_ - offset)
            Invalid();
        return data_ + offset;
    }
    uint32_t U32(size_t offset) const
    {
        uint32_t v;
        // Header fields may lie at unaligned addresses (the info size is at offset 14), so bytes
        // are copied instead of casting the pointer.
        std::memcpy(&v, At(offset, 4), 4);
        return v;
    }
    int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
    uint16_t U16(size_t offset) const
    {
        uint16_t v;
        std::memcpy(&v, At(offset, 2), 2);
        return v;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kRgb;
    // Zero stands for a full palette of 2^bits entries.
    uint32_t colorsUsed = 0;
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    // File offset just past the info header and any masks that follow it.
    size_t paletteOffset = 0;
    int paletteEntrySize = 4;
    size_t pixelOffset = 0;
};

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(uint32_t m) : mask(m)
    {
        // Without this exit the search for the lowest set bit below would never find one and would
        // shift past bit 31.
        if (mask == 0)
            return;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        // The test against 32 comes first because shifting a 32-bit value by 32 is undefined; a
        // mask reaching bit 31 depends on it.
        while (shift + bits < 32 && ((mask >> (shift + bits)) & 1) != 0)
            ++bits;
    }
    uint8_t Get(uint32_t pixel) const
    {
        if (mask == 0)
            return 0;
        uint32_t v = (pixel & mask) >> shift;
        // Wide channels keep their top eight bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
        if (bits >= 8)
            return static_cast<uint8_t>(v >> (bits - 8));
        // Spread a narrow value over 0..255 (31 -> 255).
        return static_cast<uint8_t>(v * 255 / ((1u << bits) - 1));
    }
};

Header ReadHeader(const ByteReader& in)
{
    // 26 bytes are the 14-byte file header plus the smallest info header of 12 bytes.
    if (in.Size() < 26 || std::memcmp(in.At(0, 2), "BM", 2) != 0)
        Invalid();
    Header h;
    h.pixelOffset = in.U32(10);
    uint32_t infoSize = in.U32(14);
    if (infoSize == 12) {
        h.width = in.U16(18);
        // The 16-bit height is sign-extended so that a negative one reaches the top-down handling
        // below.
        h.height = static_cast<int16_t>(in.U16(20));
        h.bits = in.U16(24);
        h.paletteEntrySize = 3;
    } else if (infoSize >= 40 && infoSize <= 124) {
        h.width = in.I32(18);
        h.height = in.I32(22);
        h.bits = in.U16(28);
        h.compression = in.U32(30);
        h.colorsUsed = in.U32(46);
        // Headers of 52 bytes or more hold the masks inside themselves, at the same offset 54, so
        // the info size is not enlarged for them.
        if (infoSize >= 52) {
            for (int i = 0; i < (infoSize >= 56 ? 4 : 3); ++i)
                h.masks[i] = in.U32(54 + 4 * i);
        } else if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
            int count = h.compression == kAlphaBitFields ? 4 : 3;
            for (int i = 0; i < count; ++i)
                h.masks[i] = in.U32(54 + 4 * i);
            // Here the masks follow the header and push the palette back: with a 40-byte header
            // and three masks the size becomes 52 and the palette starts at 66.
            infoSize += 4 * count;
        }
    } else {
        Invalid();
    }
    h.paletteOffset = 14 + infoSize;
    if (h.height < 0) {
        // This value has no positive counterpart in an int, so negating it would overflow.
        if (h.height == INT32_MIN)
            Invalid();
        h.topDown = true;
        h.height = -h.height;
    }
    if (h.width < 1 || h.height < 1 || h.width > kMaxPictureSide || h.height > kMaxPictureSide)
        Invalid();
    return h;
}

// Colours come out as 0x00RRGGBB. The fourth byte of a 4-byte entry is ignored, so palette pixels
// get alpha 0. Callers must ensure at most 8 bits per pixel.
std::vector<uint32_t> ReadPalette(const ByteReader& in, const Header& h)
{
    uint32_t count = h.colorsUsed != 0 ? h.colorsUsed : (1u << h.bits);
    if (count > 256)
        count = 256;
    // The table has 256 entries whatever the file declares, so any index from a pixel byte stays
    // inside it; undeclared entries read as 0.
    std::vector<uint32_t> palette(256, 0);
    const uint8_t* p = in.At(h.paletteOffset, static_cast<size_t>(count) * h.paletteEntrySize);
    for (uint32_t i = 0; i < count; ++i, p += h.paletteEntrySize)
        palette[i] = p[0] | (p[1] << 8) | (p[2] << 16);
    return palette;
}

void StorePixel(TDIBPicture& picture, int memoryRow, int x, uint32_t pixel)
{
    std::memcpy(&picture.Pixels[(static_cast<size_t>(memoryRow) * picture.Width + x) * 4], &pixel,
                4);
}

void DecodeUncompressed(const ByteReader& in, const Header& h, TDIBPicture& picture)
{
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits give (72 + 31) / 32 = 3 units, or
    // 12 bytes.
    const size_t stride = ((static_cast<size_t>(h.width) * h.bits + 31) / 32) * 4;
    const uint8_t* base = in.At(h.pixelOffset, stride * h.height);
    std::vector<uint32_t> palette;
    if (h.bits <= 8)
        palette = ReadPalette(in, h);
    uint32_t masks[4] = {h.masks[0], h.masks[1], h.masks[2], h.masks[3]};
    bool fields = h.compression == kBitFields || h.compression == kAlphaBitFields;
    // Without bit fields a 16-bit pixel is 5-5-5 with the top bit unused, and masks found in a
    // longer header are overridden.
    if (h.bits == 16 && !fields) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
        masks[3] = 0;
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    // Pixels already in the memory layout are copied whole, which also carries over their fourth
    // byte even when no alpha mask is given.
    const bool plain32 =
        h.bits == 32 &&
        (!fields || (masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF));
    for (int fileRow = 0; fileRow < h.height; ++fileRow) {
        const uint8_t* row = base + stride * fileRow;
        // In a top-down file of height 3, file row 0 goes to memory row 2.
        int memoryRow = h.topDown ? h.height - 1 - fileRow : fileRow;
        for (int x = 0; x < h.width; ++x) {
            uint32_t pixel = 0;
            switch (h.bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
                pixel = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                pixel = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
                break;
            case 8:
                pixel = palette[row[x]];
                break;
            case 24:
                pixel = row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
                break;
            case 16:
            case 32: {
                uint32_t raw = 0;
                // For 16 bits only two bytes are copied; the upper half of raw stays 0 from its
                // initializer.
                std::memcpy(&raw, row + x * (h.bits / 8), h.bits / 8);
                if (plain32) {
                    pixel = raw;
                } else {
                    pixel = blue.Get(raw) | (green.Get(raw) << 8) | (red.Get(raw) << 16) |
                            (static_cast<uint32_t>(masks[3] ? alpha.Get(raw) : 0) << 24);
                }
                break;
            }
            default:
                Invalid();
            }
            StorePixel(picture, memoryRow, x, pixel);
        }
    }
}

// Run-length data: pairs (count, index) and escapes 0,0 end of line; 0,1 end
// of bitmap; 0,2,dx,dy delta; 0,n,n literal indices (padded to 16 bits).
void DecodeRunLength(const ByteReader& in, const Header& h, TDIBPicture& picture)
{
    // Line ends and deltas can only move y upward from the bottom row, so a top-down image has no
    // meaning here.
    if (h.topDown)
        Invalid();
    std::vector<uint32_t> palette = ReadPalette(in, h);
    const bool four = h.compression == kRle4;
    // A zero-length request proves that the offset lies within the file, so the subtraction on the
    // next line cannot wrap.
    const uint8_t* p = in.At(h.pixelOffset, 0);
    const uint8_t* end = p + (in.Size() - h.pixelOffset);
    int x = 0, y = 0; // y counts memory rows (bottom-up)
    // Pixels outside the picture are dropped, but x still advances, so an overlong run does not
    // spill into the next row.
    auto put = [&](uint32_t index) {
        if (x < h.width && y < h.height)
            StorePixel(picture, y, x, palette[index & 0xFF]);
        ++x;
    };
    while (p + 2 <= end && y < h.height) {
        uint8_t count = p[0], value = p[1];
        p += 2;
        if (count != 0) {
            // A 4-bit run alternates the two halves of its byte, high half first: count 5 with
            // value 0x3A gives 3, A, 3, A, 3.
            for (int i = 0; i < count; ++i)
                put(four ? ((i & 1) ? value & 15 : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (p + 2 > end)
                break;
            // Skipped pixels are not written and keep the zeros from the allocation.
            x += p[0];
            y += p[1];
            p += 2;
        } else {
            size_t bytes = four ? (value + 1) / 2 : value;
            // Five 4-bit literals take 3 bytes and are padded to 4. The check that follows
            // includes the padding.
            size_t padded = (bytes + 1) & ~size_t(1);
            if (static_cast<size_t>(end - p) < padded)
                Invalid();
            for (int i = 0; i < value; ++i)
                put(four ? ((i & 1) ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i]);
            p += padded;
        }
    }
}

} // namespace

void DecodeBitmapFile(const std::string& bytes, TDIBPicture& picture)
{
    ByteReader in(bytes);
    Header h = ReadHeader(in);
    const bool runLength = h.compression == kRle8 || h.compression == kRle4;
    if (runLength &&
        ((h.compression == kRle8 && h.bits != 8) || (h.compression == kRle4 && h.bits != 4)))
        Invalid();
    if (!runLength && h.compression != kRgb && h.compression != kBitFields &&
        h.compression != kAlphaBitFields)
        Invalid();
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        Invalid();
    // The length of run-length data says nothing about the picture size, so a tiny file could
    // claim a huge one. The pixel count is capped before allocation, in 64 bits so that the
    // product cannot overflow an int.
    if (runLength && static_cast<uint64_t>(h.width) * static_cast<uint64_t>(h.height) >
                         kMaxCompressedPicturePixels)
        Invalid();
    if (!runLength) {
        // The pixel rows must all be in the file before memory is taken for them.
        const size_t stride = ((static_cast<size_t>(h.width) * h.bits + 31) / 32) * 4;
        in.At(h.pixelOffset, stride * h.height);
    }
    picture.Width = h.width;
    picture.Height = h.height;
    picture.Is32BitBitmap = h.bits == 32;
    // Zeroing matters for run-length pictures, whose data may skip pixels or end early.
    picture.Pixels.assign(static_cast<size_t>(h.width) * h.height * 4, 0);
    if (runLength)
        DecodeRunLength(in, h, picture);
    else
        DecodeUncompressed(in, h, picture);
}

std::string EncodeBitmapFile(const TAbstractSuperDIB& dib, int bitsPerPixel)
{
    // Any request other than 32 is written as 24 bits.
    const int bytesPerPixel = bitsPerPixel == 32 ? 4 : 3;
    // An image without pixels yields a valid 54-byte header with zero dimensions and no rows.
    const int width = dib.Bits() ? dib.Width() : 0;
    const int height = dib.Bits() ? dib.Height() : 0;
    const size_t stride = ((static_cast<size_t>(width) * bytesPerPixel + 3) / 4) * 4;
    const size_t imageSize = stride * height;
    std::string out(54 + imageSize, '\0');
    auto put32 = [&out](size_t offset, uint32_t v) { std::memcpy(&out[offset], &v, 4); };
    auto put16 = [&out](size_t offset, uint16_t v) { std::memcpy(&out[offset], &v, 2); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<uint32_t>(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // A positive height marks the file as bottom-up, matching the memory rows, which are therefore
    // written in order.
    put32(22, static_cast<uint32_t>(height));
    put16(26, 1);
    put16(28, static_cast<uint16_t>(bytesPerPixel * 8));
    put32(34, static_cast<uint32_t>(imageSize));
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = dib.Bits() + static_cast<size_t>(row) * width * 4;
        char* dst = &out[54 + stride * row];
        // Copying three of the four bytes keeps B, G, R and drops alpha.
        for (int x = 0; x < width; ++x)
            std::memcpy(dst + x * bytesPerPixel, src + x * 4, bytesPerPixel);
    }
    return out;
}
