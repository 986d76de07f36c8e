// A GIF painter thread animating onto a widget: the thread only queues its
// drawing, the event loop runs it on the user-interface thread, and a wait
// for the painter runs nothing but the painter's calls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <functional>
#include <set>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_painter.h"
#include "imaging/gif/gif_stream.h"
#include "imaging/gif/gif_sync.h"
#include "imaging/gif/gif_test_images.h"
#include "platform/ui_thread.h"
#include "test_support.h"

namespace {

// Shows a GIF canvas, pixel for pixel.
class GifView : public QWidget {
public:
    explicit GifView(vxgif::TGIFCanvas& canvas) : canvas_(canvas)
    {
        resize(canvas.Width(), canvas.Height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage pixels(reinterpret_cast<const uchar*>(canvas_.Row(0)), canvas_.Width(),
                            canvas_.Height(), canvas_.Width() * 4, QImage::Format_RGB32);
        QPainter(this).drawImage(0, 0, pixels);
    }

private:
    vxgif::TGIFCanvas& canvas_;
};

// Three frames of one colour each (global colour indices 1, 2, 3), written
// by our encoder and read back.
std::unique_ptr<vxgif::TGIFImage> EncodedThreeFrames(int delay)
{
    auto built = giftest::MakeImage(4, 4,
                                    {{0, 0, 4, 4, 1, 1, -1, delay},
                                     {0, 0, 4, 4, 2, 1, -1, delay},
                                     {0, 0, 4, 4, 3, 1, -1, delay}});
    vxgif::TMemoryStream stream;
    built->SaveToStream(stream);
    stream.SetPosition(0);
    auto image = std::make_unique<vxgif::TGIFImage>();
    image->LoadFromStream(stream);
    return image;
}

constexpr vxgif::TGIFDrawOptions kAnimateForever =
    vxgif::poThreaded | vxgif::poAnimate | vxgif::poRepeat | vxgif::poRepeatForever;

TEST(GifHandOver, PainterThreadFramesReachTheWidgetThroughTheEventLoop)
{
    auto image = EncodedThreeFrames(2);
    ASSERT_EQ(image->FrameCount(), 3);
    vxgif::TGIFCanvas canvas(4, 4);
    canvas.Clear(0xFF000000);
    GifView view(canvas);
    std::atomic<bool> offUiThread{false};
    std::atomic<int> shown{0};
    image->OnFrameShown = [&](const void*) {
        if (!IsUiThread())
            offUiThread = true;
        ++shown;
        view.update();
    };
    ASSERT_NE(image->BeginAnimatedPaint(canvas, vxgif::Rect(0, 0, 4, 4), kAnimateForever), nullptr);

    // The test never runs the painter's queue itself: only the event loop,
    // woken by the painter thread, can get a frame onto the canvas.
    std::set<QRgb> seen;
    const std::set<QRgb> frames = {giftest::IndexBGRA(1), giftest::IndexBGRA(2),
                                   giftest::IndexBGRA(3)};
    const bool allShown = vxtest::ProcessEventsUntil([&] {
        seen.insert(view.grab().toImage().pixel(2, 2));
        return std::includes(seen.begin(), seen.end(), frames.begin(), frames.end());
    });
    image->HaltPainters();
    EXPECT_TRUE(allShown) << seen.size() << " colours seen";
    EXPECT_FALSE(offUiThread) << "painter events run on the user-interface thread";
    // Frame 3 was painted only after frames 1 and 2 were reported shown.
    EXPECT_GE(shown.load(), 2);
    for (QRgb colour : seen)
        EXPECT_TRUE(colour == 0xFF000000 || frames.count(colour)) << std::hex << colour;
    EXPECT_EQ(image->PainterCount(), 0);
}

TEST(GifHandOver, WaitingForAPainterRunsOnlyThePaintersCalls)
{
    auto image = EncodedThreeFrames(2);
    vxgif::TGIFCanvas canvas(4, 4);
    bool posted = false, timed = false;
    int frameEvents = 0;
    image->OnFrameShow = [&frameEvents](const void*) { ++frameEvents; };
    ASSERT_NE(image->BeginAnimatedPaint(canvas, vxgif::Rect(0, 0, 4, 4), kAnimateForever), nullptr);
    RunOnUiThread([&posted] { posted = true; });
    QTimer::singleShot(1, [&timed] { timed = true; });
    // Let the painter queue work until its calls have run and the timer is
    // due (a wait shorter than its 1 ms could not have run it), then wait
    // for the painter to end.
    constexpr qint64 TimerDueMs = 20;
    QElapsedTimer clock;
    clock.start();
    while ((frameEvents == 0 || clock.elapsed() < TimerDueMs) &&
           clock.elapsed() < vxtest::GenerousWaitMs)
        vxgif::CheckSynchronize();
    image->HaltPainters();
    EXPECT_GT(frameEvents, 0) << "the painter's own calls ran during the waits";
    EXPECT_FALSE(posted) << "no other queued call ran inside the wait";
    EXPECT_FALSE(timed) << "no timer ran inside the wait";
    EXPECT_EQ(image->PainterCount(), 0);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return posted && timed; }))
        << "they run when the event loop does";
}

} // namespace
