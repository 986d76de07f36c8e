// Whole-image pixel operations: fills, alpha, the 3 x 3 filter, the
// nearest-neighbour stretch, regions from alpha or colour and the 8-bit output.
#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_palette.h"
#include "imaging/dib/win_dib.h"

namespace {

inline void StoreRawPixel(uint8_t* p, uint32_t v)
{
    // memcpy puts no alignment or aliasing demands on the byte pointer.
    std::memcpy(p, &v, 4);
}

inline uint32_t LoadPixel(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

void TAbstractSuperDIB::Fill(TDIBColor color)
{
    const uint32_t pixel = ColorToPixel(color);
    const size_t count = AvailableBytes() / 4;
    for (size_t i = 0; i < count; ++i)
        StoreRawPixel(bits_ + i * 4, pixel);
    NotifyChanged();
}

void TAbstractSuperDIB::FillRect(TDIBColor color, int x, int y, int width, int height)
{
    if (width < 1 || height < 1 || bits_ == nullptr)
        return;
    // Cutting off the left or top part shrinks the size by the same amount: x = -3 with width 10
    // becomes x = 0 with width 7.
    if (x < 0) {
        width += x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        y = 0;
    }
    if (x + width > width_)
        width = width_ - x;
    if (y + height > height_)
        height = height_ - y;
    // Clipping can leave nothing: at x = 120 in an image 100 wide, width has become -20.
    if (width < 1 || height < 1)
        return;
    const uint32_t pixel = ColorToPixel(color);
    for (int row = y; row < y + height; ++row) {
        uint8_t* p = ScanLine(row) + static_cast<size_t>(x) * 4;
        for (int col = 0; col < width; ++col, p += 4)
            StoreRawPixel(p, pixel);
    }
}

void TAbstractSuperDIB::SetAlpha(uint8_t value)
{
    const size_t count = AvailableBytes() / 4;
    for (size_t i = 0; i < count; ++i)
        bits_[i * 4 + 3] = value;
    NotifyChanged();
}

void TAbstractSuperDIB::ApplyFilter(const TDIBFilter& filter)
{
    if (bits_ == nullptr || AvailableBytes() < ByteCount())
        return;
    const int w = width_, h = height_;
    // Results go to a second image because each pixel needs its neighbours' unfiltered values.
    TWinDIB temporary(width_, height_);
    int divisor = filter.Divisor;
    // Without a positive divisor the kernel's own sum is used, which preserves brightness. A
    // kernel that adds up to 0 is not divided at all.
    if (divisor <= 0) {
        divisor = 0;
        for (const auto& row : filter.Kernel)
            for (int16_t k : row)
                divisor += k;
    }
    // The sums are 16-bit signed and wrap; so is the divisor.
    const auto divisor16 = static_cast<int16_t>(divisor);
    const int16_t offsets[3] = {filter.BlueOffset, filter.GreenOffset, filter.RedOffset};
    // The outermost rows and columns lack a full 3 x 3 neighbourhood and are not computed.
    for (int y = 1; y < h - 1; ++y) {
        uint8_t* out = temporary.ScanLine(y);
        for (int x = 1; x < w - 1; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int16_t sum = 0;
                for (int ky = 0; ky < 3; ++ky) {
                    const uint8_t* row = ScanLine(y - 1 + ky);
                    for (int kx = 0; kx < 3; ++kx) {
                        int product = filter.Kernel[ky][kx] * row[(x - 1 + kx) * 4 + channel];
                        // Only the final total has to fit, since intermediate wraps cancel out. On
                        // white, weights adding up to 128 give 128 * 255 = 32640, still in range;
                        // 129 gives 32895, which wraps to a negative value and is clamped to 0.
                        sum = static_cast<int16_t>(sum + product);
                    }
                }
                sum = static_cast<int16_t>(sum + offsets[channel]);
                int value = sum;
                if (divisor16 != 0)
                    value = static_cast<int16_t>(value / divisor16);
                out[x * 4 + channel] = static_cast<uint8_t>(std::clamp(value, 0, 255));
            }
            // Alpha is not filtered; the centre pixel's value is carried over.
            out[x * 4 + 3] = ScanLine(y)[x * 4 + 3];
        }
    }
    temporary.SetOpacity(filter.Opacity);
    temporary.DrawDIB(0, 0, w, h, *this, 0, 0);
}

// Nearest-neighbour scaling in integers: each step through the source has a whole part and a
// remainder in 65536ths, and an accumulator counting down by the remainder adds one extra source
// pixel whenever it would drop below zero. The sides of this image are divisors and must not be 0.
void TAbstractSuperDIB::StretchFrom(const TAbstractSuperDIB& source)
{
    if (bits_ == nullptr || source.bits_ == nullptr || AvailableBytes() < ByteCount() ||
        source.AvailableBytes() < source.ByteCount()) {
        NotifyChanged();
        return;
    }
    const int64_t sw = source.width_, sh = source.height_, dw = width_, dh = height_;
    const int64_t stepX = sw / dw, stepY = sh / dh;
    const auto fracX = static_cast<uint16_t>(((sw * 65536) / dw) % 65536);
    const auto fracY = static_cast<uint16_t>(((sh * 65536) / dh) % 65536);
    int64_t sourceRow = 0;
    uint16_t rowAccumulator = fracY;
    uint8_t* out = bits_;
    for (int64_t row = 0; row < dh; ++row) {
        // The clamp is needed because carries can lead past the last row: from 2 rows to 8,
        // sourceRow reaches 2 after the sixth output row.
        const uint8_t* in = source.bits_ + std::min(sourceRow, sh - 1) * sw * 4;
        int64_t column = 0;
        // Restarting the accumulator on each row makes all rows pick the same columns. From 2
        // columns to 4, stepX is 0 and fracX is 32768: the carry comes after the second pixel, so
        // the columns read are 0, 0, 1, 1.
        uint16_t accumulator = 65535;
        for (int64_t col = 0; col < dw; ++col) {
            std::memcpy(out, in + std::min(column, sw - 1) * 4, 4);
            out += 4;
            column += stepX;
            if (accumulator < fracX)
                ++column;
            accumulator = static_cast<uint16_t>(accumulator - fracX);
        }
        sourceRow += stepY;
        if (rowAccumulator < fracY)
            ++sourceRow;
        rowAccumulator = static_cast<uint16_t>(rowAccumulator - fracY);
    }
    NotifyChanged();
}

// Collects each row's runs of qualifying pixels as rectangles one pixel high, with right and
// bottom exclusive: if only x = 1 and x = 2 qualify in row y, the result is {1, y, 3, y + 1}. Runs
// in neighbouring rows are not merged.
template <typename Test>
std::unique_ptr<TDIBRegion> TAbstractSuperDIB::RegionFrom(Test qualifies) const
{
    auto region = std::make_unique<TDIBRegion>();
    region->Bounds = {0, 0, width_, height_};
    if (bits_ != nullptr && AvailableBytes() >= ByteCount()) {
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = ScanLine(y);
            int start = -1;
            for (int x = 0; x < width_; ++x) {
                bool in = qualifies(LoadPixel(row + x * 4));
                if (in && start < 0)
                    start = x;
                else if (!in && start >= 0) {
                    region->Rects.push_back({start, y, x, y + 1});
                    start = -1;
                }
            }
            // A run that reaches the right edge meets no failing pixel to close it.
            if (start >= 0)
                region->Rects.push_back({start, y, width_, y + 1});
        }
    }
    // Null stands both for no qualifying pixel and for an image without complete pixel data, so
    // callers must test the result.
    if (region->Rects.empty())
        return nullptr;
    return region;
}

