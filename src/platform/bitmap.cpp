/*
 * Keeps a picture as packed rows, top row first, and converts it between pixel depths, BMP bytes
 * and QImage. Up to 8 bits a pixel is an index into the palette; above that it is blue, green and
 * red bytes. Reset sets size, format, stride, palette and buffer together, and pixel addresses are
 * computed from these fields, so they must always agree. PixelColor and SetPixelColor hide the
 * depth from their callers. Painting goes through the canvas, which works on the buffer itself or
 * on a copy that is written back when painting finishes.
 */
#include "platform/bitmap.h"

#include <QSaveFile>
#include <array>
#include <cstring>

#include "model/file_helpers.h"
#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "platform/graphics_errors.h"
#include "platform/text_codec.h"

namespace {

// The sixteen colours of a 4-bit display, in the window system's order.
constexpr std::array<TColor, 16> kSixteenColors = {
    clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
    clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

// For 8 bits the 16 basic colours, a 6 x 6 x 6 colour cube and 24 greys make 16 + 216 + 24 = 256
// entries, exactly what an index can reach. Depths above 8 also get the sixteen colours, which
// Reset then drops.
std::vector<TColor> DefaultPalette(int bits)
{
    if (bits == 1)
        return {clBlack, clWhite};
    std::vector<TColor> palette(kSixteenColors.begin(), kSixteenColors.end());
    if (bits == 8) {
        for (TColor b = 0; b < 6; ++b)
            for (TColor g = 0; g < 6; ++g)
                for (TColor r = 0; r < 6; ++r)
                    palette.push_back(r * 51 | (g * 51) << 8 | (b * 51) << 16);
        // The greys run from 10 (255 / 25) to 244 (24 * 255 / 25), leaving out black and white,
        // which the palette already holds.
        for (TColor level = 1; level <= 24; ++level) {
            const TColor v = level * 255 / 25;
            palette.push_back(v | v << 8 | v << 16);
        }
    }
    return palette;
}

// The squared distance is enough to rank colours, so no root is taken; its largest value, 3 * 255
// * 255 = 195075, fits an int easily.
int ColorDistance(TColor a, TColor b)
{
    const int dr = int(a & 0xFF) - int(b & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    return dr * dr + dg * dg + db * db;
}

} // namespace

int BitsPerPixel(TPixelFormat format)
{
    switch (format) {
    case pf1bit:
        return 1;
    case pf4bit:
        return 4;
    case pf8bit:
        return 8;
    case pf24bit:
        return 24;
    default:
        return 32;
    }
}

// The bitmap's canvas: 24- and 32-bit pixels are painted where they lie;
// palette pixels through a 32-bit copy.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

    TColor Pixel(int x, int y) override
    {
        const bool inside = x >= 0 && y >= 0 && x < bitmap_.Width() && y < bitmap_.Height();
        return inside ? bitmap_.PixelColor(x, y) : CLR_INVALID;
    }

    void SetPixel(int x, int y, TColor color) override
    {
        // A point outside the bitmap or the clip region is dropped before OnChanging, so listeners
        // hear nothing when no pixel is written.
        if (x < 0 || y < 0 || x >= bitmap_.Width() || y >= bitmap_.Height() || ClippedOut(x, y))
            return;
        if (OnChanging)
            OnChanging();
        bitmap_.SetPixelColor(x, y, color);
        bitmap_.Changed();
        if (OnChange)
            OnChange();
    }

protected:
    // Gives the painting code an image to draw on, or nullptr for an empty bitmap. Finished must
    // follow, to write palette pixels back and let the image go.
    QImage* Surface() override
    {
        if (bitmap_.Empty())
            return nullptr;
        const int bits = BitsPerPixel(bitmap_.format_);
        if (bits >= 24) {
            // This QImage borrows the bitmap's memory instead of copying it, so bits_ must not be
            // reallocated until Finished has released the image. The stride is passed along
            // because rows may be padded.
            surface_ =
                QImage(bitmap_.bits_.data(), bitmap_.width_, bitmap_.height_, bitmap_.stride_,
                       bits == 24 ? QImage::Format_BGR888 : QImage::Format_ARGB32);
        } else {
            surface_ = bitmap_.ToImage();
            // The untouched copy is what StoreChangedPixels compares with. It stays null for 24
            // and 32 bits, which tells Finished that there is nothing to write back.
            before_ = surface_.copy();
        }
        return &surface_;
    }

    void Finished(bool drawn) override
    {
        if (drawn && !before_.isNull())
            StoreChangedPixels();
        surface_ = QImage();
        before_ = QImage();
        if (drawn)
            bitmap_.Changed();
    }

    QSize Extent() const override { return QSize(bitmap_.Width(), bitmap_.Height()); }

private:
    // Only pixels whose colour changed are matched to the palette again. The others keep their
    // index, even where two entries hold the same colour, and the palette search is not run for
    // the whole picture.
    void StoreChangedPixels()
    {
        for (int y = 0; y < surface_.height(); ++y) {
            const auto* now = reinterpret_cast<const QRgb*>(surface_.constScanLine(y));
            const auto* was = reinterpret_cast<const QRgb*>(before_.constScanLine(y));
            for (int x = 0; x < surface_.width(); ++x)
                if (now[x] != was[x])
                    bitmap_.SetIndex(x, y, bitmap_.NearestIndex(ColorFromQRgb(now[x])));
        }
    }

    TBitmap& bitmap_;
    QImage surface_;
    QImage before_;
};

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format)
{
    Reset(width, height, format, DefaultPalette(BitsPerPixel(format)));
}

