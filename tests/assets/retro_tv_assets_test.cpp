// The retro TV clips of the program folder, read back through the game's
// GIF codec: looping animations that move, black at palette index 0 for the
// TV's background, forty different files; a damaged copy does not crash the
// reader. The test also leaves a contact sheet of the clips (first and
// middle frame of each) in screens/ for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "imaging/gif/gif_image.h"
#include "test_support.h"

using namespace vxgif;

namespace {

constexpr int kClips = 40;

std::string ClipPath(int number)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    return std::string(bin ? bin : ".") + "/gfx/gifgaf/" + std::to_string(number) + ".gif";
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool HoldsBlack(const TGIFColorMap& map)
{
    for (const TGIFColor& colour : map.Entries())
        if (colour.Red == 0 && colour.Green == 0 && colour.Blue == 0)
            return true;
    return false;
}

// What the screen shows after each frame, as 0xRRGGBB per pixel: frames are
// drawn over the picture left by the one before (disposal 0 or 1), the
// screen starting in the background colour.
std::vector<std::vector<uint32_t>> ComposeFrames(TGIFImage& image)
{
    const int width = image.Width(), height = image.Height();
    const TGIFColor& background =
        image.GlobalColorMap().Entry(image.Header().BackgroundColorIndex());
    std::vector<uint32_t> screen(size_t(width) * size_t(height), uint32_t(background.Red) << 16 |
                                                                     background.Green << 8 |
                                                                     background.Blue);
    std::vector<std::vector<uint32_t>> shown;
    for (int f = 0; f < image.FrameCount(); ++f) {
        TGIFSubImage& frame = image.Frame(f);
        EXPECT_LE(frame.Disposal(), 1) << "frame " << f;
        EXPECT_FALSE(frame.Transparent()) << "frame " << f;
        TGIFColorMap& map = frame.ActiveColorMap();
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x) {
                const int sx = frame.Left() + x, sy = frame.Top() + y;
                if (sx >= width || sy >= height)
                    continue;
                const TGIFColor& c = map.Entry(frame.FramePixel(x, y));
                screen[size_t(sy) * size_t(width) + size_t(sx)] =
                    uint32_t(c.Red) << 16 | c.Green << 8 | c.Blue;
            }
        shown.push_back(screen);
    }
    return shown;
}

bool HasLoopForever(const TGIFSubImage& first)
{
    for (const auto& extension : first.Extensions())
        if (const auto* loop = dynamic_cast<const TGIFAppExtNSLoop*>(extension.get()))
            return loop->Loops == 0;
    return false;
}

QImage ToImage(const std::vector<uint32_t>& screen, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, 0xFF000000u | screen[size_t(y) * size_t(width) + size_t(x)]);
    return picture;
}

} // namespace

TEST(RetroTvAssets, EveryClipIsALoopingAnimationOnBlack)
{
    constexpr int kCellWidth = 192, kCellHeight = 100, kPerRow = 4;
    QImage sheet(kPerRow * 2 * (kCellWidth + 4), (kClips / kPerRow) * (kCellHeight + 4),
                 QImage::Format_RGB32);
    sheet.fill(0xFF404040);
    QPainter painter(&sheet);
    for (int number = 1; number <= kClips; ++number) {
        SCOPED_TRACE(ClipPath(number));
        TGIFImage image;
        ASSERT_NO_THROW(image.LoadFromFile(ClipPath(number)));
        ASSERT_GE(image.FrameCount(), 8);
        EXPECT_LE(image.FrameCount(), 24);
        ASSERT_GT(image.GlobalColorMap().Count(), 0);
        const TGIFColor& first = image.GlobalColorMap().Entry(0);
        EXPECT_TRUE(first.Red == 0 && first.Green == 0 && first.Blue == 0);
        EXPECT_EQ(image.Header().BackgroundColorIndex(), 0);
        EXPECT_TRUE(HasLoopForever(image.Frame(0)));
        for (int f = 0; f < image.FrameCount(); ++f) {
            TGIFColorMap& map = image.Frame(f).ActiveColorMap();
            EXPECT_TRUE(HoldsBlack(map)) << "frame " << f;
            EXPECT_LE(map.Count(), 32) << "frame " << f;
            EXPECT_GE(image.Frame(f).Delay(), 6) << "frame " << f;
            EXPECT_LE(image.Frame(f).Delay(), 12) << "frame " << f;
        }
        const auto shown = ComposeFrames(image);
        // Every frame moves something, and so does the jump back to the start.
        for (size_t f = 0; f < shown.size(); ++f)
            EXPECT_TRUE(shown[f] != shown[(f + 1) % shown.size()]) << "frame " << f << " repeats";
        std::set<std::vector<uint32_t>> distinct(shown.begin(), shown.end());
        EXPECT_GE(distinct.size(), shown.size() / 2);

        const int cell = number - 1, x = (cell % kPerRow) * 2 * (kCellWidth + 4);
        const int y = (cell / kPerRow) * (kCellHeight + 4);
        painter.drawImage(x, y, ToImage(shown.front(), image.Width(), image.Height()));
        painter.drawImage(x + kCellWidth + 2, y,
                          ToImage(shown[shown.size() / 2], image.Width(), image.Height()));
    }
    painter.end();
    QDir().mkpath("screens");
    EXPECT_TRUE(sheet.save("screens/retro_tv_contact_sheet.png"));
}

TEST(RetroTvAssets, NoTwoClipsAreTheSameFile)
{
    std::set<std::string> contents;
    for (int number = 1; number <= kClips; ++number) {
        const std::string bytes = ReadBytes(ClipPath(number));
        ASSERT_FALSE(bytes.empty()) << ClipPath(number);
        EXPECT_TRUE(contents.insert(bytes).second) << ClipPath(number) << " repeats a clip";
    }
}

TEST(RetroTvAssets, TruncatedClipIsRefusedOrCutShortWithoutCrash)
{
    const std::string whole = ReadBytes(ClipPath(1));
    ASSERT_GT(whole.size(), 200u);
    TGIFImage complete;
    complete.LoadFromFile(ClipPath(1));
    // What the codec documents: a file cut before its first frame is refused;
    // a cut inside the frames keeps the frames before it and warns about the
    // one it cuts; a missing trailer alone loses no frame and is named.
    struct Case {
        const char* name;
        size_t length;
        bool throws;
        bool allFrames;
        bool warns;
    };
    const Case cases[] = {
        {"signature only", 6, true, false, false},
        {"inside the colour table", 20, true, false, false},
        {"middle of the file", whole.size() / 2, false, false, true},
        {"without the trailer", whole.size() - 1, false, true, true},
    };
    vxtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("cut.gif");
        vxtest::WriteTextFile(path, whole.substr(0, c.length));
        TGIFImage image;
        std::vector<std::string> warnings;
        image.OnGIFWarning = [&](const void*, uint8_t, const std::string& message) {
            warnings.push_back(message);
        };
        if (c.throws) {
            EXPECT_ANY_THROW(image.LoadFromFile(path));
            continue;
        }
        ASSERT_NO_THROW(image.LoadFromFile(path));
        ASSERT_GT(image.FrameCount(), 0);
        if (c.allFrames)
            EXPECT_EQ(image.FrameCount(), complete.FrameCount());
        else
            EXPECT_LT(image.FrameCount(), complete.FrameCount());
        EXPECT_EQ(!warnings.empty(), c.warns);
        EXPECT_EQ(ComposeFrames(image).size(), size_t(image.FrameCount()));
    }
}
