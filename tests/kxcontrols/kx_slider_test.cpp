// The bitmap slider as a control: value rules, mouse, keyboard, pixels.
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "kx_pixels.h"
#include "kxcontrols/widgets/kx_slider.h"
#include "platform/colors.h"
#include "platform/timer.h"
#include "test_support.h"

namespace {

using kxtest::Grab;
using kxtest::PixelAt;

// A game-design slider: 225 x 25 on white, value 50, events counted.
struct GameSlider {
    TKxSlider slider{nullptr};
    int changes = 0;
    int changed = 0;
    // Value 50 is written before the handlers are attached, so both counters start at 0. The
    // handlers hold this, so the fixture has to stay where it was built; each test makes its own.
    GameSlider()
    {
        slider.SetBounds(96, 0, 225, 25);
        slider.SetColor(clWhite);
        slider.SetValue(50);
        slider.OnChange = [this] { ++changes; };
        slider.OnChanged = [this] { ++changed; };
    }
    void Press(QPoint at) { QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, at); }
    void Release(QPoint at) { QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, at); }
    // The event names no button as its cause but lists the left one as held, which is how Qt
    // describes a drag. sendEvent delivers it before returning, so a test can read the new value
    // straight after the call.
    void MoveHeld(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, slider.mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
    }
};

TEST(KxSlider, DefaultsAndGameLayout)
{
    TKxSlider fresh(nullptr);
    EXPECT_EQ(fresh.width(), 150);
    EXPECT_EQ(fresh.height(), 40);
    EXPECT_EQ(fresh.Options(), soShowFocus | soShowPoints | soSmooth);
    EXPECT_EQ(fresh.Increment(), 10);
    EXPECT_EQ(fresh.UserImages(), 0);
    // The image is 18 wide while the thumb box checked below is 9: the box takes half of the
    // image's width.
    EXPECT_EQ(fresh.Picture(kiHThumb).Width(), 18);
    EXPECT_EQ(fresh.Picture(kiHThumb).Height(), 17);
    EXPECT_EQ(fresh.Picture(kiHRuler).Width(), 10);
    EXPECT_EQ(fresh.Picture(kiVThumb).Width(), 38);
    EXPECT_EQ(fresh.Picture(kiVThumb).Height(), 9);
    EXPECT_EQ(fresh.Picture(kiVRuler).Height(), 10);
    for (int index = kiHThumb; index <= kiVRuler; ++index)
        EXPECT_EQ(fresh.Picture(static_cast<TKxSliderImage>(index)).TransparentColor(), clFuchsia);

    GameSlider game;
    game.slider.SetValue(0);
    // The thumb starts 6 pixels in and is 15 - 6 = 9 wide. Its travel is what the width leaves
    // after both margins and the thumb itself: 225 - 2 * 6 - 9 = 204.
    EXPECT_EQ(game.slider.ThumbBox(), (TRect{6, 6, 15, 23}));
    EXPECT_EQ(game.slider.RulerCorner(), (TPoint{6, 10}));
    EXPECT_EQ(game.slider.TravelLength(), 204);
    // The marks begin just under the thumb, whose bottom is 23. At a height of 25 that leaves them
    // a single row, y 24.
    EXPECT_EQ(game.slider.TickArea().Top, 24);
    game.slider.SetValue(50);
    // Half of the travel: 6 + 204 * 50 / 100 = 108. The built ruler loses only the margins, not
    // the thumb: 225 - 12 = 213.
    EXPECT_EQ(game.slider.ThumbBox().Left, 108);
    EXPECT_EQ(game.slider.BuiltRuler().Width(), 213);
}

