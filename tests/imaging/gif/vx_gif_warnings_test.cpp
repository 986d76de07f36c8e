// vx-gif on damaged pictures: what the decoder worked around is printed as
// one "warning: " line each on the error output, the readable part is still
// drawn, and a file without a frame fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gif_test_bytes.h"
#include "test_support.h"

using giftest::ImageDescriptor;
using giftest::PackCodes;
using giftest::ScreenWithFourColours;
using giftest::SubBlocks;

namespace {

using Bytes = std::vector<uint8_t>;
using Codes = std::vector<std::pair<int, int>>;

// The parts are laid end to end with nothing added between them, so a case can leave out, cut or
// insert a block simply by changing its list.
Bytes Join(const std::vector<Bytes>& parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The minimum code size and the image data's sub-blocks.
Bytes ImageData(int codeSize, const Codes& codes)
{
    return Join({{uint8_t(codeSize)}, SubBlocks(PackCodes(codes))});
}

// The one-byte block that closes a GIF. Cases that leave it out expect NoTrailer as their last
// warning.
const Bytes Trailer = {0x3B};

// A file of one frame of width x height at left, top on a screen of
// screenWidth x screenHeight with four colours, its codes in one sub-block.
Bytes OneFrame(int screenWidth, int screenHeight, int left, int top, int width, int height,
               const Codes& codes, int codeSize = 2)
{
    return Join({ScreenWithFourColours(screenWidth, screenHeight),
                 ImageDescriptor(left, top, width, height), ImageData(codeSize, codes), Trailer});
}

// This warning stands last in the lists that use it, because the end of the file is met only after
// the image data has been dealt with.
const std::string NoTrailer = "Premature end of data: the file ends without a trailer";

// Code size 2 (clear 4, end 5): pixels 1, 2, 3, 0 in exactly two bytes; the
// fourth entry takes the codes to 4 bits.
const Codes FourPixels = {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}};
// The same pixels closed properly. The end code follows the widening, so it is written with 4
// bits; the codes then take 20 bits and spill into a third byte, where FourPixels fills 16
// exactly.
const Codes FourPixelsAndEnd = {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {5, 4}};

// status is the raw value of std::system, so it is only compared with 0. The two streams are kept
// apart because the warnings belong to one and the summary to the other.
struct Run {
    int status;
    std::string out, err;
};

// Runs the program once in a fresh temporary directory. The texts are read into the result before
// the directory object goes out of scope, so nothing depends on the files afterwards.
Run RunVxGif(const std::string& mode, const Bytes& gif)
{
    // Without VX_BIN_DIR the program is looked for in the current directory.
    const char* bin = std::getenv("VX_BIN_DIR");
    vxtest::TempDir dir;
    // The string is built from a range, not from a C string, so the NUL bytes inside the GIF are
    // kept.
    vxtest::WriteTextFile(dir.file("in.gif"), std::string(gif.begin(), gif.end()));
    const std::string command = std::string(bin ? bin : ".") + "/vx-gif " + mode + " " +
                                dir.file("in.gif") + " " + dir.file("out") + " > " +
                                dir.file("out.txt") + " 2> " + dir.file("err.txt");
    const int status = std::system(command.c_str());
    return {status, vxtest::ReadTextFile(dir.file("out.txt")),
            vxtest::ReadTextFile(dir.file("err.txt"))};
}

// The warnings are listed in the order they are printed, without the "warning: " prefix and the
// line end, which ExpectWarned adds. An empty list means that the error output must stay empty.
struct WarningCase {
    const char* name;
    Bytes gif;
    std::vector<std::string> warnings;
    int frames; // frames drawn; a file without one fails
};

// Compares the whole error output, so a missing, extra or reordered warning fails the case. The
// standard output is only checked at its start, since the rest of the summary line is of no
// interest here.
void ExpectWarned(const WarningCase& c, const std::string& mode)
{
    SCOPED_TRACE(std::string(c.name) + ", " + mode);
    const Run run = RunVxGif(mode, c.gif);
    std::string said;
    for (const std::string& warning : c.warnings)
        said += "warning: " + warning + "\n";
    EXPECT_EQ(run.err, said);
    // rfind with position 0 can match only at the start. The space after the number keeps an
    // expected 1 from matching 10.
    EXPECT_EQ(run.out.rfind("frames=" + std::to_string(c.frames) + " ", 0), 0u) << run.out;
    // With no frames the summary line "frames=0 " is still expected, but together with a failing
    // exit status.
    if (c.frames > 0)
        EXPECT_EQ(run.status, 0);
    else
        EXPECT_NE(run.status, 0);
}

} // namespace

