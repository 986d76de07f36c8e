// The GIF animator: frame sequence, delays, composition by disposal, the
// drawing settings, and a gallery of its frames and states.
#include <gtest/gtest.h>

#include <QWidget>

#include "kx_gif_fixture.h"
#include "kxcontrols/widgets/kx_gif_animator.h"
#include "platform/services.h"
#include "test_support.h"
#include "kx_pixels.h"
#include "kx_gif_colours.h"

using kxtest::GifBuilder;

namespace {

// A 2 x 1 image whose three frames each fill both pixels with one colour index, 0, 1 and 2. The
// delay is in hundredths of a second, so the default of 8 means 80 ms.
std::vector<uint8_t> ThreeFrames(int delay = 8)
{
    // In a GIF the control block applies to the image that follows it, so each Control call has to
    // stand before its Image.
    return GifBuilder(2, 1, Four)
        .Loop("NETSCAPE2.0", 0)
        .Control(delay, 1)
        .Image(0, 0, 2, 1, {0, 0})
        .Control(delay, 1)
        .Image(0, 0, 2, 1, {1, 1})
        .Control(delay, 1)
        .Image(0, 0, 2, 1, {2, 2})
        .Done();
}

using kxtest::Grab;
using kxtest::PixelAt;

} // namespace

TEST(KxGIFAnimator, FrameSequenceWithoutLoopStopsBackAtTheFirstFrame)
{
    QWidget form;
    TKxGIFAnimator animator(&form);
    animator.Image().LoadFromStream(ThreeFrames());
    // Overrides the stream, which itself carries a loop extension.
    animator.SetLoop(false);
    std::vector<int> shown;
    int stops = 0;
    animator.OnFrameChanged = [&] { shown.push_back(animator.FrameIndex()); };
    animator.OnStop = [&] { ++stops; };
    animator.SetAnimate(true);
    // DoTick runs a timer step at once, so the test need not wait. Three ticks are enough: the
    // third returns to frame 0 and ends the animation. The limit of 5 keeps a broken stop from
    // hanging the test.
    for (int tick = 0; tick < 5 && animator.Animate(); ++tick)
        animator.Timer().DoTick();
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(animator.Animate());
    EXPECT_EQ(stops, 1);
    // Stopping also takes the handler off the timer.
    EXPECT_FALSE(animator.Timer().HasOnTimer());
}

TEST(KxGIFAnimator, FrameSequenceWithLoopGoesRound)
{
    QWidget form;
    TKxGIFAnimator animator(&form);
    animator.Image().LoadFromStream(ThreeFrames());
    // Looping is left at its default, which is on. Frame 0 is not in the list because it is
    // already showing at the start, so the first change is to frame 1.
    std::vector<int> shown;
    animator.OnFrameChanged = [&] { shown.push_back(animator.FrameIndex()); };
    animator.SetAnimate(true);
    for (int tick = 0; tick < 7; ++tick)
        animator.Timer().DoTick();
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
    EXPECT_TRUE(animator.Animate());
}

TEST(KxGIFAnimator, TheTimerPlaysTheFramesOnTheUserInterfaceThread)
{
    QWidget form;
    TKxGIFAnimator animator(&form);
    animator.Image().LoadFromStream(ThreeFrames(5));
    EXPECT_EQ(animator.Timer().Interval(), 50u);
    std::vector<int> shown;
    bool offThread = false;
    animator.OnFrameChanged = [&] {
        offThread = offThread || !IsUiThread();
        shown.push_back(animator.FrameIndex());
    };
    animator.SetAnimate(true);
    // Here the real timer plays the frames, and events have to be processed for its ticks to
    // arrive.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return shown.size() >= 3; }));
    // Stopped before the list is read, so that it no longer grows. More than three frames may have
    // arrived by then, so the loop below checks whatever length it has against the cycle 1, 2, 0.
    animator.SetAnimate(false);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_FALSE(offThread);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], int((i + 1) % 3)) << i;
}

TEST(KxGIFAnimator, FrameDelayIsClamped)
{
    struct Case {
        int hundredths;
        uint32_t interval;
    };
    // Hundredths become milliseconds and are held between 50 and 10000: 2 gives 20 and is raised
    // to 50, 8 gives 80 and passes, 6000 gives 60000 and is cut to 10000. The timer has the
    // interval as soon as the image is loaded, before any animation starts.
    for (Case c : {Case{0, 50}, Case{2, 50}, Case{8, 80}, Case{1000, 10000}, Case{6000, 10000}}) {
        TKxGIFAnimator animator;
        animator.Image().LoadFromStream(ThreeFrames(c.hundredths));
        EXPECT_EQ(animator.FrameDelay(), c.interval) << c.hundredths;
        EXPECT_EQ(animator.Timer().Interval(), c.interval) << c.hundredths;
    }
}