TBitmap::~TBitmap() = default;

// Copies pixels and settings but neither the OnChange handler nor the canvas, which stays bound to
// its own bitmap.
void TBitmap::Assign(const TBitmap& source)
{
    width_ = source.width_;
    height_ = source.height_;
    format_ = source.format_;
    stride_ = source.stride_;
    bits_ = source.bits_;
    palette_ = source.palette_;
    Transparent = source.Transparent;
    transparentMode_ = source.transparentMode_;
    transparentColor_ = source.transparentColor_;
    Changed();
}

// Lays out a new white picture and discards the old pixels. It does not call Changed; callers do
// that once their own pixels are in place.
void TBitmap::Reset(int width, int height, TPixelFormat format, std::vector<TColor> palette)
{
    const int bits = BitsPerPixel(format);
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    format_ = format;
    stride_ = DibStride(width_, bits);
    palette_ = bits <= 8 ? std::move(palette) : std::vector<TColor>{};
    // NearestIndex searches palette_, so the new palette has to be stored first.
    const uint8_t white = bits > 8 ? 0xFF : NearestIndex(clWhite);
    uint8_t fill = white;
    if (bits == 1)
        fill = white ? 0xFF : 0x00;
    else if (bits == 4)
        fill = static_cast<uint8_t>(white << 4 | white);
    bits_.assign(static_cast<size_t>(stride_) * height_, fill);
}

