// The frame composer behind vx-gif: frames drawn through their transparency
// on a see-through background, then disposed of by their method.

#include <gtest/gtest.h>

#include "gif_test_images.h"
#include "imaging/gif/gif_composer.h"

using namespace vxgif;
using giftest::IndexBGRA;
using giftest::MakeImage;

TEST(GifComposer, DisposalMethodsAsTheAnimationShowsThem)
{
    auto image = MakeImage(3, 1,
                           {{0, 0, 3, 1, 1, 1},               // keep
                            {1, 0, 2, 1, 0, 3, 0, 0, {2, 0}}, // restore previous
                            {0, 0, 1, 1, 4, 2},               // restore background
                            {2, 0, 1, 1, 5, 0}});             // unspecified
    std::vector<std::vector<uint32_t>> shown;
    TGIFFrameComposer composer(*image);
    composer.ComposeAll([&](const TGIFCanvas& canvas, int) { shown.push_back(canvas.Pixels()); });
    ASSERT_EQ(shown.size(), 4u);
    uint32_t a = IndexBGRA(1);
    EXPECT_EQ(shown[0], (std::vector<uint32_t>{a, a, a}));
    EXPECT_EQ(shown[1], (std::vector<uint32_t>{a, IndexBGRA(2), a})) << "index 0 is see-through";
    EXPECT_EQ(shown[2], (std::vector<uint32_t>{IndexBGRA(4), a, a})) << "frame 1 was undone";
    EXPECT_EQ(shown[3], (std::vector<uint32_t>{0, a, IndexBGRA(5)})) << "frame 2's area cleared";
}

// A second run starts again from the see-through background, and a frame
// that restores what it covered leaves the rest of the canvas as drawn.
TEST(GifComposer, SecondRunAndRestoreOfPartlyCoveredCanvas)
{
    auto image = MakeImage(4, 2,
                           {{0, 0, 2, 2, 1, 1},                   // keep
                            {1, 1, 3, 1, 0, 3, -1, 0, {2, 2, 2}}, // restore previous
                            {3, 0, 1, 1, 4, 1}});                 // keep
    std::vector<std::vector<uint32_t>> first, second;
    TGIFFrameComposer composer(*image);
    composer.ComposeAll([&](const TGIFCanvas& canvas, int) { first.push_back(canvas.Pixels()); });
    composer.ComposeAll([&](const TGIFCanvas& canvas, int) { second.push_back(canvas.Pixels()); });
    uint32_t a = IndexBGRA(1), b = IndexBGRA(2), c = IndexBGRA(4);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], (std::vector<uint32_t>{a, a, 0, 0, a, a, 0, 0}));
    EXPECT_EQ(first[1], (std::vector<uint32_t>{a, a, 0, 0, a, b, b, b}));
    EXPECT_EQ(first[2], (std::vector<uint32_t>{a, a, 0, c, a, a, 0, 0}));
    EXPECT_EQ(second, first);
}
