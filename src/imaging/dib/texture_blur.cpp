/*
 * Blurs 24-bit pixels in place with a Gaussian. GBlur builds one kernel and runs BlurRow over the
 * rows, then over the columns of that result; the two passes together equal a two-dimensional
 * blur, at a cost that grows with the kernel's width and not its square.
 */
#include "imaging/dib/texture_blur.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidest = 100;

uint8_t TrimReal(double s)
{
    if (s < 0)
        return 0;
    if (s >= 255)
        return 255;
    return static_cast<uint8_t>(std::trunc(s));
}

void Normalise(std::vector<float>& weights, int from, int to)
{
    double sum = 0;
    for (int j = from; j <= to; ++j)
        sum += weights[j];
    for (int j = from; j <= to; ++j)
        weights[j] = static_cast<float>(weights[j] / sum);
}

} // namespace

TGaussianKernel MakeGaussianKernel(double radius, double maxData, double granularity)
{
    std::vector<float> all(2 * kWidest + 1);
    for (int j = -kWidest; j <= kWidest; ++j) {
        const double ratio = j / radius;
        all[j + kWidest] = static_cast<float>(std::exp(-ratio * ratio / 2));
    }
    Normalise(all, 0, 2 * kWidest);
    int size = kWidest;
    double tail = 0;
    // The pair of weights that carries the tail past the limit is dropped too. For radius 2 and a
    // limit of 1/510, dropping down to 7 leaves a tail near 0.001, so pair 6 goes as well and Size
    // ends at 5. At least one neighbour on each side remains.
    while (tail < granularity / (2 * maxData) && size > 1) {
        tail += 2.0 * all[size + kWidest];
        --size;
    }
    // Scales the kept weights back to a sum of 1, since the cut would otherwise darken the
    // picture.
    Normalise(all, kWidest - size, kWidest + size);
    TGaussianKernel kernel;
    kernel.Size = size;
    kernel.Weights.assign(all.begin() + (kWidest - size), all.begin() + (kWidest + size + 1));
    return kernel;
}

void BlurRow(const TGaussianKernel& kernel, uint8_t* first, int count, ptrdiff_t step)
{
    if (count <= 0)
        return;
    // Collected apart from the source, because later pixels still need the unblurred values of
    // earlier ones.
    std::vector<uint8_t> result(static_cast<size_t>(count) * 3);
    for (int j = 0; j < count; ++j)
        for (int c = 0; c < 3; ++c) {
            double s = 0;
            for (int k = -kernel.Size; k <= kernel.Size; ++k) {
                const int at = std::clamp(j - k, 0, count - 1);
                s += kernel[k] * first[at * step + c];
            }
            result[3 * j + c] = TrimReal(s);
        }
    for (int j = 0; j < count; ++j)
        std::copy_n(&result[3 * j], 3, first + j * step);
}

void GBlur(const TTextureView& pixels, double radius)
{
    // Also keeps a zero radius from reaching the division in MakeGaussianKernel.
    if (radius <= 0.001 || pixels.Empty())
        return;
    const TGaussianKernel kernel = MakeGaussianKernel(radius, 255, 1);
    for (int y = 0; y < pixels.Height; ++y)
        BlurRow(kernel, pixels.Row(y), pixels.Width, 3);
    for (int x = 0; x < pixels.Width; ++x)
        BlurRow(kernel, pixels.Row(0) + 3 * x, pixels.Height, pixels.Stride);
}