TEST(KxGIFAnimator, SingleFrameStartsButNeverTicks)
{
    QWidget form;
    TKxGIFAnimator animator(&form);
    animator.Image().LoadFromStream(
        GifBuilder(2, 1, Four).Control(8, 1).Image(0, 0, 2, 1, {0, 1}).Done());
    int starts = 0, changes = 0;
    animator.OnStart = [&] { ++starts; };
    animator.OnFrameChanged = [&] { ++changes; };
    animator.SetAnimate(true);
    EXPECT_EQ(starts, 1);
    // With nothing to step to, the interval is 0 and no timer thread runs, although OnStart has
    // fired. A tick forced by hand changes nothing either.
    EXPECT_EQ(animator.Timer().Interval(), 0u);
    EXPECT_FALSE(animator.Timer().ThreadRunning());
    animator.Timer().DoTick();
    EXPECT_EQ(changes, 0);
}

TEST(KxGIFAnimator, FrameIndexOutOfRangeIsIgnored)
{
    TKxGIFAnimator animator;
    animator.Image().LoadFromStream(ThreeFrames());
    int changes = 0;
    animator.OnFrameChanged = [&] { ++changes; };
    // With three frames, 3 is one past the end. Index 0 is valid but already current, so setting
    // it raises no change event.
    for (int index : {3, -1, 0})
        animator.SetFrameIndex(index);
    EXPECT_EQ(changes, 0);
    animator.SetFrameIndex(2);
    EXPECT_EQ(animator.FrameIndex(), 2);
    EXPECT_EQ(changes, 1);
}

TEST(KxGIFAnimator, AutoSizeFollowsTheScreenSize)
{
    QWidget form;
    TKxGIFAnimator animator(&form);
    EXPECT_EQ(animator.width(), 105);
    animator.SetBounds(10, 20, 50, 19);
    // The frame is a single pixel on a 100 x 38 screen, which shows that the size comes from the
    // screen and not from the frame. The position is kept.
    animator.Image().LoadFromStream(GifBuilder(100, 38, Four).Image(0, 0, 1, 1, {0}).Done());
    EXPECT_EQ(animator.geometry(), QRect(10, 20, 100, 38));
    animator.SetAutoSize(false);
    // Set again after AutoSize goes off, so that the next load has a size to leave alone.
    animator.SetBounds(10, 20, 50, 19);
    animator.Image().LoadFromStream(GifBuilder(80, 30, Four).Image(0, 0, 1, 1, {0}).Done());
    EXPECT_EQ(animator.geometry(), QRect(10, 20, 50, 19));
}

TEST(KxGIFAnimator, ComposesFramesByTheirDisposal)
{
    // A 4 x 1 screen: frame 0 all red; frame 1 a green pixel at x 1 with
    // the disposal under test; frame 2 a blue pixel at x 2. The image's own
    // first frame has transparent index 3 (white), so the background brush
    // is white.
    struct Case {
        int disposal;
        TColor pixel1;
    };
    // Disposal 0 and 1 leave the green pixel in place, 2 clears it to the background, and 3 brings
    // back the red that frame 0 had there.
    for (Case c : {Case{1, Green}, Case{0, Green}, Case{2, White}, Case{3, Red}}) {
        TKxGIFAnimator animator;
        animator.Image().LoadFromStream(GifBuilder(4, 1, Four)
                                            .Control(8, 1, 3)
                                            .Image(0, 0, 4, 1, {0, 0, 0, 0})
                                            .Control(8, c.disposal)
                                            .Image(1, 0, 1, 1, {1})
                                            .Control(8, 1)
                                            .Image(2, 0, 1, 1, {2})
                                            .Done());
        TColor transparent = clNone;
        // Asks for frame 2 directly, so the frames before it have to be composed on the way. The
        // second argument is an output and receives the transparent colour. The bitmap stays with
        // the animator, and the test does not delete it.
        TBitmap* bitmap = animator.ComposeFrame(2, transparent);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(transparent, White);
        EXPECT_EQ(bitmap->PixelColor(0, 0), Red) << c.disposal;
        EXPECT_EQ(bitmap->PixelColor(1, 0), c.pixel1) << c.disposal;
        EXPECT_EQ(bitmap->PixelColor(2, 0), Blue) << c.disposal;
        // Stepping on from the cache gives the same picture.
        TKxGIFAnimator stepped;
        stepped.Image().Assign(&animator.Image());
        // Asking in order lets each step build on the one before. After the loop the pointer
        // refers to frame 2 of this second animator.
        for (int i = 0; i <= 2; ++i)
            bitmap = stepped.ComposeFrame(i, transparent);
        EXPECT_EQ(bitmap->PixelColor(1, 0), c.pixel1) << "cached, disposal " << c.disposal;
    }
}