void TBitmap::SetSize(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    // The old pixels are set aside because Reset overwrites the buffer. Columns and rows added by
    // a larger size stay white from Reset.
    TBitmap old;
    old.Assign(*this);
    Reset(width, height, format_, palette_);
    // Comes to 0 for 1 and 4 bits, where several pixels share a byte and are copied one by one
    // below; from 8 bits up whole rows are copied.
    const int bytesPerPixel = BitsPerPixel(format_) / 8;
    const int shared = std::min(width_, old.width_);
    // With no column in common there is nothing to keep (and a bitmap
    // without columns has no rows in memory to copy from).
    for (int y = 0; shared > 0 && y < std::min(height_, old.height_); ++y) {
        if (bytesPerPixel > 0) {
            std::memcpy(ScanLine(y), old.ScanLine(y), static_cast<size_t>(shared) * bytesPerPixel);
            continue;
        }
        for (int x = 0; x < shared; ++x)
            SetIndex(x, y, old.Index(x, y));
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    const int bits = BitsPerPixel(format);
    // With equal depth the pixel memory already fits, so only the format's name changes and no
    // change is announced.
    if (bits == BitsPerPixel(format_)) {
        format_ = format;
        return;
    }
    TBitmap old;
    old.Assign(*this);
    // A palette is kept if the new depth can index all of it: 16 colours survive a move to 8 bits,
    // while 256 colours going to 4 bits give way to the default sixteen.
    const bool keepPalette = bits <= 8 && !palette_.empty() && palette_.size() <= (1u << bits);
    Reset(width_, height_, format, keepPalette ? palette_ : DefaultPalette(bits));
    const int oldBits = BitsPerPixel(old.format_);
    if (bits >= 24 && oldBits >= 24) {
        // Between 24 and 32 bits the colour bytes stay as they are, row by
        // row; a 32-bit pixel's fourth byte is 0xFF as SetPixelColor writes.
        const int from = oldBits / 8, to = bits / 8;
        for (int y = 0; y < height_; ++y) {
            const uint8_t* source = old.ScanLine(y);
            uint8_t* target = ScanLine(y);
            for (int x = 0; x < width_; ++x, source += from, target += to) {
                target[0] = source[0];
                target[1] = source[1];
                target[2] = source[2];
                if (to == 4)
                    target[3] = 0xFF;
            }
        }
    } else {
        // With a palette on either side each pixel travels as a colour and, in a palette format,
        // lands on the nearest entry.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                SetPixelColor(x, y, old.PixelColor(x, y));
    }
    Changed();
}

uint8_t* TBitmap::ScanLine(int y)
{
    return const_cast<uint8_t*>(std::as_const(*this).ScanLine(y));
}

// Checks the row only. The pointer holds until the buffer is next reallocated, as by SetSize,
// SetPixelFormat or a load.
const uint8_t* TBitmap::ScanLine(int y) const
{
    if (y < 0 || y >= height_)
        throw EInvalidGraphic("Scan line index out of range");
    return bits_.data() + static_cast<size_t>(y) * stride_;
}

// Replaces the colours but not the pixel indexes, so the picture is recoloured. A palette may be
// shorter than the depth allows; PixelColor shows indexes past its end as black.
void TBitmap::SetPalette(std::vector<TColor> palette)
{
    const int bits = BitsPerPixel(format_);
    // The depth is tested first, so the shift is never reached with 32 bits, where it would be
    // undefined.
    if (bits > 8 || palette.empty() || palette.size() > (1u << bits))
        throw EInvalidGraphic("Invalid palette for the pixel format");
    palette_ = std::move(palette);
    Changed();
}

// Does no bounds check; x and y must lie inside the bitmap, here and in SetIndex.
uint8_t TBitmap::Index(int x, int y) const
{
    const uint8_t* row = bits_.data() + static_cast<size_t>(y) * stride_;
    switch (format_) {
    case pf1bit:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 7 - 2 = 5.
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case pf4bit:
        // Even columns use the high half of the byte, odd ones the low half: x = 5 reads the low
        // half of byte 2.
        return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    default:
        return row[x];
    }
}

void TBitmap::SetIndex(int x, int y, uint8_t index)
{
    uint8_t* row = bits_.data() + static_cast<size_t>(y) * stride_;
    if (format_ == pf1bit) {
        // The mask touches one pixel and leaves its seven neighbours alone; for x = 10 it is 0x20.
        // Any index other than 0 sets the bit.
        const uint8_t mask = static_cast<uint8_t>(0x80 >> (x & 7));
        row[x >> 3] = static_cast<uint8_t>(index ? row[x >> 3] | mask : row[x >> 3] & ~mask);
    } else if (format_ == pf4bit) {
        uint8_t& byte = row[x >> 1];
        byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | (index & 0x0F))
                       : static_cast<uint8_t>((byte & 0x0F) | (index << 4));
    } else {
        row[x] = index;
    }
}

// Scans the whole palette on each call. The first of equally near entries wins, and an empty
// palette gives 0.
uint8_t TBitmap::NearestIndex(TColor color) const
{
    const TColor rgb = ColorToRGB(color) & 0xFFFFFF;
    size_t best = 0;
    for (size_t i = 1; i < palette_.size(); ++i)
        if (ColorDistance(palette_[i], rgb) < ColorDistance(palette_[best], rgb))
            best = i;
    return static_cast<uint8_t>(best);
}

TColor TBitmap::PixelColor(int x, int y) const
{
    const int bits = BitsPerPixel(format_);
    if (bits <= 8) {
        const uint8_t index = Index(x, y);
        return index < palette_.size() ? palette_[index] : clBlack;
    }
    const uint8_t* p = ScanLine(y) + static_cast<size_t>(x) * (bits / 8);
    // Memory holds blue first, a TColor has red in its lowest byte: bytes 10 20 30 (hex) become
    // 0x102030. A fourth byte is ignored.
    return p[2] | (p[1] << 8) | (p[0] << 16);
}

