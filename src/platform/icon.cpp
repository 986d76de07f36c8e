/*
 * Reads and writes Windows icon files and holds one picture for drawing. Loading keeps the file's
 * bytes beside the image decoded from its first picture, so saving can return them unchanged; an
 * image set directly has no bytes and is encoded on demand as a single 32-bit picture. Decoding
 * checks the header, the directory entry and the picture's bounds before it reads pixels, and
 * reports damage as EInvalidGraphic. Methods that replace or clear the content finish by running
 * OnChange.
 */
#include "platform/icon.h"

#include <QByteArray>
#include <cstdint>
#include <string_view>

#include "model/file_helpers.h"
#include "platform/canvas.h"
#include "platform/graphics_errors.h"

namespace {

constexpr size_t DirectoryHeader = 6;
constexpr size_t DirectoryEntry = 16;
constexpr size_t InfoHeaderSize = 40;
// Icons are at most 256 pixels square; anything larger is damage.
constexpr int MaxSide = 256;

// Reads a little-endian number; the caller must have checked that four bytes exist at the offset.
// The bytes pass through uint8_t because a signed char of 0x80 or more would spread its sign over
// the higher bits.
uint32_t U32(std::string_view b, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at]) |
                                 (static_cast<uint8_t>(b[at + 1]) << 8) |
                                 (static_cast<uint8_t>(b[at + 2]) << 16)) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

uint16_t U16(std::string_view b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) |
                                 (static_cast<uint8_t>(b[at + 1]) << 8));
}

void Put16(std::string& out, uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

[[noreturn]] void IconDamaged(const std::string& what)
{
    throw EInvalidGraphic("Invalid icon: " + what);
}

// Bitmap rows are padded to a multiple of 4 bytes: a 1-bit row 33 pixels wide needs 5 bytes and
// takes (33 + 31) / 32 * 4 = 8.
size_t RowBytes(int width, int bits)
{
    return ((static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32) * 4;
}

// Index or colour bits of pixel x in a bottom-up DIB row.
uint32_t PixelBits(const uint8_t* row, int x, int bits)
{
    switch (bits) {
    case 1:
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
        return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
    case 8:
        return row[x];
    case 24:
        return row[x * 3] | (row[x * 3 + 1] << 8) | (static_cast<uint32_t>(row[x * 3 + 2]) << 16);
    default:
        return U32(std::string_view(reinterpret_cast<const char*>(row + x * 4), 4), 0);
    }
}

QImage DecodeDib(std::string_view pic)
{
    if (pic.size() < InfoHeaderSize)
        IconDamaged("picture header cut short");
    const size_t headerSize = U32(pic, 0);
    const auto width = static_cast<int32_t>(U32(pic, 4));
    const auto doubleHeight = static_cast<int32_t>(U32(pic, 8));
    const int bits = U16(pic, 14);
    const uint32_t compression = U32(pic, 16);
    uint32_t used = U32(pic, 32);
    // The header's height counts the colour rows and the mask rows together, so a 32-pixel icon
    // says 64. A negative height is refused below.
    const int height = doubleHeight / 2;
    if (headerSize < InfoHeaderSize || headerSize > pic.size())
        IconDamaged("bad picture header size");
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        IconDamaged("picture size out of range");
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        IconDamaged("unsupported picture format");
    const uint32_t maxColors = bits <= 8 ? (1u << bits) : 0;
    // A count of 0 stands for the full table, 256 entries at 8 bits.
    if (used == 0 || used > maxColors)
        used = maxColors;
    const size_t paletteAt = headerSize;
    const size_t pixelsAt = paletteAt + used * 4;
    const size_t colorRow = RowBytes(width, bits), maskRow = RowBytes(width, 1);
    const size_t maskAt = pixelsAt + colorRow * static_cast<size_t>(height);
    // For 16 x 16 at 4 bits with 16 colours and a 40-byte header, the pixels start at 104, the
    // mask at 104 + 8 * 16 = 232, and the data ends at 232 + 4 * 16 = 296.
    const size_t needed = maskAt + maskRow * static_cast<size_t>(height);
    if (needed > pic.size())
        IconDamaged("picture data cut short");
    auto bytes = reinterpret_cast<const uint8_t*>(pic.data());
    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bytes + pixelsAt + colorRow * static_cast<size_t>(height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            uint32_t v = PixelBits(row, x, bits);
            // An index past the palette becomes black instead of reading other data as a colour.
            // Palette entries are stored blue, green, red, spare, so a little-endian read gives
            // QRgb order; the spare byte is masked off below.
            if (bits <= 8)
                v = v < used ? U32(pic, paletteAt + v * 4) : 0;
            const uint32_t alpha = bits == 32 ? (v >> 24) : 0xFF;
            // A 32-bit picture whose alpha bytes are all 0 counts as having no alpha; taken
            // literally, it would be invisible.
            anyAlpha = anyAlpha || (bits == 32 && alpha != 0);
            out[x] = (alpha << 24) | (v & 0xFFFFFF);
        }
    }
    // Without an alpha channel the AND mask says what is transparent.
    if (!anyAlpha) {
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = bytes + maskAt + maskRow * static_cast<size_t>(height - 1 - y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = PixelBits(row, x, 1) ? 0u : (out[x] | 0xFF000000u);
        }
    }
    return image;
}

} // namespace

