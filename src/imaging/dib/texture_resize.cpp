/*
 * Resamples by walking the target and blending four neighbouring source pixels, with positions and
 * weights in units of 1/32768.
 */
#include "imaging/dib/texture_resize.h"

#include <algorithm>
#include <cstdint>

void SmoothResize(const TTextureView& src, const TTextureView& dst)
{
    if (src.Empty() || dst.Empty())
        return;
    // Widening 2 columns to 4 gives a step of 8192, so the target samples source positions 0,
    // 0.25, 0.5 and 0.75.
    const int64_t stepX = (int64_t(src.Width - 1) * 32768) / dst.Width;
    const int64_t stepY = (int64_t(src.Height - 1) * 32768) / dst.Height;
    int64_t sy = 0;
    for (int y = 0; y < dst.Height; ++y, sy += stepY) {
        const int r0 = static_cast<int>(sy >> 15);
        const uint8_t* row0 = src.Row(r0);
        const uint8_t* row1 = src.Row(std::min(r0 + 1, src.Height - 1));
        const int64_t fy = sy & 32767;
        uint8_t* out = dst.Row(y);
        int64_t sx = 0;
        for (int x = 0; x < dst.Width; ++x, sx += stepX) {
            const int t = static_cast<int>(sx >> 15);
            const int t1 = std::min(t + 1, src.Width - 1);
            const int64_t fx = sx & 32767;
            // Taking w1 and w3 as remainders makes the four weights add up to exactly 32768, so an
            // area of one colour keeps its value after the final shift.
            const int64_t w2 = (fx * (32768 - fy)) >> 15;
            const int64_t w1 = (32768 - fy) - w2;
            const int64_t w4 = (fx * fy) >> 15;
            const int64_t w3 = fy - w4;
            for (int c = 0; c < 3; ++c) {
                const int64_t sum = row0[3 * t + c] * w1 + row0[3 * t1 + c] * w2 +
                                    row1[3 * t + c] * w3 + row1[3 * t1 + c] * w4;
                out[3 * x + c] = static_cast<uint8_t>(sum >> 15);
            }
        }
    }
}
