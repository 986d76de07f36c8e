/*
 * Provides two pixel surfaces: a bitmap in a palette or true-colour DIB layout, and a canvas with
 * one 32-bit BGRA value per pixel. Bitmap pixels are expanded to opaque BGRA, through a 256-entry
 * table or from their own channel bits, before they are drawn; format conversion expands them the
 * same way and then packs them again. StretchWalk does the scaling and clipping for CopyRect,
 * MaskedStretchBlit and StretchDraw, which also has a shortcut for 8-bit bitmaps at their own
 * size.
 */
#include "imaging/gif/gif_canvas.h"

#include <algorithm>
#include <cstring>

namespace vxgif {

// At four bytes per pixel this limits a canvas to 1 GiB of pixels.
int64_t MaxSurfacePixels = int64_t(1) << 28;

int BitsOfPixelFormat(TPixelFormat format)
{
    switch (format) {
    case TPixelFormat::pf1bit:
        return 1;
    case TPixelFormat::pf4bit:
        return 4;
    case TPixelFormat::pf8bit:
        return 8;
    case TPixelFormat::pf15bit:
    case TPixelFormat::pf16bit:
        return 16;
    case TPixelFormat::pf24bit:
        return 24;
    case TPixelFormat::pf32bit:
    case TPixelFormat::pfDevice:
        return 32;
    }
    return 32;
}

// The alignment is in bits and must be a power of two for the mask to work. A row of 10 pixels at
// 4 bits, aligned to 32, rounds 40 bits up to 64 and gives 8 bytes.
int RowBytes(int width, int bitsPerPixel, int alignment)
{
    return static_cast<int>(((static_cast<int64_t>(width) * bitsPerPixel + alignment - 1) &
                             ~static_cast<int64_t>(alignment - 1)) >>
                            3);
}

// TColor has red in its low byte and BGRA has blue there, so the outer channels swap: 0x00112233
// from ColorToRGB becomes 0xFF332211.
uint32_t ColorToBGRA(TColor color)
{
    TColor rgb = ColorToRGB(color);
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

static void CheckSurfaceSize(int width, int height)
{
    // Widening before the multiplication keeps the product from overflowing int. A width or height
    // of zero is accepted.
    if (width < 0 || height < 0 || static_cast<int64_t>(width) * height > MaxSurfacePixels)
        RaiseGIFError(gifmsg::InvalidDimensions);
}

// ---------------------------------------------------------------- TGIFBitmap

TGIFBitmap::TGIFBitmap(int width, int height, TPixelFormat format) : format_(format)
{
    SetSize(width, height);
}

void TGIFBitmap::SetSize(int width, int height)
{
    // The check comes before the fields change, so a rejected size leaves the bitmap as it was. An
    // accepted one discards the old pixels, even when the size is the same.
    CheckSurfaceSize(width, height);
    width_ = width;
    height_ = height;
    stride_ = RowBytes(width, BitsOfPixelFormat(format_), 32);
    bits_.assign(static_cast<size_t>(stride_) * height, 0);
}

uint8_t* TGIFBitmap::ScanLine(int row)
{
    if (row < 0 || row >= height_)
        RaiseGIFError(gifmsg::ScanLineRange);
    // Rows are stored bottom-up: in a bitmap 3 rows high, row 0 starts at 2 * stride_.
    return bits_.data() + static_cast<size_t>(height_ - 1 - row) * stride_;
}

const uint8_t* TGIFBitmap::ScanLine(int row) const
{
    return const_cast<TGIFBitmap*>(this)->ScanLine(row);
}

std::vector<uint32_t> TGIFBitmap::PaletteBGRA() const
{
    // The table has 256 entries whatever the palette's size, so a stray index byte reads opaque
    // black and not past the end.
    std::vector<uint32_t> table(256, 0xFF000000u);
    if (Palette) {
        size_t n = std::min<size_t>(256, Palette->size());
        for (size_t i = 0; i < n; ++i) {
            const TPaletteEntry& e = (*Palette)[i];
            table[i] =
                0xFF000000u | (uint32_t(e.peRed) << 16) | (uint32_t(e.peGreen) << 8) | e.peBlue;
        }
    } else if (format_ == TPixelFormat::pf1bit) {
        // Without a palette, 1-bit pixels are black and white; 4-bit and 8-bit ones come out
        // black.
        table[1] = 0xFFFFFFFFu;
    }
    return table;
}

static uint32_t PixelFromRow(const uint8_t* row, int x, TPixelFormat format,
                             const std::vector<uint32_t>& palette)
{
    switch (format) {
    case TPixelFormat::pf1bit:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
        return palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
    case TPixelFormat::pf4bit:
        // Even columns sit in the high half of the byte.
        return palette[(x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4)];
    case TPixelFormat::pf8bit:
        return palette[row[x]];
    case TPixelFormat::pf15bit:
    case TPixelFormat::pf16bit: {
        // Both formats are read as 5-5-5, so pf16bit has no sixth green bit here.
        uint16_t v = static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8));
        uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        // Scaling by 255 / 31 maps 31 to full 255, which a plain shift by 3 would leave at 248.
        return 0xFF000000u | ((r * 255 / 31) << 16) | ((g * 255 / 31) << 8) | (b * 255 / 31);
    }
    case TPixelFormat::pf24bit:
        return 0xFF000000u | (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) |
               row[3 * x];
    case TPixelFormat::pf32bit:
    case TPixelFormat::pfDevice:
        return 0xFF000000u | (uint32_t(row[4 * x + 2]) << 16) | (uint32_t(row[4 * x + 1]) << 8) |
               row[4 * x];
    }
    return 0xFF000000u;
}

