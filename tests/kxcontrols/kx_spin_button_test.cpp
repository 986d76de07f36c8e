// The diagonal spin button: parts, faces, clicks and the held repeat.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "kx_pixels.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

using kxtest::Grab;
using kxtest::PixelAt;

// The handlers capture this object, so a click shows up in its counters as soon as the event has
// been handled, and a test can compare them on the next line.
struct CountingButton {
    TKxSpinButton button{nullptr};
    int top = 0, bottom = 0;
    CountingButton()
    {
        button.OnTopClick = [this] { ++top; };
        button.OnBottomClick = [this] { ++bottom; };
    }
    void Press(QPoint at) { QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, at); }
    void Release(QPoint at) { QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, at); }
    // A move event names no button as changed but lists the left one as still held, which is what
    // makes it a drag. sendEvent delivers it before returning, so the pressed part can be checked
    // at once.
    void MoveHeld(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
    }
};

TEST(KxSpinButton, DiagonalSplitsTheParts)
{
    struct Case {
        int x, y, w, h;
        TSpinButtonDownPart part;
    };
    // The expected parts fit x*h + y*w <= w*h for the top, so a point on the diagonal belongs to
    // the top. In 20 x 20, (10, 10) gives 400 <= 400, top, while (10, 11) gives 420, bottom. The
    // last case has zero width and must still give an answer.
    for (const Case& c :
         {Case{2, 2, 20, 20, dpTop}, Case{17, 17, 20, 20, dpBottom}, Case{10, 10, 20, 20, dpTop},
          Case{10, 11, 20, 20, dpBottom}, Case{0, 20, 20, 20, dpTop}, Case{20, 1, 20, 20, dpBottom},
          Case{30, 2, 40, 10, dpTop}, Case{30, 3, 40, 10, dpBottom}, Case{0, 5, 0, 10, dpTop}})
        EXPECT_EQ(SpinPartAt(c.x, c.y, c.w, c.h), c.part) << c.x << "," << c.y;
    // A 6 x 6 glyph sits 3 pixels in from the top left corner, and 4 when pressed. The down glyph
    // mirrors this: 20 - 6 - 3 = 11.
    EXPECT_EQ(SpinUpGlyphOrigin(20, 20, {6, 6}, false), (TPoint{3, 3}));
    EXPECT_EQ(SpinUpGlyphOrigin(20, 20, {6, 6}, true), (TPoint{4, 4}));
    EXPECT_EQ(SpinDownGlyphOrigin(20, 20, {6, 6}), (TPoint{11, 11}));
}

TEST(KxSpinButton, FacesShowArrowsAndThePressedPart)
{
    CountingButton spin;
    EXPECT_EQ(spin.button.width(), 20);
    EXPECT_EQ(spin.button.UpGlyph().Width(), 6);
    const TColor face = ColorToRGB(clBtnFace), frame = ColorToRGB(clWindowFrame);
    const TColor light = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
    // Kept as the reference for the whole-image comparison after both presses have been released.
    const QImage normal = Grab(spin.button);
    EXPECT_EQ(PixelAt(normal, 0, 0), frame);
    EXPECT_EQ(PixelAt(normal, 19, 19), frame);
    EXPECT_EQ(PixelAt(normal, 10, 9), frame); // on the diagonal
    EXPECT_EQ(PixelAt(normal, 1, 5), light);  // top part lit
    EXPECT_EQ(PixelAt(normal, 18, 10), shadow);
    // The up arrow's top row "..XX.." at (3, 3); the down arrow's last row
    // "..XX.." at (11, 16).
    EXPECT_EQ(PixelAt(normal, 5, 3), clBlack);
    // Columns 3 and 4 of the arrow's top row are empty, so the face shows through beside the black
    // pixel at 5.
    EXPECT_EQ(PixelAt(normal, 4, 3), face);
    EXPECT_EQ(PixelAt(normal, 3, 5), clBlack);
    EXPECT_EQ(PixelAt(normal, 13, 16), clBlack);
    EXPECT_EQ(PixelAt(normal, 11, 14), clBlack);

    spin.Press({4, 4});
    const QImage top = Grab(spin.button);
    EXPECT_EQ(spin.button.DownPart(), dpTop);
    EXPECT_EQ(PixelAt(top, 1, 5), shadow);  // pressed in
    EXPECT_EQ(PixelAt(top, 6, 4), clBlack); // the arrow one pixel further in
    // With its origin moved to (4, 4) the arrow no longer covers row 3, so the pixel that was
    // black before the press is plain face again.
    EXPECT_EQ(PixelAt(top, 5, 3), face);
    spin.Release({4, 4});

    spin.Press({16, 16});
    const QImage bottom = Grab(spin.button);
    EXPECT_EQ(PixelAt(bottom, 18, 10), light);
    EXPECT_EQ(PixelAt(bottom, 13, 16), clBlack); // the down arrow stays
    EXPECT_EQ(PixelAt(bottom, 1, 5), light);
    spin.Release({16, 16});
    // Comparing every pixel catches any trace of the pressed state that the single reads above
    // would miss.
    EXPECT_EQ(Grab(spin.button), normal);
}

