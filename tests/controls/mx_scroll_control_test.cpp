// The Mx painted scroll bar on its control: range rules, a press on an
// arrow that steps at once and then repeats from the timers until release,
// page presses, and a bar without a range.
#include <gtest/gtest.h>

#include <QTest>

#include "controls/widgets/mx_control.h"
#include "test_support.h"

namespace {

// A 100-pixel track: bar height 100 + 2 buttons.
struct BarControl {
    // The control has to be declared ahead of the bar reference, because members are initialised
    // in declaration order and the reference is taken from the control.
    TMxControl control{nullptr};
    TMxVertScrollBar& bar = control.VertScrollBar();
    explicit BarControl(int max)
    {
        // The control is 60 wide and 136 high, so the bar at x 42 to 58 and y 2 to 134 keeps 2
        // pixels free on the right, above and below.
        control.resize(60, 100 + 2 * 16 + 4);
        bar.SetBarBounds(60 - 2 - 16, 2, 16, 100 + 2 * 16);
        bar.SetMax(max);
        bar.SetVisible(true);
    }
    // The lower button covers y 118 to 134, so y 126 is its middle; x 50 is the middle of the
    // bar's 16 pixels.
    QPoint DownArrow() { return QPoint(50, 2 + 132 - 8); }
    QPoint UpArrow() { return QPoint(50, 2 + 8); }
};

TEST(MxScrollBar, RangeRules)
{
    BarControl c(10);
    c.bar.SetMax(-5);
    EXPECT_EQ(c.bar.Max(), 0);
    c.bar.SetPageSize(0);
    EXPECT_EQ(c.bar.PageSize(), 1);
    c.bar.SetMax(10);
    c.bar.SetPosition(99);
    EXPECT_EQ(c.bar.Position(), 10);
    c.bar.SetPosition(-3);
    EXPECT_EQ(c.bar.Position(), 0);
    // The position is valid when it is set. Only the later, smaller maximum makes it too large, so
    // SetMax has to clamp it again.
    c.bar.SetPosition(8);
    c.bar.SetMax(4);
    EXPECT_EQ(c.bar.Position(), 4) << "a smaller range pulls the position in";
}

// The ticks are called directly, so this test checks the sequence of press, delay, repeat and
// release without waiting for real time.
TEST(MxScrollBar, HoldingTheDownArrowStepsThenRepeats)
{
    BarControl c(50);
    QTest::mousePress(&c.control, Qt::LeftButton, {}, c.DownArrow());
    EXPECT_EQ(c.bar.Position(), 1) << "one step at once";
    EXPECT_TRUE(c.bar.DownState().pressed);
    EXPECT_EQ(c.control.ScrollAction(), saLineDown);
    EXPECT_TRUE(c.control.DelayTimer().isActive());
    EXPECT_EQ(c.control.DelayTimer().interval(), 300);
    EXPECT_FALSE(c.control.RepeatTimer().isActive()) << "nothing before the delay";
    // The end of the delay only starts the repeat timer. It makes no step itself, so the position
    // is still 1 below.
    c.control.DelayTick();
    EXPECT_TRUE(c.control.RepeatTimer().isActive());
    EXPECT_EQ(c.control.RepeatTimer().interval(), 50);
    EXPECT_EQ(c.bar.Position(), 1);
    c.control.RepeatTick();
    c.control.RepeatTick();
    EXPECT_EQ(c.bar.Position(), 3);
    // The repeat goes on wherever the pointer is.
    QTest::mouseMove(&c.control, QPoint(5, 5));
    c.control.RepeatTick();
    EXPECT_EQ(c.bar.Position(), 4);
    // The release lands outside the bar and must still end the press, stopping both timers and
    // clearing the arrow's pressed state.
    QTest::mouseRelease(&c.control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(c.control.DelayTimer().isActive());
    EXPECT_FALSE(c.control.RepeatTimer().isActive());
    EXPECT_EQ(c.control.ScrollAction(), saNone);
    EXPECT_FALSE(c.bar.DownState().pressed);
    // A tick that arrives after the release finds no scroll action and must leave the position
    // alone.
    c.control.RepeatTick();
    EXPECT_EQ(c.bar.Position(), 4);
}

TEST(MxScrollBar, RealTimersRepeatWhileHeld)
{
    BarControl c(50);
    // At position 0 a step up is clamped, so this first press and release move nothing.
    QTest::mousePress(&c.control, Qt::LeftButton, {}, c.UpArrow());
    EXPECT_EQ(c.bar.Position(), 0);
    QTest::mouseRelease(&c.control, Qt::LeftButton, {}, c.UpArrow());
    c.bar.SetPosition(40);
    QTest::mousePress(&c.control, Qt::LeftButton, {}, c.UpArrow());
    EXPECT_EQ(c.bar.Position(), 39);
    // The press alone takes 40 to 39, so a value below 39 can only come from a timer.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return c.bar.Position() < 39; }))
        << "repeating after the delay";
    QTest::mouseRelease(&c.control, Qt::LeftButton, {}, c.UpArrow());
    const int released = c.bar.Position();
    // This waits for three repeat intervals of 50 ms, long enough for a timer still running to
    // move the bar.
    QTest::qWait(150);
    EXPECT_EQ(c.bar.Position(), released);
}

TEST(MxScrollBar, PagePressesMoveByTheLargeChange)
{
    BarControl c(50);
    c.bar.SetLargeChange(10);
    // Thumb at the top (page 8): a press below it pages down.
    QTest::mouseClick(&c.control, Qt::LeftButton, {}, QPoint(50, 2 + 16 + 60));
    EXPECT_EQ(c.bar.Position(), 10);
    // The parts are read again because the first click has moved the thumb. Two pixels above its
    // new top is the page-up area.
    const TMxVertBarParts parts = c.bar.Parts();
    QTest::mouseClick(&c.control, Qt::LeftButton, {}, QPoint(50, parts.thumb.Top - 2));
    EXPECT_EQ(c.bar.Position(), 0);
}

TEST(MxScrollBar, NoRangeShowsNoThumbAndIgnoresTrackPresses)
{
    BarControl c(0);
    EXPECT_FALSE(c.bar.Parts().hasThumb);
    QTest::mouseClick(&c.control, Qt::LeftButton, {}, QPoint(50, 60));
    EXPECT_EQ(c.bar.Position(), 0);
    EXPECT_EQ(c.control.ScrollAction(), saNone);
    // Plain track between the two arrows: the checkerboard of highlight and
    // scroll-bar colour.
    const QImage image = c.control.grab().toImage();
    // Neighbouring pixels of a checkerboard differ, but which of the two is the highlight depends
    // on the phase, so the check accepts either.
    const TColor a = ColorFromQRgb(image.pixel(50, 60));
    const TColor b = ColorFromQRgb(image.pixel(51, 60));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == ColorToRGB(clBtnHighlight) || b == ColorToRGB(clBtnHighlight));
    EXPECT_EQ(ColorFromQRgb(image.pixel(0, 0)), clBlack) << "the black outer frame";
}

TEST(MxScrollBar, DraggingTheThumbFollowsThePointer)
{
    BarControl c(92);
    c.bar.SetPageSize(8);
    const TMxVertBarParts parts = c.bar.Parts();
    // Page 8 makes the thumb 8 pixels high on the 100-pixel track, so 3 pixels below its top is
    // still on it.
    const QPoint onThumb(50, parts.thumb.Top + 3);
    QTest::mousePress(&c.control, Qt::LeftButton, {}, onThumb);
    EXPECT_TRUE(c.bar.ThumbState().pressed);
    // The pointer is 46 pixels below B + 2 = 18. The 3 pixels between the thumb's top and the grab
    // point are not subtracted: 43 pixels would give 39.56, hence 40.
    QTest::mouseMove(&c.control, QPoint(50, 16 + 2 + 46));
    EXPECT_EQ(c.bar.Position(), 42); // 46 / (100 / 92) = 42.3
    QTest::mouseRelease(&c.control, Qt::LeftButton, {}, QPoint(50, 16 + 2 + 46));
    EXPECT_FALSE(c.bar.ThumbState().pressed);
}

} // namespace
