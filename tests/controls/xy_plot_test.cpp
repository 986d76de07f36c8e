// The plot control and its line series: layout, axes, grid and lines in
// pixels, automatic limits, filling a series point by point, point shapes.
#include <gtest/gtest.h>

#include "platform/layout.h"
#include "xy_plot_support.h"

namespace {

using xytest::At;
using xytest::PlotFixture;

// Builds a plot with a line series, renders it and reads back pixels, axis limits and validity
// flags. Changes to series or axes mark the layout or the picture as out of date, and the next
// Shot() brings them up to date; tests that look at those flags therefore paint first and change
// afterwards. Shot() gives what the screen shows, while WindowImage() is the plot's stored
// picture, which some calls draw into directly. Pixel positions are asked of the axes after a
// paint, so they follow the current layout.
TEST(XYPlot, AxesGridAndFieldInPixels)
{
    PlotFixture f;
    const QImage shot = f.Shot();
    const TRect field = f.plot->FieldRect();
    ASSERT_GT(field.Width(), 100);
    ASSERT_GT(field.Height(), 80);
    const int midX = (field.Left + field.Right) / 2 + 3;
    const int midY = (field.Top + field.Bottom) / 2 + 3;
    // Left axis just left of the field, bottom axis on the field's bottom
    // edge, right and top axes along the other two edges.
    EXPECT_EQ(At(shot, field.Left - 1, midY), clBlack);
    // Right and Bottom are exclusive: the axis lines run at Left - 1, Top - 1, Right and Bottom,
    // just outside the field, whose last column is Right - 1.
    EXPECT_EQ(At(shot, midX, field.Bottom), clBlack);
    EXPECT_EQ(At(shot, field.Right, midY), clBlack);
    EXPECT_EQ(At(shot, midX, field.Top - 1), clBlack);
    // Grid lines at the inner ticks of the left and bottom axes.
    const Tsp_Axis& left = f.plot->LeftAxis();
    const Tsp_Axis& bottom = f.plot->BottomAxis();
    ASSERT_EQ(left.Ticks(), 6); // 0, 2, ... 10
    EXPECT_EQ(At(shot, field.Left + 7, left.TickPixel(2)), clGray);
    EXPECT_EQ(At(shot, bottom.TickPixel(2), field.Top + 7), clGray);
    // One pixel beside both grid lines is white again, so the lines are one pixel wide. Tick 2 is
    // the value 4.
    EXPECT_EQ(At(shot, bottom.TickPixel(2) + 1, left.TickPixel(2) + 1), clWhite);
    // Tick marks outside the field, in the font colour.
    EXPECT_EQ(At(shot, field.Left - 3, left.TickPixel(2)), clBlack);
    EXPECT_EQ(At(shot, bottom.TickPixel(2), field.Bottom + 3), clBlack);
    // Margins in the control colour.
    EXPECT_EQ(At(shot, 3, 3), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(shot, field.Right + 6, midY), ColorToRGB(clBtnFace));
}

TEST(XYPlot, LineSeriesConnectsItsPointsInTheSeriesColour)
{
    PlotFixture f;
    f.line->AddXY(0, 0);
    f.line->AddXY(10, 10);
    f.line->AddXY(10, 0);
    const QImage shot = f.Shot();
    EXPECT_EQ(At(shot, f.PixelOf(5, 5)), clRed);
    // The third point makes a vertical segment at x = 10, in the last column of the field, which
    // must not be clipped away.
    EXPECT_EQ(At(shot, f.PixelOf(10, 5)), clRed);
    EXPECT_EQ(At(shot, f.PixelOf(3, 7).X, f.PixelOf(3, 7).Y + 1), clWhite);
}

TEST(XYPlot, EmptySingleAndFlatSeriesDrawWithoutFault)
{
    PlotFixture f;
    f.plot->LeftAxis().SetAutoMin(true);
    f.plot->LeftAxis().SetAutoMax(true);
    f.plot->BottomAxis().SetAutoMin(true);
    f.plot->BottomAxis().SetAutoMax(true);
    QImage shot = f.Shot(); // no points at all
    EXPECT_EQ(At(shot, f.plot->FieldRect().Left + 20, f.plot->FieldRect().Top + 20), clWhite);

    f.line->PointAttr.SetVisible(true);
    f.line->PointAttr.SetColor(clBlue);
    // Points added while the series is inactive do not rescale the axes; switching it on again
    // does so once for all of them.
    f.line->SetActive(false);
    f.line->AddXY(3, 3); // one point: both axes get the range 3..4
    f.line->SetActive(true);
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Min(), 3);
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Max(), 4);
    shot = f.Shot();
    const TPoint point = f.PixelOf(3, 3);
    // The value 3 is the minimum of both axes, so the point sits in the corner, at Bottom - 1
    // because the bottom edge is exclusive.
    EXPECT_EQ(point, Point(f.plot->FieldRect().Left, f.plot->FieldRect().Bottom - 1));
    EXPECT_EQ(At(shot, point.X + 1, point.Y - 1), clBlue);

    f.line->AddXY(8, 3); // flat: y range 3..3 widened to 3..4
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Max(), 4);
    shot = f.Shot();
    EXPECT_EQ(At(shot, f.PixelOf(5.5, 3)), clRed);
}

