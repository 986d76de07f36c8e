// Animated cursor files built byte by byte: read back step by step, and
// damaged ones refused with an error, never a crash.
#include <gtest/gtest.h>

#include <functional>

#include "imaging/gif/gif_stream.h"
#include "kx_ani_fixture.h"
#include "kxcontrols/kx_read_error.h"
#include "kxcontrols/widgets/kx_ani_file.h"
#include "kxcontrols/widgets/kx_icon_list.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/icon.h"
#include "platform/services.h"
#include "test_support.h"

using namespace kxfixture;

namespace {

// Red is in the low byte, as in TColor, so these values must go through AsQRgb before they are
// compared with image pixels.
constexpr uint32_t CursorRed = 0x0000FF, CursorGreen = 0x00FF00, CursorBlue = 0xFF0000;

// Type 2 marks a cursor in the icon file format, where the hot spot is stored in the directory
// entry. The default of 4 bits per pixel gives a 16-colour picture.
std::string Cursor(uint32_t color, uint16_t hotX, uint16_t hotY, int bits = 4)
{
    return MakeIcon(
        {.side = 8, .bits = bits, .color = color, .type = 2, .hotX = hotX, .hotY = hotY});
}

// The header's frame and step counts match the single icon. Tests that need a mismatch build their
// header themselves.
TAniSpec OneFrame(const std::string& icon)
{
    TAniSpec spec;
    spec.header = {.frames = 1, .steps = 1};
    spec.icons = {icon};
    return spec;
}

// The colour shown at (x, y) of frame i's icon, with its alpha.
QRgb PixelOf(const TAnimatedCursorImage& image, int frame, int x, int y)
{
    return image.Icons(frame)->Image().pixel(x, y);
}

QRgb AsQRgb(uint32_t color)
{
    // qRgb sets alpha to 255, so a comparison with PixelOf also demands that the pixel is opaque.
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

TEST(AnimatedCursor, ReadsEveryFrameWithItsIconRateAndHotSpot)
{
    TAniSpec spec;
    // The header's rate of 6 must not show up in any frame, because the rate table gives a value
    // for each of the three steps.
    spec.header = {.frames = 3, .steps = 3, .jifRate = 6, .flags = 1};
    spec.icons = {Cursor(CursorRed, 1, 2), Cursor(CursorGreen, 3, 4), Cursor(CursorBlue, 5, 6)};
    spec.rates = {10, 20, 30};
    spec.title = "Spinner";
    spec.author = "Test bench";
    vxtest::TempDir dir;
    const std::string path = dir.file("spinner.ani");
    vxtest::WriteTextFile(path, MakeAni(spec));

    TAnimatedCursorImage image;
    image.LoadFromFile(path);

    ASSERT_EQ(image.FrameCount(), 3);
    EXPECT_EQ(image.Header().cSteps, 3u);
    EXPECT_EQ(image.Title(), "Spinner");
    EXPECT_EQ(image.Author(), "Test bench");
    // 16 colours follow from the 4 bits per pixel of the icons; the 1-bit cursors in the assign
    // test give 2.
    EXPECT_EQ(image.SourceColors(), 16);
    const uint32_t colors[] = {CursorRed, CursorGreen, CursorBlue};
    const int rates[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TIconFrame& frame = image.Frames(i);
        // Without a sequence table, step i shows icon i.
        EXPECT_EQ(frame.Sequence, i);
        EXPECT_EQ(frame.Rate, rates[i]);
        EXPECT_FALSE(frame.IsIcon);
        // The hot spots given above are (1, 2), (3, 4) and (5, 6), which is 1 + 2 * i and 2 + 2 *
        // i.
        EXPECT_EQ(frame.HotSpotX, 1 + 2 * i);
        EXPECT_EQ(frame.HotSpotY, 2 + 2 * i);
        EXPECT_EQ(frame.Tag.id, "icon");
        EXPECT_EQ(image.Icons(i)->Width(), 8);
        EXPECT_EQ(PixelOf(image, i, 4, 4), AsQRgb(colors[i]));
        EXPECT_EQ(qAlpha(PixelOf(image, i, 0, 4)), 0) << "column 0 is masked out";
    }
}

TEST(AnimatedCursor, ReadsFromAStreamPosition)
{
    TAniSpec spec;
    spec.header = {.frames = 1, .steps = 1};
    spec.icons = {MakeIcon({.side = 4, .color = CursorGreen})};
    const std::string data = "junk" + MakeAni(spec);
    vxgif::TMemoryStream stream(data.data(), data.size());
    // Skips the four bytes of "junk". Loading has to begin at the stream's current position; from
    // the start of the data it would meet a wrong RIFF id.
    stream.SetPosition(4);
    TAnimatedCursorImage image;
    image.LoadFromStream(stream);
    ASSERT_EQ(image.FrameCount(), 1);
    EXPECT_TRUE(image.Frames(0).IsIcon);
    // An icon's hot spot is its centre.
    EXPECT_EQ(image.Frames(0).HotSpotX, 2);
    EXPECT_EQ(image.Frames(0).HotSpotY, 2);
}

TEST(AnimatedCursor, SequenceAndRateTablesAndTheirEdgeCases)
{
    struct Case {
        const char* name;
        // The files are built by lambdas that capture the icons and the header by reference, so
        // they have to run while those locals exist, as the loop below does.
        std::function<std::string()> file;
        std::vector<int> rates;
        std::vector<int> sequences;
        std::vector<uint32_t> colors;
    };
    const std::string r = Cursor(CursorRed, 0, 0), g = Cursor(CursorGreen, 0, 0), b = Cursor(CursorBlue, 0, 0);
    // Two frames and two steps at a rate of 7. That 7 is what a frame shows in the table whenever
    // no rate chunk covers it.
    const std::string anih2 = Chunk("anih", AniHeader({.frames = 2, .steps = 2, .jifRate = 7}));
    // Rate chunks continue where the last one stopped, so 11 and 12 go to frames 0 and 1. The
    // sequence {1, 0} makes step 0 show icon 1, hence green before red. An icon that no step uses
    // becomes an extra frame with sequence -1 and the header's rate. The skipped chunks "abc" and
    // "1" have odd lengths, for which RIFF adds a pad byte that the size does not count.
    const Case cases[] = {
        {"two one-value rate chunks rate frames 0 and 1 in turn",
         [&] {
             return Riff("ACON", anih2 + Chunk("rate", Int32Table({11})) +
                                     Chunk("rate", Int32Table({12})) +
                                     List("fram", Chunk("icon", r) + Chunk("icon", g)));
         },
         {11, 12},
         {0, 1},
         {CursorRed, CursorGreen}},
        {"a short rate table leaves the last frame at the header's rate",
         [&] {
             return Riff("ACON", anih2 + Chunk("rate", Int32Table({11})) +
                                     List("fram", Chunk("icon", r) + Chunk("icon", g)));
         },
         {11, 7},
         {0, 1},
         {CursorRed, CursorGreen}},
        {"a sequence table swaps which icon each step shows",
         [&] {
             return Riff("ACON", anih2 + Chunk("seq ", Int32Table({1, 0})) +
                                     List("fram", Chunk("icon", r) + Chunk("icon", g)));
         },
         {7, 7},
         {1, 0},
         {CursorGreen, CursorRed}},
        {"an icon no step names is appended as a new frame",
         [&] {
             return Riff("ACON", anih2 + List("fram", Chunk("icon", r) + Chunk("icon", g) +
                                                          Chunk("icon", b)));
         },
         {7, 7, 7},
         {0, 1, -1},
         {CursorRed, CursorGreen, CursorBlue}},
        {"a header of no frames takes every icon as appended",
         [&] {
             return Riff("ACON", Chunk("anih", AniHeader({.frames = 0, .steps = 1, .jifRate = 3})) +
                                     List("fram", Chunk("icon", r) + Chunk("icon", b)));
         },
         {3, 3},
         {-1, -1},
         {CursorRed, CursorBlue}},
        {"a longer header is read for its first 36 bytes",
         [&] {
             return Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 1, .jifRate = 9}) +
                                                   "EXTRA!") +
                                     List("fram", Chunk("icon", g)));
         },
         {9},
         {0},
         {CursorGreen}},
        {"unknown chunks and lists are skipped",
         [&] {
             return Riff("ACON", Chunk("junk", "abc") + anih2 + List("odds", Chunk("xxxx", "1")) +
                                     List("fram", Chunk("note", "hi") + Chunk("icon", r) +
                                                      Chunk("icon", g)));
         },
         {7, 7},
         {0, 1},
         {CursorRed, CursorGreen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnimatedCursorImage image;
        image.LoadFromBytes(c.file());
        // This check is fatal because the loop below uses the frame number to index the expected
        // values, and a surplus frame would read past their end.
        ASSERT_EQ(image.FrameCount(), static_cast<int>(c.rates.size()));
        for (int i = 0; i < image.FrameCount(); ++i) {
            EXPECT_EQ(image.Frames(i).Rate, c.rates[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(image.Frames(i).Sequence, c.sequences[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(PixelOf(image, i, 3, 3), AsQRgb(c.colors[static_cast<size_t>(i)])) << i;
        }
        // The step count in the header is brought into line with the frames found: the file with
        // two steps and three icons ends up with 3, and the one with a single step and two icons
        // with 2.
        EXPECT_EQ(image.Header().cSteps, static_cast<uint32_t>(image.FrameCount()));
    }
}

TEST(AnimatedCursor, TitleKeepsAtMost255Bytes)
{
    TAniSpec spec;
    spec.header = {.frames = 1, .steps = 1};
    spec.icons = {Cursor(CursorRed, 0, 0)};
    // The title is 45 bytes over the limit. It is cut and not refused, and the author must still
    // be read correctly.
    spec.title = std::string(300, 'T');
    spec.author = "A";
    TAnimatedCursorImage image;
    image.LoadFromBytes(MakeAni(spec));
    EXPECT_EQ(image.Title(), std::string(255, 'T'));
    EXPECT_EQ(image.Author(), "A");
}

TEST(AnimatedCursor, DamagedFilesAreRefusedAndLeaveTheImageEmpty)
{
    struct Case {
        const char* name;
        std::string file;
        const char* message; // part of the error's text
    };
    const std::string icon = Cursor(CursorRed, 0, 0);
    // A valid icon list, so that in the cases which damage just the header, the header is the sole
    // reason for the refusal.
    const std::string frames = List("fram", Chunk("icon", icon));
    // An intact file that serves twice: several cases are cut or patched from it, and it is loaded
    // before each damaged one.
    const std::string good = MakeAni(OneFrame(icon));
    // The patches follow the RIFF layout: bytes 0 to 3 are the id, 4 to 7 the size and 8 to 11 the
    // form type. Sizes and counts that the data cannot back up, such as 2 GB, -8 or 0x7FFFFFFF
    // frames, must end in a read error. The wide picture lies just about its width; its data is
    // that of an 8-pixel icon. Where a case expects its own message, the text shows which check
    // refused the file.
    const Case cases[] = {
        {"wrong RIFF id", "RIFX" + good.substr(4), "Stream read error"},
        {"wrong form type", good.substr(0, 8) + "ACOX" + good.substr(12), "Stream read error"},
        {"too short for a tag", "RIFF", "Stream read error"},
        {"short header chunk",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 1}).substr(0, 20)) + frames),
         "header too short: 20 of 36"},
        {"header flags without icons",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 1, .flags = 0})) + frames),
         "Stream read error"},
        {"header with no steps",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 0})) + frames),
         "Stream read error"},
        {"frame count 0 and no icon",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 0, .steps = 1}))), "Stream read error"},
        {"absurd frame count",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 0x7FFFFFFF, .steps = 1})) + frames),
         "more than the file can hold"},
        {"file cut inside the icon", good.substr(0, good.size() - 20), "Stream read error"},
        {"icon chunk claiming 2 GB",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 1})) +
                          List("fram", ChunkWithSize("icon", 0x7FFFFFF0, icon))),
         "Stream read error"},
        {"icon chunk of negative size",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 1})) +
                          List("fram", ChunkWithSize("icon", -8, icon))),
         "Stream read error"},
        {"header chunk claiming 2 GB",
         Riff("ACON",
              ChunkWithSize("anih", 0x7FFFFFF0, AniHeader({.frames = 1, .steps = 1})) + frames),
         "Stream read error"},
        {"picture 60000 pixels wide",
         MakeAni(OneFrame(MakeIcon({.side = 8, .bits = 4, .claimedWidth = 60000}))),
         "Stream read error"},
        {"icon chunk that is a bitmap, not an icon",
         Riff("ACON", Chunk("anih", AniHeader({.frames = 1, .steps = 1})) +
                          List("fram", Chunk("icon", "BM" + std::string(40, '\0')))),
         "Stream read error"},
    };
    vxtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("damaged.ani");
        vxtest::WriteTextFile(path, c.file);
        TAnimatedCursorImage image;
        // The image is filled first, so a frame count of 0 afterwards proves that a failed load
        // clears the old frames and does not merely add none.
        image.LoadFromBytes(good);
        ASSERT_EQ(image.FrameCount(), 1);
        // A try block is used because the error's text is checked as well as its type. ADD_FAILURE
        // does not leave the test, so the remaining cases still run, and an exception of another
        // type passes this handler and fails the test.
        try {
            image.LoadFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(image.FrameCount(), 0);
        EXPECT_EQ(image.Title(), "");
    }
}

