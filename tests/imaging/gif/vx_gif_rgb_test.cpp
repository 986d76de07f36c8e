// vx-gif rgb: the screen filled with the background colour (index 3 here)
// and every frame drawn over it, written as bare RGB bytes. Frames that end short of the
// screen's right or bottom edge must leave the pixels beside them alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gif_test_images.h"
#include "test_support.h"

using giftest::FrameSpec;
using giftest::MakeImage;

namespace {

// The bytes of pixels of the test map's colours (index i: red 10 * i,
// green i, blue 200).
std::string RgbOfIndexes(const std::vector<int>& indexes)
{
    std::string bytes;
    for (int i : indexes)
        bytes += {char(10 * i), char(i), char(200)};
    return bytes;
}

struct RgbCase {
    const char* name;
    int width, height;
    std::vector<FrameSpec> frames;
    std::vector<int> shown; // colour index of every screen pixel
};

} // namespace

TEST(VxGifRgb, FramesDrawnOverTheBackgroundWithoutTouchingTheirNeighbours)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-gif";
    const std::vector<RgbCase> cases = {
        {"one frame narrower than the screen",
         4,
         2,
         {{1, 0, 2, 1, 0, -1, -1, 0, {2, 4}}},
         {3, 2, 4, 3, 3, 3, 3, 3}},
        {"frames inside, at the right edge and at the last pixel",
         4,
         2,
         {{0, 0, 4, 2, 1}, {1, 0, 2, 1, 0, -1, -1, 0, {2, 3}}, {3, 1, 1, 1, 4}},
         {1, 2, 3, 1, 1, 1, 1, 4}},
        {"a frame from the left edge ending one short of the right",
         4,
         2,
         {{0, 0, 4, 2, 1}, {0, 1, 3, 1, 0, -1, -1, 0, {5, 6, 7}}},
         {1, 1, 1, 1, 5, 6, 7, 1}},
    };
    for (const RgbCase& c : cases) {
        SCOPED_TRACE(c.name);
        vxtest::TempDir dir;
        auto image = MakeImage(c.width, c.height, c.frames);
        image->Header().SetBackgroundColorIndex(3);
        image->SaveToFile(dir.file("in.gif"));
        const std::string command =
            program + " rgb " + dir.file("in.gif") + " " + dir.file("out.rgb") + " > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(vxtest::ReadTextFile(dir.file("out.rgb")), RgbOfIndexes(c.shown));
    }
}