TEST(XYPlot, ActivatingASeriesRescalesTheAutomaticAxes)
{
    PlotFixture f;
    f.plot->LeftAxis().SetAutoMin(true);
    f.plot->LeftAxis().SetAutoMax(true);
    f.plot->BottomAxis().SetAutoMax(true); // the minimum stays 0
    f.line->SetActive(false);
    f.line->ClearPoints();
    for (int x = 0; x <= 100; x += 10)
        f.line->AppendPoint(x, x);
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Max(), 10); // nothing rescaled yet
    f.line->SetActive(true);
    // The automatic limits add 2.5 percent of the span at each end: 0..100 gives -2.5..102.5. The
    // bottom minimum is not automatic and stays 0.
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Min(), -2.5);
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Max(), 102.5);
    EXPECT_DOUBLE_EQ(f.plot->BottomAxis().Min(), 0);
    EXPECT_DOUBLE_EQ(f.plot->BottomAxis().Max(), 102.5);
    EXPECT_FALSE(f.plot->LayoutValid());
}

TEST(XYPlot, AppendPointDrawsTheNewSegmentWithoutARepaint)
{
    PlotFixture f;
    int paints = 0;
    // Counts full paints, so the test can tell a segment drawn directly from one that came with a
    // redraw.
    f.plot->OnDrawEnd = [&] { ++paints; };
    f.Shot();
    ASSERT_EQ(paints, 1);
    f.line->AppendPoint(0, 0);
    f.line->AppendPoint(10, 10);
    EXPECT_EQ(At(f.plot->WindowImage(), f.PixelOf(5, 5)), clRed);
    const QImage shot = f.Shot();
    EXPECT_EQ(paints, 1); // shown from the window's picture, not redrawn
    EXPECT_EQ(At(shot, f.PixelOf(5, 5)), clRed);

    // An inactive series stores the point and draws nothing.
    f.line->SetActive(false);
    // Takes the repaint due after switching off before the count is noted, so that only the effect
    // of AppendPoint is measured.
    f.Shot();
    const int before = paints;
    f.line->AppendPoint(10, 0);
    EXPECT_EQ(f.line->Count(), 3);
    // The stored point (10, 0) would have added a vertical segment through this pixel.
    EXPECT_EQ(At(f.plot->WindowImage(), f.PixelOf(10, 5)), clWhite);
    EXPECT_EQ(paints, before);
}

TEST(XYPlot, ClearPointsOnAnInactiveSeriesOnlyResetsTheCount)
{
    PlotFixture f;
    f.plot->LeftAxis().SetAutoMax(true);
    f.line->AddXY(1, 50);
    // The minimum is fixed at 0, so the span is 0..50 and the margin 0.025 * 50 = 1.25.
    ASSERT_DOUBLE_EQ(f.plot->LeftAxis().Max(), 51.25);
    f.line->SetActive(false);
    // Paints so that the layout is valid; otherwise the check after ClearPoints could not show
    // that it was left alone.
    f.Shot();
    ASSERT_TRUE(f.plot->LayoutValid());
    f.line->ClearPoints();
    EXPECT_EQ(f.line->Count(), 0);
    EXPECT_DOUBLE_EQ(f.plot->LeftAxis().Max(), 51.25);
    EXPECT_TRUE(f.plot->LayoutValid());
    // With no points MinX returns false and does not write to its argument; -7 is a marker that
    // would reveal a write.
    double value = -7;
    EXPECT_FALSE(f.line->MinX(value));
    EXPECT_EQ(value, -7);
}

