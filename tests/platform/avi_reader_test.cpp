/*
 * Checks the parser that splits an AVI held in a byte string into JPEG frames, and the decoder
 * that turns one frame into a picture. Most tests build a small good file in memory, overwrite
 * fields at offsets found through chunk ids, and parse the result. Damage confined to the index
 * must be survived by falling back to the movie list, while damaged headers or cut data must be
 * refused with a reason. Each frame's colour follows from its number, so a frame taken from the
 * wrong place or in the wrong order shows up. The last test needs the program folder's real video.
 */
#include "platform/media/avi_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "avi_writer.h"
#include "jpeg_encoder.h"
#include "test_support.h"
#include "video_fixture.h"

namespace {

using vxtest::FrameColour;
using vxtest::MakeColourAvi;
using vxtest::ShowsFrame;

// Reads a little-endian number by taking the highest byte first: 10 02 00 00 gives 0x210. The cast
// to unsigned char keeps bytes from 0x80 up from being sign-extended into the result. All four
// bytes from the given position must lie inside the string.
uint32_t ReadU32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Overwrites four bytes in place, lowest first, so 0x7FFFFFF0 is stored as F0 FF FF 7F. The length
// stays the same, and offsets taken earlier remain valid.
void PutU32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Where a chunk's data starts (after its id and size).
size_t DataOf(const std::string& bytes, const char* id)
{
    // Takes the first match in the whole file and steps over four id bytes and four size bytes: an
    // id at 100 gives 108. Callers reach the size field at the result minus 4 and the id at the
    // result minus 8.
    const size_t at = bytes.find(id);
    EXPECT_NE(at, std::string::npos) << id;
    return at + 8;
}

TEST(AviReaderTest, ReadsSizeRateAndEveryFrameBack)
{
    const std::string file = MakeColourAvi(7, 25);
    TAviVideo video;
    std::string error;
    ASSERT_TRUE(ParseAvi(file, video, error)) << error;
    EXPECT_EQ(video.width, 32);
    EXPECT_EQ(video.height, 24);
    EXPECT_DOUBLE_EQ(video.framesPerSecond, 25);
    // Must stop the test on a mismatch, because the loop below indexes seven frames.
    ASSERT_EQ(video.frames.size(), 7u);
    for (int frame = 0; frame < 7; ++frame) {
        const QImage picture = DecodeAviFrame(video.frames[frame]);
        ASSERT_EQ(picture.size(), QSize(32, 24)) << frame;
        EXPECT_TRUE(ShowsFrame(picture, frame)) << "frame " << frame;
    }
}

TEST(AviReaderTest, DecodedFramesKeepTheirOrientationAndColours)
{
    // A blue band over a red field: a picture turned upside down, or one with red and blue
    // exchanged, fails the colour checks.
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixelColor(x, y, QColor(30, 30, 200));
    const std::string jpeg = vxassets::EncodeJpeg(picture, 95);
    TAviVideo video;
    std::string error;
    ASSERT_TRUE(ParseAvi(vxassets::BuildMjpegAvi({32, 24, 10}, {jpeg}), video, error)) << error;
    const QImage decoded = DecodeAviFrame(video.frames.at(0));
    // Both samples lie away from the colour edge at row 8, and the limits of 160 and 70 leave room
    // for JPEG loss around the painted 200 and 30.
    const QColor top = decoded.pixelColor(16, 2);
    const QColor bottom = decoded.pixelColor(16, 20);
    EXPECT_GT(top.blue(), 160);
    EXPECT_LT(top.red(), 70);
    EXPECT_GT(bottom.red(), 160);
    EXPECT_LT(bottom.blue(), 70);
    EXPECT_EQ(decoded.pixel(0, 0) >> 24, 0xFFu) << "opaque pixels";
}

TEST(AviReaderTest, OddSizedFramesArePaddedAndStillRead)
{
    QImage first(32, 24, QImage::Format_RGB32);
    first.fill(FrameColour(0));
    // RIFF chunks start at even positions, so a frame of odd length is followed by a padding byte
    // that its size does not count. This test needs such a frame first, with another one behind
    // it.
    std::string odd = vxassets::EncodeJpeg(first, 90);
    if (odd.size() % 2 == 0)
        odd.pop_back(); // a JPEG missing its last byte still decodes far enough
    QImage second(32, 24, QImage::Format_RGB32);
    second.fill(FrameColour(3));
    const std::string file =
        vxassets::BuildMjpegAvi({32, 24, 10}, {odd, vxassets::EncodeJpeg(second, 95)});
    std::string walked = file;
    // An index entry is 16 bytes: id, flags, offset, size. Position 8 is therefore the first
    // entry's offset, and pointing it outside the file makes the index unusable.
    PutU32(walked, DataOf(walked, "idx1") + 8, 0x7FFFFFF0); // force the walk through movi

    // Both routes have to cope with the padding: through the index, and by stepping from chunk to
    // chunk. Getting back exactly the odd bytes shows that the padding is not handed out as part
    // of the frame.
    for (const std::string& bytes : {file, walked}) {
        TAviVideo video;
        std::string error;
        ASSERT_TRUE(ParseAvi(bytes, video, error)) << error;
        ASSERT_EQ(video.frames.size(), 2u);
        EXPECT_EQ(video.frames[0], odd);
        EXPECT_TRUE(ShowsFrame(DecodeAviFrame(video.frames[1]), 3));
    }
}

TEST(AviReaderTest, AnUntrustworthyIndexFallsBackToTheMovieList)
{
    const std::string file = MakeColourAvi(5);
    // Entry n starts 16 * n bytes further on, with its offset at 8 and its size at 12. The offset
    // of entry 2 is thus at index + 40.
    const size_t index = DataOf(file, "idx1");
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // Each case spoils or shifts index data only. The movie list stays whole, so all five frames
    // can still be recovered.
    const Case cases[] = {
        {"offset outside the file",
         [&](std::string& b) { PutU32(b, index + 16 * 2 + 8, 0x7FFFFFF0); }},
        {"size beyond movi", [&](std::string& b) { PutU32(b, index + 16 * 4 + 12, 0x10000000); }},
        {"offset onto another frame's data",
         [&](std::string& b) { PutU32(b, index + 16 * 1 + 8, ReadU32(b, index + 8) + 10); }},
        {"index removed", [&](std::string& b) { b.replace(index - 8, 4, "JUNK"); }},
        {"offsets from the file's start",
         [&](std::string& b) {
             // Index offsets count from the "movi" code, so adding its position turns them into
             // offsets from the start of the file. With the code at 220, an offset of 4 becomes
             // 224. The frames must be found with this counting too.
             const size_t movi = b.find("movi");
             for (int entry = 0; entry < 5; ++entry)
                 PutU32(b, index + 16 * entry + 8,
                        ReadU32(b, index + 16 * entry + 8) + static_cast<uint32_t>(movi));
         }},
    };
    for (const Case& c : cases) {
        // Every case damages a fresh copy, so the damage does not add up.
        std::string bytes = file;
        c.damage(bytes);
        TAviVideo video;
        std::string error;
        ASSERT_TRUE(ParseAvi(bytes, video, error)) << c.what << ": " << error;
        ASSERT_EQ(video.frames.size(), 5u) << c.what;
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_TRUE(ShowsFrame(DecodeAviFrame(video.frames[frame]), frame))
                << c.what << ", frame " << frame;
    }
}

TEST(AviReaderTest, DamagedFilesAreRefusedWithAReason)
{
    const std::string file = MakeColourAvi(4);
    // These positions come from the undamaged file and hold for each copy, since every case
    // applies its damage to a copy that starts out identical.
    const size_t strh = DataOf(file, "strh");
    const size_t strf = DataOf(file, "strf");
    const size_t avih = DataOf(file, "avih");
    const size_t movi = file.find("movi");
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* reason;
    };
    // The data of "strh" begins with the stream type. In "strf" the width is at 4, the height at 8
    // and the codec at 16. The RIFF header takes 12 bytes, so a cut to 11 is one short. Adding 20
    // to the size of "strf" makes it overrun its list.
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }, "not an AVI"},
        {"cut in the RIFF header", [](std::string& b) { b.resize(11); }, "not an AVI"},
        {"cut in the headers", [](std::string& b) { b.resize(100); }, "truncated"},
        {"cut in the frames", [&](std::string& b) { b.resize(movi + 60); }, "truncated"},
        {"movie list longer than the file",
         [&](std::string& b) {
             b.resize(movi + 60);
             // Makes the outer RIFF size agree with the shortened file, so that the movie list is
             // the first chunk found too long and is the one named in the error.
             PutU32(b, 4, static_cast<uint32_t>(b.size() - 8));
         },
         "truncated chunk 'LIST'"},
        {"cut in the index", [](std::string& b) { b.resize(b.size() - 10); }, "truncated"},
        {"no RIFF code", [](std::string& b) { b.replace(0, 4, "RIFX"); }, "not an AVI"},
        {"a WAVE file", [](std::string& b) { b.replace(8, 4, "WAVE"); }, "not an AVI"},
        {"audio only", [&](std::string& b) { b.replace(strh, 4, "auds"); }, "no video stream"},
        {"other codec", [&](std::string& b) { b.replace(strf + 16, 4, "XVID"); }, "'XVID'"},
        {"zero width", [&](std::string& b) { PutU32(b, strf + 4, 0); }, "frame size"},
        {"huge height", [&](std::string& b) { PutU32(b, strf + 8, 100000); }, "frame size"},
        {"no frame rate",
         [&](std::string& b) {
             // The rate is stored twice, as the stream's rate and as the main header's time per
             // frame. Both are cleared so that neither can stand in for the other.
             PutU32(b, strh + 24, 0);
             PutU32(b, avih, 0);
         },
         "frame rate"},
        {"header size past the end", [&](std::string& b) { PutU32(b, strf - 4, 0x7FFFFFFF); },
         "truncated"},
        {"a chunk larger than its list",
         [&](std::string& b) { PutU32(b, strf - 4, ReadU32(b, strf - 4) + 20); },
         "truncated chunk 'strf'"},
        {"no movie list", [&](std::string& b) { b.replace(movi, 4, "junk"); }, "movie list"},
        {"frames of another stream",
         [&](std::string& b) {
             // Renames the id wherever it occurs, index entries included. The replacement no
             // longer matches, so searching again from the same position moves on.
             for (size_t at = b.find("00dc"); at != std::string::npos; at = b.find("00dc", at))
                 b.replace(at, 4, "01wb");
         },
         "no frames"},
    };
    for (const Case& c : cases) {
        std::string bytes = file;
        c.damage(bytes);
        TAviVideo video;
        // A width no file could supply, so any write to the video by a failed parse would show.
        video.width = -7;
        std::string error;
        EXPECT_FALSE(ParseAvi(bytes, video, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(video.width, -7) << c.what << ": the video is left as it was";
    }

    TAviVideo video;
    std::string error;
    // A well-formed file that merely has no frames is an error too.
    EXPECT_FALSE(ParseAvi(vxassets::BuildMjpegAvi({32, 24, 10}, {}), video, error));
    EXPECT_EQ(error, "no frames");
}

TEST(AviReaderTest, EveryTruncationIsRefusedWithoutReadingPastTheEnd)
{
    const std::string file = MakeColourAvi(3);
    // Tries lengths 0, 7, 14 and so on. As 7 is odd, the cuts fall at changing places within the
    // four-byte fields.
    for (size_t size = 0; size < file.size(); size += 7) {
        TAviVideo video;
        std::string error;
        EXPECT_FALSE(ParseAvi(file.substr(0, size), video, error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
}

TEST(AviReaderTest, LoadingNamesTheFileInItsErrors)
{
    vxtest::TempDir dir;
    TAviVideo video;
    std::string error;
    EXPECT_FALSE(LoadAviFile(dir.file("missing.avi"), video, error));
    EXPECT_NE(error.find("missing.avi"), std::string::npos) << error;

    vxtest::WriteTextFile(dir.file("text.avi"), "not a video at all");
    EXPECT_FALSE(LoadAviFile(dir.file("text.avi"), video, error));
    EXPECT_NE(error.find("text.avi"), std::string::npos) << error;
    EXPECT_NE(error.find("not an AVI"), std::string::npos) << error;

    vxtest::WriteTextFile(dir.file("good.avi"), MakeColourAvi(2));
    // The file was written as "good.avi", so the lookup must ignore case. The same video and error
    // objects have already been through failed loads, which must not hinder a good one.
    ASSERT_TRUE(LoadAviFile(dir.file("GOOD.avi"), video, error)) << error;
    EXPECT_EQ(video.frames.size(), 2u);
}

TEST(AviReaderTest, DamagedJpegDataGivesANullPicture)
{
    EXPECT_TRUE(DecodeAviFrame("").isNull());
    // Starts with the JPEG start marker but has no valid data after it. The space is needed:
    // without it, the "b" would be read as another digit of the hex escape.
    EXPECT_TRUE(DecodeAviFrame("\xFF\xD8 broken").isNull());
}

TEST(AviReaderTest, TheProgramFoldersSceneVideoHasItsFrames)
{
    // The tests run in the program folder unless VX_BIN_DIR names it.
    const char* binDir = std::getenv("VX_BIN_DIR");
    TAviVideo video;
    std::string error;
    ASSERT_TRUE(LoadAviFile(std::string(binDir ? binDir : ".") + "/gfx/vx3.avi", video, error))
        << error;
    EXPECT_EQ(video.frames.size(), 241u);
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_GT(video.framesPerSecond, 0);
    // Samples from the first frame to the last, 240 being the highest index of 241 frames.
    for (int frame : {0, 1, 21, 200, 240})
        EXPECT_EQ(DecodeAviFrame(video.frames[frame]).size(), QSize(320, 240)) << frame;
    EXPECT_NE(video.frames[0], video.frames[1]) << "playback must be visible";
}

} // namespace