TEST(KxGIFAnimator, TransparentOffDrawsOpaquely)
{
    // Frame pixels: index 3 (white) is transparent; the form is silver.
    QWidget form;
    form.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    form.setPalette(palette);
    form.resize(60, 20);
    const auto gif = GifBuilder(2, 1, Four).Control(8, 1, 3).Image(0, 0, 2, 1, {0, 3}).Done();
    TKxGIFAnimator transparent(&form);
    transparent.Image().LoadFromStream(gif);
    TKxGIFAnimator opaque(&form);
    opaque.Image().LoadFromStream(gif);
    opaque.SetTransparent(false);
    // Moved aside so that both controls show in one grab: the transparent one covers x 0 and 1,
    // the opaque one x 10 and 11.
    opaque.move(10, 0);
    const QImage shot = Grab(form);
    EXPECT_EQ(PixelAt(shot, 0, 0), Red);
    EXPECT_EQ(PixelAt(shot, 1, 0), 0xC0C0C0u) << "the form shows through";
    EXPECT_EQ(PixelAt(shot, 10, 0), Red);
    EXPECT_EQ(PixelAt(shot, 11, 0), White) << "filled with the transparent colour";
}

TEST(KxGIFAnimator, StretchWinsOverCenter)
{
    QWidget form;
    form.resize(40, 40);
    const auto gif = GifBuilder(2, 2, Four).Image(0, 0, 2, 2, {0, 1, 2, 3}).Done();
    TKxGIFAnimator animator(&form);
    // Switched off before loading, or the control would take the image's 2 x 2 size.
    animator.SetAutoSize(false);
    animator.Image().LoadFromStream(gif);
    animator.SetBounds(0, 0, 20, 20);
    animator.SetCenter(true);
    QImage shot = Grab(animator);
    // Centred, the image starts at (20 - 2) / 2 = 9 and covers pixels 9 and 10 in both directions.
    // The rest of the control shows the form's colour.
    EXPECT_EQ(PixelAt(shot, 9, 9), Red);
    EXPECT_EQ(PixelAt(shot, 10, 10), White);
    EXPECT_EQ(PixelAt(shot, 0, 0), ColorFromQRgb(form.palette().color(QPalette::Window).rgb()));
    // Centring is still on here. Stretched, each image pixel becomes a 10 x 10 block, so the
    // control's corners take the image's corner colours.
    animator.SetStretch(true);
    shot = Grab(animator);
    EXPECT_EQ(PixelAt(shot, 0, 0), Red);
    EXPECT_EQ(PixelAt(shot, 19, 0), Green);
    EXPECT_EQ(PixelAt(shot, 19, 19), White);
}

TEST(KxGIFAnimator, AsyncDrawingComposesOnTheTimerThread)
{
    QWidget form;
    TKxGIFAnimator animator(&form);
    animator.Image().LoadFromStream(ThreeFrames(5));
    // Set before the animation starts. The timer then no longer hands its ticks to the
    // user-interface thread, but the frame events still arrive there, so the list needs no lock.
    animator.SetAsyncDrawing(true);
    EXPECT_FALSE(animator.Timer().SyncEvent());
    std::vector<int> shown;
    bool offThread = false;
    animator.OnFrameChanged = [&] {
        offThread = offThread || !IsUiThread();
        shown.push_back(animator.FrameIndex());
    };
    animator.SetLoop(false);
    animator.SetAnimate(true);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return !animator.Animate(); }));
    // Gives a late or surplus frame change time to arrive, so that it would show up in the list
    // below.
    ProcessMessagesFor(50);
    EXPECT_FALSE(animator.Animate()) << "one pass without loop";
    EXPECT_FALSE(offThread) << "frame changes are handed to the user-interface thread";
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
}