TEST(KxSlider, BuiltRulerRepeatsTheImageMiddle)
{
    GameSlider game;
    const TBitmap& ruler = game.slider.BuiltRuler();
    const TBitmap& image = game.slider.Picture(kiHRuler);
    // Columns 0..7 from the image, then tiles of columns 2..7, the last 7
    // from image columns 3..9.
    auto sourceColumn = [](int x) {
        // Worked columns: x 7 reads 7, x 8 opens the first tile at 2, x 205 closes the 33rd at 7,
        // and x 206 and 212 read 3 and 9. The tiles fit evenly because 206 - 8 = 198 is a multiple
        // of 6. The 206 holds only for a ruler 213 wide.
        if (x < 8)
            return x;
        if (x >= 206)
            return x - 206 + 3;
        return 2 + (x - 8) % 6;
    };
    // ASSERT ends the test at the first wrong pixel; EXPECT could print up to 213 * 8 = 1704
    // failures.
    for (int x = 0; x < 213; ++x)
        for (int y = 0; y < 8; ++y)
            ASSERT_EQ(ruler.PixelColor(x, y), image.PixelColor(sourceColumn(x), y))
                << x << "," << y;
}

TEST(KxSlider, ValueWritesClampAndFireOnlyOnChange)
{
    GameSlider game;
    game.slider.SetValue(150);
    EXPECT_EQ(game.slider.Value(), 100);
    EXPECT_EQ(game.changes, 1);
    // The value already stands at 100, and 150 clamps to 100 again. The test for a change
    // therefore has to use the clamped number, or the second write would count.
    game.slider.SetValue(100);
    game.slider.SetValue(150);
    EXPECT_EQ(game.changes, 1);
    game.slider.SetValue(-5);
    EXPECT_EQ(game.slider.Value(), 0);
    EXPECT_EQ(game.changes, 2);
    // Writes from code reach OnChange only. OnChanged is kept for the user's own actions, such as
    // a key step or the release of the mouse.
    EXPECT_EQ(game.changed, 0);
}

TEST(KxSlider, PairedSlidersAddUpWithoutReentering)
{
    TKxSlider first(nullptr), second(nullptr);
    first.SetBounds(0, 0, 225, 25);
    second.SetBounds(0, 0, 225, 25);
    int handled = 0;
    first.OnChanged = [&] {
        ++handled;
        second.SetValue(100 - first.Value());
    };
    second.OnChanged = [&] {
        ++handled;
        first.SetValue(100 - second.Value());
    };
    first.setFocus();
    // A write from code, so neither handler runs and the count is still 0 when the key arrives.
    first.SetValue(50);
    // The key takes the first slider from 50 to 60 and fires its OnChanged, which writes 40 to the
    // second. That write is code again, so the second handler stays silent and the pair cannot
    // call each other in a circle.
    QTest::keyClick(&first, Qt::Key_Right);
    EXPECT_EQ(first.Value(), 60);
    EXPECT_EQ(second.Value(), 40);
    EXPECT_EQ(handled, 1);
}

TEST(KxSlider, RangeAndIncrementRules)
{
    GameSlider game;
    // A minimum equal to the maximum of 100 is refused without an exception, and the old 0 stays.
    game.slider.SetMinValue(100);
    EXPECT_EQ(game.slider.MinValue(), 0);
    // Lowering the maximum pulls the rest along: the increment drops from 10 to the new range of
    // 5, and the value from 50 to 5.
    game.slider.SetMaxValue(5);
    EXPECT_EQ(game.slider.MaxValue(), 5);
    EXPECT_EQ(game.slider.Increment(), 5);
    EXPECT_EQ(game.slider.Value(), 5);
    // The message is checked by hand because EXPECT_THROW compares only the type. It names the
    // current limits, so it has to follow the maximum set above.
    try {
        game.slider.SetIncrement(6);
        FAIL() << "an increment above the range was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Value must be between 1 and 5");
    }
    EXPECT_THROW(game.slider.SetIncrement(0), std::out_of_range);
    EXPECT_EQ(game.slider.Increment(), 5);
    game.slider.SetIncrement(2);
    EXPECT_EQ(game.slider.Increment(), 2);
}

