/*
 * Computes where the corners of a spinning cube fall on the client area and how its faces are
 * coloured. The model must be built for the client size first; each new set of angles then rotates
 * that model afresh, so rounding errors do not build up from frame to frame. Projection, the
 * hidden-corner test and shading all read the rotated corners and the hidden index left by the
 * latest rotation.
 */
#include "imaging/dib/cube_spin_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double kPi = 3.1415926535897932385L;
// Perspective: the viewer stands this many half-edges away.
constexpr int kDistanceFactor = 8;

// Corners 0 to 3 form the z = -1 face and 4 to 7 the z = 1 face in the same order. The edge and
// face tables index into this order, so it must not change alone.
constexpr std::array<TCubeVertex, 8> kUnitCube{{{-1, -1, -1},
                                                {-1, 1, -1},
                                                {1, 1, -1},
                                                {1, -1, -1},
                                                {-1, -1, 1},
                                                {-1, 1, 1},
                                                {1, 1, 1},
                                                {1, -1, 1}}};

uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r | g << 8 | b << 16);
}

} // namespace

const std::array<float, 360>& CubeSineTable()
{
    static const auto table = [] {
        std::array<float, 360> sines{};
        for (int i = 0; i < 360; ++i)
            sines[i] = static_cast<float>(std::sin(i * kPi / 180));
        return sines;
    }();
    return table;
}

float SinDeg(int angle)
{
    angle %= 360;
    // The remainder of a negative angle is negative in C++: -90 becomes 270.
    if (angle < 0)
        angle += 360;
    return CubeSineTable()[static_cast<size_t>(angle)];
}

float CosDeg(int angle)
{
    // Uses the same table as the sine, so cosine of 180 is the sine of -90, looked up at 270.
    return SinDeg(90 - angle);
}

TCubeMatrix CubeRotationMatrix(int xSpin, int ySpin, int zSpin)
{
    // Products in extended precision, each entry stored in single.
    const long double sx = SinDeg(xSpin), cx = CosDeg(xSpin);
    const long double sy = SinDeg(ySpin), cy = CosDeg(ySpin);
    const long double sz = SinDeg(zSpin), cz = CosDeg(zSpin);
    auto f = [](long double v) { return static_cast<float>(v); };
    return {{{f(cy * cz), f(-cy * sz), f(-sy)},
             {f(-sy * sx * cz + sz * cx), f(sz * sy * sx + cz * cx), f(-cy * sx)},
             {f(cz * sy * cx + sz * sx), f(-sz * sy * cx + cz * sx), f(cy * cx)}}};
}

TCubeVertex TransformVertex(const TCubeMatrix& matrix, const TCubeVertex& v)
{
    auto row = [&v](const std::array<float, 3>& r) {
        const long double dot = static_cast<long double>(v.X) * r[0] +
                                static_cast<long double>(v.Y) * r[1] +
                                static_cast<long double>(v.Z) * r[2];
        return static_cast<int32_t>(std::trunc(dot));
    };
    return {row(matrix[0]), row(matrix[1]), row(matrix[2])};
}

void TCubeGeometry::BuildModel(int clientWidth, int clientHeight)
{
    // Integer division makes a 200 by 120 area give a half-edge of 30, a viewing distance of 240
    // and the centre (100, 60). The lower bound keeps negative client sizes from turning the cube
    // inside out.
    size_ = std::max(0, (clientHeight < clientWidth ? clientHeight : clientWidth) / 4);
    for (size_t i = 0; i < model_.size(); ++i)
        model_[i] = {kUnitCube[i].X * size_, kUnitCube[i].Y * size_, kUnitCube[i].Z * size_};
    distance_ = size_ * kDistanceFactor;
    centre_ = {clientWidth / 2, clientHeight / 2};
}

void TCubeGeometry::ComputeVertices(int xSpin, int ySpin, int zSpin, bool hide)
{
    const TCubeMatrix matrix = CubeRotationMatrix(xSpin, ySpin, zSpin);
    for (size_t i = 0; i < model_.size(); ++i)
        rotated_[i] = TransformVertex(matrix, model_[i]);
    // -1 matches no corner, so with hiding off no edge or face counts as touching the hidden one.
    hidden_ = -1;
    if (!hide)
        return;
    hidden_ = 0;
    // The strict comparison keeps the lowest index when several corners share the smallest z.
    for (int i = 1; i < 8; ++i)
        if (rotated_[static_cast<size_t>(i)].Z < rotated_[static_cast<size_t>(hidden_)].Z)
            hidden_ = i;
}

TCubePoint TCubeGeometry::Project(int vertex, bool hide) const
{
    const TCubeVertex& v = rotated_[static_cast<size_t>(vertex)];
    // A cube shrunk to a point has no viewing distance; it projects flat.
    if (hide || distance_ == 0)
        return {v.X + centre_.X, v.Y + centre_.Y};
    // A larger z pushes a corner away from the centre. With distance 240, x = 30 and z = 30, the
    // offset is 900 / 240 = 3 and the corner lands 33 from the centre.
    return {v.X * v.Z / distance_ + v.X + centre_.X, v.Y * v.Z / distance_ + v.Y + centre_.Y};
}

bool TCubeGeometry::Touches(std::span<const int> vertices) const
{
    return std::find(vertices.begin(), vertices.end(), hidden_) != vertices.end();
}

int TCubeGeometry::FaceShade(const std::array<int, 4>& face) const
{
    // Guards the division by the size below.
    if (size_ == 0)
        return 255;
    auto z = [this](int vertex) { return rotated_[static_cast<size_t>(vertex)].Z; };
    const auto [smallest, largest] = std::minmax({z(face[0]), z(face[1]), z(face[2]), z(face[3])});
    // The spread of z over the four corners measures the slant. At size 30 a spread of 0 gives
    // 255, and a spread of 60 gives 255 - 128 = 127.
    return std::max(0, 255 - (largest - smallest) * 64 / size_);
}

uint32_t TCubeGeometry::FaceColor(const std::array<int, 4>& face, TCubeDispOpts options) const
{
    const int a = face[0], b = face[1], c = face[2];
    // Shading takes precedence; the colour option then only tints the brightness, so 255 becomes
    // red 127, green 63, blue 255.
    if (options.Has(cdoShade)) {
        const int s = FaceShade(face);
        return options.Has(cdoColor) ? Rgb(s / 2, s / 4, s) : Rgb(s, s, s);
    }
    if (options.Has(cdoColor))
        return Rgb(a * 64 % 256, b * 64 % 256, c * 64 % 256);
    // Face 4, 5, 6 sums to 342 and wraps to 86.
    const int grey = (a * 64 + b * 16 + c) % 256;
    return Rgb(grey, grey, grey);
}