TEST(KxGIFAnimator, Gallery)
{
    // Six frames of a bar that grows, with a transparent corner, drawn in
    // each state the control has.
    const int w = 50, h = 19;
    // The last of the four colours, index 3, is the transparent one in each frame below.
    GifBuilder gif(w, h, {0x202060, 0xF0C040, 0x40A040, 0xFF00FF});
    gif.Loop("NETSCAPE2.0", 0);
    for (int f = 0; f < 6; ++f) {
        std::vector<uint8_t> pixels(size_t(w * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The bar starts at x 3 and grows by 7 a frame: it covers x 3 to 9 in frame 0 and
                // x 3 to 44 in frame 5.
                if (y >= 4 && y < 15 && x >= 3 && x < 3 + (f + 1) * 7)
                    pixels[size_t(y * w + x)] = 1;
                // Marks along the top, 2 wide and 12 apart, move 3 pixels to the left with each
                // frame.
                if ((x + f * 3) % 12 < 2 && y < 3)
                    pixels[size_t(y * w + x)] = 2;
                // Comes last so that the corner wins over the other shapes. It is transparent in
                // all six frames, so no earlier frame leaves colour behind there.
                if (x < 6 && y > 13)
                    pixels[size_t(y * w + x)] = 3;
            }
        gif.Control(8, 1, 3).Image(0, 0, w, h, pixels);
    }
    const auto bytes = gif.Done();

    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    page.setPalette(palette);
    page.resize(6 * 60 + 10, 4 * 40 + 10);
    // Declared after the page and so destroyed before it: the controls leave their parent first,
    // and the page does not delete them a second time.
    std::vector<std::unique_ptr<TKxGIFAnimator>> animators;
    // The returned pointer stays valid while the vector grows, because growing moves the owning
    // pointers and not the controls.
    const auto add = [&](int col, int row) {
        animators.push_back(std::make_unique<TKxGIFAnimator>(&page));
        TKxGIFAnimator& a = *animators.back();
        a.Image().LoadFromStream(bytes);
        a.move(10 + col * 60, 10 + row * 40);
        return &a;
    };
    for (int f = 0; f < 6; ++f)
        add(f, 0)->SetFrameIndex(f); // row 0: frames 0..5, transparent
    for (int f = 0; f < 6; ++f) {
        TKxGIFAnimator* a = add(f, 1); // row 1: opaque, as the game's lines
        a->SetTransparent(false);
        a->SetFrameIndex(f);
    }
    TKxGIFAnimator* stretched = add(0, 2); // row 2: stretch, centre
    stretched->SetAutoSize(false);
    // Two columns of 60 less the gap of 10 make 110, which is why the next control goes in column
    // 2.
    stretched->SetBounds(10, 90, 110, 30);
    stretched->SetStretch(true);
    stretched->SetFrameIndex(3);
    TKxGIFAnimator* centred = add(2, 2);
    centred->SetAutoSize(false);
    centred->SetBounds(130, 90, 110, 30);
    centred->SetCenter(true);
    centred->SetFrameIndex(4);
    TKxGIFAnimator* empty = add(4, 2); // empty image: the parent shows
    empty->Image().NewImage();
    empty->SetBounds(250, 90, 50, 19);
    TKxGIFAnimator* played = add(0, 3); // row 3: after four ticks
    played->SetTransparent(false);
    played->SetAnimate(true);
    // Four ticks from frame 0 lead to frame 4, and stopping leaves that frame showing.
    for (int i = 0; i < 4; ++i)
        played->Timer().DoTick();
    played->SetAnimate(false);
    EXPECT_EQ(played->FrameIndex(), 4);

    const std::string path = vxtest::RenderToPng(page, "kx_gif_gallery");
    // The checks read the saved file back, so they cover the written PNG as well as the painting.
    const QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());
    // Frame 0 bar ends at x 10; frame 5 bar is 42 wide.
    EXPECT_EQ(ColorFromQRgb(shot.pixel(10 + 5, 10 + 8)), 0x40C0F0u);
    // TColor keeps red in the lowest byte, so the palette's 0x202060 reads as 0x602020 here. Frame
    // 0's bar ends before x 10, so x 12 shows the background.
    EXPECT_EQ(ColorFromQRgb(shot.pixel(10 + 12, 10 + 8)), 0x602020u);
    // Frame 5 stands in column 5, and x 40 is still inside its bar.
    EXPECT_EQ(ColorFromQRgb(shot.pixel(10 + 5 * 60 + 40, 10 + 8)), 0x40C0F0u);
    // Transparent corner: the page on row 0, fuchsia on the opaque row 1.
    EXPECT_EQ(ColorFromQRgb(shot.pixel(11, 10 + 16)), 0xC8D0D4u);
    EXPECT_EQ(ColorFromQRgb(shot.pixel(11, 50 + 16)), 0xFF00FFu);
}