TEST(AnimatedCursor, AssignCopiesFramesAndAssignToFillsIconListIconAndStrip)
{
    TAniSpec spec;
    spec.header = {.frames = 2, .steps = 2, .jifRate = 5};
    // The last argument asks for 1 bit per pixel, which makes these two-colour cursors and decides
    // the strip's format further down.
    spec.icons = {Cursor(CursorRed, 1, 1, 1), Cursor(CursorBlue, 2, 2, 1)};
    spec.title = "Pair";
    TAnimatedCursorImage source;
    source.LoadFromBytes(MakeAni(spec));
    EXPECT_EQ(source.SourceColors(), 2);

    TAnimatedCursorImage copy;
    copy.Assign(&source);
    ASSERT_EQ(copy.FrameCount(), 2);
    EXPECT_EQ(copy.Title(), "Pair");
    EXPECT_EQ(copy.Frames(1).HotSpotX, 2);
    EXPECT_EQ(copy.Frames(1).Sequence, 1);
    // Different icon objects with equal pictures: the copy does not share its icons with the
    // source.
    EXPECT_NE(copy.Icons(0), source.Icons(0)) << "the copy owns its icons";
    EXPECT_EQ(copy.Icons(1)->Image(), source.Icons(1)->Image());

    TIconList list;
    int changes = 0;
    // The handler is set before the list is filled, so a notice for each added icon would raise
    // the count to 2.
    list.OnChange = [&] { ++changes; };
    copy.AssignTo(list);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(changes, 1) << "one update for the whole list";

    TIcon first;
    copy.AssignTo(first);
    // A single icon can hold one picture, and it gets that of frame 0.
    EXPECT_EQ(first.Image(), source.Icons(0)->Image());

    // Two-colour icons give a 16-colour (4-bit) strip on the brush colour.
    TBitmap strip;
    // The brush has to be set before AssignTo, which fills the strip with that colour and draws
    // the icons over it.
    strip.Canvas().Brush.Color = clYellow;
    copy.AssignTo(strip);
    EXPECT_EQ(strip.Width(), 16);
    EXPECT_EQ(strip.Height(), 8);
    // One bit per pixel would not do here, as the strip holds yellow, red and blue at once.
    EXPECT_EQ(strip.PixelFormat(), pf4bit);
    EXPECT_EQ(strip.PixelColor(0, 0), clYellow) << "transparent column shows the background";
    EXPECT_EQ(strip.PixelColor(3, 3), clRed);
    // Frames lie side by side, 8 pixels each, so frame 1 starts at x = 8 and the strip is 2 * 8 =
    // 16 wide.
    EXPECT_EQ(strip.PixelColor(8 + 3, 3), clBlue);

    TBitmap vertical;
    // Here the background is an argument and the canvas brush plays no part in the call. The
    // frames are stacked downwards, so frame 1 starts at row 8 and the strip is 8 x 16.
    copy.DrawStrip(vertical, clWhite, true, false);
    EXPECT_EQ(vertical.Width(), 8);
    EXPECT_EQ(vertical.Height(), 16);
    EXPECT_EQ(vertical.PixelColor(3, 8 + 3), clBlue);

    // Assigning null empties the image. The strip and the icon still hold pictures from the
    // earlier calls, so finding them empty shows that an image without frames clears its target.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.FrameCount(), 0);
    copy.AssignTo(strip);
    EXPECT_TRUE(strip.Empty());
    copy.AssignTo(first);
    EXPECT_TRUE(first.Empty());
}

TEST(AnimatedCursor, SavingShowsTheNoticeAndAbortsSilently)
{
    std::string shown;
    // The hook answers the message box in place of a user; without it the notice could wait for a
    // click. It also records the text for the check below.
    SetMessageDlgHook([&](const TMessageDlgRequest& request) {
        shown = request.text;
        return ModalResultOf(mbOK);
    });
    TAnimatedCursorImage image;
    vxgif::TMemoryStream stream;
    EXPECT_THROW(image.SaveToStream(stream), std::exception);
    // The hook holds a reference to the local string, so it must be removed before the test
    // returns, or a later dialog would write to a dead variable.
    SetMessageDlgHook(nullptr);
    EXPECT_EQ(shown, "Function not yet implemented");
    // The save gives up before it writes anything, so the caller's stream is still empty.
    EXPECT_EQ(stream.Size(), 0);
}

} // namespace