uint32_t TGIFBitmap::PixelBGRA(int x, int y) const
{
    // This builds the whole colour table for a single pixel, so loops should fetch PaletteBGRA
    // once and use PixelFromRow, as the drawing methods do.
    return PixelFromRow(ScanLine(y), x, format_, PaletteBGRA());
}

static int NearestPaletteIndex(const std::vector<uint32_t>& palette, int count, uint32_t color)
{
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < count; ++i) {
        // Distance is the sum of the absolute channel differences. The strict comparison below
        // makes the lowest index win a tie.
        int d = std::abs(int((palette[i] >> 16) & 255) - int((color >> 16) & 255)) +
                std::abs(int((palette[i] >> 8) & 255) - int((color >> 8) & 255)) +
                std::abs(int(palette[i] & 255) - int(color & 255));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void TGIFBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == format_)
        return;
    // The result is built in a second bitmap, because the old rows, stride and palette are needed
    // until the last pixel has been read.
    TGIFBitmap converted;
    converted.format_ = format;
    converted.Palette = Palette;
    converted.SetSize(width_, height_);
    std::vector<uint32_t> source = PaletteBGRA();
    int bits = BitsOfPixelFormat(format);
    if (bits <= 8 && !converted.Palette) {
        // A palette format needs colours: the greys of its depth.
        TPaletteData greys(size_t(1) << bits);
        for (size_t i = 0; i < greys.size(); ++i) {
            // One bit gives 0 and 255; four bits give multiples of 17.
            uint8_t v = static_cast<uint8_t>(i * 255 / (greys.size() - 1));
            greys[i] = TPaletteEntry{v, v, v, 0};
        }
        converted.Palette = MakePalette(std::move(greys));
    }
    std::vector<uint32_t> target = converted.PaletteBGRA();
    // Only colours that the new depth can address are searched. A 256-entry palette is cut to 16
    // for pf4bit, so the index fits in half a byte.
    int targetCount = converted.Palette
                          ? std::min<int>(1 << std::min(bits, 8), int(converted.Palette->size()))
                          : 0;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* in = ScanLine(y);
        uint8_t* out = converted.ScanLine(y);
        for (int x = 0; x < width_; ++x) {
            uint32_t c = PixelFromRow(in, x, format_, source);
            switch (format) {
            case TPixelFormat::pf1bit:
            case TPixelFormat::pf4bit:
            case TPixelFormat::pf8bit: {
                // With an empty palette the count is raised to 1, which selects index 0.
                int index = NearestPaletteIndex(target, std::max(targetCount, 1), c);
                // The 4-bit and 1-bit cases OR into bytes shared by several pixels, which depends
                // on SetSize having zeroed the rows.
                if (bits == 8)
                    out[x] = static_cast<uint8_t>(index);
                else if (bits == 4)
                    out[x >> 1] |= static_cast<uint8_t>((x & 1) ? index : index << 4);
                else if (index & 1)
                    out[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
                break;
            }
            case TPixelFormat::pf15bit:
            case TPixelFormat::pf16bit: {
                // The top five bits of each channel are kept, so 131 is stored as 16 and reads
                // back as 131.
                uint16_t v = static_cast<uint16_t>(((c >> 19) & 31) << 10 | ((c >> 11) & 31) << 5 |
                                                   ((c >> 3) & 31));
                out[2 * x] = static_cast<uint8_t>(v);
                out[2 * x + 1] = static_cast<uint8_t>(v >> 8);
                break;
            }
            case TPixelFormat::pf24bit:
                out[3 * x] = static_cast<uint8_t>(c);
                out[3 * x + 1] = static_cast<uint8_t>(c >> 8);
                out[3 * x + 2] = static_cast<uint8_t>(c >> 16);
                break;
            case TPixelFormat::pf32bit:
            case TPixelFormat::pfDevice:
                // On a little-endian machine this stores blue, green, red and alpha, the order
                // PixelFromRow expects.
                std::memcpy(out + 4 * x, &c, 4);
                break;
            }
        }
    }
    if (bits > 8)
        converted.Palette = Palette;
    format_ = format;
    stride_ = converted.stride_;
    bits_ = std::move(converted.bits_);
    Palette = converted.Palette;
}