std::unique_ptr<TDIBRegion> TAbstractSuperDIB::RegionFromAlpha(uint8_t level) const
{
    // The comparison is strict: level 0 takes every pixel that is not fully transparent, and level
    // 255 takes none.
    return RegionFrom([level](uint32_t pixel) { return (pixel >> 24) > level; });
}

std::unique_ptr<TDIBRegion> TAbstractSuperDIB::RegionFromColor(TDIBColor color) const
{
    // The region is made of the pixels that differ from this colour; alpha is masked out on both
    // sides of the comparison.
    const uint32_t key = ColorToPixel(color) & 0xFFFFFF;
    return RegionFrom([key](uint32_t pixel) { return (pixel & 0xFFFFFF) != key; });
}

void TAbstractSuperDIB::Render8Bit(TDIB8BitDevice& dc, int x, int y, int width, int height,
                                   uint16_t srcX, uint16_t srcY, uint32_t /*rop*/,
                                   const TDIBPalette& palette) const
{
    // An unsuitable palette or device raises an error, whereas an empty or outside source area
    // below just draws nothing.
    if (!palette.UseTable() || palette.LookupTable() == nullptr)
        throw EDIBError("Render8Bit can only be used with a palette containing a lookup table");
    if (dc.BitsPerPixel() != 8)
        throw EDIBError("Render8Bit can only be used to blit to an 8 bit DC");
    if (srcX >= width_ || srcY >= height_ || width < 1 || height < 1 || bits_ == nullptr ||
        AvailableBytes() < ByteCount())
        return;
    // Never read outside the image.
    width = std::min(width, width_ - srcX);
    height = std::min(height, height_ - srcY);
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 gives a stride of 8.
    const int stride = (width + 3) & ~3;
    std::vector<uint8_t> indices(static_cast<size_t>(stride) * height, 0);
    const uint8_t* table = palette.LookupTable();
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = ScanLine(srcY + row) + static_cast<size_t>(srcX) * 4;
        // The device takes rows bottom-up, so the top source row is written last in the buffer.
        uint8_t* out = indices.data() + static_cast<size_t>(height - 1 - row) * stride;
        // Bytes are blue, green, red, matching the order BuildTable filled: 12, 8, 4 gives 3 + 2 *
        // 64 + 1 * 4096 = 4227.
        for (int col = 0; col < width; ++col, in += 4)
            out[col] = table[in[0] / 4 + (in[1] / 4) * 64 + (in[2] / 4) * 4096];
    }
    dc.SetDIBitsToDevice(x, y, width, height, indices.data(), stride, palette.Entries());
}
