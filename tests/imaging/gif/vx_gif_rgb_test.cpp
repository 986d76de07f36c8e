// vx-gif rgb: the screen filled with the background colour (index 3 here)
// and every frame drawn over it, written as bare RGB bytes. Frames that end short of the
// screen's right or bottom edge must leave the pixels beside them alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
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

namespace {

// A GIF of a screenW x screenH screen with two colours and `frames` frames
// of frameW x frameH at the origin, each of the codes clear, 0, end.
std::string ScreenGif(int screenW, int screenH, int frames, int frameW, int frameH)
{
    auto put16 = [](std::string& bytes, int value) {
        bytes += char(value & 0xFF);
        bytes += char(value >> 8);
    };
    std::string bytes = "GIF89a";
    put16(bytes, screenW);
    put16(bytes, screenH);
    bytes += std::string("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9);
    for (int i = 0; i < frames; ++i) {
        bytes += '\x2C';
        put16(bytes, 0);
        put16(bytes, 0);
        put16(bytes, frameW);
        put16(bytes, frameH);
        bytes += std::string("\x00\x02\x02\x44\x01\x00", 6);
    }
    return bytes + '\x3B';
}

} // namespace

// A screen without pixels shows nothing: both modes refuse it with its
// size, write nothing and fail, as they refuse a screen too large. A frame
// without pixels on a screen with some is drawn at the screen's size, with
// a warning.
TEST(VxGifRgb, AScreenWithoutPixelsIsRefusedWithItsSize)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-gif";
    struct Case {
        const char* name;
        std::string gif;
        std::string refusal; // "" when the picture is taken
    };
    const Case cases[] = {
        {"0 x 0 screen, 0 x 0 frame", ScreenGif(0, 0, 1, 0, 0), "a screen of 0 x 0 pixels"},
        {"0 x 0 screen, no frame", ScreenGif(0, 0, 0, 0, 0), "a screen of 0 x 0 pixels"},
        {"0 x 0 screen, 1 x 1 frame", ScreenGif(0, 0, 1, 1, 1), "a screen of 0 x 0 pixels"},
        {"1 x 0 screen", ScreenGif(1, 0, 1, 1, 0), "a screen of 1 x 0 pixels"},
        {"1 x 1 screen, 0 x 0 frame", ScreenGif(1, 1, 1, 0, 0), ""},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"rgb", "decode"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + mode);
            vxtest::TempDir dir;
            vxtest::WriteTextFile(dir.file("in.gif"), c.gif);
            const std::string command = program + " " + mode + " " + dir.file("in.gif") + " " +
                                        dir.file("out") + " > " + dir.file("said") + " 2>&1";
            const int status = std::system(command.c_str());
            const std::string said = vxtest::ReadTextFile(dir.file("said"));
            if (c.refusal.empty()) {
                EXPECT_EQ(status, 0) << said;
                EXPECT_EQ(said.rfind("warning: Invalid image dimensions: a frame of 0 x 0 pixels, "
                                     "taken as the screen's 1 x 1\nframes=1 pixels=1 ",
                                     0),
                          0u)
                    << said;
            } else {
                EXPECT_NE(status, 0) << said;
                EXPECT_EQ(said, "vx-gif: " + dir.file("in.gif") + ": Invalid image dimensions: " +
                                    c.refusal + " shows nothing\n");
                EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
            }
        }
    }
}

// A file that ends right after a frame's graphic control block was cut
// before the frame's image, and one that ends after its header without a
// trailer before any image: both modes refuse them with the reason, write
// nothing and fail.
TEST(VxGifRgb, AFileCutBeforeAFramesImageIsRefused)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-gif";
    std::string cutAfterControl = ScreenGif(2, 2, 0, 0, 0);
    cutAfterControl.pop_back(); // the trailer
    std::string headerAlone = cutAfterControl;
    cutAfterControl += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
    const std::pair<const char*, std::string> cases[] = {
        {"cut after a frame's control block", cutAfterControl},
        {"the header alone", headerAlone},
    };
    for (const auto& [label, gif] : cases) {
        for (const char* mode : {"rgb", "decode"}) {
            SCOPED_TRACE(std::string(label) + ", " + mode);
            vxtest::TempDir dir;
            vxtest::WriteTextFile(dir.file("in.gif"), gif);
            const std::string command = program + " " + mode + " " + dir.file("in.gif") + " " +
                                        dir.file("out") + " > " + dir.file("said") + " 2>&1";
            const int status = std::system(command.c_str());
            const std::string said = vxtest::ReadTextFile(dir.file("said"));
            EXPECT_NE(status, 0) << said;
            EXPECT_EQ(said.rfind("vx-gif: " + dir.file("in.gif") + ": Premature end of data: ", 0),
                      0u)
                << said;
            EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
        }
    }
}