QImage DecodeIconPicture(const std::string& fileImage, int index)
{
    const std::string_view b(fileImage);
    if (b.size() < DirectoryHeader || U16(b, 0) != 0 || U16(b, 2) != 1)
        IconDamaged("not an icon file image");
    const int count = U16(b, 4);
    if (index < 0 || index >= count)
        IconDamaged("no picture " + std::to_string(index));
    const size_t entry = DirectoryHeader + static_cast<size_t>(index) * DirectoryEntry;
    if (entry + DirectoryEntry > b.size())
        IconDamaged("directory cut short");
    const uint32_t size = U32(b, entry + 8), offset = U32(b, entry + 12);
    // Comparing with what is left after the offset avoids adding the two 32-bit numbers, whose sum
    // could wrap and pass the check.
    if (offset > b.size() || size > b.size() - offset)
        IconDamaged("picture outside the file image");
    const std::string_view pic = b.substr(offset, size);
    // A PNG entry carries its own size and alpha, so it skips the bitmap path and its mask; the
    // size limit is checked after decoding.
    if (pic.starts_with("\x89PNG")) {
        QImage png = QImage::fromData(QByteArray(pic.data(), static_cast<qsizetype>(pic.size())));
        if (png.isNull() || png.width() > MaxSide || png.height() > MaxSide)
            IconDamaged("bad PNG picture");
        return png.convertToFormat(QImage::Format_ARGB32);
    }
    return DecodeDib(pic);
}

// Writes a one-picture icon file: the 6-byte header, one 16-byte entry, then the bitmap, which is
// built first because the entry holds its size.
std::string EncodeIcon(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const size_t maskRow = RowBytes(w, 1);
    std::string pic;
    Put32(pic, InfoHeaderSize);
    Put32(pic, static_cast<uint32_t>(w));
    Put32(pic, static_cast<uint32_t>(h * 2));
    Put16(pic, 1);
    Put16(pic, 32);
    pic.append(24, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            Put32(pic, row[x]);
    }
    // The mask marks fully transparent pixels, so an image whose alpha is 0 throughout still
    // decodes as transparent.
    for (int y = h - 1; y >= 0; --y) {
        std::string mask(maskRow, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                mask[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        pic += mask;
    }
    std::string out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, 1);
    // The size fields are one byte each, so 256 is written as 0.
    out += static_cast<char>(w >= MaxSide ? 0 : w);
    out += static_cast<char>(h >= MaxSide ? 0 : h);
    out += '\0';
    out += '\0';
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<uint32_t>(pic.size()));
    Put32(out, static_cast<uint32_t>(DirectoryHeader + DirectoryEntry));
    return out + pic;
}

void TIcon::LoadFromBytes(const std::string& bytes)
{
    // Decoding comes first: damaged bytes throw here, leaving the old image and bytes in place and
    // OnChange not run.
    QImage image = DecodeIconPicture(bytes, 0);
    image_ = std::move(image);
    bytes_ = bytes;
    Changed();
}

void TIcon::LoadFromFile(const std::string& fileName)
{
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes))
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    LoadFromBytes(bytes);
}

std::string TIcon::SaveToBytes() const
{
    if (Empty())
        return {};
    return bytes_.empty() ? EncodeIcon(image_) : bytes_;
}

void TIcon::Assign(const TIcon& source)
{
    if (&source == this)
        return;
    image_ = source.image_;
    bytes_ = source.bytes_;
    Changed();
}

void TIcon::Clear()
{
    image_ = QImage();
    bytes_.clear();
    Changed();
}

void TIcon::SetImage(const QImage& image)
{
    image_ = image.convertToFormat(QImage::Format_ARGB32);
    // The old file bytes no longer match the image; if kept, SaveToBytes would return them instead
    // of the new picture.
    bytes_.clear();
    Changed();
}

void TIcon::Draw(TCanvas& canvas, int x, int y) const
{
    if (!Empty())
        canvas.DrawAlphaImage(x, y, image_);
}

void TIcon::Changed()
{
    if (OnChange)
        OnChange();
}
