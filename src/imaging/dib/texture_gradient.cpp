/*
 * Paints a two-colour gradient straight onto a face. PaintGradient picks which colour belongs to
 * position 0, GradientPos turns a pixel into a position t along the gradient for the chosen shape,
 * and MixColor blends the two colours at t. The square shape needs the most work:
 * SquareGradientPos first finds which of four triangles around the centre holds the pixel, then
 * measures toward that triangle's side.
 */
#include "imaging/dib/texture_gradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/dib/rtl_math.h"

namespace {

uint32_t ColorChannel(uint32_t color, int shift)
{
    return (color >> shift) & 0xFF;
}

double PointDistance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

double SafeRatio(double a, double b)
{
    // A centre on an edge makes the divisor 0. The result 0 then becomes t = 1 for the top and
    // left sides, which subtract it from 1, and t = 0 for the right and bottom.
    return std::abs(b) < 0.001 ? 0.0 : std::abs(a / b);
}

// Which side of the line from corner (cx, cy) to the centre the pixel is on,
// scaled by the line's squared length.
double CornerLineSide(int cx, int cy, int col, int row, int x0, int y0)
{
    const double length = PointDistance(cx, cy, x0, y0);
    // A centre lying on the corner defines no line; 0 passes both the >= and the <= tests of the
    // caller.
    if (length == 0)
        return 0;
    return ((double(cy) - row) * (double(x0) - cx) - (double(cx) - col) * (double(y0) - cy)) /
           (length * length);
}

// Distance over which the strip gradients run: to the farther edge.
double FartherEdge(int centre, int extent)
{
    // Extent 100 with the centre at 30 gives 70, and at 80 gives 80, so t reaches 1 only toward
    // the farther edge.
    return centre < extent / 2 ? double(extent - centre) : double(centre);
}

} // namespace

uint32_t MixColor(uint32_t p, uint32_t q, double t)
{
    uint32_t result = 0;
    for (int shift : {0, 8, 16}) {
        // For t from 0 to 1 the fraction is dropped, not rounded: 0 and 255 at t = 0.5 give 127.
        const double mixed = ColorChannel(p, shift) * (1 - t) + t * ColorChannel(q, shift);
        result |= (static_cast<uint32_t>(std::trunc(mixed)) & 0xFF) << shift;
    }
    return result;
}

int MaxCornerDistance(int width, int height, int x0, int y0)
{
    const int corners[4][2] = {{0, 0}, {width, 0}, {0, height}, {width, height}};
    int64_t best = 0;
    // Rounded to a whole number before it divides: a 100 x 50 face with its centre at (50, 25)
    // gives 55.9, so 56.
    for (const auto& c : corners)
        best = std::max(best, dib_rtl::Round(PointDistance(x0, y0, c[0], c[1])));
    return static_cast<int>(best);
}

double SquareGradientPos(int col, int row, int width, int height, int x0, int y0)
{
    const double topLeft = CornerLineSide(0, 0, col, row, x0, y0);
    const double topRight = CornerLineSide(width, 0, col, row, x0, y0);
    const double bottomLeft = CornerLineSide(0, height, col, row, x0, y0);
    const double bottomRight = CornerLineSide(width, height, col, row, x0, y0);
    // The signs tell the triangles apart. On a 100 x 100 face centred at (50, 50), pixel (50, 10)
    // gives 0.4 for the top left line and -0.4 for the top right, so it is in the top triangle and
    // t is 1 - 10 / 50 = 0.8. A pixel on a dividing line satisfies two tests and takes the first.
    if (topLeft >= 0 && topRight <= 0)
        return 1 - SafeRatio(row, y0);
    if (topLeft <= 0 && bottomLeft >= 0)
        return 1 - SafeRatio(col, x0);
    if (topRight >= 0 && bottomRight <= 0)
        return SafeRatio(x0 - col, width - x0);
    if (bottomLeft <= 0 && bottomRight >= 0)
        return SafeRatio(y0 - row, height - y0);
    return 0;
}

double GradientPos(const TGradientSpec& spec, int col, int row, int width, int height)
{
    switch (spec.Type) {
    case gtTopBottom:
        // The last row is height - 1, so the end colour is approached but not reached: row 99 of
        // 100 gives 0.99.
        return double(row) / height;
    case gtLeftRight:
        return double(col) / width;
    case gtCircle: {
        // Depends only on the face and the centre, yet is worked out again for each pixel.
        const int farthest = MaxCornerDistance(width, height, spec.X0, spec.Y0);
        return farthest == 0 ? 0 : PointDistance(col, row, spec.X0, spec.Y0) / farthest;
    }
    case gtHorizontal: {
        const double span = FartherEdge(spec.Y0, height);
        return span == 0 ? 0 : std::abs(double(row) - spec.Y0) / span;
    }
    case gtVertical: {
        const double span = FartherEdge(spec.X0, width);
        return span == 0 ? 0 : std::abs(double(col) - spec.X0) / span;
    }
    case gtSquare:
        return SquareGradientPos(col, row, width, height, spec.X0, spec.Y0);
    }
    return 0;
}

void PaintGradient(const TTextureView& face, const TGradientSpec& spec)
{
    // The linear shapes run from Color1 to Color2; the centred ones have
    // Color2 at the centre (t = 0) and Color1 where t reaches 1.
    const bool linear = spec.Type == gtTopBottom || spec.Type == gtLeftRight;
    const uint32_t from = linear ? spec.Color1 : spec.Color2;
    const uint32_t to = linear ? spec.Color2 : spec.Color1;
    const auto colourAt = [&](int col, int row) {
        return MixColor(from, to, GradientPos(spec, col, row, face.Width, face.Height));
    };
    // A linear gradient's colour depends on the row or the column only:
    // worked out once per line, not once per pixel.
    if (spec.Type == gtTopBottom) {
        for (int row = 0; row < face.Height; ++row)
            face.FillRect(0, row, face.Width, row + 1, colourAt(0, row));
        return;
    }
    if (spec.Type == gtLeftRight) {
        // The lower bound of 0 keeps a negative width from turning into a huge size_t.
        std::vector<uint32_t> columns(static_cast<size_t>(std::max(face.Width, 0)));
        for (int col = 0; col < face.Width; ++col)
            columns[static_cast<size_t>(col)] = colourAt(col, 0);
        for (int row = 0; row < face.Height; ++row)
            for (int col = 0; col < face.Width; ++col)
                face.SetPixel(col, row, columns[static_cast<size_t>(col)]);
        return;
    }
    // The centred shapes are evaluated at every pixel, through the same colourAt.
    for (int row = 0; row < face.Height; ++row)
        for (int col = 0; col < face.Width; ++col)
            face.SetPixel(col, row, colourAt(col, row));
}