// Each case damages one spot of an otherwise valid file and lists every warning that follows from
// it. One fault may cause several: data cut after the first pixel is a premature end, too few
// pixels and a missing trailer.
TEST(VxGifWarnings, EachKindOfDamageIsNamed)
{
    // The signature (6 bytes), the screen descriptor (7) and four colours of 3 bytes make 25
    // bytes, so the block after it starts at offset 25. That is the offset the case with the bad
    // first marker expects.
    const Bytes screen4 = ScreenWithFourColours(4, 1);
    const Bytes frame4 = ImageDescriptor(0, 0, 4, 1);
    // Bare codes without a sub-block length. The cut cases put {2, 2} before them, code size 2 and
    // a sub-block of 2 bytes, and then end the file where the next length byte belongs.
    const Bytes fourPixels = PackCodes(FourPixels);
    // A graphic control extension with all its fields zero: introducer, label, length 4, four data
    // bytes and the terminator. Its 8 bytes move a marker that follows screen4 from offset 25 to
    // 33.
    const Bytes control = {0x21, 0xF9, 4, 0, 0, 0, 0, 0};
    // An undamaged file. The unknown-block case drops its last byte, the trailer, and puts 0x99
    // there, hence the expected offset of sound.size() - 1.
    const Bytes sound = OneFrame(4, 1, 0, 0, 4, 1, FourPixelsAndEnd);
    // The first of two frames, each behind its control block.
    const Bytes firstOfTwo = Join({screen4, control, frame4, ImageData(2, FourPixelsAndEnd)});
    // Comes without a control block, so that a case can put NUL bytes either before the block or
    // between the block and the image.
    const Bytes secondOfTwo = Join({frame4, ImageData(2, FourPixelsAndEnd)});
    // The message for a single stray NUL. A run of them is reported once with its length, as the
    // case with two bytes spells out.
    auto nulAt = [](size_t offset) {
        return "Unknown GIF block type: byte 0x00 at offset " + std::to_string(offset) +
               ", skipped";
    };
    // What a stray byte leads to depends on where it stands. 0x99 in place of the first image
    // marker ends the reading with no frame, while the same byte right after a control block is
    // read as the marker and the frame is drawn. NUL bytes between blocks are skipped, and both
    // frames survive. In the data cases the counts follow from the codes: FourPixels in a frame 6
    // pixels wide gives "4 of 6". The sound case with a second clear code guards against a false
    // warning.
    const std::vector<WarningCase> cases = {
        {"cut inside a sub-block of the image data",
         giftest::GifCutInsideItsData(),
         {"Premature end of data", "Too few pixels in the image data: 1 of 4", NoTrailer},
         1},
        {"cut where the next sub-block should start",
         Join({ScreenWithFourColours(6, 1), ImageDescriptor(0, 0, 6, 1), {2, 2}, fourPixels}),
         {"Premature end of data", "Too few pixels in the image data: 4 of 6", NoTrailer},
         1},
        {"cut after the last pixel, before the end code",
         Join({screen4, frame4, {2, 2}, fourPixels}),
         {"Premature end of data", NoTrailer},
         1},
        {"cut after the first frame, where the next block should start",
         Join({screen4, frame4, ImageData(2, FourPixelsAndEnd)}),
         {NoTrailer},
         1},
        {"cut right after the code size",
         Join({screen4, frame4, {2}}),
         {"Premature end of data", "Too few pixels in the image data: 0 of 4", NoTrailer},
         1},
        {"the end code before the last pixel",
         OneFrame(4, 1, 0, 0, 4, 1, {{4, 3}, {1, 3}, {2, 3}, {5, 3}}),
         {"Too few pixels in the image data: 2 of 4"},
         1},
        {"codes after the last pixel",
         OneFrame(2, 1, 0, 0, 2, 1, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 3}}),
         {"Too many pixels in the image data: the codes go on past the frame's 2"},
         1},
        {"a string longer than the room left in the frame",
         // 6 is the string "1 1": one pixel too many.
         OneFrame(2, 1, 0, 0, 2, 1, {{4, 3}, {1, 3}, {6, 3}, {5, 3}}),
         {"Too many pixels in the image data: the codes go on past the frame's 2"},
         1},
        {"a clear code before the end code after the last pixel: sound",
         OneFrame(2, 1, 0, 0, 2, 1, {{4, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}}),
         {},
         1},
        {"the block terminator before the last pixel",
         OneFrame(6, 1, 0, 0, 6, 1, FourPixels),
         {"Decoder bit buffer under-run", "Too few pixels in the image data: 4 of 6"},
         1},
        {"an unknown byte for the first frame's marker",
         Join({screen4,
               {0x99},
               Bytes(frame4.begin() + 1, frame4.end()),
               ImageData(2, FourPixelsAndEnd),
               Trailer}),
         {"Unknown GIF block type: byte 0x99 at offset 25", "Invalid Image trailer",
          "The GIF data holds no image"},
         0},
        {"an unknown byte for a frame's marker after its control block",
         Join({screen4,
               control,
               {0x99},
               Bytes(frame4.begin() + 1, frame4.end()),
               ImageData(2, FourPixelsAndEnd),
               Trailer}),
         {"Unknown GIF block type: byte 0x99 at offset 33, read as an image marker"},
         1},
        {"an unknown block after the first frame",
         Join({Bytes(sound.begin(), sound.end() - 1), {0x99}, Trailer}),
         {"Unknown GIF block type: byte 0x99 at offset " + std::to_string(sound.size() - 1),
          "Invalid Image trailer"},
         1},
        {"a NUL byte before the second frame's control block",
         Join({firstOfTwo, {0}, control, secondOfTwo, Trailer}),
         {nulAt(firstOfTwo.size())},
         2},
        {"a NUL byte between the second frame's control block and its image",
         Join({firstOfTwo, control, {0}, secondOfTwo, Trailer}),
         {nulAt(firstOfTwo.size() + control.size())},
         2},
        {"NUL bytes between the first frame's control block and its image",
         Join({screen4, control, {0, 0}, secondOfTwo, control, secondOfTwo, Trailer}),
         {"Unknown GIF block type: 2 bytes 0x00 at offset " +
          std::to_string(screen4.size() + control.size()) + ", skipped"},
         2},
        {"a colour index past the table",
         // Code size 3: clear 8, end 9; pixels 1, 6, 2, 3 in a table of four.
         OneFrame(4, 1, 0, 0, 4, 1, {{8, 4}, {1, 4}, {6, 4}, {2, 4}, {3, 4}, {9, 4}}, 3),
         {"Invalid color index: pixels of index 6 in a table of 4 colors"},
         1},
        {"a code past the end of the table",
         // After pixel 1 the next free code is 6: code 7 is not defined.
         OneFrame(5, 1, 0, 0, 5, 1, {{4, 3}, {1, 3}, {7, 3}, {6, 3}, {5, 4}}),
         {"LZW code past the end of the decoder table: code 7 while the next free code is 6"},
         1},
        {"a code past the end of the table right after a clear code",
         OneFrame(2, 1, 0, 0, 2, 1, {{4, 3}, {6, 3}, {1, 3}, {5, 3}}),
         {"LZW code past the end of the decoder table: code 6 before any string was added "
          "to the table",
          "Invalid color index: pixels of index 6 in a table of 4 colors"},
         1},
        {"a frame past the screen's right edge",
         OneFrame(2, 2, 1, 0, 2, 1, {{4, 3}, {1, 3}, {2, 3}, {5, 3}}),
         {"Image exceeds Logical Screen size: a frame of 2 x 1 at 1, 0 on a screen of 2 x 2"},
         1},
        {"a frame past the screen's bottom edge",
         OneFrame(2, 2, 0, 1, 1, 2, {{4, 3}, {1, 3}, {2, 3}, {5, 3}}),
         {"Image exceeds Logical Screen size: a frame of 1 x 2 at 0, 1 on a screen of 2 x 2"},
         1},
    };
    // Only the rgb mode runs over this list; the test below goes through both modes.
    for (const WarningCase& c : cases)
        ExpectWarned(c, "rgb");
}

// A file closed by its trailer before any image holds nothing to show:
// both modes name it and fail.
TEST(VxGifWarnings, AFileWithoutAFrameFails)
{
    // Ends after the colour table, so whatever a case appends is the first block the decoder
    // meets.
    const Bytes screen = ScreenWithFourColours(2, 2);
    // A well-formed comment extension holding the three letters "end" and a terminator. It shows
    // that a valid block which is not an image does not count as a frame.
    const Bytes comment = {0x21, 0xFE, 3, 'e', 'n', 'd', 0};
    const std::vector<WarningCase> cases = {
        {"the screen and the trailer", Join({screen, Trailer}), {"The GIF data holds no image"}, 0},
        {"the screen, a comment and the trailer",
         Join({screen, comment, Trailer}),
         {"The GIF data holds no image"},
         0},
    };
    // A frame count of 0 makes ExpectWarned demand both the single warning and a failing exit
    // status in each mode.
    for (const WarningCase& c : cases)
        for (const char* mode : {"rgb", "decode"})
            ExpectWarned(c, mode);
}
