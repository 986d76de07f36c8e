/*
 * Turns the bytes of a BMP file into pixel rows held from the top, and such rows back into file
 * bytes. Reading parses the header, checks depth and size, then copies the palette and the rows,
 * each only after its byte range is known to exist. A failed check throws, so the caller gets a
 * complete bitmap or none. Writing uses one form only: a 40-byte info header, no compression and
 * rows from the bottom up.
 */
#include "platform/bmp_file.h"

#include <cstring>

#include "platform/graphics_errors.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
// Bitmaps larger than this are refused before memory is taken.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

[[noreturn]] void Damaged(const std::string& what)
{
    throw EInvalidGraphic("Bitmap image is not valid: " + what);
}

class ByteReader {
public:
    explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}
    uint32_t U32(size_t at) const { return Read(at, 4); }
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(Read(at, 2)); }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    // Compares count with the bytes left after at instead of adding the two, so a huge offset
    // taken from the file cannot wrap around and pass.
    bool Has(size_t at, size_t count) const
    {
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    // Does no range check of its own: call Has for the whole range first. The pointer is into the
    // caller's string.
    const uint8_t* At(size_t at) const { return reinterpret_cast<const uint8_t*>(&bytes_[at]); }

private:
    uint32_t Read(size_t at, int count) const
    {
        if (!Has(at, static_cast<size_t>(count)))
            Damaged("the header is cut short");
        uint32_t value = 0;
        // Starts at the highest byte, so the stored bytes 42 4D give 0x4D42 on a host of either
        // byte order.
        for (int i = count - 1; i >= 0; --i)
            value = (value << 8) | static_cast<uint8_t>(bytes_[at + static_cast<size_t>(i)]);
        return value;
    }
    const std::string& bytes_;
};

struct Header {
    int width = 0, height = 0, bits = 0;
    bool topDown = false, core = false;
    uint32_t colorsUsed = 0;
    size_t paletteAt = 0;
};

Header ReadHeader(const ByteReader& in)
{
    if (in.U16(0) != 0x4D42)
        Damaged("no bitmap signature");
    Header header;
    const uint32_t size = in.U32(kFileHeaderSize);
    header.paletteAt = kFileHeaderSize + size;
    header.core = size == kCoreHeaderSize;
    if (header.core) {
        header.width = in.U16(kFileHeaderSize + 4);
        header.height = in.U16(kFileHeaderSize + 6);
        header.bits = in.U16(kFileHeaderSize + 10);
        return header;
    }
    if (size < kInfoHeaderSize || size > 1024)
        Damaged("unknown header size");
    header.width = in.I32(kFileHeaderSize + 4);
    const int32_t height = in.I32(kFileHeaderSize + 8);
    header.topDown = height < 0;
    // INT32_MIN has no positive counterpart in an int; it becomes 0 here, which CheckSize then
    // refuses.
    header.height = height == INT32_MIN ? 0 : (height < 0 ? -height : height);
    header.bits = in.U16(kFileHeaderSize + 14);
    const uint32_t compression = in.U32(kFileHeaderSize + 16);
    header.colorsUsed = in.U32(kFileHeaderSize + 32);
    // Masks are accepted only when they describe the B,G,R order that the rows are kept in anyway.
    // They sit 40 bytes after the header's start, whether a longer header contains them or they
    // follow a short one.
    const bool plainMasks = compression == kBiBitfields && header.bits == 32 &&
                            in.U32(kFileHeaderSize + 40) == 0xFF0000 &&
                            in.U32(kFileHeaderSize + 44) == 0xFF00 &&
                            in.U32(kFileHeaderSize + 48) == 0xFF;
    if (compression != kBiRgb && !plainMasks)
        Damaged("compressed or bit-field pixels are not read");
    if (compression == kBiBitfields && size == kInfoHeaderSize)
        header.paletteAt += 12; // the masks follow a short header
    return header;
}