void TGIFBitmap::AssignDIB(int width, int height, TPixelFormat format, HPALETTE palette,
                           std::vector<uint8_t> bits)
{
    CheckSurfaceSize(width, height);
    width_ = width;
    height_ = height;
    format_ = format;
    stride_ = RowBytes(width, BitsOfPixelFormat(format), 32);
    // The bytes are expected bottom-up in rows padded to 32 bits. A short buffer is filled up with
    // zeros and a long one cut, so ScanLine stays inside it.
    bits.resize(static_cast<size_t>(stride_) * height);
    bits_ = std::move(bits);
    Palette = std::move(palette);
}

// ---------------------------------------------------------------- TGIFCanvas

TGIFCanvas::TGIFCanvas(int width, int height) : width_(width), height_(height)
{
    CheckSurfaceSize(width, height);
    // A new canvas is zero in the alpha byte too, unlike pixels from FillRect or a bitmap, which
    // have alpha 0xFF.
    pixels_.assign(static_cast<size_t>(width) * height, 0);
}

void TGIFCanvas::Clear(uint32_t value)
{
    std::fill(pixels_.begin(), pixels_.end(), value);
}

void TGIFCanvas::FillRect(const TRect& rect)
{
    TRect r;
    if (!IntersectRect(r, rect, ClientRect()))
        return;
    uint32_t value = ColorToBGRA(BrushColor);
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill(Row(y) + r.Left, Row(y) + r.Right, value);
}

