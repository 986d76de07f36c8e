#pragma once
// The geometry of the spinning cube: a 360-entry sine table, the rotation
// matrix from three whole-degree angles, the eight rotated corners, the
// farthest corner (left out instead of sorting faces by depth), a parallel
// or a simple perspective projection and the face colours. Integer
// coordinates throughout, as the pixels they become.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

enum TCubeDispOpt : uint8_t {
    cdoErase,  // fill the background before each drawing
    cdoHide,   // leave out what touches the farthest corner; no perspective
    cdoDblBuf, // draw into a memory bitmap and copy it
    cdoAuto,   // kept for stored forms; changes nothing
    cdoFaces,  // filled faces instead of edges
    cdoShade,  // face brightness from its slant
    cdoColor,  // coloured faces
};

// A set of display options, bit i for option i.
class TCubeDispOpts {
public:
    constexpr TCubeDispOpts() = default;
    constexpr TCubeDispOpts(std::initializer_list<TCubeDispOpt> options)
    {
        for (TCubeDispOpt option : options)
            bits_ = static_cast<uint8_t>(bits_ | 1u << option);
    }
    static constexpr TCubeDispOpts FromBits(uint8_t bits)
    {
        TCubeDispOpts options;
        options.bits_ = bits;
        return options;
    }

    constexpr bool Has(TCubeDispOpt option) const { return (bits_ >> option & 1u) != 0; }
    constexpr TCubeDispOpts With(TCubeDispOpt option) const
    {
        return FromBits(static_cast<uint8_t>(bits_ | 1u << option));
    }
    constexpr uint8_t Bits() const { return bits_; }
    constexpr bool operator==(const TCubeDispOpts&) const = default;

private:
    uint8_t bits_ = 0;
};

struct TCubeVertex {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
    bool operator==(const TCubeVertex&) const = default;
};

struct TCubePoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TCubePoint&) const = default;
};

using TCubeMatrix = std::array<std::array<float, 3>, 3>;

// sin(i degrees) in single precision for i = 0..359.
const std::array<float, 360>& CubeSineTable();
// Any whole angle, brought into 0..359 first.
float SinDeg(int angle);
float CosDeg(int angle);

TCubeMatrix CubeRotationMatrix(int xSpin, int ySpin, int zSpin);
// Each coordinate: the dot product with a matrix row, truncated toward 0.
TCubeVertex TransformVertex(const TCubeMatrix& matrix, const TCubeVertex& v);

// The twelve edges in drawing order, and the six faces as corner quadruples.
inline constexpr std::array<std::array<int, 2>, 12> kCubeEdges{{{0, 1},
                                                                {1, 2},
                                                                {2, 3},
                                                                {3, 0},
                                                                {4, 5},
                                                                {5, 6},
                                                                {6, 7},
                                                                {7, 4},
                                                                {4, 0},
                                                                {5, 1},
                                                                {6, 2},
                                                                {7, 3}}};
inline constexpr std::array<std::array<int, 4>, 6> kCubeFaces{
    {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};

class TCubeGeometry {
public:
    // Fits the cube to a client area: half its edge is a quarter of the
    // shorter side, centred. Below 4 pixels the cube shrinks to a point.
    void BuildModel(int clientWidth, int clientHeight);

    int Size() const { return size_; }
    int Distance() const { return distance_; }
    TCubePoint Centre() const { return centre_; }
    const std::array<TCubeVertex, 8>& Model() const { return model_; }
    const std::array<TCubeVertex, 8>& Rotated() const { return rotated_; }
    // The corner with the smallest rotated z (the lowest index on ties) when
    // the last rotation hid one, else -1.
    int HiddenVertex() const { return hidden_; }

    void ComputeVertices(int xSpin, int ySpin, int zSpin, bool hide);
    // Parallel when hiding; otherwise scaled by z over the viewing distance.
    TCubePoint Project(int vertex, bool hide) const;
    // Whether an edge or face has the hidden corner among its corners.
    bool Touches(std::span<const int> vertices) const;

    // 255 for a face seen straight on, down to 0 as it turns edge-on.
    int FaceShade(const std::array<int, 4>& face) const;
    // The brush of a face as 0x00BBGGRR.
    uint32_t FaceColor(const std::array<int, 4>& face, TCubeDispOpts options) const;

private:
    std::array<TCubeVertex, 8> model_{};
    std::array<TCubeVertex, 8> rotated_{};
    int size_ = 0;
    int distance_ = 0;
    TCubePoint centre_{};
    int hidden_ = -1;
};