void CheckSize(const Header& header)
{
    if (header.bits != 1 && header.bits != 4 && header.bits != 8 && header.bits != 24 &&
        header.bits != 32)
        Damaged("unsupported bits per pixel");
    if (header.width <= 0 || header.height <= 0)
        Damaged("empty or negative size");
    // The product is taken in 64 bits, since 65536 x 65536 would not fit an int. 8192 x 8192 is
    // exactly the limit and still passes.
    if (int64_t(header.width) * header.height > kMaxPixels)
        Damaged("too large");
}

std::vector<TColor> ReadPalette(const ByteReader& in, const Header& header)
{
    if (header.bits > 8)
        return {};
    const uint32_t most = 1u << header.bits;
    // A count of zero stands for a full palette, 16 entries at 4 bits. Core headers carry no count
    // and so take this path.
    const uint32_t count = header.colorsUsed == 0 ? most : header.colorsUsed;
    if (count > most)
        Damaged("palette larger than the pixel format allows");
    const size_t entrySize = header.core ? 3 : 4;
    if (!in.Has(header.paletteAt, count * entrySize))
        Damaged("the palette is cut short");
    std::vector<TColor> palette(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = in.At(header.paletteAt + i * entrySize);
        // The file stores blue, green, red; TColor keeps red in the lowest byte.
        palette[i] = entry[2] | (entry[1] << 8) | (entry[0] << 16);
    }
    return palette;
}

} // namespace

int DibStride(int width, int bitsPerPixel)
{
    // Five pixels of 24 bits are 120 bits: (120 + 31) / 32 is 4 words, so 16 bytes.
    return static_cast<int>((int64_t(width) * bitsPerPixel + 31) / 32 * 4);
}

TDibPixels ReadBmpFile(const std::string& bytes)
{
    const ByteReader in(bytes);
    const Header header = ReadHeader(in);
    CheckSize(header);
    TDibPixels dib;
    dib.Width = header.width;
    dib.Height = header.height;
    dib.BitsPerPixel = header.bits;
    dib.Palette = ReadPalette(in, header);
    const size_t stride = static_cast<size_t>(DibStride(dib.Width, dib.BitsPerPixel));
    const size_t pixelsAt = in.U32(10);
    if (!in.Has(pixelsAt, stride * static_cast<size_t>(dib.Height)))
        Damaged("the pixel data is cut short");
    dib.Rows.resize(stride * static_cast<size_t>(dib.Height));
    for (int y = 0; y < dib.Height; ++y) {
        // In a bottom-up file of three rows, the top row y = 0 is file row 2.
        const int fileRow = header.topDown ? y : dib.Height - 1 - y;
        std::memcpy(&dib.Rows[static_cast<size_t>(y) * stride],
                    in.At(pixelsAt + static_cast<size_t>(fileRow) * stride), stride);
    }
    return dib;
}

namespace {

void Put(std::string& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string WriteBmpFile(const TDibPixels& dib)
{
    const uint32_t stride = static_cast<uint32_t>(DibStride(dib.Width, dib.BitsPerPixel));
    const uint32_t paletteSize = static_cast<uint32_t>(dib.Palette.size() * 4);
    // A 256-entry palette puts the pixels at 14 + 40 + 1024 = 1078.
    const uint32_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + paletteSize;
    const uint32_t imageSize = stride * static_cast<uint32_t>(dib.Height);
    std::string out;
    out.reserve(pixelsAt + imageSize);
    out += "BM";
    Put(out, pixelsAt + imageSize, 4);
    Put(out, 0, 4);
    Put(out, pixelsAt, 4);
    Put(out, kInfoHeaderSize, 4);
    Put(out, static_cast<uint32_t>(dib.Width), 4);
    Put(out, static_cast<uint32_t>(dib.Height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(dib.BitsPerPixel), 2);
    Put(out, kBiRgb, 4);
    Put(out, imageSize, 4);
    Put(out, 3780, 4); // 96 dots per inch
    Put(out, 3780, 4);
    Put(out, static_cast<uint32_t>(dib.Palette.size()), 4);
    Put(out, 0, 4);
    // Swaps red and blue back, so 0x0000FF goes out as the bytes 00 00 FF 00.
    for (TColor color : dib.Palette)
        Put(out, ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF), 4);
    for (int y = dib.Height - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(&dib.Rows[static_cast<size_t>(y) * stride]),
                   stride);
    return out;
}
