// Zooming, panning and the x cursor of the plot, driven by the mouse.
#include <gtest/gtest.h>

#include <QTest>

#include "xy_plot_support.h"

namespace {

using xytest::At;
using xytest::PlotFixture;

// Sends presses, moves and releases to a plot and checks the axis limits, the mouse state and the
// pixels. The constructor paints once, because the field rectangle and the pixel positions come
// from a finished layout; field is a copy of that first result. In() turns offsets from the
// field's corner into widget positions, and Drag() plays a whole gesture. Left with Shift zooms
// or, as a plain click, restores, while left with Ctrl pans. The left and bottom axes start at
// 0..10.
struct MouseFixture : PlotFixture {
    TRect field;
    MouseFixture()
    {
        Shot();
        field = plot->FieldRect();
    }
    QPoint In(int dx, int dy) const { return QPoint(field.Left + dx, field.Top + dy); }
    void Drag(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint from, QPoint to)
    {
        QTest::mousePress(plot, button, keys, from);
        QTest::mouseMove(plot, (from + to) / 2);
        QTest::mouseMove(plot, to);
        QTest::mouseRelease(plot, button, keys, to);
    }
    void ExpectLimits(const Tsp_Axis& axis, double min, double max)
    {
        EXPECT_NEAR(axis.Min(), min, 1e-9);
        EXPECT_NEAR(axis.Max(), max, 1e-9);
    }
};

TEST(XYPlotMouse, ShiftDragZoomsAllFourAxesAndAShiftClickRestoresThem)
{
    MouseFixture f;
    Tsp_Axis& bottom = f.plot->BottomAxis();
    Tsp_Axis& left = f.plot->LeftAxis();
    const QPoint from = f.In(20, 15), to = f.In(80, 60);
    // The expected limits are read before the drag, since the zoom changes the scale that maps
    // pixels to values.
    const double x1 = bottom.PixelToValue(from.x()), x2 = bottom.PixelToValue(to.x());
    // Pixels grow downwards, so the lower end of the band, to.y(), gives the smaller y value.
    const double y1 = left.PixelToValue(to.y()), y2 = left.PixelToValue(from.y());

    QTest::mousePress(f.plot, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(f.plot, to);
    EXPECT_EQ(f.plot->MouseState(), TXYMouseState::ZoomBand);
    // The band inverts the picture along its outline, over the window's image.
    const QImage shown = f.Shot();
    // This pixel is on the band's left edge, 20 rows below its corner. The one five columns
    // further in must be unchanged, as only the outline is inverted.
    EXPECT_NE(At(shown, from.x(), from.y() + 20),
              At(f.plot->WindowImage(), from.x(), from.y() + 20));
    EXPECT_EQ(At(shown, from.x() + 5, from.y() + 20),
              At(f.plot->WindowImage(), from.x() + 5, from.y() + 20));
    QTest::mouseRelease(f.plot, Qt::LeftButton, Qt::ShiftModifier, to);
    EXPECT_FALSE(f.plot->BandShown());
    EXPECT_EQ(f.plot->MouseState(), TXYMouseState::Idle);
    f.ExpectLimits(bottom, x1, x2);
    f.ExpectLimits(left, y1, y2);
    EXPECT_TRUE(f.plot->AllAxesSaved());
    EXPECT_NEAR(f.plot->RightAxis().Max(), f.plot->RightAxis().PixelToValue(f.field.Top), 1);

    // A click spans no distance, so it counts as a request to restore. It also drops the saved
    // limits.
    QTest::mouseClick(f.plot, Qt::LeftButton, Qt::ShiftModifier, f.In(50, 50));
    f.ExpectLimits(bottom, 0, 10);
    f.ExpectLimits(left, 0, 10);
    EXPECT_FALSE(f.plot->AllAxesSaved());
}

TEST(XYPlotMouse, ShiftClickWithoutAnEarlierZoomDoesNothing)
{
    MouseFixture f;
    // Limits set from code are not saved as a zoom's are, so the short drag finds nothing to
    // restore and 2..4 must survive.
    f.plot->BottomAxis().SetMinMax(2, 4);
    f.Drag(Qt::LeftButton, Qt::ShiftModifier, f.In(30, 30), f.In(32, 33)); // under 4 pixels
    f.ExpectLimits(f.plot->BottomAxis(), 2, 4);
    EXPECT_FALSE(f.plot->BottomAxis().Saved());
}

TEST(XYPlotMouse, OtherKeysAndButtonsNeitherZoomNorPan)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
    };
    // The modifiers must match exactly: Shift together with Ctrl does neither action.
    const Case cases[] = {
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::LeftButton, Qt::NoModifier},
        {Qt::LeftButton, Qt::AltModifier},
        {Qt::RightButton, Qt::ShiftModifier},
        {Qt::RightButton, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        // A new plot for each row keeps a zoom or saved limits from one case out of the next.
        MouseFixture f;
        f.Drag(c.button, c.keys, f.In(20, 20), f.In(90, 70));
        f.ExpectLimits(f.plot->BottomAxis(), 0, 10);
        f.ExpectLimits(f.plot->LeftAxis(), 0, 10);
        EXPECT_FALSE(f.plot->BottomAxis().Saved());
    }
}