namespace {

// Walks the target pixels of a stretch from source to destination,
// nearest-neighbour, clipped to the target surface.
template <typename Fn>
void StretchWalk(const TRect& dest, const TRect& source, int targetWidth, int targetHeight,
                 int sourceWidth, int sourceHeight, Fn&& fn)
{
    int dw = dest.Width(), dh = dest.Height(), sw = source.Width(), sh = source.Height();
    // Empty or reversed rectangles draw nothing, which also keeps the divisions by dw and dh below
    // from dividing by zero.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    TRect clip;
    if (!IntersectRect(clip, dest, TRect{0, 0, targetWidth, targetHeight}))
        return;
    // Source columns are the same for each row, so they are worked out once.
    std::vector<int> columns;
    columns.reserve(static_cast<size_t>(clip.Width()));
    for (int x = clip.Left; x < clip.Right; ++x) {
        // The offset counts from dest.Left and not from the clipped edge, so clipping does not
        // shift the picture. With dest from -2 to 2 and a source 2 wide, target column 0 reads
        // source column 1.
        int sx = source.Left + static_cast<int>(static_cast<int64_t>(x - dest.Left) * sw / dw);
        columns.push_back(sx);
    }
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        int sy = source.Top + static_cast<int>(static_cast<int64_t>(y - dest.Top) * sh / dh);
        if (sy < 0 || sy >= sourceHeight)
            continue;
        for (int i = 0; i < clip.Width(); ++i) {
            int sx = columns[static_cast<size_t>(i)];
            // Target pixels whose source lies outside the source surface keep their old value.
            if (sx >= 0 && sx < sourceWidth)
                fn(clip.Left + i, y, sx, sy);
        }
    }
}

} // namespace

void TGIFCanvas::CopyRect(const TRect& dest, const TGIFCanvas& source, const TRect& sourceRect)
{
    // Copying within one canvas could read pixels already overwritten, so the source is a
    // snapshot. The inner call sees a different object and does not recurse again.
    if (&source == this) {
        TGIFCanvas copy(width_, height_);
        copy.pixels_ = pixels_;
        CopyRect(dest, copy, sourceRect);
        return;
    }
    StretchWalk(dest, sourceRect, width_, height_, source.width_, source.height_,
                [&](int x, int y, int sx, int sy) { Row(y)[x] = source.Row(sy)[sx]; });
}

void TGIFCanvas::StretchDraw(const TRect& dest, const TGIFBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    std::vector<uint32_t> palette = bitmap.PaletteBGRA();
    TPixelFormat format = bitmap.PixelFormat();
    bool identity = dest.Width() == bitmap.Width() && dest.Height() == bitmap.Height();
    if (identity && format == TPixelFormat::pf8bit) {
        // The common case of frames drawn at their own size.
        TRect clip;
        if (!IntersectRect(clip, dest, ClientRect()))
            return;
        for (int y = clip.Top; y < clip.Bottom; ++y) {
            // The clip lies within dest, which has the bitmap's size here, so these row and column
            // offsets stay inside the bitmap.
            const uint8_t* in = bitmap.ScanLine(y - dest.Top);
            uint32_t* out = Row(y);
            for (int x = clip.Left; x < clip.Right; ++x)
                out[x] = palette[in[x - dest.Left]];
        }
        return;
    }
    StretchWalk(dest, TRect{0, 0, bitmap.Width(), bitmap.Height()}, width_, height_, bitmap.Width(),
                bitmap.Height(), [&](int x, int y, int sx, int sy) {
                    Row(y)[x] = PixelFromRow(bitmap.ScanLine(sy), sx, format, palette);
                });
}

void TGIFCanvas::MaskedStretchBlit(const TRect& dest, const TGIFBitmap& bitmap,
                                   const TRect& sourceRect, const TGIFMask& mask, int maskX,
                                   int maskY)
{
    if (bitmap.Empty())
        return;
    std::vector<uint32_t> palette = bitmap.PaletteBGRA();
    TPixelFormat format = bitmap.PixelFormat();
    StretchWalk(dest, sourceRect, width_, height_, bitmap.Width(), bitmap.Height(),
                [&](int x, int y, int sx, int sy) {
                    // The mask is looked up by source pixel, so it scales with the picture.
                    // (maskX, maskY) is the mask position of the source rectangle's corner: with
                    // Left = 10 and maskX = 3, source column 12 tests mask column 5.
                    int mx = sx - sourceRect.Left + maskX, my = sy - sourceRect.Top + maskY;
                    // A set mask bit leaves the canvas pixel alone. Positions outside the mask
                    // count as not set and are drawn.
                    bool clear = mx >= 0 && my >= 0 && mx < mask.Width && my < mask.Height &&
                                 mask.IsSet(mx, my);
                    if (!clear)
                        Row(y)[x] = PixelFromRow(bitmap.ScanLine(sy), sx, format, palette);
                });
}

} // namespace vxgif
