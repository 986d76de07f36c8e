// GIF pictures on screen: the image control holds a GIF and animates it
// through a painter thread, painters of other images paint on its picture,
// and every frame reaches the widget through the hand-over to the
// user-interface thread's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_painter.h"
#include "imaging/gif/gif_stream.h"
#include "imaging/gif/gif_test_images.h"
#include "platform/controls/image.h"
#include "platform/ui_thread.h"
#include "test_support.h"

namespace {

// The rectangle the desktop's retro TV plays its clips in.
constexpr int kTvWidth = 385;
constexpr int kTvHeight = 201;

std::string RetroTvClip(int number)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string path =
        std::string(bin ? bin : ".") + "/gfx/gifgaf/" + std::to_string(number) + ".gif";
    return QFile::exists(QString::fromStdString(path)) ? path : std::string();
}

// The widget's pixels as a key that tells frames apart.
QByteArray Pixels(QWidget& widget)
{
    const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(shot.constBits()), shot.sizeInBytes());
}

std::unique_ptr<vxgif::TGIFImage> Reloaded(vxgif::TGIFImage& built)
{
    vxgif::TMemoryStream stream;
    built.SaveToStream(stream);
    stream.SetPosition(0);
    auto image = std::make_unique<vxgif::TGIFImage>();
    image->LoadFromStream(stream);
    return image;
}

// Three 4 x 4 frames of one colour each (global colour indices 1, 2, 3).
std::unique_ptr<vxgif::TGIFImage> ThreeFrames(int delay)
{
    auto built = giftest::MakeImage(4, 4,
                                    {{0, 0, 4, 4, 1, 1, -1, delay},
                                     {0, 0, 4, 4, 2, 1, -1, delay},
                                     {0, 0, 4, 4, 3, 1, -1, delay}});
    return Reloaded(*built);
}

std::string SavedGIF(vxgif::TGIFImage& image, const std::string& path)
{
    image.SaveToFile(path);
    return path;
}

TEST(GifView, RetroTvClipAnimatesOnTheImageControlAndClosesCleanly)
{
    const std::string clip = RetroTvClip(7);
    if (clip.empty())
        GTEST_SKIP() << "the generated retro TV clips are not in the program folder";
    auto* image = new TImage(nullptr, "Image12");
    image->resize(kTvWidth, kTvHeight);
    image->SetStretch(true);
    ASSERT_TRUE(image->LoadFromFile(clip));
    ASSERT_NE(image->GIF(), nullptr);
    ASSERT_GT(image->GIF()->FrameCount(), 1);
    image->show();

    // A clip shows a frame every 70..140 ms: it goes on showing new ones
    // for as long as it plays.
    std::set<QByteArray> frames;
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] {
        frames.insert(Pixels(*image));
        return frames.size() >= 8;
    })) << frames.size()
        << " distinct pictures grabbed";
    EXPECT_EQ(image->GIF()->PainterCount(), 1) << "one painter thread plays the clip";
    const QImage shot = image->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(kTvWidth, kTvHeight));
    EXPECT_EQ(qAlpha(shot.pixel(kTvWidth / 2, kTvHeight / 2)), 255) << "the clip covers the TV";

    QElapsedTimer closing;
    closing.start();
    image->close();
    delete image;
    EXPECT_LT(closing.elapsed(), vxtest::GenerousWaitMs)
        << "closing waits for the painter only briefly";
    // Calls the ended painter queued before it went run harmlessly.
    vxtest::ProcessEventsUntil([] { return false; }, 100);
}

TEST(GifView, PicturesTheControlHolds)
{
    vxtest::TempDir dir;
    struct Case {
        const char* what;
        std::function<std::string()> file;
        bool loads;
        int painters;
        uint32_t centre; // 0: no picture
    };
    const Case cases[] = {
        {"one frame: drawn at once, no painter",
         [&] {
             return SavedGIF(*giftest::MakeImage(4, 4, {{0, 0, 4, 4, 5}}), dir.file("one.gif"));
         },
         true, 0, giftest::IndexBGRA(5)},
        {"animated: its painter shows the first frame first",
         [&] { return SavedGIF(*ThreeFrames(50), dir.file("three.gif")); }, true, 1,
         giftest::IndexBGRA(1)},
        {"damaged: the control stays empty",
         [&] {
             vxtest::WriteTextFile(dir.file("bad.gif"), "GIF89a\x04");
             return dir.file("bad.gif");
         },
         false, 0, 0},
        {"missing", [&] { return dir.file("none.gif"); }, false, 0, 0},
    };
    for (const Case& c : cases) {
        TImage image(nullptr);
        image.resize(8, 8);
        image.SetStretch(true);
        EXPECT_EQ(image.LoadFromFile(c.file()), c.loads) << c.what;
        image.show();
        const QImage shot = image.grab().toImage();
        if (c.centre == 0) {
            EXPECT_TRUE(image.Picture().isNull()) << c.what;
            continue;
        }
        ASSERT_NE(image.GIF(), nullptr) << c.what;
        EXPECT_EQ(image.GIF()->PainterCount(), c.painters) << c.what;
        EXPECT_EQ(shot.pixel(4, 4), c.centre) << c.what;
        EXPECT_EQ(shot.pixel(7, 0), c.centre) << c.what << ": stretched to the control";
    }
}