TEST(XYPlotMouse, ThinBandsAreIgnoredAndRightToLeftBandsNormalised)
{
    MouseFixture f;
    // One thin side is enough to reject the band, although it is 70 pixels wide.
    f.Drag(Qt::LeftButton, Qt::ShiftModifier, f.In(20, 40), f.In(90, 42)); // 2 pixels high
    f.ExpectLimits(f.plot->BottomAxis(), 0, 10);
    EXPECT_FALSE(f.plot->AllAxesSaved());

    Tsp_Axis& bottom = f.plot->BottomAxis();
    // For a band drawn from right to left both limits are read one pixel to the right of the
    // pointer positions, here at offsets 31 and 91 instead of 30 and 90.
    const double low = bottom.PixelToValue(f.In(30, 0).x() + 1);
    const double high = bottom.PixelToValue(f.In(90, 0).x() + 1);
    f.Drag(Qt::LeftButton, Qt::ShiftModifier, f.In(90, 10), f.In(30, 60));
    f.ExpectLimits(bottom, low, high);
}

TEST(XYPlotMouse, HorizontalZoomSpansTheFieldHeightAndKeepsTheYAxes)
{
    MouseFixture f;
    f.plot->SetZoom(zpdHorizontal);
    QTest::mousePress(f.plot, Qt::LeftButton, Qt::ShiftModifier, f.In(20, 40));
    QTest::mouseMove(f.plot, f.In(70, 45));
    // The pointer moved only 5 pixels down, yet the band takes the field's full height. It must be
    // read before the release ends the drag.
    EXPECT_EQ(f.plot->DragRect().top, f.field.Top);
    EXPECT_EQ(f.plot->DragRect().bottom, f.field.Bottom);
    QTest::mouseRelease(f.plot, Qt::LeftButton, Qt::ShiftModifier, f.In(70, 45));
    f.ExpectLimits(f.plot->LeftAxis(), 0, 10);
    // The band is 50 pixels wide, so the new range is under 5 of the former 10 units only if the
    // field is wider than 100 pixels.
    EXPECT_LT(f.plot->BottomAxis().Max() - f.plot->BottomAxis().Min(), 5);
    EXPECT_NEAR(f.plot->TopAxis().Min(), f.plot->BottomAxis().Min(), 1e-9);
}

TEST(XYPlotMouse, AxisZoomEventCanRefuseOneAxis)
{
    MouseFixture f;
    // The handler is asked for each axis by reference, and clearing canZoom holds back that axis
    // alone; the right axis still zooms on the same band.
    f.plot->OnAxisZoom = [&](Tsp_Axis& axis, double&, double&, bool& canZoom) {
        if (&axis == &f.plot->LeftAxis())
            canZoom = false;
    };
    f.Drag(Qt::LeftButton, Qt::ShiftModifier, f.In(20, 20), f.In(80, 60));
    f.ExpectLimits(f.plot->LeftAxis(), 0, 10);
    EXPECT_LT(f.plot->RightAxis().Max() - f.plot->RightAxis().Min(), 9);
}

TEST(XYPlotMouse, CtrlDragPansTheDataWithThePointerWithoutANewLayout)
{
    MouseFixture f;
    Tsp_Axis& bottom = f.plot->BottomAxis();
    // Ten pixels expressed in axis units. Data that follows the pointer to the right means that
    // both limits fall by this amount.
    const double shift = 10 / bottom.PixelsPerUnit();
    QTest::mousePress(f.plot, Qt::LeftButton, Qt::ControlModifier, f.In(40, 40));
    QTest::mouseMove(f.plot, f.In(50, 40)); // 10 pixels to the right
    EXPECT_EQ(f.plot->MouseState(), TXYMouseState::Panning);
    f.ExpectLimits(bottom, -shift, 10 - shift);
    f.ExpectLimits(f.plot->LeftAxis(), 0, 10);
    // Panning keeps the range and so the layout, but the picture has to be drawn again.
    EXPECT_TRUE(f.plot->LayoutValid());
    EXPECT_FALSE(f.plot->FrameValid());
    QTest::mouseMove(f.plot, f.In(50, 30)); // then 10 pixels up
    // PixelsPerUnit is negative on the left axis, because values rise as pixels fall; the minus
    // makes the step positive.
    const double up = 10 / -f.plot->LeftAxis().PixelsPerUnit();
    f.ExpectLimits(f.plot->LeftAxis(), -up, 10 - up);
    QTest::mouseRelease(f.plot, Qt::LeftButton, Qt::ControlModifier, f.In(50, 30));
    EXPECT_EQ(f.plot->MouseState(), TXYMouseState::Idle);

    // Panning saves the starting limits too, so the click that undoes a zoom also undoes a pan.
    QTest::mouseClick(f.plot, Qt::LeftButton, Qt::ShiftModifier, f.In(5, 5));
    f.ExpectLimits(bottom, 0, 10);
}

TEST(XYPlotMouse, XCursorInvertsAColumnInsideTheFieldOnly)
{
    MouseFixture f;
    f.plot->SetXCursorVal(5);
    f.plot->SetXCursorOn(true);
    const int x = f.plot->BottomAxis().ValueToPixel(5);
    EXPECT_EQ(f.plot->XCursorPixel(), x);
    QImage shown = f.Shot();
    const int y = f.field.Top + 7;
    // The cursor is laid over the picture on show and never enters the window image, which stays
    // white here while the shown pixel turns black.
    EXPECT_EQ(At(f.plot->WindowImage(), x, y), clWhite);
    EXPECT_EQ(At(shown, x, y), clBlack);
    // The field's top row is left out of the inverted column.
    EXPECT_EQ(At(shown, x, f.field.Top), At(f.plot->WindowImage(), x, f.field.Top));

    f.plot->SetXCursorVal(12); // beyond the field: nothing drawn
    EXPECT_EQ(f.Shot(), f.plot->WindowImage());
    f.plot->SetXCursorVal(3);
    EXPECT_NE(f.Shot(), f.plot->WindowImage());
    f.plot->SetXCursorOn(false);
    EXPECT_EQ(f.Shot(), f.plot->WindowImage());
}

} // namespace
