#pragma once
// The pixel targets of the GIF library. TGIFBitmap is a device-independent
// bitmap in memory (1, 4, 8, 24 or 32 bits per pixel, rows bottom-up and
// 32-bit aligned as in a DIB) with an optional palette: rendered frames and
// imported pictures live in one. TGIFCanvas is a 32-bit B,G,R,A surface with
// the drawing operations frames and painters need (fill, copy, stretch,
// masked stretch). The window layer shows a canvas; nothing here needs Qt.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "imaging/gif/gif_types.h"

namespace vxgif {

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };
int BitsOfPixelFormat(TPixelFormat format);

// ((width x bits + alignment - 1) and not (alignment - 1)) shr 3.
int RowBytes(int width, int bitsPerPixel, int alignment);

// Largest pixel count a frame, bitmap or canvas may have; bigger sizes (from
// damaged files or careless callers) are refused before memory is taken.
// Tools that read untrusted data in bulk may lower it.
extern int64_t MaxSurfacePixels;

// What one picture read from a file may cost: its logical screen and each of
// its frames at most MaxPicturePixels (4096 x 4096), and its frames together
// at most MaxPictureTotalPixels, counted twice over: the pixels decoded and
// the screen-sized pictures the frames compose into. The game's own pictures
// (192 x 100, 24 frames at most) stay far below both; a file asking for more
// is refused before the memory is taken.
inline constexpr int64_t MaxPicturePixels = int64_t(1) << 24;
inline constexpr int64_t MaxPictureTotalPixels = int64_t(1) << 26;
// And at most this many frames, however small: each frame costs its own
// bookkeeping and painting, so many tiny frames cost as much as large ones.
inline constexpr int MaxPictureFrames = 4096;

class TGIFBitmap {
public:
    TGIFBitmap() = default;
    TGIFBitmap(int width, int height, TPixelFormat format = TPixelFormat::pf24bit);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    TPixelFormat PixelFormat() const { return format_; }
    // Changes the depth, converting the pixels (to the nearest palette entry
    // when going down to a palette format).
    void SetPixelFormat(TPixelFormat format);
    // New size; the pixels are cleared (palette index 0 or black).
    void SetSize(int width, int height);
    int Stride() const { return stride_; }
    // Row in top-down numbering; stored bottom-up.
    uint8_t* ScanLine(int row);
    const uint8_t* ScanLine(int row) const;
    // The colour of a pixel as 0xAARRGGBB (alpha 255).
    uint32_t PixelBGRA(int x, int y) const;
    // The palette as 0xAARRGGBB values, 256 entries (missing ones black).
    std::vector<uint32_t> PaletteBGRA() const;

    // Takes finished DIB bits (bottom-up, 32-bit aligned rows).
    void AssignDIB(int width, int height, TPixelFormat format, HPALETTE palette,
                   std::vector<uint8_t> bits);

    HPALETTE Palette;
    // Set for pictures whose Mask marks see-through pixels (non-zero = clear).
    bool Transparent = false;
    std::shared_ptr<TGIFBitmap> Mask;

private:
    int width_ = 0, height_ = 0;
    TPixelFormat format_ = TPixelFormat::pf24bit;
    int stride_ = 0;
    std::vector<uint8_t> bits_;
};

// A monochrome mask, rows padded to 16 bits, bit 1 = transparent pixel,
// most significant bit first.
struct TGIFMask {
    int Width = 0, Height = 0, RowBytes = 0;
    std::vector<uint8_t> Bits;
    bool IsSet(int x, int y) const
    {
        return (Bits[static_cast<size_t>(y) * RowBytes + (x >> 3)] & (0x80 >> (x & 7))) != 0;
    }
};

class TGIFCanvas {
public:
    TGIFCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect ClientRect() const { return TRect{0, 0, width_, height_}; }
    // Pixels as 0xAARRGGBB words, i.e. bytes B,G,R,A, rows top-down.
    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint32_t value) { Row(y)[x] = value; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    void Clear(uint32_t value);

    // Brush colour of FillRect.
    TColor BrushColor = clWhite;
    void FillRect(const TRect& rect);
    // Copies (stretching) a rectangle of another canvas.
    void CopyRect(const TRect& dest, const TGIFCanvas& source, const TRect& sourceRect);
    void StretchDraw(const TRect& dest, const TGIFBitmap& bitmap);
    // Stretches the source rectangle of a bitmap; pixels whose mask bit is
    // set keep the target.
    void MaskedStretchBlit(const TRect& dest, const TGIFBitmap& bitmap, const TRect& sourceRect,
                           const TGIFMask& mask, int maskX, int maskY);

    // Whether the surface is still in use by its owner (a painter with the
    // "check canvas" option stops when it is not).
    bool HandleValid() const { return valid_.load(); }
    void ReleaseHandle() { valid_.store(false); }

    // Called after drawing operations that report a change.
    std::function<void()> OnChange;
    void Changed()
    {
        if (OnChange)
            OnChange();
    }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::atomic<bool> valid_{true};
};

uint32_t ColorToBGRA(TColor color);

} // namespace vxgif
