/*
 * Mixes colours into 24-bit face pixels in place. BlendSnapshot replaces the face with a weighted
 * mix of a tint and a snapshot, while BlendShadeMask darkens or tints the existing face through a
 * mask, placed by an offset such as ShadeOffset computes. Both put the colour into pixel byte
 * order first, so that one channel index serves every buffer.
 */
#include "imaging/dib/texture_blend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/dib/rtl_math.h"

namespace {

// The colour's channels in pixel byte order (blue, green, red).
void PixelBytes(uint32_t color, uint8_t bytes[3])
{
    bytes[0] = static_cast<uint8_t>(color >> 16);
    bytes[1] = static_cast<uint8_t>(color >> 8);
    bytes[2] = static_cast<uint8_t>(color);
}

} // namespace

void BlendSnapshot(const TTextureView& face, const TTextureView& snapshot, uint8_t alpha,
                   uint32_t tint)
{
    uint8_t tintBytes[3];
    PixelBytes(tint, tintBytes);
    const int width = std::min(face.Width, snapshot.Width);
    const int height = std::min(face.Height, snapshot.Height);
    for (int y = 0; y < height; ++y) {
        uint8_t* out = face.Row(y);
        const uint8_t* behind = snapshot.Row(y);
        // The old face is not read. Alpha 0 gives the snapshot exactly and 255 the tint; alpha 128
        // with tint 200 over 100 gives 38300 / 255 = 150.
        for (int i = 0; i < width * 3; ++i)
            out[i] =
                static_cast<uint8_t>((alpha * tintBytes[i % 3] + (255 - alpha) * behind[i]) / 255);
    }
}

TDIBPoint ShadeOffset(int height, int angle)
{
    if (height <= 0)
        return {0, 0};
    // Angle 0 points straight down and growing angles turn toward the left: height 10 at 45
    // degrees gives (-7, 7), at 90 degrees (-10, 0).
    const double a = angle * std::numbers::pi / 180.0;
    return {static_cast<int32_t>(dib_rtl::Round(-std::sin(a) * height)),
            static_cast<int32_t>(dib_rtl::Round(std::cos(a) * height))};
}

void BlendShadeMask(const TTextureView& face, int x, int y, const TTextureView& mask,
                    TDIBPoint offset, int margin, uint32_t shadeColor)
{
    uint8_t shade[3];
    PixelBytes(shadeColor, shade);
    for (int row = 0; row < mask.Height; ++row) {
        const int fy = y + row + offset.Y - margin;
        if (fy < 0 || fy >= face.Height)
            continue;
        const uint8_t* m = mask.Row(row);
        uint8_t* out = face.Row(fy);
        for (int i = 0; i < mask.Width; ++i) {
            // Taking off the margin lines the mask's inner area up with the control, so the margin
            // itself can fall left of or above it.
            const int fx = x + i + offset.X - margin;
            if (fx < 0 || fx >= face.Width)
                continue;
            const double h = m[3 * i + 2] / 255.0;
            for (int c = 0; c < 3; ++c) {
                uint8_t& p = out[3 * fx + c];
                // The two parts are truncated separately, which can lose one level: pixel and
                // shade both 100 with a mask byte of 128 give 50 + 49 = 99.
                p = static_cast<uint8_t>(std::trunc(p * h) + std::trunc(shade[c] * (1 - h)));
            }
        }
    }
}
