// The animation: unthreaded painters play inside the creating call,
// threaded ones on their own thread with every canvas operation and event
// handed to the main thread; loop counts, rates, disposal and halting.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "gif_test_images.h"
#include "imaging/gif/gif_painter.h"
#include "imaging/gif/gif_sync.h"
#include "test_support.h"

using namespace vxgif;
using giftest::FrameSpec;
using giftest::IndexBGRA;
using giftest::MakeImage;

namespace {

// Counts the events of an image's painters. The counters are plain ints without a lock, which
// works as long as the handlers run on the main thread; offMainThread records a breach of that
// rule. The handlers keep the address of the log, so painters have to be halted before it goes out
// of scope.
struct EventLog {
    int start = 0, show = 0, shown = 0, repeat = 0, end = 0;
    bool offMainThread = false;
    std::vector<int> frames;

    void Attach(TGIFImage& image)
    {
        // Each handler holds its own copy of this check, so it outlives Attach.
        auto check = [this] {
            if (!IsMainThread())
                offMainThread = true;
        };
        // The handlers are assigned, not added: attaching a second log to the same image takes the
        // events away from the first.
        image.OnAnimationStart = [this, check](const void*) { check(), ++start; };
        image.OnFrameShow = [this, check](const void* sender) {
            check();
            ++show;
            // The sender arrives as an untyped pointer and is the painter itself, so it can be
            // asked which frame it is on.
            frames.push_back(static_cast<const TGIFPainter*>(sender)->ActiveImage());
        };
        image.OnFrameShown = [this, check](const void*) { check(), ++shown; };
        image.OnAnimationRepeat = [this, check](const void*) { check(), ++repeat; };
        image.OnAnimationEnd = [this, check](const void*) { check(), ++end; };
    }
};

// A count of 3 means three passes in total, not three repeats after the first.
void AddLoop(TGIFImage& image, uint16_t loops)
{
    auto loop = std::make_unique<TGIFAppExtNSLoop>(&image.Frame(0));
    loop->Loops = loops;
    // Extensions() gives read-only access, and the cast lifts that so the loop extension can be
    // put ahead of those the frame already has.
    auto& list =
        const_cast<std::vector<std::unique_ptr<TGIFExtension>>&>(image.Frame(0).Extensions());
    list.insert(list.begin(), std::move(loop));
}

// Pumps the main thread's queue until the condition holds or time is up.
template <typename Cond> bool PumpUntil(Cond cond, int milliseconds = vxtest::GenerousWaitMs)
{
    // A steady clock keeps the deadline right if the system time is changed during a test.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!cond()) {
        // The deadline is looked at after the condition, so a condition that has come true counts
        // even if time has run out.
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Sleeps just when the queue had nothing to run, so waiting events are handled without
        // delay. A threaded painter depends on this loop: its canvas work waits for the main
        // thread.
        if (!CheckSynchronize())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The frames are filled with 1, 2 and 3, so one canvas pixel tells which frame was drawn last.
std::unique_ptr<TGIFImage> ThreeFrames(int delay)
{
    return MakeImage(3, 1,
                     {{0, 0, 3, 1, 1, 1, -1, delay},
                      {0, 0, 3, 1, 2, 1, -1, delay},
                      {0, 0, 3, 1, 3, 1, -1, delay}});
}

} // namespace

TEST(GifPainter, UnthreadedPlaysInsideTheCallWithLoopCount)
{
    // A loop count of 0 means endless for a threaded painter, but here it must give one pass,
    // since an endless unthreaded animation would never return from the call.
    struct Case {
        int loops; // -1: no loop extension
        int passes;
    } cases[] = {{-1, 1}, {0, 1}, {3, 3}};
    for (Case c : cases) {
        auto image = ThreeFrames(1);
        if (c.loops >= 0)
            AddLoop(*image, uint16_t(c.loops));
        // Ten times the normal speed, to keep the waits between frames short.
        image->AnimationRatePercent(1000);
        EventLog log;
        log.Attach(*image);
        TGIFCanvas canvas(3, 1);
        TGIFPainter* painter = image->BeginAnimatedPaint(canvas, canvas.ClientRect(),
                                                         DefaultDrawOptions & ~poThreaded);
        EXPECT_EQ(painter, nullptr) << "an unthreaded painter has ended when the call returns";
        EXPECT_EQ(image->PainterCount(), 0);
        EXPECT_EQ(log.start, 1);
        // Each pass shows three frames: a count of 3 gives 9 shows and, as the first pass is no
        // repeat, 2 repeats.
        EXPECT_EQ(log.show, 3 * c.passes) << "loops " << c.loops;
        EXPECT_EQ(log.repeat, c.passes - 1);
        EXPECT_EQ(log.end, 1);
        EXPECT_EQ(canvas.Pixel(0, 0), IndexBGRA(3)) << "stops on its last frame";
    }
}

TEST(GifPainter, WithoutRepeatOnePassOnlyAndWithoutAnimateOneFrame)
{
    auto image = ThreeFrames(1);
    AddLoop(*image, 5);
    image->AnimationRatePercent(1000);
    EventLog log;
    log.Attach(*image);
    TGIFCanvas canvas(3, 1);
    // The options ask for animation but not for repetition, so the loop count of 5 in the image
    // has no effect.
    image->BeginAnimatedPaint(canvas, canvas.ClientRect(), poTransparent | poAnimate);
    EXPECT_EQ(log.show, 3);
    EventLog single;
    single.Attach(*image);
    // Without poAnimate the first frame alone is drawn. The canvas was left showing 3 by the pass
    // before, so finding 1 on it proves a new drawing.
    image->BeginAnimatedPaint(canvas, canvas.ClientRect(), poTransparent);
    EXPECT_EQ(single.show, 1);
    EXPECT_EQ(canvas.Pixel(0, 0), IndexBGRA(1));
}

TEST(GifPainter, DisposalComposesOnTheCanvas)
{
    // Frame 0 fills the screen with 1 (keep); frame 1 paints 2 over x = 1..2
    // with its index 0 transparent at x = 2 and asks for the background
    // afterwards; frame 2 paints 3 at x = 0 only with disposal 3 after a
    // disposal-2 frame.
    auto image = MakeImage(
        4, 1,
        {{0, 0, 4, 1, 1, 1, -1, 1}, {1, 0, 2, 1, 0, 2, 0, 1, {2, 0}}, {0, 0, 1, 1, 3, 3, -1, 1}});
    image->AnimationRatePercent(1000);
    // Each entry is a copy of the whole canvas taken just after a frame was shown, because later
    // frames paint over the same pixels.
    std::vector<std::vector<uint32_t>> seen;
    TGIFCanvas canvas(4, 1);
    // Opaque black is a colour that can be told from the frame colours 1, 2 and 3; it stands for
    // what lay under the painter at the start.
    canvas.Clear(0xFF000000u);
    image->OnFrameShown = [&](const void*) { seen.push_back(canvas.Pixels()); };
    image->BeginAnimatedPaint(canvas, canvas.ClientRect(),
                              poTransparent | poAnimate); // unthreaded, one pass
    ASSERT_EQ(seen.size(), 3u);
    uint32_t bg = 0xFF000000u;
    EXPECT_EQ(seen[0],
              (std::vector<uint32_t>{IndexBGRA(1), IndexBGRA(1), IndexBGRA(1), IndexBGRA(1)}));
    // Frame 1 covers x = 1 and 2 with the indices 2 and 0. Index 0 is transparent, so x = 2 still
    // shows the 1 of frame 0.
    EXPECT_EQ(seen[1],
              (std::vector<uint32_t>{IndexBGRA(1), IndexBGRA(2), IndexBGRA(1), IndexBGRA(1)}));
    // After frame 1's area went back to what was under the painter at its
    // start (black), frame 2 is drawn on that.
    EXPECT_EQ(seen[2], (std::vector<uint32_t>{IndexBGRA(3), bg, bg, IndexBGRA(1)}));
}

TEST(GifPainter, ThreadedPaintsOnlyThroughTheMainThread)
{
    auto image = ThreeFrames(1);
    AddLoop(*image, 0); // endless when threaded
    image->AnimationRatePercent(1000);
    EventLog log;
    log.Attach(*image);
    TGIFCanvas canvas(3, 1);
    TGIFPainter* painter =
        image->BeginAnimatedPaint(canvas, canvas.ClientRect(), DefaultDrawOptions);
    // A threaded painter is still running when the call returns, so there is a pointer to it,
    // unlike in the unthreaded case.
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(image->PainterCount(), 1);
    // Seven frames at three a pass mean that the third pass has begun, which is why at least two
    // repeats must have been counted.
    ASSERT_TRUE(PumpUntil([&] { return log.shown >= 7; })) << "frames keep coming";
    EXPECT_GE(log.repeat, 2) << "a loop count of 0 repeats without end";
    EXPECT_FALSE(log.offMainThread);
    image->HaltPainters();
    EXPECT_EQ(image->PainterCount(), 0);
    int after = log.show;
    // Keeps pumping for at least 40 ms, so that work left in the queue or a thread still alive
    // would raise the count.
    for (int i = 0; i < 20; ++i) {
        CheckSynchronize();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(log.show, after) << "nothing runs after HaltPainters";
}

TEST(GifPainter, RateZeroHoldsTheFrameAndStopEndsLongWaits)
{
    // Both variants hold the first frame, one through a rate of 0 and the other through a very
    // long delay, and halting has to break either wait.
    for (int variant = 0; variant < 2; ++variant) {
        // The second variant waits ten minutes on its first frame.
        auto image = ThreeFrames(variant == 0 ? 1 : 60000);
        if (variant == 0)
            image->AnimationRatePercent(0);
        EventLog log;
        log.Attach(*image);
        TGIFCanvas canvas(3, 1);
        image->BeginAnimatedPaint(canvas, canvas.ClientRect(), DefaultDrawOptions);
        ASSERT_TRUE(PumpUntil([&] { return log.shown >= 1; }));
        // The condition never holds, so this pumps for a fixed 150 ms and its result is ignored. A
        // second frame would have had time to appear.
        PumpUntil([] { return false; }, 150);
        EXPECT_EQ(log.shown, 1) << "variant " << variant << " stays on the first frame";
        auto before = std::chrono::steady_clock::now();
        image->HaltPainters();
        EXPECT_EQ(image->PainterCount(), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - before,
                  std::chrono::milliseconds(vxtest::GenerousWaitMs))
            << "the wait is cut short";
    }
}

TEST(GifPainter, SetRateWakesAThreadedPainter)
{
    auto image = ThreeFrames(1);
    // The painter takes this rate from the image when it is created and would otherwise stay on
    // its first frame.
    image->AnimationRatePercent(0);
    EventLog log;
    log.Attach(*image);
    TGIFCanvas canvas(3, 1);
    TGIFPainter* painter =
        image->BeginAnimatedPaint(canvas, canvas.ClientRect(), DefaultDrawOptions);
    ASSERT_TRUE(PumpUntil([&] { return log.shown >= 1; }));
    {
        // The painter runs on its own thread, so its rate is changed under the painter lock. The
        // inner scope gives the lock back before the main thread starts pumping again.
        std::lock_guard guard(image->PainterLock());
        painter->SetRate(1000);
    }
    // Three frames are one full pass; the image has no loop extension, so no more are waited for.
    EXPECT_TRUE(PumpUntil([&] { return log.shown >= 3; }));
    image->HaltPainters();
}

TEST(GifPainter, DrawStartsOnePainterPerTarget)
{
    // With one frame there is nothing to animate, so Draw paints it directly and leaves no painter
    // behind.
    auto single = MakeImage(2, 1, {{0, 0, 2, 1, 4}});
    TGIFCanvas canvas(4, 2);
    single->Draw(canvas, Rect(0, 0, 2, 1));
    EXPECT_EQ(single->PainterCount(), 0);
    EXPECT_EQ(canvas.Pixel(1, 0), IndexBGRA(4));

    auto image = ThreeFrames(1);
    image->Draw(canvas, Rect(0, 0, 3, 1));
    EXPECT_EQ(image->PainterCount(), 1);
    // Checked without pumping the queue: Draw itself must put the first frame on the canvas, and
    // not leave it to the painter's thread.
    EXPECT_EQ(canvas.Pixel(0, 0), IndexBGRA(1)) << "the first frame is drawn at once";
    TGIFPainter* first = image->DrawPainter();
    // A repeated Draw to the same canvas and rectangle must not restart the animation, as a window
    // that redraws often would then never get past the first frame.
    image->Draw(canvas, Rect(0, 0, 3, 1));
    EXPECT_EQ(image->DrawPainter(), first) << "the same target keeps its painter";
    // Another rectangle is another target: the old painter ends and a new one takes its place, so
    // the count stays at 1.
    image->Draw(canvas, Rect(0, 1, 3, 2));
    EXPECT_EQ(image->PainterCount(), 1);
    EXPECT_EQ(canvas.Pixel(0, 1), IndexBGRA(1));
    image->HaltPainters();
    EXPECT_EQ(image->PainterCount(), 0);
    // Halting also clears the remembered painter, so no pointer to an ended one is left.
    EXPECT_EQ(image->DrawPainter(), nullptr);
}

TEST(GifPainter, NothingToPaintAndRateClamping)
{
    auto image = ThreeFrames(1);
    TGIFCanvas canvas(3, 1);
    // Left and right are both 2, so the area has no width and no painter is made. An image without
    // frames gives the same result.
    EXPECT_EQ(image->BeginAnimatedPaint(canvas, Rect(2, 0, 2, 1), DefaultDrawOptions), nullptr);
    TGIFImage empty;
    EXPECT_EQ(empty.BeginAnimatedPaint(canvas, canvas.ClientRect(), DefaultDrawOptions), nullptr);
    EXPECT_EQ(image->PainterCount(), 0);
    // Rates are brought into the range 0 to 1000 without an error: 2000 becomes 1000 and -5
    // becomes 0.
    image->AnimationRatePercent(2000);
    EXPECT_EQ(image->AnimationRate(), 1000);
    image->AnimationRatePercent(-5);
    EXPECT_EQ(image->AnimationRate(), 0);
}

TEST(GifPainter, LoadingStopsARunningAnimation)
{
    auto image = ThreeFrames(1);
    // Endless, so the animation cannot have ended by itself before the load below.
    AddLoop(*image, 0);
    TMemoryStream saved;
    image->SaveToStream(saved);
    TGIFCanvas canvas(3, 1);
    image->BeginAnimatedPaint(canvas, canvas.ClientRect(), DefaultDrawOptions);
    ASSERT_EQ(image->PainterCount(), 1);
    // Saving left the position at the end of the stream, so it is set back before reading.
    saved.SetPosition(0);
    // Loading replaces the frames that a painter reads, so the painter has to be gone first.
    image->LoadFromStream(saved);
    EXPECT_EQ(image->PainterCount(), 0);
    EXPECT_EQ(image->FrameCount(), 3);
}

TEST(GifPainter, TwoPaintersShareOneImage)
{
    auto image = MakeImage(
        3, 1, {{0, 0, 3, 1, 1, 1, -1, 1}, {0, 0, 3, 1, 2, 1, -1, 1}, {1, 0, 2, 1, 3, 1, -1, 1}});
    AddLoop(*image, 0);
    image->AnimationRatePercent(1000);
    EventLog log;
    log.Attach(*image);
    // The second canvas is twice as wide and high, so the painters draw the same frames at
    // different scales, including the third one, which starts at x = 1.
    TGIFCanvas first(3, 1), second(6, 2);
    ASSERT_NE(image->BeginAnimatedPaint(first, first.ClientRect(), DefaultDrawOptions), nullptr);
    ASSERT_NE(image->BeginAnimatedPaint(second, second.ClientRect(), DefaultDrawOptions), nullptr);
    EXPECT_EQ(image->PainterCount(), 2);
    // Both painters report to the one log, so 20 is their sum and says nothing about how the
    // frames are shared between them.
    EXPECT_TRUE(PumpUntil([&] { return log.shown >= 20; }));
    EXPECT_FALSE(log.offMainThread);
    // Ends both painters while their canvases and the log still exist; these are destroyed before
    // the image.
    image->HaltPainters();
    EXPECT_EQ(image->PainterCount(), 0);
}
