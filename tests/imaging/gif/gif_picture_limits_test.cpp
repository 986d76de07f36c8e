// What one picture may cost: a few bytes must not ask for gigabytes of
// memory or of composed frames. Files are built byte by byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/gif/gif_canvas.h"
#include "imaging/gif/gif_composer.h"
#include "imaging/gif/gif_image.h"

using namespace vxgif;

namespace {

void Put16(std::vector<uint8_t>& bytes, int value)
{
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t(value >> 8));
}

// A GIF whose logical screen is screenW x screenH, with `frames` frames of
// frameW x frameH at the origin. Every frame's data is the same three codes
// (clear, index 0, end) in 3-bit codes; `filler` sub-blocks of 255 bytes
// follow them, so that a large frame is one the data could fill and only
// the picture caps stand in its way.
std::vector<uint8_t> BuildGif(int screenW, int screenH, int frames, int frameW = 1, int frameH = 1,
                              int filler = 0)
{
    std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(bytes, screenW);
    Put16(bytes, screenH);
    bytes.insert(bytes.end(), {0x80, 0, 0});                // global table of 2 colours
    bytes.insert(bytes.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF}); // black, white
    for (int i = 0; i < frames; ++i) {
        bytes.push_back(0x2C);
        Put16(bytes, 0);
        Put16(bytes, 0);
        Put16(bytes, frameW);
        Put16(bytes, frameH);
        bytes.push_back(0);                            // no local table
        bytes.insert(bytes.end(), {2, 2, 0x44, 0x01}); // code size 2; 4, 0, 5
        for (int block = 0; block < filler; ++block) {
            bytes.push_back(255);
            bytes.insert(bytes.end(), 255, 0);
        }
        bytes.push_back(0);
    }
    bytes.push_back(0x3B);
    return bytes;
}

// The message of the refusal, or "" when the picture loads.
std::string LoadError(const std::vector<uint8_t>& bytes, TGIFImage& image)
{
    TReadOnlyStream stream(bytes.data(), bytes.size());
    try {
        image.LoadFromStream(stream);
    } catch (const GIFException& error) {
        return error.what();
    }
    return {};
}

struct LimitCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* refusal; // start of the message; nullptr = loads
    int frames;          // frames with pixels when it loads
};

TEST(GifPictureLimits, PicturesCostingMoreThanTheCapsAreRefusedWithAMessage)
{
    const LimitCase cases[] = {
        // 35 bytes asking for a 16384 x 16384 screen (a gigabyte of canvas).
        {"huge screen", BuildGif(16384, 16384, 1), "Picture is larger than a picture may be", 0},
        {"screen one row over the cap", BuildGif(4096, 4097, 1),
         "Picture is larger than a picture may be", 0},
        {"frame larger than the cap on a small screen", BuildGif(16, 16, 1, 5000, 4000, 8),
         "Picture is larger than a picture may be", 0},
        // Five frames on a full-size screen compose five screen pictures.
        {"five frames on the largest screen", BuildGif(4096, 4096, 5),
         "Picture's frames add up to more than a picture may", 0},
        {"four frames on the largest screen", BuildGif(4096, 4096, 4), nullptr, 4},
        // The largest of the game's own pictures: 192 x 100, 24 frames.
        {"the game's own size", BuildGif(192, 100, 24), nullptr, 24},
        {"wide but short screen", BuildGif(65535, 256, 1), nullptr, 1},
        // Tiny frames cost little pixels each, but without end a great deal.
        {"100000 frames of one pixel", BuildGif(1, 1, 100000),
         "Picture has more frames than a picture may", 0},
        {"one frame over the frame cap", BuildGif(1, 1, 4097),
         "Picture has more frames than a picture may", 0},
        {"frames up to the cap", BuildGif(1, 1, 4096), nullptr, 4096},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGIFImage image;
        const std::string error = LoadError(c.bytes, image);
        if (c.refusal) {
            EXPECT_EQ(error.rfind(c.refusal, 0), 0u) << error;
            EXPECT_EQ(image.FrameCount(), 0); // nothing of the picture is kept
        } else {
            EXPECT_EQ(error, "");
            int withPixels = 0;
            for (int i = 0; i < image.FrameCount(); ++i)
                withPixels += image.Frame(i).Empty() ? 0 : 1;
            EXPECT_EQ(withPixels, c.frames);
        }
    }
}

TEST(GifPictureLimits, TheRefusalNamesTheSizeAskedFor)
{
    TGIFImage image;
    EXPECT_EQ(LoadError(BuildGif(16384, 16384, 1), image),
              "Picture is larger than a picture may be: a screen of 16384 x 16384 pixels, more "
              "than 16777216");
    EXPECT_EQ(LoadError(BuildGif(16, 16, 1, 5000, 4000, 8), image),
              "Picture is larger than a picture may be: a frame of 5000 x 4000 pixels, more "
              "than 16777216");
    EXPECT_EQ(LoadError(BuildGif(4096, 4096, 5), image),
              "Picture's frames add up to more than a picture may: 5 frames of 4096 x 4096 "
              "pixels, more than 67108864 pixels in all");
    EXPECT_EQ(LoadError(BuildGif(1, 1, 5000), image),
              "Picture has more frames than a picture may: more than 4096 frames");
}

TEST(GifPictureLimits, AnAllowedAnimationComposesEveryFrame)
{
    const std::vector<uint8_t> bytes = BuildGif(192, 100, 24);
    TGIFImage image;
    ASSERT_EQ(LoadError(bytes, image), "");
    TGIFFrameComposer composer(image);
    int shown = 0;
    composer.ComposeAll([&](const TGIFCanvas& canvas, int) {
        EXPECT_EQ(canvas.Width(), 192);
        EXPECT_EQ(canvas.Height(), 100);
        EXPECT_EQ(canvas.Row(0)[0], 0xFF000000u); // index 0 of the table: opaque black
        ++shown;
    });
    EXPECT_EQ(shown, 24);
}

} // namespace
