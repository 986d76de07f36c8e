/*
 * Reads, writes, fills and copies 24-bit pixels through a view that does not own its memory. Rows
 * are reached through a signed stride, so the same arithmetic serves top-down and bottom-up
 * storage. Fills and copies clip to the view, while Pixel and SetPixel rely on the caller for
 * coordinates inside it. CopyPart narrows a copy of the source view and passes it to CopyFrom, and
 * TTextureImage goes through a view of its own vector.
 */
#include "imaging/dib/texture_image.h"

#include <algorithm>

uint32_t TTextureView::Pixel(int x, int y) const
{
    const uint8_t* p = Row(y) + 3 * x;
    return p[2] | (p[1] << 8) | (static_cast<uint32_t>(p[0]) << 16);
}

void TTextureView::SetPixel(int x, int y, uint32_t color) const
{
    uint8_t* p = Row(y) + 3 * x;
    p[0] = static_cast<uint8_t>(color >> 16);
    p[1] = static_cast<uint8_t>(color >> 8);
    p[2] = static_cast<uint8_t>(color);
}

void TTextureView::FillRect(int left, int top, int right, int bottom, uint32_t color) const
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width);
    bottom = std::min(bottom, Height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            SetPixel(x, y, color);
}

void TTextureView::CopyFrom(int x, int y, const TTextureView& source) const
{
    // With x = -2 and a source 5 wide, left is 0 and right is 3, so three pixels are copied
    // starting at source column 2.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.Width, Width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source.Height, Height); ++row)
        std::copy_n(source.Row(row - y) + 3 * (left - x), 3 * (right - left), Row(row) + 3 * left);
}

void TTextureView::CopyPart(const TTextureView& source, int left, int top) const
{
    TTextureView part = source;
    part.Width = std::max(0, std::min(Width, source.Width - left));
    part.Height = std::max(0, std::min(Height, source.Height - top));
    if (part.Width == 0 || part.Height == 0 || left < 0 || top < 0)
        return;
    part.Bits = source.Row(top) + 3 * left;
    CopyFrom(0, 0, part);
}

TTextureImage::TTextureImage(int width, int height, uint32_t color)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bits_(static_cast<size_t>(width_) * height_ * 3)
{
    View().FillRect(0, 0, width_, height_, color);
}

TTextureView TTextureImage::View()
{
    return {bits_.data(), static_cast<ptrdiff_t>(width_) * 3, width_, height_};
}

uint32_t TTextureImage::Pixel(int x, int y) const
{
    // View() is non-const because it hands out a writable pointer; this call only reads through
    // it.
    return const_cast<TTextureImage*>(this)->View().Pixel(x, y);
}