TEST(XYPlot, WritingXAxisRescalesTheAutomaticBottomAxis)
{
    PlotFixture f;
    f.line->SetXAxis(dsxTop);
    f.line->AddXY(20, 1);
    f.line->AddXY(60, 2);
    f.plot->BottomAxis().SetAutoMin(true);
    f.plot->BottomAxis().SetAutoMax(true);
    EXPECT_DOUBLE_EQ(f.plot->BottomAxis().Max(), 10); // the series is on the top axis
    f.Shot();
    f.line->SetXAxis(dsxBottom);
    // The points span 20..60, so the margin is 0.025 * 40 = 1 and the limits are 19..61.
    EXPECT_DOUBLE_EQ(f.plot->BottomAxis().Min(), 19);
    EXPECT_DOUBLE_EQ(f.plot->BottomAxis().Max(), 61);
    EXPECT_FALSE(f.plot->LayoutValid());
}

TEST(XYPlot, PointAttributesSizesAndBorder)
{
    Tsp_PointAttr attr;
    attr.SetHSize(6);
    // Even sizes go up to the next odd one, so a marker has a middle pixel to sit on its point.
    EXPECT_EQ(attr.HSize(), 7);
    attr.SetHSize(5);
    attr.SetVSize(5);
    attr.SetBorderWidth(5);
    // A 5 x 5 marker can take a border of 2 at most, which leaves one pixel of fill in the middle.
    EXPECT_EQ(attr.BorderWidth(), 2);
    attr.SetVSize(-4);
    // Sizes below 1 are raised to 1.
    EXPECT_EQ(attr.VSize(), 1);
    Tsp_PointAttr copy;
    attr.SetBorderColor(clRed);
    attr.SetKind(ptDiamond);
    copy.Assign(attr);
    EXPECT_EQ(copy.Kind(), ptDiamond);
    EXPECT_EQ(copy.VSize(), 1);
    EXPECT_EQ(copy.BorderColor(), clBlack); // the border is not copied
}

TEST(XYPlot, CustomPointsAndMarkersOnTheFieldEdge)
{
    PlotFixture f;
    f.line->PointAttr.SetVisible(true);
    f.line->PointAttr.SetColor(clBlue);
    f.line->PointAttr.SetKind(ptCustom);
    f.line->AddXY(3, 5);
    f.line->AddXY(5, 5);
    QImage shot = f.Shot();
    // No handler: no markers, the line still drawn.
    EXPECT_EQ(At(shot, f.PixelOf(3, 5).X, f.PixelOf(3, 5).Y - 1), clWhite);
    EXPECT_EQ(At(shot, f.PixelOf(4, 5)), clRed);

    std::vector<TPoint> custom;
    // Records where the handler is called. It is set while the kind is about to become
    // ptRectangle, to show that built-in shapes do not call it.
    f.line->OnDrawCustomPoint = [&](Tsp_XYLine&, double, double, int px, int py) {
        custom.push_back(Point(px, py));
    };
    f.line->PointAttr.SetKind(ptRectangle);
    f.line->AddXY(10, 5); // on the field's right edge: no marker
    shot = f.Shot();
    EXPECT_TRUE(custom.empty());
    // Confirms that the value 10 falls in the last column, the edge where a built-in marker is
    // left out.
    EXPECT_EQ(f.PixelOf(10, 5).X, f.plot->FieldRect().Right - 1);
    EXPECT_EQ(At(shot, f.PixelOf(3, 5).X, f.PixelOf(3, 5).Y - 1), clBlue);

    f.line->PointAttr.SetKind(ptCustom);
    f.line->AddXY(10.5, 5); // beyond the axis
    f.Shot();
    // The handler does get the point on the edge at 10, unlike the built-in shapes, but not the
    // one at 10.5, which lies beyond the axis.
    const std::vector<TPoint> expected = {f.PixelOf(3, 5), f.PixelOf(5, 5), f.PixelOf(10, 5)};
    EXPECT_EQ(custom, expected);
}

TEST(XYPlot, SeriesOutsideItsAxesDrawsNothing)
{
    PlotFixture f;
    f.line->AddXY(20, 20);
    f.line->AddXY(30, 30);
    const QImage shot = f.Shot();
    const TRect field = f.plot->FieldRect();
    for (int x = field.Left; x < field.Right; x += 7)
        EXPECT_NE(At(shot, x, field.Top + 1), clRed);
}