// Writes one pixel without announcing it, so loops can set many and call Changed once.
void TBitmap::SetPixelColor(int x, int y, TColor color)
{
    const int bits = BitsPerPixel(format_);
    if (bits <= 8) {
        SetIndex(x, y, NearestIndex(color));
        return;
    }
    const TColor rgb = ColorToRGB(color);
    uint8_t* p = ScanLine(y) + static_cast<size_t>(x) * (bits / 8);
    p[0] = static_cast<uint8_t>(rgb >> 16);
    p[1] = static_cast<uint8_t>(rgb >> 8);
    p[2] = static_cast<uint8_t>(rgb);
    if (bits == 32)
        p[3] = 0xFF;
}

// The canvas is made on first use and then kept; it refers back to this bitmap.
TCanvas& TBitmap::Canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<TBitmapCanvas>(*this);
    return *canvas_;
}

TColor TBitmap::TransparentColor() const
{
    if (transparentMode_ == tmFixed)
        return transparentColor_;
    // In automatic mode the bottom left pixel decides, so the answer follows the picture. An empty
    // bitmap has no such pixel and gives clDefault.
    return Empty() ? clDefault : PixelColor(0, height_ - 1);
}

// Passing clDefault returns to automatic mode; any other colour is fixed from then on.
void TBitmap::SetTransparentColor(TColor color)
{
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes))
        throw EFOpenError("Cannot open file \"" + fileName + "\".");
    LoadFromBytes(bytes);
}

void TBitmap::LoadFromBytes(const std::string& bytes)
{
    // Parsed before any field is touched, so if reading throws, the current picture remains.
    TDibPixels dib = ReadBmpFile(bytes);
    // Stays in force when the file's depth matches none of the candidates below.
    TPixelFormat format = pf32bit;
    for (TPixelFormat candidate : {pf1bit, pf4bit, pf8bit, pf24bit})
        if (BitsPerPixel(candidate) == dib.BitsPerPixel)
            format = candidate;
    Reset(dib.Width, dib.Height, format, std::move(dib.Palette));
    // The file's rows replace the white fill from Reset, so they must use the stride Reset has
    // just computed.
    bits_ = std::move(dib.Rows);
    Changed();
}

std::string TBitmap::SaveToBytes() const
{
    return WriteBmpFile(TDibPixels{width_, height_, BitsPerPixel(format_), palette_, bits_});
}

void TBitmap::SaveToFile(const std::string& fileName) const
{
    const std::string bytes = SaveToBytes();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was.
    QSaveFile file(ToQt(fileName));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit())
        throw EFOpenError("Cannot create file \"" + fileName + "\".");
}

QImage TBitmap::ToImage() const
{
    QImage image(width_, height_, QImage::Format_ARGB32);
    const int bits = BitsPerPixel(format_);
    for (int y = 0; y < height_; ++y) {
        // 32-bit rows are copied whole, fourth byte included; other depths go through PixelColor
        // and come out opaque.
        if (bits == 32) {
            std::memcpy(image.scanLine(y), ScanLine(y), static_cast<size_t>(width_) * 4);
            continue;
        }
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width_; ++x)
            row[x] = ToQColor(PixelColor(x, y)).rgb();
    }
    return image;
}

void TBitmap::AssignImage(const QImage& image)
{
    // Both formats use four bytes a pixel with the colours in the bitmap's own order, so their
    // rows can be copied without conversion.
    const bool sameLayout =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
    const QImage pixels = sameLayout ? image : image.convertToFormat(QImage::Format_ARGB32);
    width_ = pixels.width();
    height_ = pixels.height();
    format_ = pf32bit;
    stride_ = DibStride(width_, 32);
    palette_.clear();
    const size_t rowBytes = static_cast<size_t>(stride_);
    if (pixels.bytesPerLine() == stride_) {
        // The rows are one run in both.
        const uchar* first = pixels.constBits();
        bits_.assign(first, first + rowBytes * height_);
    } else {
        bits_.resize(rowBytes * height_);
        for (int y = 0; y < height_; ++y)
            std::memcpy(bits_.data() + rowBytes * y, pixels.constScanLine(y), rowBytes);
    }
    // RGB32 does not define its fourth byte, while ToImage and the canvas read it as alpha. Bytes
    // 3, 7, 11 and so on are therefore set to opaque.
    if (pixels.format() == QImage::Format_RGB32)
        for (size_t i = 3; i < bits_.size(); i += 4)
            bits_[i] = 0xFF;
    Changed();
}

void TBitmap::Changed()
{
    if (OnChange)
        OnChange();
}
