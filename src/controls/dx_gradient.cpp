/*
 * Builds gradient pictures in memory. MakeGradient fills the image with the start colour, gets one
 * colour per band from BuildColorRamp, then paints the bands in ascending order, each followed by
 * its optional dither. The dither touches only a strip up to 16 pixels deep, which TileStrip
 * repeats once the last band is done. The random generator belongs to the caller and advances with
 * each dithered picture.
 */
#include "controls/dx_gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "controls/dx_random.h"

namespace {

int Channel(uint32_t color, int shift)
{
    return static_cast<int>((color >> shift) & 0xFF);
}

bool AlongX(int direction)
{
    return direction == gdLeftRight || direction == gdRightLeft;
}

// Band i covers [Edge(i), Edge(i + 1)) of a side of the given length.
int Edge(int band, int length, int count)
{
    // Neighbouring bands share the same rounded edge, so they leave no gap or overlap: length 10
    // in 4 bands gives edges 0, 3, 5, 8, 10. With more bands than pixels some are simply empty.
    return MulDiv(band, length, count);
}

void FillBand(TdxPixels& image, bool alongX, int from, int to, uint32_t color)
{
    const int length = alongX ? image.width : image.height;
    const int across = alongX ? image.height : image.width;
    for (int along = std::max(from, 0); along < std::min(to, length); ++along)
        for (int other = 0; other < across; ++other)
            (alongX ? image.At(along, other) : image.At(other, along)) = color;
}

// Scatters the previous band's colour just inside the band's leading edge,
// within the 16-pixel strip that is tiled afterwards.
void DitherBand(TdxPixels& image, bool alongX, int edge, int count, uint32_t color,
                TdxRandom& random)
{
    // MakeGradient returns early for fewer than two bands, so count - 1 below is never zero.
    const int length = alongX ? image.width : image.height;
    const int strip = std::min(16, alongX ? image.height : image.width);
    if (alongX) {
        for (int y = 0; y < strip; ++y)
            for (int k = 0; k <= length / (count - 1); ++k) {
                // Random(k) stays below k, so the growing k crowds the pixels towards the edge and
                // thins them further in. An offset can reach past this band, as length / (count -
                // 1) exceeds the band's size, but the next FillBand paints over that part.
                const int x = random.Random(k) + edge;
                if (x >= 0 && x < length)
                    image.At(x, y) = color;
            }
        return;
    }
    // One draw here colours a run across the whole strip, while along X each row makes its own
    // draws.
    for (int k = 0; k <= length / (count - 1); ++k) {
        const int y = random.Random(k) + edge;
        if (y >= 0 && y < length)
            for (int x = 0; x < strip; ++x)
                image.At(x, y) = color;
    }
}

// Copies the first 16 rows (along X) or columns (along Y) across the image.
void TileStrip(TdxPixels& image, bool alongX)
{
    if (alongX) {
        // The last round may be partial or empty: for 40 rows, j = 1 fills rows 16 to 31 and j = 2
        // rows 32 to 39.
        for (int j = 1; j <= image.height / 16; ++j)
            for (int row = 0; row < 16 && 16 * j + row < image.height; ++row)
                for (int x = 0; x < image.width; ++x)
                    image.At(x, 16 * j + row) = image.At(x, row);
        return;
    }
    for (int j = 1; j <= image.width / 16; ++j)
        for (int column = 0; column < 16 && 16 * j + column < image.width; ++column)
            for (int y = 0; y < image.height; ++y)
                image.At(16 * j + column, y) = image.At(column, y);
}

} // namespace

int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // The product of two ints can exceed 32 bits, so it is formed in 64.
    const long long product = static_cast<long long>(value) * numerator;
    // Rounding works on magnitudes and the sign is put back last, so 5 / 2 gives 3 and -5 / 2
    // gives -3.
    const long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const long long magnitude =
        (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::vector<uint32_t> BuildColorRamp(uint32_t start, uint32_t end, int count, int direction)
{
    if (direction == gdRightLeft || direction == gdBottomTop)
        std::swap(start, end);
    // One colour has no steps between ends (and none would divide by zero).
    if (count < 2)
        return std::vector<uint32_t>(count == 1 ? 1 : 0, start);
    std::vector<uint32_t> ramp(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        uint32_t color = 0;
        for (int shift : {0, 8, 16}) {
            const double step = (Channel(end, shift) - Channel(start, shift)) / double(count - 1);
            // Each value is worked out from the start colour, not from the previous one, so
            // rounding errors do not add up: 0 to 100 over 5 colours gives 0, 25, 50, 75, 100.
            const int value = Channel(start, shift) + RoundHalfEven(i * step);
            color |= static_cast<uint32_t>(value) << shift;
        }
        ramp[static_cast<size_t>(i)] = color;
    }
    return ramp;
}

TdxPixels MakeGradient(int width, int height, uint32_t start, uint32_t end, int count,
                       int direction, bool dither, TdxRandom& random)
{
    TdxPixels image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    // The fill uses the start colour as given, before any swap.
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, start);
    if (image.pixels.empty() || count < 2)
        return image;
    const std::vector<uint32_t> ramp = BuildColorRamp(start, end, count, direction);
    const bool alongX = AlongX(direction);
    const int length = alongX ? image.width : image.height;
    for (int i = 0; i < count; ++i) {
        const int from = Edge(i, length, count);
        // Filling must come before this band's dither, and bands must go in ascending order, or a
        // fill would wipe out scattered pixels that should stay.
        FillBand(image, alongX, from, Edge(i + 1, length, count), ramp[static_cast<size_t>(i)]);
        if (dither && i > 0)
            DitherBand(image, alongX, from, count, ramp[static_cast<size_t>(i - 1)], random);
    }
    // Without dither this changes nothing, because each band has one colour across the picture.
    TileStrip(image, alongX);
    return image;
}