TEST(KxSlider, OrientationSwapsTheBounds)
{
    TKxSlider slider(nullptr);
    slider.SetOrientation(soVertical);
    EXPECT_EQ(slider.width(), 40);
    EXPECT_EQ(slider.height(), 150);
    // The vertical ruler runs along the height with the same margins: 150 - 12 = 138.
    EXPECT_EQ(slider.BuiltRuler().Height(), 138);
    EXPECT_EQ(slider.BuiltRuler().Width(), 8);
    slider.SetValue(100);
    EXPECT_EQ(slider.ThumbBox().Top, 6); // the maximum at the top
}

TEST(KxSlider, EdgeSizeNeedsRoomInTheRulerImage)
{
    TKxSlider slider(nullptr);
    struct Case {
        int size, expected;
    };
    // The default ruler image is 10 long: twice the edge must stay below.
    for (const Case& c : {Case{4, 4}, Case{5, 4}, Case{-1, 4}, Case{0, 0}, Case{2, 2}}) {
        // One slider runs through all the cases, so a refused size shows the one before it. 5 is
        // refused since 2 * 5 is not below 10, and -1 for being negative; both leave the 4 from
        // the first case.
        slider.SetEdgeSize(c.size);
        EXPECT_EQ(slider.EdgeSize(), c.expected) << c.size;
    }
}