TEST(GifView, TransparentFramePixelsShowWhatLiesBelow)
{
    vxtest::TempDir dir;
    // Index 0 is see-through; the left half of the frame uses it.
    auto built = giftest::MakeImage(4, 2, {{0, 0, 4, 2, 0, 1, 0, 0, {0, 0, 6, 6, 0, 0, 6, 6}}});
    QWidget parent;
    parent.resize(4, 2);
    parent.setStyleSheet("background: #00ff00");
    parent.setAutoFillBackground(true);
    auto* image = new TImage(&parent);
    image->setGeometry(0, 0, 4, 2);
    ASSERT_TRUE(image->LoadFromFile(SavedGIF(*built, dir.file("holes.gif"))));
    parent.show();
    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), 0xFF00FF00u) << "the parent shows through";
    EXPECT_EQ(shot.pixel(3, 1), giftest::IndexBGRA(6));
}

TEST(GifView, APainterOnTheControlsCanvasGetsEveryFrameOnScreen)
{
    // The desktop's way: a GIF image of its own, painting on the control's
    // picture. The test only runs the event loop; the painter thread's
    // hand-over alone brings the frames onto the widget.
    auto gif = ThreeFrames(2);
    TImage image(nullptr);
    image.resize(4, 4);
    image.show();
    std::atomic<bool> offUiThread{false};
    gif->OnFrameShown = [&](const void*) { offUiThread = offUiThread || !IsUiThread(); };
    ASSERT_NE(gif->BeginAnimatedPaint(image.GIFCanvas(), vxgif::Rect(0, 0, 4, 4),
                                      gif->DrawOptions | vxgif::poRepeatForever),
              nullptr);
    const std::set<QRgb> frames = {giftest::IndexBGRA(1), giftest::IndexBGRA(2),
                                   giftest::IndexBGRA(3)};
    std::set<QRgb> seen;
    const bool allShown = vxtest::ProcessEventsUntil([&] {
        seen.insert(image.grab().toImage().pixel(1, 1));
        return std::includes(seen.begin(), seen.end(), frames.begin(), frames.end());
    });
    gif->HaltPainters();
    EXPECT_TRUE(allShown) << seen.size() << " colours seen";
    EXPECT_FALSE(offUiThread) << "painter events run on the user-interface thread";
    EXPECT_EQ(gif->PainterCount(), 0);
}

TEST(GifView, APainterWakesTheIdleEventLoop)
{
    // The user-interface thread sits in its event loop with nothing else to
    // do; only the painter thread's wake-up can make it paint.
    auto gif = ThreeFrames(3);
    TImage image(nullptr);
    image.resize(4, 4);
    image.show();
    int shown = 0;
    QEventLoop loop;
    gif->OnFrameShown = [&](const void*) {
        if (++shown == 9)
            loop.quit();
    };
    ASSERT_NE(gif->BeginAnimatedPaint(image.GIFCanvas(), vxgif::Rect(0, 0, 4, 4),
                                      gif->DrawOptions | vxgif::poRepeatForever),
              nullptr);
    // Nothing else wakes the loop before this, so nine frames shown means
    // the painter woke it for each.
    QTimer::singleShot(vxtest::GenerousWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    gif->HaltPainters();
    EXPECT_EQ(shown, 9) << "frames painted while the loop was idle";
    EXPECT_EQ(gif->PainterCount(), 0);
}

TEST(GifView, GalleryOfRetroTvFrames)
{
    const int clips[] = {1, 12, 27};
    constexpr int kShots = 4;
    QWidget gallery;
    gallery.setAutoFillBackground(true);
    gallery.setStyleSheet("background: #202020");
    constexpr int kCellWidth = kTvWidth / 2, kCellHeight = kTvHeight / 2, kGap = 6;
    gallery.resize(kShots * (kCellWidth + kGap) + kGap,
                   int(std::size(clips)) * (kCellHeight + kGap) + kGap);
    int row = 0;
    for (int number : clips) {
        const std::string clip = RetroTvClip(number);
        if (clip.empty())
            GTEST_SKIP() << "the generated retro TV clips are not in the program folder";
        TImage tv(nullptr);
        tv.resize(kTvWidth, kTvHeight);
        tv.SetStretch(true);
        ASSERT_TRUE(tv.LoadFromFile(clip));
        tv.show();
        QByteArray last;
        for (int shot = 0; shot < kShots; ++shot) {
            // Wait for a picture unlike the last one taken.
            QImage frame;
            ASSERT_TRUE(vxtest::ProcessEventsUntil([&] {
                const QByteArray now = Pixels(tv);
                if (now == last)
                    return false;
                last = now;
                frame = tv.grab().toImage();
                return true;
            })) << "clip "
                << number << " shot " << shot;
            auto* cell = new TImage(&gallery);
            cell->setGeometry(kGap + shot * (kCellWidth + kGap), kGap + row * (kCellHeight + kGap),
                              kCellWidth, kCellHeight);
            cell->SetStretch(true);
            cell->SetPicture(frame);
            vxtest::ProcessEventsUntil([] { return false; }, 150);
        }
        ++row;
    }
    gallery.show();
    const std::string path = vxtest::RenderToPng(gallery, "gif_view_gallery");
    EXPECT_TRUE(QImage(QString::fromStdString(path)).size() == gallery.size()) << path;
}

} // namespace
