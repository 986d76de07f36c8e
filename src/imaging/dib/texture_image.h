#pragma once
// 24-bit pixels for the texture panel's arithmetic: a view over rows of
// blue, green, red bytes (someone else's scan lines) and a small image that
// owns its rows (masks, snapshots, test fixtures). Colours are 0x00BBGGRR.

#include <cstddef>
#include <cstdint>
#include <vector>

struct TTextureView {
    uint8_t* Bits = nullptr; // row 0, the top row
    ptrdiff_t Stride = 0;    // bytes from one row to the next (may be negative)
    int Width = 0;
    int Height = 0;

    uint8_t* Row(int y) const { return Bits + y * Stride; }
    bool Empty() const { return Width <= 0 || Height <= 0 || Bits == nullptr; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t color) const;
    // Fills [left, right) x [top, bottom), clipped to the view.
    void FillRect(int left, int top, int right, int bottom, uint32_t color) const;
    // Copies source with its top-left at (x, y), clipped to this view.
    void CopyFrom(int x, int y, const TTextureView& source) const;
    // Fills this view from source's pixels that start at (left, top),
    // clipped to both views.
    void CopyPart(const TTextureView& source, int left, int top) const;
};

class TTextureImage {
public:
    TTextureImage() = default;
    TTextureImage(int width, int height, uint32_t color = 0xFFFFFF);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TTextureView View();
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t color) { View().SetPixel(x, y, color); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bits_;
};