TEST(KxSlider, KeysStepOnTheSlidersAxis)
{
    struct Case {
        TSliderOrientation orientation;
        int from;
        Qt::Key key;
        int to;
        int changedEvents;
    };
    // The results fit rounding to a multiple of the increment first, halves to the even one, and
    // stepping after that. So 45 counts as 40 and goes to 50 or 30, while 55 counts as 60 and goes
    // to 70 or 50. Arrows of the other axis change nothing and report nothing.
    for (const Case& c :
         {Case{soHorizontal, 45, Qt::Key_Right, 50, 1},
          Case{soHorizontal, 55, Qt::Key_Right, 70, 1}, Case{soHorizontal, 55, Qt::Key_Left, 50, 1},
          Case{soHorizontal, 55, Qt::Key_Home, 0, 1}, Case{soHorizontal, 55, Qt::Key_End, 100, 1},
          Case{soHorizontal, 55, Qt::Key_Up, 55, 0}, Case{soVertical, 45, Qt::Key_Up, 50, 1},
          Case{soVertical, 45, Qt::Key_Down, 30, 1}, Case{soVertical, 45, Qt::Key_Right, 45, 0}}) {
        TKxSlider slider(nullptr);
        slider.SetOrientation(c.orientation);
        slider.SetValue(c.from);
        int changed = 0;
        slider.OnChanged = [&] { ++changed; };
        QTest::keyClick(&slider, c.key);
        EXPECT_EQ(slider.Value(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(changed, c.changedEvents) << c.from << " key " << c.key;
    }
    // With a shift key held the arrows do nothing.
    TKxSlider slider(nullptr);
    slider.SetValue(50);
    QTest::keyClick(&slider, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(slider.Value(), 50);
}

TEST(KxSlider, RulerPressStepsAndRepeatsUntilThePointer)
{
    GameSlider game;
    game.slider.SetValue(0);
    // Right of the thumb, level with the ruler, at the spot of value 25.
    const QPoint at(57, 14);
    // The press itself makes the first step, from 0 to 10, before the timer has run at all.
    game.Press(at);
    EXPECT_EQ(game.slider.Value(), 10);
    ASSERT_NE(game.slider.StepTimer(), nullptr);
    EXPECT_TRUE(game.slider.StepTimer()->Enabled());
    EXPECT_EQ(game.slider.StepTimer()->Interval(), 400);
    // Calling the handler directly replaces waiting for the 400 ms interval, so the test controls
    // exactly how many steps are made.
    game.slider.StepTimer()->OnTimer();
    EXPECT_EQ(game.slider.Value(), 20); // thumb 47..55, the pointer just right
    game.slider.StepTimer()->OnTimer();
    EXPECT_EQ(game.slider.Value(), 30); // thumb 67..75: past the pointer
    // The thumb has passed the pointer, so a further tick must neither step on nor turn back. The
    // timer itself runs until the release.
    game.slider.StepTimer()->OnTimer();
    EXPECT_EQ(game.slider.Value(), 30);
    EXPECT_TRUE(game.slider.StepTimer()->Enabled());
    EXPECT_EQ(game.changed, 0);
    game.Release(at);
    EXPECT_FALSE(game.slider.StepTimer()->Enabled());
    EXPECT_EQ(game.changed, 1);
    EXPECT_EQ(game.changes, 4); // 50 -> 0 by code, then three steps
}

TEST(KxSlider, RulerPressRepeatsInRealTime)
{
    GameSlider game;
    game.slider.SetValue(0);
    game.Press(QPoint(200, 14));
    EXPECT_EQ(game.slider.Value(), 10);
    // The held press steps on by itself, however slowly a loaded machine
    // runs its timer.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return game.slider.Value() >= 20; }));
    game.Release(QPoint(200, 14));
    // Further ticks may have run before the release, so only a lower bound holds here.
    EXPECT_GE(game.slider.Value(), 20);
    EXPECT_EQ(game.changed, 1);
}

TEST(KxSlider, PressesAwayFromRulerAndThumbDoNothing)
{
    GameSlider game;
    // One point above the ruler's grip, one below it, and one left of the margin of 6.
    for (QPoint at : {QPoint(200, 6), QPoint(200, 22), QPoint(2, 14)}) {
        game.Press(at);
        game.Release(at);
    }
    // Three pixels above the ruler still grip it.
    game.Press(QPoint(200, 7));
    game.Release(QPoint(200, 7));
    // From 50, the three misses add nothing and the last press adds one step of 10, since x 200
    // lies right of the thumb. The single OnChanged belongs to that press too.
    EXPECT_EQ(game.slider.Value(), 60);
    EXPECT_EQ(game.changed, 1);
}

TEST(KxSlider, DraggingTheThumbMovesTheValue)
{
    for (bool smooth : {true, false}) {
        GameSlider game;
        // Leaving out soSmooth makes a drag settle on multiples of the increment.
        if (!smooth)
            game.slider.SetOptions(soShowPoints);
        const int left = game.slider.ThumbBox().Left; // 108 at value 50
        game.Press(QPoint(left + 4, 12));
        EXPECT_TRUE(game.slider.ThumbPressed());
        game.MoveHeld(QPoint(left + 4 + 33, 12)); // 33 pixels: about 16 units
        if (smooth) {
            // The thumb's left edge goes to 108 + 33 = 141, and (141 - 6) * 100 / 204 = 66.2 gives
            // 66.
            EXPECT_EQ(game.slider.Value(), 66);
            EXPECT_EQ(game.slider.ThumbBox().Left, 141);
        } else {
            // The same 66.2 goes to the nearest multiple of 10, and the thumb is placed from that
            // value: 6 + 204 * 70 / 100 = 148.8, so 149.
            EXPECT_EQ(game.slider.Value(), 70);
            EXPECT_EQ(game.slider.ThumbBox().Left, 149);
        }
        // Far beyond the right end the value stops at the maximum. OnChanged waits for the
        // release, however many moves came before.
        game.MoveHeld(QPoint(1000, 12));
        EXPECT_EQ(game.slider.Value(), 100);
        EXPECT_EQ(game.changed, 0);
        game.Release(QPoint(1000, 12));
        EXPECT_FALSE(game.slider.ThumbPressed());
        EXPECT_EQ(game.changed, 1);
    }
}

TEST(KxSlider, DisabledSliderIgnoresMouseAndKeys)
{
    GameSlider game;
    game.slider.setEnabled(false);
    game.Press(QPoint(200, 14));
    game.Release(QPoint(200, 14));
    QTest::keyClick(&game.slider, Qt::Key_End);
    EXPECT_EQ(game.slider.Value(), 50);
    EXPECT_EQ(game.changes + game.changed, 0);
}

TEST(KxSlider, PixelsInEachState)
{
    GameSlider game;
    // At value 0 the thumb covers x 6 to 14, which leaves column 100 to the groove alone.
    game.slider.SetValue(0);
    QImage normal = Grab(game.slider);
    // Background white; the groove's rows at y 12..15 (grey, black, silver,
    // white) right of the thumb; the thumb's silver body; tick marks below.
    EXPECT_EQ(PixelAt(normal, 100, 5), clWhite);
    EXPECT_EQ(PixelAt(normal, 100, 10), clWhite); // the ruler's transparent rows
    EXPECT_EQ(PixelAt(normal, 100, 12), clGray);
    EXPECT_EQ(PixelAt(normal, 100, 13), clBlack);
    EXPECT_EQ(PixelAt(normal, 100, 14), clSilver);
    EXPECT_EQ(PixelAt(normal, 100, 15), clWhite);
    EXPECT_EQ(PixelAt(normal, 6, 14), clWhite);  // the thumb's lit edge
    EXPECT_EQ(PixelAt(normal, 8, 14), clSilver); // its body
    EXPECT_EQ(PixelAt(normal, 9, 15), clSilver);
    EXPECT_EQ(PixelAt(normal, 14, 14), clBlack); // its shaded edge
    EXPECT_EQ(PixelAt(normal, 6, 22), clWhite);  // transparent beside the point
    // Ticks at x = position + 4: 10 (value 0, 5 long), 30 (value 10, 3 long).
    EXPECT_EQ(PixelAt(normal, 30, 24), ColorToRGB(clWindowText));
    EXPECT_EQ(PixelAt(normal, 31, 24), clWhite);
    // Taller, the marks show their lengths: 5 at the ends, 3 between.
    game.slider.SetBounds(0, 0, 225, 40);
    const QImage tall = Grab(game.slider);
    const TColor tick = ColorToRGB(clWindowText);
    struct Mark {
        int x, length;
    };
    for (const Mark& m : {Mark{10, 5}, Mark{30, 3}, Mark{112, 3}, Mark{214, 5}}) {
        for (int y = 24; y < 24 + m.length; ++y)
            EXPECT_EQ(PixelAt(tall, m.x, y), tick) << m.x << "," << y;
        EXPECT_EQ(PixelAt(tall, m.x, 24 + m.length), clWhite) << m.x;
    }
    game.slider.SetBounds(0, 0, 225, 25);

    // This point is on the thumb, so the press grips it without a step and the thumb stays in
    // place for the comparison.
    game.Press(QPoint(8, 12));
    QImage pressed = Grab(game.slider);
    // The checkered state: silver and white alternate over the body.
    EXPECT_NE(PixelAt(pressed, 8, 14), PixelAt(pressed, 9, 14));
    EXPECT_EQ(PixelAt(pressed, 8, 14), clSilver);
    EXPECT_EQ(PixelAt(pressed, 9, 14), clWhite);
    game.Release(QPoint(8, 12));
    EXPECT_EQ(PixelAt(Grab(game.slider), 9, 14), clSilver);

    game.slider.setEnabled(false);
    // White at this spot again means that the disabled thumb is checkered like the pressed one.
    EXPECT_EQ(PixelAt(Grab(game.slider), 9, 14), clWhite);
}

TEST(KxSlider, FocusRectangleAndBevel)
{
    TKxSlider slider(nullptr);
    slider.SetColor(clWhite);
    slider.show();
    slider.activateWindow();
    slider.setFocus();
    // Activation and focus arrive through the event loop, so the test has to wait before it grabs.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return slider.hasFocus(); }));
    const QImage focused = Grab(slider);
    // The dotted focus outline on the rectangle shrunk by 2.
    int dotted = 0;
    // Each comparison adds 0 or 1. A dotted line colours about every other one of the 146 columns,
    // some 73, so more than 60 leaves room for the corners and the phase.
    for (int x = 2; x < 148; ++x)
        dotted += PixelAt(focused, x, 2) != clWhite;
    EXPECT_GT(dotted, 60);
    slider.SetOptions(soShowPoints | soSmooth);
    EXPECT_EQ(PixelAt(Grab(slider), 3, 2), clWhite);

    slider.SetBevelStyle(bvLowered);
    // The bevel takes one pixel on each side, which moves the thumb's start from 6 to 7.
    EXPECT_EQ(slider.ThumbBox().Left, 7);
    const QImage bevelled = Grab(slider);
    EXPECT_EQ(PixelAt(bevelled, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(bevelled, 149, 39), ColorToRGB(clBtnHighlight));
}

TEST(KxSlider, UserImagesReplaceAndReturnToDefaults)
{
    TKxSlider slider(nullptr);
    slider.SetBounds(0, 0, 100, 40);
    TBitmap thumb(12, 20, pf32bit);
    // The whole image is red, so the sampled pixel does not depend on which half is drawn.
    thumb.Canvas().Brush.Color = clRed;
    thumb.Canvas().FillRect({0, 0, 12, 20});
    slider.SetOptions(slider.Options() | soThumbOpaque);
    slider.AssignPicture(kiHThumb, &thumb);
    EXPECT_EQ(slider.UserImages(), 1);
    // Half of 12 gives a thumb 6 wide, and the full image height of 20 runs from 6 to 26.
    EXPECT_EQ(slider.ThumbBox(), (TRect{6, 6, 12, 26}));
    EXPECT_EQ(PixelAt(Grab(slider), 8, 10), clRed);
    // A null picture brings the default image back and also clears the opaque option, which
    // belonged to the user's image.
    slider.AssignPicture(kiHThumb, nullptr);
    EXPECT_EQ(slider.UserImages(), 0);
    EXPECT_FALSE(slider.Options() & soThumbOpaque);
    EXPECT_EQ(slider.ThumbBox().Width(), 9);
}

TEST(KxSlider, DegenerateRulersAndSizesDrawSoundly)
{
    // A ruler image that leaves no tile for the edge size, then a slider
    // too short for its thumb, then one without any length.
    TKxSlider slider(nullptr);
    slider.SetBounds(0, 0, 120, 30);
    // Twice 4 is below the default image's 10, so the size is accepted here. The 8-wide image
    // assigned later has no column left between two such edges.
    slider.SetEdgeSize(4);
    TBitmap ruler(8, 6, pf32bit);
    ruler.Canvas().Brush.Color = clNavy;
    ruler.Canvas().FillRect({0, 0, 8, 6});
    slider.SetOptions(slider.Options() | soRulerOpaque);
    slider.AssignPicture(kiHRuler, &ruler);
    EXPECT_EQ(slider.BuiltRuler().Width(), 108);
    for (int x = 0; x < 108; ++x)
        ASSERT_EQ(slider.BuiltRuler().PixelColor(x, 3), clNavy) << x;
    const QImage drawn = Grab(slider);
    EXPECT_EQ(PixelAt(drawn, 100, slider.RulerCorner().Y + 1), clNavy);

    // With margins and thumb taken off, these widths leave -1, -9 and -21 pixels, and the travel
    // must stop at 0 instead of going negative.
    for (int width : {20, 12, 0}) {
        slider.SetBounds(0, 0, width, 30);
        EXPECT_EQ(slider.TravelLength(), 0) << width;
        // The value does not depend on the pixels available: it is kept, and the thumb rests at
        // the start of its travel.
        slider.SetValue(70);
        EXPECT_EQ(slider.Value(), 70);
        EXPECT_EQ(slider.ThumbBox().Left, 6);
        if (width > 0)
            Grab(slider);
    }
}

} // namespace
