// Where a container's background picture is drawn: centred, or tiled over
// the area and limited to the tiles the repainted rectangle touches.
#include <gtest/gtest.h>

#include <vector>

#include "imaging/dib/dib_container_tiles.h"

namespace {

struct TileCase {
    const char* name;
    int imageWidth, imageHeight, width, height;
    TDIBRect dirty;
    std::vector<TDIBPoint> expected;
};

class TileOriginsTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileOriginsTest, RowsOuterColumnsInnerAndOnlyDirtyTiles)
{
    const TileCase& c = GetParam();
    EXPECT_EQ(TileOrigins(c.imageWidth, c.imageHeight, c.width, c.height, c.dirty), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileOriginsTest,
    ::testing::Values(
        // 100 x 50 over 250 x 120: columns 0, 100, 200 and rows 0, 50, 100;
        // the last column and row run past the edge and are cut there.
        TileCase{"whole_area",
                 100,
                 50,
                 250,
                 120,
                 {0, 0, 250, 120},
                 {{0, 0},
                  {100, 0},
                  {200, 0},
                  {0, 50},
                  {100, 50},
                  {200, 50},
                  {0, 100},
                  {100, 100},
                  {200, 100}}},
        // A dirty rectangle inside one tile needs that tile alone.
        TileCase{"inside_one_tile", 100, 50, 250, 120, {110, 60, 120, 70}, {{100, 50}}},
        // Touching a tile edge exactly (exclusive right) does not need the next.
        TileCase{"edge_is_exclusive", 100, 50, 250, 120, {0, 0, 100, 50}, {{0, 0}}},
        TileCase{"straddles_four",
                 100,
                 50,
                 250,
                 120,
                 {95, 45, 105, 55},
                 {{0, 0}, {100, 0}, {0, 50}, {100, 50}}},
        TileCase{"empty_picture", 0, 50, 250, 120, {0, 0, 250, 120}, {}},
        TileCase{"picture_larger_than_area", 300, 200, 250, 120, {0, 0, 250, 120}, {{0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CenteredOrigin, CentresSmallerAndLargerPictures)
{
    // Larger than the area: the picture's centre is on the area's centre,
    // its edges cut on every side.
    EXPECT_EQ(CenteredOrigin(300, 200, 250, 120), (TDIBPoint{-25, -40}));
    EXPECT_EQ(CenteredOrigin(100, 50, 250, 120), (TDIBPoint{75, 35}));
    // Odd sizes round each half down.
    EXPECT_EQ(CenteredOrigin(3, 3, 10, 10), (TDIBPoint{4, 4}));
}

} // namespace
