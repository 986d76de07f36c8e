#pragma once
// The Gaussian blur that softens the edges of drop shades: a kernel cut
// where its remaining tail can no longer change a byte, applied to every
// row and then every column, with the row ends repeated beyond the edges.

#include <vector>

#include "imaging/dib/texture_image.h"

struct TGaussianKernel {
    int Size = 0;               // the kernel runs from -Size to Size
    std::vector<float> Weights; // 2 * Size + 1 weights, index 0 is -Size

    float operator[](int k) const { return Weights[k + Size]; }
};

// Weights exp(-(j / radius)^2 / 2) for j = -100..100, normalised, then cut
// while the dropped tail stays below granularity / (2 * maxData) and
// normalised again.
TGaussianKernel MakeGaussianKernel(double radius, double maxData, double granularity);

// Blurs count pixels of 3 bytes, step bytes apart (3 for a row, the stride
// for a column).
void BlurRow(const TGaussianKernel& kernel, uint8_t* first, int count, ptrdiff_t step);

// Nothing for a radius of 0.001 or less.
void GBlur(const TTextureView& pixels, double radius);