TEST(XYPlot, BufferedPlotDrawsTheBorderAtOnceAndTheRestAtTheNextPaint)
{
    PlotFixture f;
    f.plot->SetBufferedDisplay(true);
    ASSERT_TRUE(f.plot->BufferedDisplay());
    f.line->AddXY(0, 0);
    f.line->AddXY(10, 10);
    QImage shot = f.Shot();
    EXPECT_EQ(At(shot, f.PixelOf(5, 5)), clRed);
    EXPECT_TRUE(f.plot->FrameValid());
    f.plot->SetBorderStyle(bs_BlackRect);
    // The new border is in the stored picture before any paint. It is one pixel wide, so (1, 1)
    // still has the control colour, and the cleared flags leave the rest to the next paint.
    EXPECT_EQ(At(f.plot->WindowImage(), 0, 0), clBlack);
    EXPECT_EQ(At(f.plot->WindowImage(), 1, 1), ColorToRGB(clBtnFace));
    EXPECT_FALSE(f.plot->FrameValid());
    EXPECT_FALSE(f.plot->FieldValid());

    f.plot->SetBorderStyle(bs_BoldRect);
    f.plot->Invalidate();
    shot = f.Shot();
    // The bold border also covers the second pixel, which the thin one left free.
    EXPECT_EQ(At(shot, 1, 1), clBlack);
    EXPECT_EQ(At(shot, f.PixelOf(5, 5)), clRed);
}

TEST(XYPlot, PaintToDrawsAtAnotherSizeAndReturnsToTheWindow)
{
    PlotFixture f;
    f.line->AddXY(0, 0);
    f.line->AddXY(10, 10);
    f.Shot();
    // A copy of the window's field, needed because PaintTo replaces the layout with one for its
    // own size.
    const TRect windowField = f.plot->FieldRect();
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    TCanvas canvas(image);
    f.plot->PaintTo(canvas, 400, 300);
    EXPECT_GT(f.plot->FieldRect().Right, windowField.Right); // laid out at 400 wide
    // PixelOf now answers for the 400 x 300 layout, so it fits the image. The layout is left
    // invalid, which makes the next window paint compute its own again.
    EXPECT_EQ(At(image, f.PixelOf(5, 5)), clRed);
    EXPECT_FALSE(f.plot->LayoutValid());
    QImage tiny(9, 9, QImage::Format_RGB32);
    tiny.fill(Qt::black);
    TCanvas tinyCanvas(tiny);
    f.plot->PaintTo(tinyCanvas, 9, 9);
    // At 9 x 9 there is no room for a plot, and the middle pixel keeps the black it was filled
    // with.
    EXPECT_EQ(At(tiny, 4, 4), clBlack);
    f.Shot();
    EXPECT_EQ(f.plot->FieldRect(), windowField);
}

TEST(XYPlot, TickLabelsCanBeChangedByThePlotsEvent)
{
    PlotFixture f;
    std::vector<double> seen;
    // One handler serves all axes, so it compares addresses to find the bottom one. It gets the
    // finished text by reference and may change it: tick 1 has the value 2 and becomes W2.
    f.plot->OnGetTickLabel = [&](const Tsp_Axis& axis, int, double value, std::string& text) {
        if (&axis == &f.plot->BottomAxis()) {
            seen.push_back(value);
            text = "W" + text;
        }
    };
    EXPECT_EQ(f.plot->BottomAxis().TickLabel(1), "W2");
    EXPECT_EQ(f.plot->LeftAxis().TickLabel(1), "2");
    // One entry shows that the event ran once for the one bottom label asked for.
    EXPECT_EQ(seen, std::vector<double>{2});
}

TEST(XYPlot, LayoutKindsBuildThePlotAndItsLine)
{
    QWidget form;
    const TControlSpec layout[] = {
        {ckXYPlot, "sp_XYPlot1", "", 8, 8, 200, 150, "", {}},
        {ckXYLine, "sp_XYLine1", "", 0, 0, 0, 0, "", {}},
    };
    BuildControls(form, layout);
    Tsp_XYPlot* plot = nullptr;
    Tsp_XYLine* line = nullptr;
    Bind(plot, form, "sp_XYPlot1");
    Bind(line, form, "sp_XYLine1");
    EXPECT_EQ(plot->width(), 200);
    // Building the controls does not link them; the series joins the plot's list only here.
    line->SetPlot(plot);
    EXPECT_EQ(plot->SeriesList().size(), 1u);
    // The destructor has to take the series off the list, or the next paint would reach a deleted
    // object.
    delete line; // a destroyed series leaves its plot
    EXPECT_TRUE(plot->SeriesList().empty());
}

} // namespace