TEST(KxSpinButton, PressClicksOnceAndHoldingRepeats)
{
    CountingButton spin;
    spin.Press({4, 4});
    // The click comes with the press itself, not with the release.
    EXPECT_EQ(spin.top, 1);
    TTimer* timer = spin.button.RepeatTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 400);
    // Calling the handler directly steps the repeat without waiting. The first tick also shortens
    // the interval from 400 to 100.
    timer->OnTimer();
    EXPECT_EQ(spin.top, 2);
    EXPECT_EQ(timer->Interval(), 100);
    timer->OnTimer();
    EXPECT_EQ(spin.top, 3);
    // Onto the bottom part: nothing pressed, no repeats, no bottom clicks.
    spin.MoveHeld({16, 16});
    EXPECT_EQ(spin.button.DownPart(), dpNone);
    timer->OnTimer();
    EXPECT_EQ(spin.top, 3);
    // Back: the repeat resumes; outside: it pauses again.
    spin.MoveHeld({3, 8});
    EXPECT_EQ(spin.button.DownPart(), dpTop);
    timer->OnTimer();
    EXPECT_EQ(spin.top, 4);
    // By the diagonal alone (-5, 8) would still count as top, since -100 + 160 <= 400, so leaving
    // the button needs a bounds check of its own.
    spin.MoveHeld({-5, 8});
    timer->OnTimer();
    EXPECT_EQ(spin.top, 4);
    spin.MoveHeld({3, 8});
    spin.Release({3, 8});
    EXPECT_EQ(spin.button.DownPart(), dpNone);
    timer->OnTimer(); // a tick between presses does nothing
    EXPECT_EQ(spin.top, 4);
    EXPECT_EQ(spin.bottom, 0);

    spin.Press({16, 16});
    EXPECT_EQ(spin.bottom, 1);
    // The earlier repeats left the interval at 100. A new press must put the long first delay
    // back, on the same timer object.
    EXPECT_EQ(timer->Interval(), 400);
    spin.Release({16, 16});
}

TEST(KxSpinButton, HeldPressRepeatsInRealTime)
{
    CountingButton spin;
    QElapsedTimer held;
    held.start();
    spin.Press({16, 16});
    // At once, at 400 ms, then every 100 ms: the third step comes no sooner
    // than that (timers may fire a little early), however late a loaded
    // machine brings it.
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return spin.bottom >= 3; }));
    // The nominal time is 400 + 100 = 500 ms; the limit of 450 allows for early timers.
    EXPECT_GE(held.elapsed(), 450);
    spin.Release({16, 16});
    const int released = spin.bottom;
    // Long enough for two more 100 ms periods, so a repeat that survived the release would be
    // counted.
    QTest::qWait(250);
    EXPECT_EQ(spin.bottom, released);
}

TEST(KxSpinButton, ClickThroughTheScreenDriverAndDisabled)
{
    TForm form("Form_bank", "Bank");
    auto* spin = new TKxSpinButton(&form, "SpinButton1");
    spin->setGeometry(10, 10, 20, 20);
    int up = 0, down = 0;
    spin->OnTopClick = [&] { ++up; };
    spin->OnBottomClick = [&] { ++down; };
    form.show();
    EXPECT_TRUE(vxtest::Click(form, "SpinButton1"));
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 0);
    // Qt widgets drop mouse events while disabled, so the count must stay at 1.
    spin->setEnabled(false);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(up, 1);
}

TEST(KxSpinButton, UserGlyphsReplaceTheArrows)
{
    CountingButton spin;
    TBitmap glyph(6, 6, pf32bit);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect({0, 0, 6, 6});
    glyph.SetPixelColor(0, 5, clWhite); // the transparent corner
    spin.button.SetUpGlyph(&glyph);
    const QImage drawn = Grab(spin.button);
    // The glyph is drawn from (3, 3), so this reads its pixel (2, 2), and (3, 8) below reads the
    // corner pixel (0, 5), where the face must show through.
    EXPECT_EQ(PixelAt(drawn, 5, 5), clRed);
    EXPECT_EQ(PixelAt(drawn, 3, 8), ColorToRGB(clBtnFace));
    // Null brings the built-in arrow back, which is black at the same spot.
    spin.button.SetUpGlyph(nullptr);
    EXPECT_EQ(PixelAt(Grab(spin.button), 5, 5), clBlack);
}

} // namespace
