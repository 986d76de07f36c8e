// The spinning cube's geometry: sines, rotation, the hidden corner,
// projection and the face colours.
#include <gtest/gtest.h>

#include <array>

#include "imaging/dib/cube_spin_geometry.h"

namespace {

// Checks the arithmetic behind a turning cube with hand-worked values, from the sine table to the
// colour of a face. The geometry tests each follow the order the cube needs: BuildModel sets the
// size, centre, distance and unturned corners, and ComputeVertices then turns those corners and,
// if asked, picks the hidden one. Touches, Project, FaceShade and FaceColor are asked only after
// that, since they answer from this stored state. Expected values are whole numbers because the
// results truncate, so a change in rounding shows up as a difference of one.
constexpr uint32_t Rgb(int r, int g, int b)
{
    // Red sits in the lowest byte and blue in the third: Rgb(0, 64, 128) gives 0x804000. Each part
    // must stay within 0 to 255, or it spills into its neighbour.
    return static_cast<uint32_t>(r | g << 8 | b << 16);
}

TEST(CubeSine, WholeDegreesWrapIntoTheTable)
{
    EXPECT_EQ(CubeSineTable().size(), 360u);
    struct Case {
        int angle;
        float sine, cosine;
    };
    // Angles outside 0 to 359 wrap in both directions: 765 - 720 = 45, and -30 + 360 = 330.
    const Case cases[] = {
        {0, 0.0f, 1.0f},          {90, 1.0f, 0.0f},   {30, 0.5f, 0.8660254f},
        {-30, -0.5f, 0.8660254f}, {270, -1.0f, 0.0f}, {765, 0.70710678f, 0.70710678f},
        {-720, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SinDeg(c.angle), c.sine, 1e-7f) << c.angle;
        EXPECT_NEAR(CosDeg(c.angle), c.cosine, 1e-7f) << c.angle;
    }
    // The wrapped angle reads the very same entry.
    EXPECT_EQ(SinDeg(-30), CubeSineTable()[330]);
    EXPECT_EQ(SinDeg(725), CubeSineTable()[5]);
    // Compared exactly, without the tolerance used above: both functions must return the identical
    // float at 45 degrees.
    EXPECT_EQ(CosDeg(45), SinDeg(45));
}

TEST(CubeGeometry, ModelFitsTheClientArea)
{
    struct Case {
        int width, height, size, centreX, centreY, distance;
    };
    // The size is a quarter of the shorter side, truncated, and the distance is eight times the
    // size: 177 / 4 = 44 and 44 * 8 = 352. The centre halves each side on its own, so 313 gives
    // 156. A side below 4 gives size 0 and distance 0.
    const Case cases[] = {
        {313, 177, 44, 156, 88, 352}, {177, 313, 44, 88, 156, 352}, {100, 100, 25, 50, 50, 200},
        {4, 4, 1, 2, 2, 8},           {3, 100, 0, 1, 50, 0},        {100, 2, 0, 50, 1, 0},
        {1, 1, 0, 0, 0, 0},           {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TCubeGeometry cube;
        cube.BuildModel(c.width, c.height);
        EXPECT_EQ(cube.Size(), c.size) << c.width << "x" << c.height;
        EXPECT_EQ(cube.Centre(), (TCubePoint{c.centreX, c.centreY})) << c.width << "x" << c.height;
        EXPECT_EQ(cube.Distance(), c.distance) << c.width << "x" << c.height;
        // These three corners pin the numbering that the faces and later expectations rely on:
        // corners 0 to 3 lie at z -size, 4 to 7 at z +size.
        EXPECT_EQ(cube.Model()[0], (TCubeVertex{-c.size, -c.size, -c.size}));
        EXPECT_EQ(cube.Model()[6], (TCubeVertex{c.size, c.size, c.size}));
        EXPECT_EQ(cube.Model()[3], (TCubeVertex{c.size, -c.size, -c.size}));
    }
}

TEST(CubeGeometry, RotatedCornersAndTheHiddenOneAtGivenAngles)
{
    // The hidden corner belongs to the whole rotation, so it repeats in rows with the same angles.
    // It is the one with the lowest z; on a tie the lowest index wins, as with corners 0 to 3 when
    // unturned.
    struct Case {
        int x, y, z;
        int vertex;
        TCubeVertex rotated;
        int hidden;
    };
    const Case cases[] = {
        // Unturned: corners as modelled, the first of the back four hidden.
        {0, 0, 0, 0, {-44, -44, -44}, 0},
        {0, 0, 0, 6, {44, 44, 44}, 0},
        // A quarter turn about x: (x, y, z) -> (x, -z, y).
        {90, 0, 0, 1, {-44, 44, 44}, 0},
        {90, 0, 0, 2, {44, 44, 44}, 0},
        {90, 0, 0, 5, {-44, -44, 44}, 0},
        // Half a turn about x: the front four are at the back now. In
        // extended precision sin 180 is a tiny negative number, not 0, and
        // truncation moves some coordinates one step toward zero: corner 4
        // ends at z -43, so corner 5 is the farthest.
        {180, 0, 0, 0, {-44, 43, 44}, 5},
        {180, 0, 0, 4, {-44, 44, -43}, 5},
        {180, 0, 0, 5, {-44, -43, -44}, 5},
        // A quarter turn about y: row 1 is (0, 0, -1), row 3 (1, 0, 0).
        {0, 90, 0, 0, {44, -44, -44}, 0},
        {0, 90, 0, 6, {-44, 44, 44}, 0},
        // An eighth turn about z; 44 * 2 * sin 45 = 62.2 truncates to 62.
        {0, 0, 45, 2, {0, 62, -44}, 0},
        {0, 0, 45, 3, {62, 0, -44}, 0},
        {0, 0, 45, 0, {0, -62, -44}, 0},
        {0, 0, 45, 1, {-62, 0, -44}, 0},
        // Tilted toward the viewer on two axes: one corner is farthest.
        {30, 30, 0, 0, {-16, -8, -74}, 0},
        {30, 30, 0, 6, {16, 8, 74}, 0},
        {210, 30, 0, 6, {16, -8, -74}, 6},
        {210, 30, 0, 2, {60, -46, -8}, 6},
    };
    for (const Case& c : cases) {
        TCubeGeometry cube;
        cube.BuildModel(313, 177);
        cube.ComputeVertices(c.x, c.y, c.z, true);
        const std::string where = std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                                  std::to_string(c.z) + " vertex " + std::to_string(c.vertex);
        EXPECT_EQ(cube.Rotated()[static_cast<size_t>(c.vertex)], c.rotated) << where;
        EXPECT_EQ(cube.HiddenVertex(), c.hidden) << where;
    }
}

TEST(CubeGeometry, HidesNothingWithoutHiding)
{
    TCubeGeometry cube;
    cube.BuildModel(313, 177);
    // With false no corner is chosen and the index stays -1, which no face contains, so Touches is
    // false throughout.
    cube.ComputeVertices(0, 0, 0, false);
    EXPECT_EQ(cube.HiddenVertex(), -1);
    for (const auto& face : kCubeFaces)
        EXPECT_FALSE(cube.Touches(face));
}

TEST(CubeGeometry, UnturnedHiddenCornerLeavesOutItsThreeFaces)
{
    TCubeGeometry cube;
    cube.BuildModel(313, 177);
    cube.ComputeVertices(0, 0, 0, true);
    // True marks a face that contains corner 0 and is therefore left out, not one that remains.
    const bool left[] = {true, false, true, false, false, true};
    for (size_t i = 0; i < kCubeFaces.size(); ++i)
        EXPECT_EQ(cube.Touches(kCubeFaces[i]), left[i]) << "face " << i;
    int edgesLeft = 0;
    for (const auto& edge : kCubeEdges)
        edgesLeft += cube.Touches(edge) ? 1 : 0;
    EXPECT_EQ(edgesLeft, 3) << "three edges meet at a corner";
}

TEST(CubeGeometry, ProjectsInParallelWhenHidingElseInPerspective)
{
    TCubeGeometry cube;
    cube.BuildModel(313, 177); // size 44, centre (156, 88), distance 352
    // The flag here only governs the choice of a hidden corner. Project takes its own, so the same
    // turned corners can be projected both ways below.
    cube.ComputeVertices(0, 0, 0, false);
    struct Case {
        int vertex;
        bool hide;
        TCubePoint point;
    };
    // Parallel adds x and y to the centre: 156 + 44 = 200. Perspective also adds x * z / distance,
    // so corner 6 lands at 156 + 44 + 5 = 205 and corner 4, with x negative, at 156 - 44 - 5 =
    // 107. Rounding down instead of truncating would put corner 4 at 106.
    const Case cases[] = {
        {6, true, {200, 132}},
        {0, true, {112, 44}},
        // 44 * 44 / 352 = 5.5 truncates to 5 on either side of zero.
        {6, false, {205, 137}},
        {0, false, {117, 49}},
        {4, false, {107, 39}},
        {7, false, {205, 39}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cube.Project(c.vertex, c.hide), c.point)
            << "vertex " << c.vertex << (c.hide ? " parallel" : " perspective");
}

TEST(CubeGeometry, FaceShadesAndColours)
{
    TCubeGeometry cube;
    cube.BuildModel(313, 177);
    cube.ComputeVertices(0, 0, 0, true);
    const std::array<int, 4> front{4, 5, 6, 7};
    const std::array<int, 4> side{1, 2, 6, 5};
    const std::array<int, 4> back{0, 1, 2, 3};
    EXPECT_EQ(cube.FaceShade(front), 255) << "seen straight on";
    // The 88 is the z difference between this face's corners, from -44 to 44. The front face has
    // no such difference and keeps the full 255.
    EXPECT_EQ(cube.FaceShade(side), 127) << "seen edge on: 255 - 88 * 64 / 44";

    struct Case {
        std::array<int, 4> face;
        TCubeDispOpts options;
        uint32_t colour;
    };
    // With both options the shade is split into red at a half, green at a quarter and blue in
    // full, truncated: 255 gives 127, 63, 255 and 127 gives 63, 31, 127. Shade alone gives a grey
    // of that value.
    const Case cases[] = {
        {front, {cdoColor}, Rgb(0, 64, 128)},
        {side, {cdoColor}, Rgb(64, 128, 128)},
        {front, {}, Rgb(86, 86, 86)},
        {back, {}, Rgb(18, 18, 18)},
        {front, {cdoShade}, Rgb(255, 255, 255)},
        {side, {cdoShade}, Rgb(127, 127, 127)},
        {front, {cdoShade, cdoColor}, Rgb(127, 63, 255)},
        {side, {cdoShade, cdoColor}, Rgb(63, 31, 127)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cube.FaceColor(c.face, c.options), c.colour)
            << c.face[0] << c.face[1] << c.face[2] << c.face[3] << " options "
            << int(c.options.Bits());
}

TEST(CubeGeometry, ACubeShrunkToAPointProjectsAndShadesWithoutDividingByZero)
{
    // Widths 0 to 3 all divide down to size 0, which also makes the distance 0, the divisor in
    // perspective.
    for (int side = 0; side < 4; ++side) {
        TCubeGeometry cube;
        cube.BuildModel(side, 50);
        ASSERT_EQ(cube.Size(), 0) << side;
        cube.ComputeVertices(30, 60, 90, false);
        for (int v = 0; v < 8; ++v)
            EXPECT_EQ(cube.Project(v, false), cube.Centre()) << side << " vertex " << v;
        // All corners coincide, so there is no depth difference and the shade stays at its
        // maximum.
        EXPECT_EQ(cube.FaceShade(kCubeFaces[1]), 255) << side;
    }
}

TEST(CubeDispOpts, SetsTheBitOfEachOption)
{
    const TCubeDispOpts wireframe{cdoErase, cdoHide, cdoDblBuf};
    EXPECT_EQ(wireframe.Bits(), 0b0000111);
    // With returns a widened set and leaves the const original as it was; cdoFaces adds bit 4, so
    // 7 becomes 23.
    EXPECT_EQ(wireframe.With(cdoFaces).Bits(), 0b0010111);
    EXPECT_TRUE(wireframe.Has(cdoDblBuf));
    EXPECT_FALSE(wireframe.Has(cdoAuto));
    EXPECT_EQ(TCubeDispOpts::FromBits(0b1000000), TCubeDispOpts{cdoColor});
}

} // namespace
