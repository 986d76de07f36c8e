#pragma once
// The framework's bitmap: Width x Height pixels in one of the device-
// independent formats, scan lines laid out as in a DIB (rows padded to four
// bytes; 24 bits B,G,R; 32 bits B,G,R,A; 1, 4 and 8 bits as indices into a
// palette, the leftmost pixel in the high bits), a canvas to draw on, a
// transparent colour, and BMP files.
//
// 24- and 32-bit bitmaps are drawn on in place; a palette bitmap is drawn on
// through a 32-bit copy whose changed pixels go back as the nearest
// palette entry.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "platform/colors.h"

class TCanvas;

// pfDevice is the screen's format, which is always 32 bits here.
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };
int BitsPerPixel(TPixelFormat format);

enum TBitmapTransparentMode { tmAuto, tmFixed };

class TBitmap {
public:
    TBitmap();
    // A new bitmap is white (in a palette format: the entry nearest white).
    TBitmap(int width, int height, TPixelFormat format = pfDevice);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    // Takes size, format, palette, pixels and transparency of another bitmap.
    void Assign(const TBitmap& source);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    // Keeps the pixels both sizes share; new pixels are white.
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return format_; }
    // Converts the pixels, to the nearest palette entry for palette formats.
    void SetPixelFormat(TPixelFormat format);

    // Row y counted from the top; raises EInvalidGraphic outside the bitmap.
    uint8_t* ScanLine(int y);
    const uint8_t* ScanLine(int y) const;
    int BytesPerScanLine() const { return stride_; }

    // Palette formats only: 2, 16 or 256 entries at most.
    const std::vector<TColor>& Palette() const { return palette_; }
    void SetPalette(std::vector<TColor> palette);

    TColor PixelColor(int x, int y) const;
    void SetPixelColor(int x, int y, TColor color);

    TCanvas& Canvas();

    // When set, Draw leaves the pixels of TransparentColor out.
    bool Transparent = false;
    TBitmapTransparentMode TransparentMode() const { return transparentMode_; }
    // tmAuto: the bottom-left pixel's colour.
    TColor TransparentColor() const;
    // Fixes the colour (tmFixed); clDefault returns to tmAuto.
    void SetTransparentColor(TColor color);

    // Raise EFOpenError for a file that cannot be opened and EInvalidGraphic
    // for damaged data; the bitmap is left unchanged then.
    void LoadFromFile(const std::string& fileName);
    void LoadFromBytes(const std::string& bytes);
    void SaveToFile(const std::string& fileName) const;
    std::string SaveToBytes() const;

    // The pixels as a 32-bit image (a copy).
    QImage ToImage() const;
    // Becomes a 32-bit bitmap of the image's size and pixels, as the image
    // converted to ARGB32 holds them (an opaque image's fourth byte 0xFF),
    // its rows taken over as they are where the image has that layout.
    void AssignImage(const QImage& image);

    std::function<void()> OnChange;

private:
    friend class TBitmapCanvas;
    void Reset(int width, int height, TPixelFormat format, std::vector<TColor> palette);
    uint8_t Index(int x, int y) const;
    void SetIndex(int x, int y, uint8_t index);
    uint8_t NearestIndex(TColor color) const;
    void Changed();

    int width_ = 0, height_ = 0;
    TPixelFormat format_ = pfDevice;
    int stride_ = 0;
    std::vector<uint8_t> bits_;
    std::vector<TColor> palette_;
    TBitmapTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TCanvas> canvas_;
};
